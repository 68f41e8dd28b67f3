// The page's own greeting, made, sent and kept, in a real Chromium: the composer changes the
// show, the link and the title, and refuses what a link refuses, beside its field; "Send"
// reaches the share sheet or copies the link; the QR code reads back as the link; the page
// carries its preview, icons and manifest; and once visited it plays with no network, a new
// build replacing the old cache.
//   node tests/page/compose_test.mjs   (OSKEVA_WEB_DIR: the built page, build/web by default)
// Exits 77 (skipped) when the page was not built.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { appendFile, cp, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { checkout, openShow, showValue as value, untilStarted } from './browser.mjs';
import { serve } from './serve.mjs';
import { useShowSite } from './show_site.mjs';

const jsQR = createRequire(import.meta.url)('jsqr');
// Nothing is expected of the desktop here: what the site serves at /expected/ is empty.
const site = useShowSite({ scratch: 'compose' });

const open = (query = '') => site.open(query);
const query = (page) => page.evaluate(() => [...new URLSearchParams(location.search)]);
const parameter = (page, name) =>
    page.evaluate((n) => new URLSearchParams(location.search).get(n), name);

// A fingerprint of the scene's pixels, to see that the show changed.
const scenePixels = (page) => page.evaluate(() => {
    const scene = document.getElementById('scene');
    const data = scene.getContext('2d').getImageData(0, 0, scene.width, scene.height).data;
    let hash = 0;
    for (let i = 0; i < data.length; ++i) hash = (hash * 31 + data[i]) | 0;
    return hash;
});

// Waits for an asynchronous condition in the page (waitForFunction takes a promise as true).
async function until(page, condition, arg, tries = 100) {
    for (let i = 0; i < tries; ++i) {
        if (await page.evaluate(condition, arg)) return;
        await new Promise((done) => setTimeout(done, 100));
    }
    throw new Error(`never came: ${condition}`);
}

// A page with a script of the test's run before its own.
async function openWith(script, query) {
    const { page } = await site.open(query, { beforeLoad: (p) => p.addInitScript(script) });
    return page;
}

async function openComposer(page) {
    await page.focus('#stage');
    await page.keyboard.press('g');
    await page.waitForSelector('dialog[open]');
}

async function openMenuEntry(page, text) {
    await page.click('#stage', { button: 'right', position: { x: 40, y: 40 } });
    await page.click(`#menu li:has-text("${text}")`);
}

