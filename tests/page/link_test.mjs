// Links that cannot hurt whoever opens them: a still picture that would keep the page busy
// for long is refused, a refusal takes one line of the page however long the value, a value
// that is not UTF-8 is refused for that, and a parameter given twice counts once.
//   node tests/page/link_test.mjs   (OSKEVA_WEB_DIR: the built page, build/web by default)
// Exits 77 (skipped) when the page was not built.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { showValue as value } from './browser.mjs';
import { scenePixels } from './saved_video.mjs';
import { useShowSite } from './show_site.mjs';

const site = useShowSite();

// The page at `query`; with a `viewport`, at its size from the first layout on.
const open = (query, viewport) =>
    site.open(query, viewport && { beforeLoad: (page) => page.setViewportSize(viewport) });

const lines = (page) => page.locator('#message > span').allTextContents();

describe('a still picture', () => {
    test('of a day is refused at once, and the picture is the default length', async () => {
        const { page, errors } = await open('?seed=1&duration=86400&still');
        assert.deepEqual(await lines(page),
            ['duration takes seconds from 0 to 30, up to three decimals, not "86400"']);
        assert.deepEqual(errors, []);
        const refused = await scenePixels(page);
        await page.close();
        const usual = await open('?seed=1&still');
        const same = Buffer.from(refused).equals(Buffer.from(await scenePixels(usual.page)));
        assert.ok(same, 'the picture of the default 10 s of show, not of a day of it');
        await usual.page.close();
    });

    test('is taken up to its limit and refused one past it', async () => {
        const { page } = await open('?duration=30&still');
        assert.deepEqual(await lines(page), []);
        await page.close();
        const past = await open('?duration=30.001&still');
        assert.equal((await lines(past.page)).length, 1);
        await past.page.close();
    });
});

describe('a refusal', () => {
    test('of 10 000 characters takes one line of a 320-pixel page and leaves the scene in view',
        async () => {
            const { page } = await open(`?greeting=${'A'.repeat(10000)}&speed=99`,
                { width: 320, height: 568 });
            const shown = await lines(page);
            assert.equal(shown.length, 2);
            assert.equal(shown[0], `greeting "${'A'.repeat(32)}…" has 10000 characters, at most 40`);
            const boxes = await page.evaluate(() => {
                const box = (element) => element.getBoundingClientRect();
                const spans = [...document.querySelectorAll('#message > span')].map(box);
                return { spans, stage: box(document.getElementById('stage')) };
            });
            const oneLine = boxes.spans[1].height;
            assert.ok(oneLine > 0 && oneLine < 30, `a line ${oneLine} px high`);
            assert.equal(boxes.spans[0].height, oneLine);
            assert.ok(boxes.spans[0].width <= 320);
            assert.ok(boxes.stage.top < 568 / 2, `the scene starts at ${boxes.stage.top} px`);
            await page.close();
        });

    test('says what is wrong with the value in the desktop\'s words', async () => {
        const cases = [
            { query: '?greeting=%FF%FE', line: 'greeting "\\xff\\xfe" is not valid UTF-8 text' },
            { query: '?press=1:V,2:Q', line: `press takes the keys the show's menu lists, not "Q"` },
        ];
        for (const c of cases) {
            const { page, errors } = await open(c.query);
            assert.deepEqual(await lines(page), [c.line], c.query);
            assert.deepEqual(errors, [], c.query);
            await page.close();
        }
    });

    test('leaves good values alone, however the query writes them', async () => {
        const { page } = await open('?greeting=100%+s%C3%BBr&utm_source=mail&fbclid=%FF');
        assert.deepEqual(await lines(page), []);
        await page.close();
    });
});

describe('a parameter given twice', () => {
    test('counts by its last good value', async () => {
        const cases = [
            { query: '?speed=3&speed=9', speed: 9, refused: 0 },
            { query: '?speed=3&speed=99', speed: 3, refused: 1 },
            { query: '?speed=99&speed=4', speed: 4, refused: 1 },
        ];
        for (const c of cases) {
            const { page } = await open(c.query);
            assert.equal(await value(page, 'speed'), c.speed, c.query);
            assert.equal((await lines(page)).length, c.refused, c.query);
            await page.close();
        }
    });
});

describe('a link opened', () => {
    // The words' rule cuts them through the browser's segmenter: counting its calls shows how
    // often the rules read the link, the bad value and the press beside it included.
    test('is read once: its greeting is cut once', async () => {
        const countCuts = () => {
            window.greetingCuts = 0;
            const segment = Intl.Segmenter.prototype.segment;
            Intl.Segmenter.prototype.segment = function (text) {
                if (text === 'BONNE ANNEE') window.greetingCuts += 1;
                return segment.call(this, text);
            };
        };
        const { page, errors } = await site.open('?greeting=BONNE%20ANNEE&speed=99&press=1:V',
            { beforeLoad: (p) => p.addInitScript(countCuts) });
        assert.deepEqual(await lines(page), ['speed takes a whole number from 0 to 16, not "99"']);
        assert.equal(await page.evaluate(() => window.greetingCuts), 1);
        // What that one reading set is the show's: the press flies the link's words.
        await page.waitForFunction(() => window.oskevaPage.show.value('greeting') !== 0);
        assert.equal(await page.evaluate(() => window.oskevaPage.show.greetingWords()),
            'BONNE ANNEE');
        assert.equal(await value(page, 'speed'), 6);
        assert.deepEqual(errors, []);
        await page.close();
    });
});

describe('Share', () => {
    test('writes the show as set through the table of options', async () => {
        const { page } = await open('?flashes=off&press=8:s,3.5:V&countdown=7:05&trace=off');
        await page.locator('#stage').focus();
        await page.click('#scene', { button: 'right', position: { x: 50, y: 50 } });
        await page.locator('#menu').getByText('Share…').click();
        const link = new URL(await page.inputValue('#share-link'));
        assert.equal(link.search, '?flashes=off&countdown=07%3A05&press=3.5%3AV%2C8%3AS');
        await page.close();
    });
});
