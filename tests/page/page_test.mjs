// The web page in a real Chromium: it loads without an error, its still pictures are the
// desktop program's to the pixel, and its bar, keys, menu, clicks, full screen and sound do
// what the desktop's do.
//   node tests/page/page_test.mjs   (OSKEVA_WEB_DIR: the built page, build/web by default;
//                                   OSKEVA_PROGRAM: the desktop program, for the pictures)
// Exits 77 (skipped) when the page was not built.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { checkout, showValue as value } from './browser.mjs';
import { useShowSite } from './show_site.mjs';

// The desktop's pictures go to the site's own directory, served at /expected/.
const site = useShowSite({ scratch: 'web-expected' });
const program = process.env.OSKEVA_PROGRAM ?? join(checkout, 'build/release/oskeva');

const open = (query = '') => site.open(query);

// The desktop's picture of the same show, recorded as a PNG of the scene's own pixels.
async function desktopPicture(name, options) {
    const file = join(site.dir, `${name}.png`);
    const args = ['--record', file, '--size', 'scene'];
    for (const [option, given] of options) args.push(`--${option}`, given);
    await promisify(execFile)(program, args, {
        env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
    });
    return `/expected/${name}.png`;
}

// Pixels of the canvas that differ from the picture at `src`, compared in the page.
function differingPixels(page, src) {
    return page.evaluate(async (source) => {
        const image = new Image();
        image.src = source;
        await image.decode();
        const scene = document.getElementById('scene');
        if (image.width !== scene.width || image.height !== scene.height)
            return { sizes: [image.width, image.height, scene.width, scene.height] };
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        const want = context.getImageData(0, 0, image.width, image.height).data;
        const got = scene.getContext('2d').getImageData(0, 0, scene.width, scene.height).data;
        let count = 0;
        let first = null;
        for (let i = 0; i < want.length; i += 4) {
            if (want[i] !== got[i] || want[i + 1] !== got[i + 1] || want[i + 2] !== got[i + 2]) {
                if (first === null) first = { x: (i / 4) % scene.width, y: Math.floor(i / 4 / scene.width) };
                ++count;
            }
        }
        return { count, first };
    }, src);
}

describe('loading', () => {
    test('the default show loads with no console error and runs', async () => {
        const { page, errors } = await open();
        await page.waitForFunction(() => window.oskevaPage.frames.frames > 30);
        assert.deepEqual(errors, []);
        assert.equal(await page.locator('#message').isHidden(), true);
        const size = await page.evaluate(() => {
            const scene = document.getElementById('scene');
            return [scene.width, scene.height];
        });
        assert.deepEqual(size, [605, 386]);
        await page.close();
    });

    test('a bad value names its parameter and the show goes on with the default', async () => {
        const { page, errors } = await open('?speed=20&rockets=5');
        const message = page.locator('#message');
        assert.equal(await message.isVisible(), true);
        const line = await message.textContent();
        assert.match(line, /speed/);
        assert.match(line, /0 to 16/);
        assert.equal(await value(page, 'speed'), 6);
        assert.equal(await value(page, 'rockets'), 5);
        await page.waitForFunction(() => window.oskevaPage.frames.frames > 5);
        assert.deepEqual(errors, []);
        await page.close();
    });
});

describe('still pictures equal the desktop program\'s', () => {
    const cases = [
        { name: 'seed-1', options: [['seed', '1'], ['duration', '4']] },
        { name: 'seed-77', options: [['seed', '77'], ['duration', '9']] },
        { name: 'seed-4000000000', options: [['seed', '4000000000'], ['duration', '15']] },
        {
            name: 'words-year-presses',
            options: [['seed', '5'], ['duration', '7'], ['greeting', 'BONNE ANNEE'],
                ['year', '2027'], ['press', '1:V,2:T,3:S,5:E']],
        },
    ];
    for (const { name, options } of cases) {
        test(name, async () => {
            const expected = await desktopPicture(name, options);
            const query = new URLSearchParams(options).toString();
            const { page, errors } = await open(`?${query}&still`);
            assert.deepEqual(errors, []);
            assert.deepEqual(await differingPixels(page, expected), { count: 0, first: null });
            await page.close();
        });
    }
});