describe('the composer', () => {
    test('what is typed changes the show, the link and the title', async () => {
        const { page, errors } = await open('?seed=3');
        await openComposer(page);
        assert.equal(await page.title(), 'Oskeva - Tarvel');

        await page.fill('#compose-words', 'BONNE ANNEE A TOUS');
        assert.equal(await page.title(), 'BONNE ANNEE A TOUS - Oskeva');
        assert.equal(await parameter(page, 'greeting'), 'BONNE ANNEE A TOUS');
        // The words fly by themselves once the typing pauses.
        await page.waitForFunction(() => window.oskevaPage.show.value('greeting') !== 0);

        const before = await scenePixels(page);
        await page.fill('#compose-year', '2031');
        assert.equal(await parameter(page, 'year'), '2031');
        assert.notEqual(await scenePixels(page), before, 'the tower shows the new year');

        await page.check('#compose-countdown');
        assert.equal(await value(page, 'countdown'), 1);
        assert.equal(await parameter(page, 'countdown'), '');
        await page.fill('#compose-zone', 'Asia/Tokyo');
        assert.equal(await parameter(page, 'zone'), 'Asia/Tokyo');
        assert.equal(await value(page, 'countdown'), 1, 'the count goes on in the zone');

        // Given back to the show's own: the show starts again without it.
        await page.fill('#compose-year', '');
        assert.equal(await parameter(page, 'year'), null);
        await page.uncheck('#compose-countdown');
        assert.equal(await value(page, 'countdown'), 0);
        assert.equal(await parameter(page, 'countdown'), null);
        await page.click('#compose button[value="ok"]');
        assert.equal(await page.isVisible('#compose'), false);
        // Once composed, the link follows the keys and the bar too.
        await page.focus('#stage');
        await page.keyboard.press('+');
        assert.equal(await parameter(page, 'speed'), '7');
        await page.fill('#speed', '6');
        await page.press('#speed', 'Tab');
        assert.equal(await parameter(page, 'speed'), null);

        // The link in the address bar is the show: opened again, it is the same.
        const link = page.url();
        const again = await open(link.slice(site.origin.length + 1));
        assert.equal(await again.page.title(), 'BONNE ANNEE A TOUS - Oskeva');
        assert.deepEqual(await query(again.page),
            [['zone', 'Asia/Tokyo'], ['greeting', 'BONNE ANNEE A TOUS'], ['seed', '3']]);
        assert.deepEqual([...errors, ...again.errors], []);
        await again.page.close();
        await page.close();
    });

    test('a link only opened is left as it came', async () => {
        const { page } = await open('?seed=3&utm_source=mail');
        await page.focus('#stage');
        await page.keyboard.press('+');
        assert.equal(await value(page, 'speed'), 7);
        assert.equal(new URL(page.url()).search, '?seed=3&utm_source=mail');
        await page.close();
    });

    test('once composed, the link is written once for each change, and an ended show keeps it',
        async () => {
            const { page, errors } = await open('?seed=3');
            await openComposer(page);
            await page.fill('#compose-words', 'HELLO');
            await page.click('#compose button[value="ok"]');
            // Each writing of the link asks the module for its parameters: counted there.
            await page.evaluate(() => {
                const { show } = window.oskevaPage;
                const real = show.sharedParameters.bind(show);
                window.linksWritten = 0;
                show.sharedParameters = (pairs) => {
                    window.linksWritten += 1;
                    return real(pairs);
                };
            });
            const cases = [
                { change: 'Trace ticked', act: () => page.click('#trace'), trace: 'on' },
                { change: 'Effacer traces', act: () => page.click('#clear'), trace: null },
                { change: 'Speed typed', speed: '9', act: async () => {
                    await page.fill('#speed', '9');
                    await page.press('#speed', 'Tab');
                } },
                { change: 'the key +', speed: '10', act: async () => {
                    await page.focus('#stage');
                    await page.keyboard.press('+');
                } },
                { change: 'the menu\'s Trace', trace: 'on', act: async () => {
                    await page.click('#stage', { button: 'right', position: { x: 40, y: 40 } });
                    await page.click('#menu li[role="menuitemcheckbox"]:has(span:text-is("Trace"))');
                } },
            ];
            for (const { change, act, ...expected } of cases) {
                await page.evaluate(() => { window.linksWritten = 0; });
                await act();
                assert.equal(await page.evaluate(() => window.linksWritten), 1, change);
                for (const [name, value] of Object.entries(expected))
                    assert.equal(await parameter(page, name), value, `${change}: ${name}`);
            }
            const link = page.url();
            await page.click('#quit');
            assert.equal(page.url(), link, 'Quitter leaves the link of the show as it was');
            assert.equal(await page.inputValue('#speed'), '10');
            assert.deepEqual(errors, []);
            await page.close();
        });

    test('the page\'s own rows still run after words taken back make the show again', async () => {
        const { page, errors } = await open('?seed=3');
        await openComposer(page);
        await page.fill('#compose-words', 'HELLO');
        await page.click('#compose button[value="ok"]');
        await openComposer(page);
        await page.fill('#compose-words', '');
        await page.click('#compose button[value="ok"]');
        assert.equal(await parameter(page, 'greeting'), null);
        // "Greeting…" is a row the page carries out, not the show.
        await openComposer(page);
        assert.deepEqual(errors, []);
        await page.close();
    });

    test('a refused value is one line beside its field, and the show keeps what it had', async () => {
        const { page } = await open('?greeting=HELLO&year=2030');
        await openComposer(page);
        const cases = [
            { field: 'words', text: 'A'.repeat(40), taken: true },
            { field: 'words', text: 'A'.repeat(41), line: /^greeting "A{32}…" has 41 characters, at most 40$/ },
            { field: 'words', text: 'B'.repeat(10000), line: /^greeting "B{32}…" has 10000 characters/ },
            { field: 'words', text: 'TAB\tHERE', line: /control character/ },
            // A private-use letter: no font draws it, and it would fly as an empty box.
            { field: 'words', text: 'A\u{E000}B', line: /no installed font draws .*\(U\+E000\)/ },
            // Back to the words the show has: the line goes.
            { field: 'words', text: 'A'.repeat(40), taken: true },
            { field: 'year', text: '1', taken: true },
            { field: 'year', text: '9999', taken: true },
            { field: 'year', text: '0', line: /^year takes a whole number from 1 to 9999/ },
            { field: 'year', text: '10000', line: /^year takes a whole number from 1 to 9999/ },
            { field: 'year', text: 'MMXXVII', line: /^year takes/ },
            { field: 'zone', text: 'Europe/Paris', taken: true },
            { field: 'zone', text: 'Mars/Olympus', line: /^zone takes a time zone/ },
        ];
        const linkName = { words: 'greeting', year: 'year', zone: 'zone' };
        for (const { field, text, taken, line } of cases) {
            const name = linkName[field];
            const was = await parameter(page, name);
            await page.fill(`#compose-${field}`, text);
            await page.press(`#compose-${field}`, 'Tab'); // a zone is judged when left
            const refusal = await page.evaluate((id) => {
                const beside = document.getElementById(id);
                const lineHeight = parseFloat(getComputedStyle(beside).lineHeight) || 16;
                return { shown: !beside.hidden, text: beside.textContent,
                    lines: Math.round(beside.getBoundingClientRect().height / lineHeight) };
            }, `compose-${field}-refusal`);
            const label = `${field} ${JSON.stringify(text.slice(0, 20))}`;
            if (taken) {
                assert.equal(refusal.shown, false, label);
                assert.equal(await parameter(page, name), text, label);
            } else {
                assert.equal(refusal.shown, true, label);
                assert.match(refusal.text, line, label);
                assert.ok(refusal.lines <= 1, `${label}: ${refusal.lines} lines`);
                assert.equal(await parameter(page, name), was, `${label}: the link keeps its value`);
                assert.equal(await page.getAttribute(`#compose-${field}`, 'aria-invalid'), 'true');
            }
        }
        await page.close();
    });

    test('the words are taken at OK, before a key that follows it', async () => {
        const { page } = await open('?greeting=OLD');
        await openComposer(page);
        const calls = await page.evaluate(() => {
            const { show } = window.oskevaPage;
            const calls = [];
            for (const method of ['setWords', 'compose', 'action', 'run']) {
                if (!show[method]) continue;
                const real = show[method].bind(show);
                show[method] = (...args) => {
                    calls.push(`${method} ${args.join(' ')}`);
                    return real(...args);
                };
            }
            // Typed and confirmed at once, and V pressed in the same moment.
            const dialog = document.querySelector('dialog[open]');
            dialog.querySelector('input').value = 'NEW';
            dialog.querySelector('button[value="ok"]').click();
            document.getElementById('stage').dispatchEvent(
                new KeyboardEvent('keydown', { key: 'v', bubbles: true }));
            return calls;
        });
        const words = calls.findIndex((call) => /^(setWords|compose greeting) NEW$/.test(call));
        const flies = calls.findIndex((call) => call === 'action V' || call === 'run voeux');
        assert.ok(words >= 0 && flies > words, calls.join(', '));
        await page.close();
    });
});

