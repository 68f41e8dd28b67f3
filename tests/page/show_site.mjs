// One test file's site: the built page served on the loopback address and a browser on it,
// opened before the file's tests and closed after them. With `scratch`, a fresh directory of
// the test's own (`site.dir`, removed after) is served at /expected/; without, the page's own.
// Call it at the top of the file: a page that was not built skips the file (77) there.
// Node runs a file's top-level `before` hooks side by side, not one after another: another
// such hook cannot count on the site being up; what every page needs goes in `beforeLoad`.
import { after, before } from 'node:test';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { builtPage, openBrowser, openShow } from './browser.mjs';
import { serve } from './serve.mjs';

export function useShowSite({ scratch } = {}) {
    const site = { pageDir: builtPage() };
    before(async () => {
        site.dir = scratch ? await mkdtemp(join(tmpdir(), `oskeva-${scratch}-`)) : site.pageDir;
        const served = await serve(site.pageDir, site.dir);
        site.server = served.server;
        site.origin = served.origin;
        site.browser = await openBrowser();
        site.context = site.browser.context;
    });
    after(async () => {
        await site.browser?.close();
        site.server?.close();
        if (scratch && site.dir) await rm(site.dir, { recursive: true, force: true });
    });
    // The show at `query` ('?seed=3'), as openShow opens it.
    site.open = (query = '', options) =>
        openShow(site.context, `${site.origin}/${query}`, options);
    return site;
}
