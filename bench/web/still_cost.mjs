// What a link's still picture costs the page that opens it: the time the page's main thread
// spends computing `duration` seconds of show, on an emulated slow phone (Chromium's phone
// emulation at 390 x 844, CPU throttled 6 times over), in alternating rounds.
//   node bench/web/still_cost.mjs [ROUNDS] [SECONDS...]   (3 rounds of 10, 30 and 60 s)
// OSKEVA_WEB_DIR: the built page, build/web by default. Prints one line per duration: the
// median and range of the blocking time, and what one second of show costs.
import { builtPage, openDevice, openShow, Phones } from '../../tests/page/browser.mjs';
import { serve } from '../../tests/page/serve.mjs';
import { median } from './median.mjs';
import { throttle } from './throttle.mjs';

const pageDir = builtPage();
const rounds = Number(process.argv[2] ?? 3);
const durations = process.argv.length > 3 ? process.argv.slice(3).map(Number) : [10, 30, 60];
const Throttling = 6;

async function blockingMs(context, base, seconds) {
    const { page } = await openShow(context, `${base}/?seed=1&duration=${seconds}&still`,
        { beforeLoad: (p) => throttle(context, p, Throttling), timeout: 600000 });
    const ms = await page.evaluate(() => window.oskevaPage.startMs);
    await page.close();
    return ms;
}

const site = await serve(pageDir, pageDir);
const base = site.origin;
const browser = await openDevice(Phones.upright);
const times = new Map(durations.map((d) => [d, []]));
try {
    for (let round = 0; round < rounds; ++round)
        for (const seconds of durations) times.get(seconds).push(await blockingMs(browser.context, base, seconds));
} finally {
    await browser.close();
    site.server.close();
}
for (const [seconds, ms] of times) {
    const m = median(ms);
    console.log(`duration ${seconds} s at ${Throttling}x: blocked ${m.toFixed(0)} ms median ` +
        `(${Math.min(...ms).toFixed(0)}-${Math.max(...ms).toFixed(0)}), ` +
        `${(m / seconds).toFixed(1)} ms per second of show`);
}
