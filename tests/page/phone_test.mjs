// The page on a phone, in Chromium's emulation of one (a touch screen, a coarse pointer, three
// device pixels to a CSS pixel): the scene fits the screen, held upright and turned; every entry
// of the menu is reached by touch; a hidden page is silent; reduced motion opens on a still
// picture; axe-core finds nothing to fault.
//   node tests/page/phone_test.mjs   (OSKEVA_WEB_DIR: the built page, build/web by default)
// Exits 77 (skipped) when the page was not built.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { builtPage, checkout, openBrowser, openDevice, openShow, Phones, showValue as value }
    from './browser.mjs';
import { serve } from './serve.mjs';

const pageDir = builtPage();
const axePath = join(checkout, 'tests/page/node_modules/axe-core/axe.min.js');
const SceneWidth = 605;
const SceneHeight = 386;

let site;
before(async () => {
    site = await serve(pageDir, pageDir);
});
after(() => site?.server.close());

// A browser for one describe block, closed after it.
function useDevice(device) {
    const held = {};
    before(async () => {
        held.browser = device ? await openDevice(device) : await openBrowser();
    });
    after(async () => held.browser?.close());
    return held;
}

async function sceneBox(page) {
    return page.evaluate(() => {
        const box = document.getElementById('scene').getBoundingClientRect();
        const stage = document.getElementById('stage');
        return {
            left: box.left, top: box.top, right: box.right, bottom: box.bottom,
            width: box.width, height: box.height, innerWidth, innerHeight,
            scrolls: stage.scrollWidth > stage.clientWidth || stage.scrollHeight > stage.clientHeight,
            pageScrolls: document.documentElement.scrollWidth > innerWidth,
            whole: document.getElementById('scene').classList.contains('whole'),
        };
    });
}

function assertWholeSceneVisible(box, what) {
    assert.ok(box.left >= 0 && box.top >= 0, `${what}: ${JSON.stringify(box)}`);
    assert.ok(box.right <= box.innerWidth && box.bottom <= box.innerHeight, `${what}: ${JSON.stringify(box)}`);
    assert.equal(box.scrolls || box.pageScrolls, false, `${what} scrolls`);
    // The proportions kept, to the pixel the sizes are rounded to.
    assert.ok(Math.abs(box.width * SceneHeight - box.height * SceneWidth) <= SceneWidth, what);
}

// A long press of one finger, as the touch screen sends it.
async function longPress(page, x, y, ms = 800) {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await page.waitForTimeout(ms);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await cdp.detach();
}