describe('the bar, keys, menu and clicks', () => {
    let page;
    let errors;
    before(async () => {
        ({ page, errors } = await open());
    });
    after(async () => {
        assert.deepEqual(errors, []);
        await page.close();
    });

    test('the spinners take whole numbers in their range only', async () => {
        for (const [field, name, typed, expected] of [
            ['#speed', 'speed', '9', 9], ['#speed', 'speed', '17', 9],
            ['#rockets', 'rockets', '3', 3], ['#rockets', 'rockets', '2', 3],
            ['#speed', 'speed', '6', 6], ['#rockets', 'rockets', '6', 6]]) {
            await page.fill(field, typed);
            assert.equal(await value(page, name), expected, `${field} typed ${typed}`);
        }
        await page.locator('#stage').focus();
        assert.equal(await page.inputValue('#speed'), '6');
    });

    test('the buttons and check boxes', async () => {
        await page.click('#trace');
        assert.equal(await value(page, 'trace'), 1);
        await page.click('#flashes');
        assert.equal(await value(page, 'flashes'), 0);
        await page.click('#flashes');
        assert.equal(await value(page, 'flashes'), 1);
        await page.click('#clear'); // "Effacer traces" unticks Trace, and the bar shows it
        assert.equal(await value(page, 'trace'), 0);
        assert.equal(await page.isChecked('#trace'), false);
        await page.click('#greeting');
        assert.notEqual(await value(page, 'greeting'), 0);
        await page.click('#surprise');
        assert.notEqual(await value(page, 'surprise'), 0);
    });

    test('the keys', async () => {
        await page.locator('#stage').focus();
        const keys = [
            ['+', 'speed', 7], ['=', 'speed', 8], ['-', 'speed', 7], ['Minus', 'speed', 6],
            [']', 'rockets', 7], ['[', 'rockets', 6],
            ['t', 'trace', 1], ['e', 'trace', 0], ['f', 'flashes', 0], ['f', 'flashes', 1],
            ['c', 'countdown', 1], ['c', 'countdown', 0],
        ];
        for (const [key, name, expected] of keys) {
            await page.keyboard.press(key);
            assert.equal(await value(page, name), expected, `key ${key}`);
        }
        assert.equal(await page.inputValue('#speed'), '6');
        await page.keyboard.press('w');
        assert.equal(await page.evaluate(() => window.oskevaPage.view.fit), true);
        await page.keyboard.press('w');
        await page.keyboard.press('Control+Equal');
        assert.equal(await page.evaluate(() => window.oskevaPage.view.zoom), 2);
        assert.equal(await page.evaluate(() => document.getElementById('scene').style.width),
            '1210px');
        await page.keyboard.press('Control+0');
        assert.equal(await page.evaluate(() => window.oskevaPage.view.zoom), 1);
    });

    test('the context menu shows every entry with its key and runs it', async () => {
        await page.click('#scene', { button: 'right', position: { x: 100, y: 100 } });
        const menu = page.locator('#menu');
        assert.equal(await menu.isVisible(), true);
        const text = await menu.textContent();
        for (const entry of ['VoeuxV', 'SurpriseS', 'FlashesF', 'TraceT', 'Effacer tracesE',
            'Full screenF11', 'SoundM', 'Countdown to midnightC', 'QuitterCtrl+Q'])
            assert.ok(text.includes(entry), entry);
        await menu.getByText('Trace', { exact: true }).click();
        assert.equal(await menu.isVisible(), false);
        assert.equal(await value(page, 'trace'), 1);
        assert.equal(await page.isChecked('#trace'), true);
        await page.keyboard.press('e');
    });

    test('a click fires a rocket at the pointer', async () => {
        await page.fill('#speed', '0');
        try {
            await page.locator('#stage').focus();
            const before = await value(page, 'busy');
            await page.click('#scene', { position: { x: 300, y: 100 } });
            assert.equal(await value(page, 'busy'), before + 1);
        } finally {
            await page.fill('#speed', '6');
        }
    });

    test('Share gives the link of the show as set', async () => {
        await page.locator('#stage').focus();
        await page.keyboard.press('+');
        await page.click('#scene', { button: 'right', position: { x: 50, y: 50 } });
        await page.locator('#menu').getByText('Share…').click();
        const link = await page.inputValue('#share-link');
        assert.match(link, /\?speed=7$/);
        await page.keyboard.press('Escape');
        await page.keyboard.press('-');
    });
});

describe('the page as a whole', () => {
    test('F11 and Esc go to full screen and back', async () => {
        const { page } = await open();
        await page.locator('#stage').focus();
        await page.keyboard.press('F11');
        await page.waitForFunction(() => document.fullscreenElement?.id === 'stage');
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => document.fullscreenElement === null);
        await page.close();
    });

    test('sound, once asked for, produces samples', async () => {
        const { page } = await open('?rockets=8');
        await page.locator('#stage').focus();
        await page.keyboard.press('m');
        assert.equal(await value(page, 'sound'), 1);
        await page.waitForFunction(() => window.oskevaPage.sound.peak > 0.01, null,
            { timeout: 20000 });
        await page.keyboard.press('m');
        assert.equal(await value(page, 'sound'), 0);
        await page.close();
    });

    test('Quitter ends the show on the page and says so', async () => {
        const { page, errors } = await open();
        await page.click('#quit');
        assert.equal(await page.locator('#ended').isVisible(), true);
        const frames = await page.evaluate(() => window.oskevaPage.frames.frames);
        await page.waitForTimeout(200);
        assert.equal(await page.evaluate(() => window.oskevaPage.frames.frames), frames);
        assert.equal(await page.isDisabled('#speed'), true);
        assert.deepEqual(errors, []);
        await page.close();
    });
});