describe('sending the link', () => {
    const standIn = () => {
        window.sharedWith = [];
        navigator.share = async (data) => { window.sharedWith.push(data); };
        navigator.canShare = () => true;
    };
    const noShareSheet = () => {
        delete Navigator.prototype.share;
        delete Navigator.prototype.canShare;
    };

    test('"Send" gives the share sheet the link and the greeting\'s title', async () => {
        const page = await openWith(standIn, '?greeting=HELLO&year=2030&speed=9');
        await openMenuEntry(page, 'Share…');
        await page.click('#share-send');
        await page.waitForFunction(() => window.sharedWith.length === 1);
        const [shared] = await page.evaluate(() => window.sharedWith);
        assert.equal(shared.url, await page.inputValue('#share-link'));
        assert.deepEqual([...new URL(shared.url).searchParams],
            [['speed', '9'], ['greeting', 'HELLO'], ['year', '2030']]);
        assert.equal(shared.title, 'HELLO - Oskeva');
        assert.equal(await page.textContent('#share-status'), 'Sent.');
        await page.close();
    });

    test('without a share sheet, "Send" and "Copy link" copy the link and say so', async () => {
        const { context } = site;
        await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: site.origin });
        const page = await openWith(noShareSheet, '?greeting=COPIED');
        for (const button of ['#share-send', '#share-copy']) {
            await page.evaluate(() => navigator.clipboard.writeText(''));
            await openMenuEntry(page, 'Share…');
            await page.click(button);
            await page.waitForFunction(() => document.getElementById('share-status').textContent);
            assert.match(await page.textContent('#share-status'), /copied/, button);
            assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
                `${site.origin}/?greeting=COPIED`, button);
            await page.click('#share button[value="ok"]');
        }
        await page.close();
    });

    test('the QR code reads back as the link', async () => {
        const words = encodeURIComponent('FÉLICITATIONS À TOUS, 2027!');
        const { page } = await open(`?greeting=${words}&year=2027&countdown&zone=Asia/Tokyo&seed=42`);
        await openMenuEntry(page, 'Share…');
        await page.click('#share-show-qr');
        await page.waitForSelector('#share-qr:not([hidden])');
        const code = await page.evaluate(() => {
            const canvas = document.getElementById('share-qr');
            const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            return { width: canvas.width, height: canvas.height, data: [...data] };
        });
        const read = jsQR(Uint8ClampedArray.from(code.data), code.width, code.height);
        assert.ok(read, 'a code is found');
        assert.equal(read.data, await page.inputValue('#share-link'));
        assert.equal(new URL(read.data).searchParams.get('greeting'), 'FÉLICITATIONS À TOUS, 2027!');
        await page.close();
    });
});

