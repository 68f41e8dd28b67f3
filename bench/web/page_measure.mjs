// The page in headless Chromium, measured: the time from navigation to its first frame, and
// over SECONDS of the default show the CPU of its renderer (from /proc), the frames it ran
// and its longest task.
//   node bench/web/page_measure.mjs first-frame LOADS
//   node bench/web/page_measure.mjs cpu SECONDS
import { builtPage, openBrowser, openShow } from '../../tests/page/browser.mjs';
import { serve } from '../../tests/page/serve.mjs';
import { longestTask, watchLongTasks } from './long_tasks.mjs';
import { median } from './median.mjs';
import { processes, TicksPerSecond } from './processes.mjs';

const pageDir = builtPage();
const [what, amount] = process.argv.slice(2);

// User + system ticks of every process of this browser's profile with the given --type.
function ticksOf(profile, type) {
    return processes()
        .filter(({ command }) => command.includes(profile) && command.includes(`--type=${type}`))
        .reduce((ticks, running) => ticks + running.ticks, 0);
}

async function firstFrames(site, browser, loads) {
    const times = [];
    for (let i = 0; i < loads; ++i) {
        const { page } = await openShow(browser.context, `${site.origin}/`);
        times.push(await page.evaluate(() => window.oskevaPage.firstFrameMs));
        await page.close();
    }
    times.sort((a, b) => a - b);
    console.log(`first frame after navigation: median ${median(times).toFixed(0)} ms ` +
        `(${times.map((t) => t.toFixed(0)).join(' ')})`);
}

async function cpu(site, browser, seconds) {
    const { page } = await openShow(browser.context, `${site.origin}/`);
    await watchLongTasks(page);
    await page.waitForTimeout(2000); // start-up is not what is measured
    const profile = browser.profile;
    const renderer0 = ticksOf(profile, 'renderer');
    const gpu0 = ticksOf(profile, 'gpu-process');
    const frames0 = await page.evaluate(() => window.oskevaPage.frames.frames);
    await page.waitForTimeout(seconds * 1000);
    const renderer = (ticksOf(profile, 'renderer') - renderer0) / TicksPerSecond / seconds;
    const gpu = (ticksOf(profile, 'gpu-process') - gpu0) / TicksPerSecond / seconds;
    const frames = (await page.evaluate(() => window.oskevaPage.frames.frames)) - frames0;
    const longest = await longestTask(page);
    console.log(`renderer_cpu=${(100 * renderer).toFixed(2)}% gpu_process_cpu=${(100 * gpu).toFixed(2)}% ` +
        `frames_per_second=${(frames / seconds).toFixed(1)} longest_task_ms=${longest.toFixed(0)}`);
    await page.close();
}

const site = await serve(pageDir, pageDir);
const browser = await openBrowser();
try {
    if (what === 'first-frame') await firstFrames(site, browser, Number(amount ?? 5));
    else await cpu(site, browser, Number(amount ?? 20));
} finally {
    await browser.close();
    site.server.close();
}