async function axeViolations(page) {
    await page.addScriptTag({ path: axePath });
    return page.evaluate(async () => {
        const result = await window.axe.run(document);
        return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`);
    });
}

describe('the scene fits the screen it is on', () => {
    for (const [name, phone] of Object.entries(Phones)) {
        describe(`a phone ${name}`, () => {
            const held = useDevice(phone);
            test('the whole scene is visible, smoothed, and the bar within the width', async () => {
                const { page, errors } = await openShow(held.browser.context, `${site.origin}/`);
                const box = await sceneBox(page);
                assertWholeSceneVisible(box, name);
                assert.equal(box.whole, false);
                // As large as the screen allows: one side touches the stage's.
                const stage = await page.locator('#stage').boundingBox();
                assert.ok(stage.width - box.width < 1.5 || stage.height - box.height < 1.5, name);
                const bar = await page.evaluate(() => [...document.querySelectorAll('#bar > *')]
                    .map((e) => e.getBoundingClientRect().right));
                assert.ok(Math.max(...bar) <= phone.viewport.width, `bar ${bar}`);
                assert.deepEqual(errors, []);
                await page.close();
            });
        });
    }

    describe('a window of the desktop', () => {
        const held = useDevice(null);
        test('the largest whole factor that fits, following every resize', async () => {
            const { page } = await openShow(held.browser.context, `${site.origin}/`);
            // [viewport, the scene's CSS width, sharp pixels]
            const sizes = [
                [[1400, 900], 2 * SceneWidth, true], // 2.25 fits: 2
                [[1900, 1300], 3 * SceneWidth, true],
                [[800, 600], SceneWidth, true],
                [[605, 440], SceneWidth, true], // one scene, just
                [[604, 440], 604, false], // a pixel short: smooth
                [[390, 844], 390, false], // a phone's width in a window
            ];
            for (const [[width, height], sceneWidth, whole] of sizes) {
                await page.setViewportSize({ width, height });
                await page.waitForFunction((w) =>
                    document.getElementById('scene').getBoundingClientRect().width === w, sceneWidth);
                const box = await sceneBox(page);
                assertWholeSceneVisible(box, `${width}x${height}`);
                assert.equal(box.whole, whole, `${width}x${height}`);
            }
            await page.close();
        });

        test('scale=fit and W fit smoothly; a chosen zoom is kept and scrolls', async () => {
            const { page } = await openShow(held.browser.context, `${site.origin}/?scale=fit`);
            await page.setViewportSize({ width: 1400, height: 900 });
            // As large as the stage allows, a fraction of a factor included.
            await page.waitForFunction(() => {
                const stage = document.getElementById('stage');
                const fits = Math.min(stage.clientWidth / 605, stage.clientHeight / 386);
                return document.getElementById('scene').getBoundingClientRect().width ===
                    Math.floor(605 * fits) && fits > 2.2;
            });
            let box = await sceneBox(page);
            assert.equal(box.whole, false);
            await page.locator('#stage').focus();
            await page.keyboard.press('w'); // back to whole pixels
            box = await sceneBox(page);
            assert.deepEqual([box.width, box.whole], [2 * SceneWidth, true]);
            await page.keyboard.press('Control+Equal');
            box = await sceneBox(page);
            assert.equal(box.width, 3 * SceneWidth);
            // Larger than the stage: every side of it can be scrolled to.
            const left = await page.evaluate(() => {
                const s = document.getElementById('stage');
                s.scrollLeft = 0;
                return document.getElementById('scene').getBoundingClientRect().left;
            });
            assert.ok(left >= 0, `left ${left}`);
            await page.close();
        });
    });
});

describe('everything by touch', () => {
    const held = useDevice(Phones.narrow);
    let page;
    let errors;
    before(async () => {
        ({ page, errors } = await openShow(held.browser.context, `${site.origin}/`));
    });
    after(async () => {
        assert.deepEqual(errors, []);
        await page.close();
    });

    test('the bar: every control at least 44 x 44, in the window\'s order', async () => {
        const controls = await page.evaluate(() =>
            [...document.querySelectorAll('#bar button, #bar input[type="number"], #bar label.check')]
                .map((e) => {
                    const box = e.getBoundingClientRect();
                    return { text: e.textContent || e.id, width: box.width, height: box.height };
                }));
        assert.deepEqual(controls.map((c) => c.text),
            ['Quitter', 'speed', 'rockets', 'Voeux', 'Surprise', 'Flashes', 'Trace', 'Effacer traces']);
        for (const c of controls)
            assert.ok(c.width >= 44 && c.height >= 44, `${c.text}: ${c.width} x ${c.height}`);
        await page.tap('label.check:has(#trace)');
        assert.equal(await value(page, 'trace'), 1);
        await page.tap('#clear');
        assert.equal(await value(page, 'trace'), 0);
    });

    test('a tap fires a rocket; a long press opens the menu and fires none', async () => {
        // Rockets launched by the scene's clicks, counted apart from the launcher's own.
        await page.evaluate(() => {
            const show = window.oskevaPage.show;
            const click = show.click.bind(show);
            window.clicks = 0;
            show.click = (x, y) => (++window.clicks, click(x, y));
        });
        const clicks = () => page.evaluate(() => window.clicks);
        const box = await page.locator('#scene').boundingBox();
        const busy = await value(page, 'busy');
        await page.tap('#scene', { position: { x: box.width / 2, y: box.height / 3 } });
        assert.equal(await clicks(), 1);
        assert.ok(await value(page, 'busy') > busy);
        await longPress(page, box.x + box.width / 2, box.y + box.height / 3);
        assert.equal(await page.locator('#menu').isVisible(), true);
        assert.equal(await clicks(), 1);
        // The finger lifted on the menu now under it, and ran none of its entries.
        assert.equal(await page.evaluate(() => window.oskevaPage.show.value('greeting')), 0);
        await page.locator('#menu-button').tap(); // above the menu, always: it closes it
        assert.equal(await page.locator('#menu').isVisible(), false);
    });

    test('every entry of the menu is reached by the Menu button, and runs', async () => {
        const button = page.locator('#menu-button');
        await button.tap();
        const entries = await page.locator('#menu [role^="menuitem"] > span:first-child').allTextContents();
        assert.ok(entries.length >= 20, entries.join());
        assert.equal(await button.getAttribute('aria-expanded'), 'true');
        await button.tap(); // the button closes it too
        assert.equal(await page.locator('#menu').isVisible(), false);
        // Each entry, opened anew, scrolled to if the menu is longer than the screen, tapped.
        for (const [i, text] of entries.entries()) {
            await button.tap();
            const item = page.locator('#menu [role^="menuitem"]').nth(i);
            await item.scrollIntoViewIfNeeded();
            const box = await item.boundingBox();
            assert.ok(box.y >= 0 && box.y + box.height <= 568 && box.height >= 44, `${text}: ${JSON.stringify(box)}`);
            await item.tap();
            assert.equal(await page.locator('#menu').isVisible(), false, text);
            // An entry that ends in "…" opens a dialog, some of them once their code has loaded.
            if (text.endsWith('…')) await page.waitForSelector('dialog[open]');
            const dialog = page.locator('dialog[open]');
            if (await dialog.count()) {
                // Its words and fields fit the screen.
                const size = await dialog.evaluate((d) => [d.getBoundingClientRect().right, d.scrollWidth, d.clientWidth]);
                assert.ok(size[0] <= 320 && size[1] <= size[2], `${text}: ${size}`);
                await page.keyboard.press('Escape');
            }
            if (text === 'Trace') assert.equal(await value(page, 'trace'), 1);
            if (text === 'Sound') assert.equal(await value(page, 'sound'), 1);
            if (text === 'Full screen') await page.waitForFunction(() => document.fullscreenElement !== null);
        }
        assert.equal(await page.locator('#ended').isVisible(), true); // Quitter, the last
    });
});

describe('one tab among many', () => {
    const held = useDevice(Phones.upright);
    // Headless Chromium keeps every tab visible: the page is told, as a browser tells it.
    const setHidden = (page, hidden) => page.evaluate((h) => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
        document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    const audio = (page) => page.evaluate(() => ({
        state: window.oskevaPage.sound.context?.state,
        frames: window.oskevaPage.sound.framesRendered,
    }));

    test('a hidden page suspends its sound, and resumes it when shown', async () => {
        const { page } = await openShow(held.browser.context, `${site.origin}/?rockets=8`);
        await page.locator('#menu-button').tap();
        await page.locator('#menu').getByText('Sound', { exact: true }).tap();
        await page.waitForFunction(() => window.oskevaPage.sound.framesRendered > 0);
        await setHidden(page, true);
        await page.waitForFunction(() => window.oskevaPage.sound.context.state === 'suspended');
        const hidden = (await audio(page)).frames;
        await page.waitForTimeout(400); // some nine blocks' time
        assert.ok((await audio(page)).frames - hidden <= 2048, 'no sound mixed while hidden');
        await setHidden(page, false);
        await page.waitForFunction(() => window.oskevaPage.sound.context.state === 'running');
        await page.waitForFunction((f) => window.oskevaPage.sound.framesRendered > f + 4096, hidden);
        // Sound turned off while hidden stays off when shown.
        await setHidden(page, true);
        await page.evaluate(() => window.oskevaPage.sound.setOn(false));
        await setHidden(page, false);
        assert.equal((await audio(page)).state, 'suspended');
        await page.close();
    });
});

describe('reduced motion', () => {
    const held = useDevice({ ...Phones.upright, reducedMotion: 'reduce' });

    test('opens on a still picture of the show and starts when asked', async () => {
        const { page, errors } = await openShow(held.browser.context, `${site.origin}/`);
        const lit = () => page.evaluate(() => {
            const data = document.getElementById('scene').getContext('2d').getImageData(0, 0, 605, 386).data;
            let n = 0;
            for (let i = 0; i < data.length; i += 4) if (data[i] || data[i + 1] || data[i + 2]) ++n;
            return n;
        });
        await page.waitForTimeout(500);
        assert.equal(await page.evaluate(() => window.oskevaPage.frames.frames), 0);
        assert.ok(await lit() > 10000, 'the opening picture is drawn');
        const play = page.locator('#play');
        assert.equal(await play.isVisible(), true);
        await play.tap();
        assert.equal(await play.isVisible(), false);
        await page.waitForFunction(() => window.oskevaPage.frames.frames > 10);
        assert.deepEqual(errors, []);
        await page.close();
    });

    test('without it, the show starts at once and asks nothing', async () => {
        const { page } = await openShow(held.browser.context, `${site.origin}/`,
            { beforeLoad: (p) => p.emulateMedia({ reducedMotion: 'no-preference' }) });
        await page.waitForFunction(() => window.oskevaPage?.frames?.frames > 10);
        assert.equal(await page.locator('#play').isVisible(), false);
        await page.close();
    });
});

describe('accessible', () => {
    for (const [name, device] of [['a phone', Phones.upright], ['a desktop', null]]) {
        describe(name, () => {
            const held = useDevice(device);
            test('axe-core finds no violation, with the menu closed and open', async () => {
                const { page } = await openShow(held.browser.context, `${site.origin}/`);
                assert.deepEqual(await axeViolations(page), []);
                await page.locator('#menu-button').click();
                assert.equal(await page.locator('#menu').isVisible(), true);
                assert.deepEqual(await axeViolations(page), []);
                await page.close();
            });
        });
    }

    describe('words', () => {
        const held = useDevice(Phones.upright);
        test('English, with the bar\'s French captions marked French, in the menu too', async () => {
            const { page } = await openShow(held.browser.context, `${site.origin}/`);
            assert.equal(await page.getAttribute('html', 'lang'), 'en');
            for (const id of ['quit', 'greeting', 'clear'])
                assert.equal(await page.getAttribute(`#${id}`, 'lang'), 'fr', id);
            assert.equal(await page.getAttribute('label[for="rockets"]', 'lang'), 'fr');
            assert.equal(await page.getAttribute('label[for="speed"]', 'lang'), null);
            await page.locator('#menu-button').tap();
            const french = await page.locator('#menu [lang="fr"]').allTextContents();
            assert.deepEqual(french.sort(), ['Effacer traces', 'Quitter', 'Voeux']);
            assert.doesNotMatch(await page.getAttribute('#stage', 'aria-label'), /right click/i);
            await page.close();
        });

        test('the greeting\'s words are announced when it flies in', async () => {
            for (const [query, words] of [['', 'HAPPY NEW YEAR'], ['?greeting=BONNE%20ANN%C3%89E', 'BONNE ANNÉE']]) {
                const { page } = await openShow(held.browser.context, `${site.origin}/${query}`);
                const spoken = page.locator('#spoken');
                assert.equal(await spoken.getAttribute('aria-live'), 'polite');
                assert.equal(await spoken.textContent(), '');
                await page.tap('#greeting');
                await page.waitForFunction((w) => document.getElementById('spoken').textContent === w, words);
                await page.close();
            }
        });
    });
});