// The size of a PNG, from its header.
function pngSize(bytes) {
    assert.equal(bytes.subarray(1, 4).toString(), 'PNG');
    return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

async function fetchBytes(url) {
    const response = await fetch(url);
    assert.equal(response.status, 200, url);
    return { type: response.headers.get('content-type'), bytes: Buffer.from(await response.arrayBuffer()) };
}

describe('the preview, the icons and the manifest', () => {
    test('the page carries its description, cards and a 1200 x 630 preview', async () => {
        const html = (await fetchBytes(`${site.origin}/`)).bytes.toString();
        const meta = (key) => html.match(new RegExp(`<meta (?:name|property)="${key}" content="([^"]*)"`))?.[1];
        for (const key of ['description', 'og:title', 'og:description', 'twitter:title',
            'twitter:description', 'og:image:alt'])
            assert.ok(meta(key)?.length > 10, key);
        assert.equal(meta('twitter:card'), 'summary_large_image');
        assert.equal(meta('og:image:width'), '1200');
        assert.equal(meta('og:image:height'), '630');
        for (const key of ['og:image', 'twitter:image']) {
            const image = await fetchBytes(new URL(meta(key), `${site.origin}/`));
            assert.equal(image.type, 'image/png', key);
            assert.deepEqual(pngSize(image.bytes), [1200, 630], key);
        }
        const icon = html.match(/<link rel="icon" type="image\/png" sizes="(\d+)x\1" href="([^"]+)"/);
        assert.ok(icon, 'a favicon');
        const favicon = await fetchBytes(`${site.origin}/${icon[2]}`);
        assert.deepEqual(pngSize(favicon.bytes), [Number(icon[1]), Number(icon[1])]);
    });

    test('the manifest names the page, its colours, a full-screen display and its icons', async () => {
        const html = (await fetchBytes(`${site.origin}/`)).bytes.toString();
        const href = html.match(/<link rel="manifest" href="([^"]+)"/)?.[1];
        const file = await fetchBytes(`${site.origin}/${href}`);
        assert.equal(file.type, 'application/manifest+json');
        const manifest = JSON.parse(file.bytes.toString());
        assert.ok(manifest.name && manifest.short_name);
        assert.ok(['fullscreen', 'standalone'].includes(manifest.display));
        assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);
        assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
        const sizes = [];
        for (const icon of manifest.icons) {
            const image = await fetchBytes(`${site.origin}/${icon.src}`);
            assert.equal(pngSize(image.bytes).join('x'), icon.sizes, icon.src);
            sizes.push(icon.sizes);
        }
        // What installing asks for.
        assert.ok(sizes.includes('192x192') && sizes.includes('512x512'), sizes.join(' '));
    });
});

