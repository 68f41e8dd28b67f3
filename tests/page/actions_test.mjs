// The page's keys, its context menu and the link's presses, walked over the module's table of
// actions: every row the page offers is reachable by each of its keys, by its menu entry and
// by a press of the link, and the menu is the table in its order.
//   node tests/page/actions_test.mjs   (OSKEVA_WEB_DIR: the built page, build/web by default)
// Exits 77 (skipped) when the page was not built.
import { before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { showValue as value } from './browser.mjs';
import { useShowSite } from './show_site.mjs';

const site = useShowSite();

// A browser asked for full screen outside a gesture (a press) refuses: then the refusal is
// what shows that the page asked.
function countFullScreenRefusals() {
    window.fullScreenRefusals = 0;
    document.addEventListener('fullscreenerror', () => ++window.fullScreenRefusals);
}

async function open(query = '') {
    const opened = await site.open(query,
        { beforeLoad: (page) => page.addInitScript(countFullScreenRefusals) });
    await opened.page.locator('#stage').focus();
    return opened;
}

const inPage = (page, f) => page.evaluate(f);
const zoom = (page) => inPage(page, () => window.oskevaPage.view.zoom);
const fullScreen = (page) => inPage(page, () => document.fullscreenElement?.id === 'stage');

// What each row does, as the page shows it. `pressed` is true for a press of the link, which
// runs outside a gesture.
const Cases = {
    'voeux': { done: async (p) => (await value(p, 'greeting')) !== 0 },
    'surprise': { done: async (p) => (await value(p, 'surprise')) !== 0 },
    'flashes': { done: async (p) => (await value(p, 'flashes')) === 0 &&
        !(await p.isChecked('#flashes')) },
    'trace': { done: async (p) => (await value(p, 'trace')) === 1 && (await p.isChecked('#trace')) },
    'clear-traces': { before: (p) => p.click('#trace'),
        done: async (p) => (await value(p, 'trace')) === 0 },
    'faster': { done: async (p) => (await value(p, 'speed')) === 7 },
    'slower': { done: async (p) => (await value(p, 'speed')) === 5 },
    'more-rockets': { done: async (p) => (await value(p, 'rockets')) === 7 },
    'fewer-rockets': { done: async (p) => (await value(p, 'rockets')) === 5 },
    'full-screen': { done: async (p, pressed) => (await fullScreen(p)) ||
        (pressed && (await inPage(p, () => window.fullScreenRefusals)) > 0) },
    'back-to-window': {
        before: async (p) => {
            await inPage(p, () => window.oskevaPage.view.setFullScreen(true));
            await p.waitForFunction(() => document.fullscreenElement !== null);
        },
        done: async (p) => !(await fullScreen(p)) },
    'fit': { done: (p) => inPage(p, () => window.oskevaPage.view.fit) },
    'zoom-in': { done: async (p) => (await zoom(p)) === 2 },
    'zoom-out': { before: (p) => inPage(p, () => window.oskevaPage.view.setZoom(3)),
        done: async (p) => (await zoom(p)) === 2 },
    'actual-size': { before: (p) => inPage(p, () => window.oskevaPage.view.setZoom(3)),
        done: async (p) => (await zoom(p)) === 1 },
    'sound': { done: async (p) => (await value(p, 'sound')) === 1 },
    'countdown': { done: async (p) => (await value(p, 'countdown')) === 1 },
    'greeting': { done: (p) => inPage(p, () => document.getElementById('compose').open) },
    'share': { done: (p) => inPage(p, () => document.getElementById('share').open) },
    'save-video': { done: (p) => inPage(p, () => document.getElementById('video')?.open === true) },
    'quit': { done: (p) => p.locator('#ended').isVisible() },
};

// A key as the table writes it, as a user types it (letters unshifted).
function typed(key) {
    if (key === 'Esc') return 'Escape';
    if (key.startsWith('Ctrl+')) return `Control+${typed(key.slice(5))}`;
    return key.length === 1 ? key.toLowerCase() : key;
}

async function expectDone(id, way, act, query = '') {
    const { page, errors } = await open(query);
    try {
        await Cases[id].before?.(page);
        await page.locator('#stage').focus(); // the bar's check box may have taken it
        await act(page);
        const pressed = way.startsWith('press');
        let done = false;
        for (let tries = 0; tries < 100 && !done; ++tries) {
            done = await Cases[id].done(page, pressed);
            if (!done) await page.waitForTimeout(50);
        }
        assert.ok(done, `${id} by ${way}`);
        assert.deepEqual(errors, [], `${id} by ${way}`);
    } finally {
        await page.close();
    }
}

async function menuEntries(page) {
    await page.click('#scene', { button: 'right', position: { x: 100, y: 100 } });
    return page.locator('#menu li').evaluateAll((items) => items.map((li) =>
        li.classList.contains('separator') ? '|'
            : `${li.querySelector('span').textContent} ${li.querySelector('kbd').textContent}`));
}

describe('the table of actions on the page', () => {
    let rows;
    let offered;
    before(async () => {
        const { page } = await open();
        rows = await inPage(page, () => window.oskevaPage.show.actions());
        const entries = await menuEntries(page);
        offered = rows.filter((row) => entries.includes(`${row.label} ${row.keys[0] ?? ''}`));
        await page.close();
    });

    test('the menu is the table in its order, a line between sections', async () => {
        const { page } = await open();
        const expected = [];
        offered.forEach((row, i) => {
            if (i > 0 && offered[i - 1].section !== row.section) expected.push('|');
            expected.push(`${row.label} ${row.keys[0] ?? ''}`);
        });
        assert.deepEqual(await menuEntries(page), expected);
        // The page carries out every row of the table.
        const left = rows.filter((row) => !offered.includes(row)).map((row) => row.id);
        assert.deepEqual(left, []);
        await page.close();
    });

    test('every row the page offers runs by each of its keys', async () => {
        for (const row of offered) {
            assert.ok(Cases[row.id], `no case tells what ${row.id} does`);
            for (const key of row.keys)
                await expectDone(row.id, `key ${key}`, (p) => p.keyboard.press(typed(key)));
        }
    });

    test('every row the page offers runs by its menu entry', async () => {
        for (const row of offered) {
            await expectDone(row.id, 'menu', async (p) => {
                // On the stage: a zoomed scene may reach past the viewport.
                await p.click('#stage', { button: 'right', position: { x: 50, y: 50 } });
                await p.locator('#menu li span').getByText(row.label, { exact: true }).click();
            });
        }
    });

    // The press comes a moment after the page starts, once the case has set the scene.
    test('every row the page offers runs by a press of the link', async () => {
        for (const row of offered) {
            for (const key of row.keys) {
                const query = `?press=${encodeURIComponent(`1.5:${key}`)}`;
                await expectDone(row.id, `press ${key}`, () => {}, query);
            }
        }
    });
});
