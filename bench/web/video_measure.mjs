// "Save video…" in headless Chromium, measured as a user saves one: the dialog's Save to the
// file ready, for ten seconds of a seeded show with its greeting at 2 s and its sound, at each
// size in alternating rounds; the factor against real time, the file's size, and the PSNR of
// its picture at 4 s against the page's still picture of that moment. Other developers' builds
// share the machine: run it more than once.
//   node bench/web/video_measure.mjs ROUNDS
import { execFile } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { openBrowser, openShow } from '../../tests/page/browser.mjs';
import { serve } from '../../tests/page/serve.mjs';

const pageDir = process.env.OSKEVA_WEB_DIR ?? 'build/web';
const rounds = Number(process.argv[2] ?? 3);
const Show = 'seed=7&greeting=BONNE%20ANNEE&year=2027&sound=on';
const Sizes = [['scene', 606, 386, 1], ['double', 1210, 772, 2], ['hd', 1280, 720, 0]];
const run = promisify(execFile);

const work = await mkdtemp(join(tmpdir(), 'oskeva-video-bench-'));
const site = await serve(pageDir, work);
const browser = await openBrowser();

async function still() {
    const { page } = await openShow(browser.context, `${site.origin}/?${Show}&press=2:V&duration=4&still`);
    const rgba = await page.evaluate(() => {
        const scene = document.getElementById('scene');
        return Array.from(scene.getContext('2d').getImageData(0, 0, 605, 386).data);
    });
    await page.close();
    return rgba;
}

// PSNR over RGB of a picture showing the scene `factor` times at its corner.
function psnr(rgb, stride, rgba, factor) {
    let squares = 0;
    for (let y = 0; y < 386 * factor; ++y)
        for (let x = 0; x < 605 * factor; ++x)
            for (let c = 0; c < 3; ++c) {
                const d = rgb[3 * (y * stride + x) + c] -
                    rgba[4 * (Math.floor(y / factor) * 605 + Math.floor(x / factor)) + c];
                squares += d * d;
            }
    return 10 * Math.log10((255 * 255) / (squares / (605 * 386 * factor * factor * 3)));
}

async function film(page, size) {
    await page.click('#scene', { button: 'right', position: { x: 60, y: 60 } });
    await page.locator('#menu').getByText('Save video…').click();
    await page.fill('#video-length', '10');
    await page.fill('#video-greeting-at', '2');
    await page.selectOption('#video-size', size);
    await page.evaluate(() => { window.oskevaPage.video.state = null; });
    await page.click('#video-save');
    await page.waitForFunction(() => ['done', 'failed'].includes(window.oskevaPage.video.state),
        null, { timeout: 300000 });
    const record = await page.evaluate(() => ({ ...window.oskevaPage.video }));
    const [download] = await Promise.all([page.waitForEvent('download'),
        page.click('#video-download')]);
    const file = join(work, `${size}.mp4`);
    await download.saveAs(file);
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
            const { stdout } = await run('ffmpeg', ['-v', 'error', '-i', file, '-vf',
                'select=eq(n\\,120)', '-frames:v', '1', '-f', 'rawvideo', '-pix_fmt', 'rgb24',
                '-'], { encoding: 'buffer', maxBuffer: 64 << 20 });
            quality = ` psnr=${psnr(stdout, width, reference, factor).toFixed(1)}dB`;
        }
        const { stdout: counted } = await run('ffprobe', ['-v', 'error', '-count_frames',
            '-select_streams', 'v', '-show_entries', 'stream=nb_read_frames', '-of', 'csv=p=0',
            file]);
        quality += ` pictures=${counted.trim()}`;
        results[size].push(record.ms);
        console.log(`  round ${round} ${size} ${width}x${height}: ${record.ms.toFixed(0)} ms, ` +
            `${(10000 / record.ms).toFixed(1)} x real time, ${(record.bytes / 1e6).toFixed(2)} MB, ` +
            `${record.format.video}+${record.format.audio}${quality}`);
    }
for (const [size, times] of Object.entries(results)) {
    const sorted = [...times].sort((a, b) => a - b);
    const median = sorted[Math.floor(sorted.length / 2)];
    console.log(`  ${size}: median ${median.toFixed(0)} ms (${sorted[0].toFixed(0)}–` +
        `${sorted.at(-1).toFixed(0)}), ${(10000 / median).toFixed(1)} x real time`);
}
await browser.close();
site.server.close();
await rm(work, { recursive: true, force: true });