describe('kept offline', () => {
    // A copy of the page on a server of its own: its own origin, so its worker and caches are
    // its own, and a server that can be stopped.
    async function ownSite() {
        const dir = await mkdtemp(join(tmpdir(), 'oskeva-offline-'));
        await cp(site.pageDir, dir, { recursive: true });
        return { dir, ...(await serve(dir, site.dir)) };
    }

    async function keptBy(page) {
        await until(page, async () => {
            await navigator.serviceWorker.ready;
            return navigator.serviceWorker.controller !== null;
        });
        return page.evaluate(async () => {
            const names = await caches.keys();
            const kept = await Promise.all(names.map(async (name) =>
                (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname)));
            return { names, kept };
        });
    }

    // The show, once started, with no error and its frames running.
    async function plays(page) {
        assert.deepEqual(await page.evaluate(() => window.oskevaPage.errors), []);
        const frames = await page.evaluate(() => window.oskevaPage.frames.frames);
        await page.waitForFunction((n) => window.oskevaPage.frames.frames > n + 10, frames);
    }

    test('after one visit the show opens and plays with no network', async () => {
        const own = await ownSite();
        const { page } = await openShow(site.context, `${own.origin}/?seed=5`);
        await plays(page);
        const { names, kept } = await keptBy(page);
        assert.equal(names.length, 1);
        for (const file of ['/index.html', '/oskeva.wasm', '/page.js', '/qrcode-generator.js'])
            assert.ok(kept[0].includes(file), file);
        // Code that only some visitors load is kept once it was fetched.
        await writeFile(join(own.dir, 'on-demand.js'), 'export const loaded = 42;\n');
        assert.equal(await page.evaluate(async () => (await import('./on-demand.js')).loaded), 42);

        // No network at all: the browser offline, and the server gone.
        await site.context.setOffline(true);
        own.server.closeAllConnections();
        await new Promise((done) => own.server.close(done));
        try {
            await page.reload();
            await untilStarted(page);
            await plays(page);
            // Another link is the same page, its own show.
            await page.goto(`${own.origin}/?greeting=OFFLINE&year=2040`);
            await untilStarted(page);
            await plays(page);
            assert.equal(await page.title(), 'OFFLINE - Oskeva');
            assert.equal(await page.evaluate(async () => (await import('./on-demand.js')).loaded), 42);
            // The QR encoder, loaded on demand, is there too.
            await openMenuEntry(page, 'Share…');
            await page.click('#share-show-qr');
            await page.waitForSelector('#share-qr:not([hidden])');
        } finally {
            await site.context.setOffline(false);
            await page.close();
            await rm(own.dir, { recursive: true, force: true });
        }
    });

    test('a new build replaces the old cache', async () => {
        const own = await ownSite();
        let page;
        try {
            ({ page } = await openShow(site.context, `${own.origin}/`));
            await plays(page);
            const first = await keptBy(page);
            assert.equal(first.names.length, 1);

            await appendFile(join(own.dir, 'oskeva.css'), '\n/* the next build */\n');
            await promisify(execFile)(join(checkout, 'scripts/web-offline.sh'), [own.dir]);
            await page.reload();
            await until(page, async (old) => {
                const names = await caches.keys();
                return names.length === 1 && names[0] !== old;
            }, first.names[0]);
            const style = await page.evaluate(async () => {
                const cache = await caches.open((await caches.keys())[0]);
                return (await cache.match('oskeva.css')).text();
            });
            assert.match(style, /the next build/);
        } finally {
            await page?.close();
            own.server.close();
            await rm(own.dir, { recursive: true, force: true });
        }
    });
});
