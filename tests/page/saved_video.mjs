// "Save video…" worked as a user works it, and the file it gives read back by FFmpeg's tools:
// for the video's tests and its benchmark, which must film alike to be compared.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

const run = promisify(execFile);

export async function openVideoDialog(page) {
    await page.click('#scene', { button: 'right', position: { x: 60, y: 60 } });
    await page.locator('#menu').getByText('Save video…').click();
    await page.locator('#video').waitFor({ state: 'visible' });
}

// The dialog's fields as typed; a size or sound left out keeps what the dialog shows.
export async function fillVideoDialog(page, { length, greetingAt, size, sound }) {
    await page.fill('#video-length', length);
    await page.fill('#video-greeting-at', greetingAt);
    if (size !== undefined) await page.selectOption('#video-size', size);
    if (sound !== undefined) await page.setChecked('#video-sound', sound);
}

// Save, then Download into `file` once the video is made. Returns the page's record of the
// filming (its state, time, size and format) and the name the browser suggested; nothing is
// downloaded unless the state is 'done'.
export async function saveVideo(page, file, { timeout = 120000 } = {}) {
    // A state left 'done' by an earlier film would end the wait below at once, with that
    // film's file, had this Save started nothing.
    await page.evaluate(() => { window.oskevaPage.video.state = null; });
    await page.click('#video-save');
    await page.waitForFunction(() => ['done', 'failed'].includes(window.oskevaPage.video.state),
        null, { timeout });
    const record = await page.evaluate(() => ({ ...window.oskevaPage.video }));
    if (record.state !== 'done') return { record };
    const [download] = await Promise.all([page.waitForEvent('download'),
        page.click('#video-download')]);
    await download.saveAs(file);
    return { record, file, suggested: download.suggestedFilename() };
}

export async function probe(file) {
    const { stdout } = await run('ffprobe', ['-v', 'error', '-count_frames', '-show_entries',
        'stream=codec_type,codec_name,width,height,nb_read_frames:format=duration',
        '-of', 'json', file]);
    return JSON.parse(stdout);
}

// The picture `frame` of the file as RGB bytes, decoded by FFmpeg.
export async function decodedFrame(file, frame, width, height) {
    const { stdout } = await run('ffmpeg', ['-v', 'error', '-i', file, '-vf',
        `select=eq(n\\,${frame})`, '-frames:v', '1', '-f', 'rawvideo', '-pix_fmt', 'rgb24', '-'],
    { encoding: 'buffer', maxBuffer: 64 << 20 });
    assert.equal(stdout.length, width * height * 3);
    return stdout;
}

// The scene's canvas as RGBA bytes.
export function scenePixels(page) {
    return page.evaluate(() => {
        const scene = document.getElementById('scene');
        const context = scene.getContext('2d');
        return Array.from(context.getImageData(0, 0, scene.width, scene.height).data);
    });
}

// PSNR of a decoded picture (`rgb`, `stride` pixels a row) that shows the scene `factor`
// times at its corner, against the scene's RGBA, each of its pixels `factor` x `factor` times.
export function psnr(rgb, stride, rgba, factor) {
    const [width, height] = [605 * factor, 386 * factor];
    let squares = 0;
    for (let y = 0; y < height; ++y)
        for (let x = 0; x < width; ++x) {
            const at = 4 * (Math.floor(y / factor) * 605 + Math.floor(x / factor));
            for (let c = 0; c < 3; ++c) {
                const d = rgb[3 * (y * stride + x) + c] - rgba[at + c];
                squares += d * d;
            }
        }
    const mse = squares / (width * height * 3);
    return mse === 0 ? Infinity : 10 * Math.log10((255 * 255) / mse);
}
