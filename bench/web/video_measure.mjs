// "Save video…" in headless Chromium, measured as a user saves one: the dialog's Save to the
// file ready, for ten seconds of a seeded show with its greeting at 2 s and its sound, at each
// size in alternating rounds; the factor against real time, the file's size, and the PSNR of
// its picture at 4 s against the page's still picture of that moment. Other developers' builds
// share the machine: run it more than once.
//   node bench/web/video_measure.mjs ROUNDS
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { builtPage, openBrowser, openShow } from '../../tests/page/browser.mjs';
import { decodedFrame, fillVideoDialog, openVideoDialog, probe, psnr, saveVideo, scenePixels }
    from '../../tests/page/saved_video.mjs';
import { serve } from '../../tests/page/serve.mjs';
import { median } from './median.mjs';

const pageDir = builtPage();
const rounds = Number(process.argv[2] ?? 3);
const Show = 'seed=7&greeting=BONNE%20ANNEE&year=2027&sound=on';
const Sizes = [['scene', 606, 386, 1], ['double', 1210, 772, 2], ['hd', 1280, 720, 0]];

const work = await mkdtemp(join(tmpdir(), 'oskeva-video-bench-'));
const site = await serve(pageDir, work);
const browser = await openBrowser();

async function still() {
    const { page } = await openShow(browser.context, `${site.origin}/?${Show}&press=2:V&duration=4&still`);
    const rgba = await scenePixels(page);
    await page.close();
    return rgba;
}

async function film(page, size) {
    await openVideoDialog(page);
    await fillVideoDialog(page, { length: '10', greetingAt: '2', size });
    const { record, file } = await saveVideo(page, join(work, `${size}.mp4`), { timeout: 300000 });
    if (record.state !== 'done') throw new Error(`no video at ${size}: ${record.error}`);
    await page.keyboard.press('Escape');
    return { record, file };
}

const reference = await still();
// A smooth fit, so that 1280 x 720 is a scaled view; the other two sizes hold the scene by
// whole factors either way.
const { page } = await openShow(browser.context, `${site.origin}/?${Show}&scale=fit`);
const results = Object.fromEntries(Sizes.map(([size]) => [size, []]));
for (let round = 1; round <= rounds; ++round)
    for (const [size, width, height, factor] of Sizes) {
        const { record, file } = await film(page, size);
        let quality = '';
        if (factor) {
            const picture = await decodedFrame(file, 120, width, height);
            quality = ` psnr=${psnr(picture, width, reference, factor).toFixed(1)}dB`;
        }
        const video = (await probe(file)).streams.find((s) => s.codec_type === 'video');
        quality += ` pictures=${video.nb_read_frames}`;
        results[size].push(record.ms);
        console.log(`  round ${round} ${size} ${width}x${height}: ${record.ms.toFixed(0)} ms, ` +
            `${(10000 / record.ms).toFixed(1)} x real time, ${(record.bytes / 1e6).toFixed(2)} MB, ` +
            `${record.format.video}+${record.format.audio}${quality}`);
    }
for (const [size, times] of Object.entries(results)) {
    const sorted = [...times].sort((a, b) => a - b);
    const middle = median(sorted);
    console.log(`  ${size}: median ${middle.toFixed(0)} ms (${sorted[0].toFixed(0)}–` +
        `${sorted.at(-1).toFixed(0)}), ${(10000 / middle).toFixed(1)} x real time`);
}
await browser.close();
site.server.close();
await rm(work, { recursive: true, force: true });
