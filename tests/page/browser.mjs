// Debian's Chromium, headless, driven by Playwright; every run in a fresh profile that nothing
// outside the machine is asked about.
import { chromium } from 'playwright-core';
import { mkdtemp, rm } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const checkout = resolve(dirname(fileURLToPath(import.meta.url)), '../..');

// The built page the tests run against (OSKEVA_WEB_DIR, else build/web); a test file exits 77,
// skipped, when it was not built.
export function builtPage() {
    const dir = process.env.OSKEVA_WEB_DIR ?? join(checkout, 'build/web');
    if (!existsSync(join(dir, 'index.html'))) {
        console.log(`no page in ${dir}: build it with scripts/build-web.sh`);
        process.exit(77);
    }
    return dir;
}

export const ChromiumFlags = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
    '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync'];

export async function openBrowser() {
    return openDevice({ viewport: { width: 800, height: 600 } });
}

// A page of the show, ready to be steered; its console errors and failed loads are kept.
// `beforeLoad(page)` runs before the page is asked for, for what must hold from its first
// request on (a size, a script of the test's, a listener); `timeout` (ms) for a page that
// takes long to start, such as a long still picture on a throttled CPU.
export async function openShow(context, url, { beforeLoad, timeout } = {}) {
    const page = await context.newPage();
    const errors = [];
    page.on('console', (message) => {
        if (message.type() === 'error') errors.push(message.text());
    });
    page.on('pageerror', (error) => errors.push(String(error)));
    page.on('requestfailed', (request) => errors.push(`failed: ${request.url()}`));
    await beforeLoad?.(page);
    await page.goto(url);
    await untilStarted(page, timeout);
    return { page, errors };
}

// Until the page loaded last in `page` has started its show or said why it cannot: after
// openShow, only for a reload or another address in the same page.
export const untilStarted = (page, timeout) =>
    page.waitForFunction(() => window.oskevaPage?.ready || window.oskevaPage?.errors.length,
        null, timeout === undefined ? {} : { timeout });

// One of the show's values as the page's module reads it ('speed', 'trace', 'greeting': a
// part's phase, 0 while it rests).
export const showValue = (page, name) =>
    page.evaluate((n) => window.oskevaPage.show.value(n), name);

// Chromium's emulation of a device: `viewport`, and for a phone `deviceScaleFactor`, `isMobile`
// and `hasTouch` (a coarse pointer); `reducedMotion: 'reduce'` for the viewer who asks for it.
// A fresh profile each time, as openBrowser's.
export async function openDevice(device) {
    const profile = await mkdtemp(join(tmpdir(), 'oskeva-chromium-'));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: process.env.OSKEVA_CHROMIUM ?? '/usr/bin/chromium',
        headless: true,
        args: ChromiumFlags,
        ...device,
    });
    return {
        context,
        profile,
        async close() {
            await context.close();
            await rm(profile, { recursive: true, force: true });
        },
    };
}

// The phones the page is tried on: held upright, turned, and the narrowest still made.
export const Phones = {
    upright: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    turned: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    narrow: { viewport: { width: 320, height: 568 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
};
