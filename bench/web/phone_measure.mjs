// The page measured as a phone and beside its floor and its peer, in headless Chromium:
//   node bench/web/phone_measure.mjs slow-phone LOADS SECONDS
//       phone emulation (390 x 844 at 3, touch) with the CPU throttled 6 x: the first visible
//       pixel of LOADS fresh loads, then over SECONDS of the running show its frame events a
//       second and its longest task
//   node bench/web/phone_measure.mjs peer LOADS [phone]
//       the first visible pixel of the page and of fireworks-js, fresh loads in turn (1280 x 800,
//       or the throttled phone with "phone")
//   node bench/web/phone_measure.mjs floor SECONDS ROUNDS
//       the CPU of all the browser's processes over SECONDS, the page and the floor in turn
// The first visible pixel is the same for every page: from navigation, the first animation
// frame at which a canvas of the page holds a pixel that is not black.
import { mkdtemp, rm, symlink } from 'node:fs/promises';
import { readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { builtPage, openDevice, openShow, Phones } from '../../tests/page/browser.mjs';
import { serve } from '../../tests/page/serve.mjs';
import { longestTask, watchLongTasks } from './long_tasks.mjs';
import { median } from './median.mjs';
import { processes, TicksPerSecond } from './processes.mjs';
import { throttle } from './throttle.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const pageDir = resolve(builtPage());
const [what, ...args] = process.argv.slice(2);
const Desktop = { viewport: { width: 1280, height: 800 } };
const Throttle = 6;

const list = (values) => values.map((v) => v.toFixed(0)).join(' ');
const list1 = (values) => values.map((v) => v.toFixed(1)).join(' ');

// One site: the page at /page/, its floor at /floor/, the peer at /peer/.
async function site() {
    const root = await mkdtemp(join(tmpdir(), 'oskeva-bench-site-'));
    await symlink(pageDir, join(root, 'page'));
    await symlink(join(here, 'floor'), join(root, 'floor'));
    await symlink(join(here, 'peer'), join(root, 'peer'));
    const served = await serve(root, root);
    return {
        ...served,
        async close() {
            served.server.close();
            await rm(root, { recursive: true, force: true });
        },
    };
}

function watchFirstPixel() {
    const copy = new OffscreenCanvas(1, 1);
    const context = copy.getContext('2d', { willReadFrequently: true });
    const lit = (canvas) => {
        if (!canvas.width || !canvas.height) return false;
        copy.width = canvas.width;
        copy.height = canvas.height;
        // Drawn onto a copy: asking the page's canvas for a context would make it ours.
        context.drawImage(canvas, 0, 0);
        const data = context.getImageData(0, 0, copy.width, copy.height).data;
        for (let i = 0; i < data.length; i += 4)
            if (data[i + 3] && (data[i] || data[i + 1] || data[i + 2])) return true;
        return false;
    };
    const look = () => {
        if ([...document.querySelectorAll('canvas')].some(lit)) window.firstPixelMs = performance.now();
        else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
}

// A fresh browser for each load, so no load finds what an earlier one compiled.
async function firstPixel(url, device, rate) {
    const browser = await openDevice(device);
    try {
        const page = await browser.context.newPage();
        await throttle(browser.context, page, rate);
        await page.addInitScript(watchFirstPixel);
        await page.goto(url);
        await page.waitForFunction(() => window.firstPixelMs !== undefined, null, { timeout: 30000 });
        return await page.evaluate(() => window.firstPixelMs);
    } finally {
        await browser.close();
    }
}

// Ticks of the browser launched with `profile` and of every process under it.
function browserTicks(profile) {
    const stats = new Map();
    let root = null;
    for (const running of processes()) {
        stats.set(running.pid, running);
        if (running.command.includes(profile) && !running.command.includes('--type=')) root = running.pid;
    }
    let ticks = 0;
    const under = (pid) => pid === root || (stats.has(pid) && pid !== '1' && pid !== '0' &&
        under(stats.get(pid).parent));
    for (const [pid, stat] of stats) if (root && under(pid)) ticks += stat.ticks;
    return ticks;
}

async function slowPhone(url, loads, seconds) {
    const times = [];
    for (let i = 0; i < loads; ++i) times.push(await firstPixel(url, Phones.upright, Throttle));
    console.log(`first visible pixel, phone, CPU / ${Throttle}: median ${median(times).toFixed(0)} ms (${list(times)})`);
    const browser = await openDevice(Phones.upright);
    try {
        const { page } = await openShow(browser.context, url,
            { beforeLoad: (p) => throttle(browser.context, p, Throttle) });
        await page.waitForTimeout(3000); // started, and its code warm
        await watchLongTasks(page);
        const frames0 = await page.evaluate(() => window.oskevaPage.frames.frames);
        await page.waitForTimeout(seconds * 1000);
        const frames = (await page.evaluate(() => window.oskevaPage.frames.frames)) - frames0;
        const longest = await longestTask(page);
        console.log(`running, phone, CPU / ${Throttle}: ${(frames / seconds).toFixed(1)} frame events a second, ` +
            `longest task ${longest.toFixed(0)} ms`);
    } finally {
        await browser.close();
    }
}

async function peer(origin, loads, phone) {
    const [device, rate] = phone ? [Phones.upright, Throttle] : [Desktop, 1];
    const ours = [];
    const theirs = [];
    for (let i = 0; i < loads; ++i) {
        ours.push(await firstPixel(`${origin}/page/index.html`, device, rate));
        theirs.push(await firstPixel(`${origin}/peer/index.html`, device, rate));
    }
    const where = phone ? `phone, CPU / ${Throttle}` : '1280 x 800';
    console.log(`first visible pixel, ${where}: the page ${median(ours).toFixed(0)} ms (${list(ours)}), ` +
        `fireworks-js ${median(theirs).toFixed(0)} ms (${list(theirs)}), ratio ${(median(ours) / median(theirs)).toFixed(2)}`);
}

async function cpuOf(url, seconds) {
    const browser = await openDevice(Desktop);
    try {
        const page = await browser.context.newPage();
        await page.goto(url);
        await page.waitForTimeout(3000); // start-up is not what is measured
        const before = browserTicks(browser.profile);
        await page.waitForTimeout(seconds * 1000);
        return (100 * (browserTicks(browser.profile) - before)) / TicksPerSecond / seconds;
    } finally {
        await browser.close();
    }
}

async function floor(origin, seconds, rounds) {
    const show = [];
    const base = [];
    for (let round = 1; round <= rounds; ++round) {
        base.push(await cpuOf(`${origin}/floor/index.html`, seconds));
        show.push(await cpuOf(`${origin}/page/index.html`, seconds));
        console.log(`  round ${round}: floor ${base.at(-1).toFixed(1)} %, page ${show.at(-1).toFixed(1)} % of a core ` +
            `(load ${readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ')})`);
    }
    const ratios = show.map((s, i) => s / base[i]);
    console.log(`all of the browser's CPU over ${seconds} s, ${rounds} rounds: page ${median(show).toFixed(1)} % ` +
        `(${list1(show)}), floor ${median(base).toFixed(1)} % (${list1(base)}), ratio of the medians ` +
        `${(median(show) / median(base)).toFixed(2)}, median of the rounds' ratios ${median(ratios).toFixed(2)} ` +
        `(${ratios.map((r) => r.toFixed(2)).join(' ')})`);
}

const served = await site();
try {
    if (what === 'slow-phone') await slowPhone(`${served.origin}/page/index.html`, Number(args[0] ?? 7), Number(args[1] ?? 20));
    else if (what === 'peer') await peer(served.origin, Number(args[0] ?? 7), args[1] === 'phone');
    else if (what === 'floor') await floor(served.origin, Number(args[0] ?? 20), Number(args[1] ?? 4));
    else throw new Error(`unknown measure "${what}"`);
} finally {
    await served.close();
}
