// "Save video…" on the page, in a real Chromium, as a user saves one: the menu, the dialog,
// the download. The file plays in ffprobe, lasts what was asked, and its pictures are the
// page's own still pictures within what the encoder loses; the video's code comes only when
// asked for, a long filming can be cancelled, and the dialog's limits hold.
//   node tests/page/video_test.mjs   (OSKEVA_WEB_DIR: the built page, build/web by default)
// Exits 77 (skipped) when the page was not built.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { decodedFrame, fillVideoDialog, openVideoDialog, probe, psnr, saveVideo, scenePixels }
    from './saved_video.mjs';
import { useShowSite } from './show_site.mjs';

// The downloaded videos go to the site's own directory.
const site = useShowSite({ scratch: 'video' });
const run = promisify(execFile);
const VideoModules = /\/(video|video_dialog|mediabunny)\.js$/;

// A page of the show that records which of the video's modules it asked for.
async function openPage(query) {
    const asked = [];
    const { page, errors } = await site.open(query, {
        beforeLoad: (p) => p.on('request', (request) => {
            if (VideoModules.test(request.url())) asked.push(new URL(request.url()).pathname);
        }),
    });
    return { page, asked, errors };
}

const videoState = (page) => page.evaluate(() => window.oskevaPage.video.state);

async function saveAndDownload(page, name) {
    const { record, file, suggested } = await saveVideo(page, join(site.dir, name));
    assert.equal(record.state, 'done', record.error);
    return { file, suggested };
}

// The page's still picture of `query` as RGBA bytes.
async function stillPicture(query) {
    const { page } = await openPage(`?${query}&still`);
    const rgba = await scenePixels(page);
    await page.close();
    return rgba;
}

describe('Save video', () => {
    test('the video\'s code comes only when asked for: the dialog first, the encoder at Save',
        async () => {
            const { page, asked, errors } = await openPage('?seed=3');
            await page.waitForTimeout(300);
            assert.deepEqual(asked, []);
            await openVideoDialog(page);
            assert.deepEqual(asked, ['/video_dialog.js']);
            await fillVideoDialog(page, { length: '1', greetingAt: '' });
            const { file } = await saveAndDownload(page, 'shortest.mp4');
            const info = await probe(file); // the shortest length the dialog takes
            assert.equal(Number(info.streams.find((s) => s.codec_type === 'video')
                .nb_read_frames), 30);
            assert.deepEqual(asked.sort(), ['/mediabunny.js', '/video.js', '/video_dialog.js']);
            assert.equal(await page.isVisible('#video-share'), false, 'no share sheet here');
            assert.deepEqual(errors, []);
            await page.close();
        });

    test('a saved video plays, lasts what was asked, and shows the still picture of its moment',
        async () => {
            const show = 'seed=7&greeting=BONNE%20ANNEE&year=2027';
            const { page, errors } = await openPage(`?${show}&sound=on`);
            await openVideoDialog(page);
            assert.equal(await page.isChecked('#video-sound'), true, 'the sound as it is set');
            await fillVideoDialog(page, { length: '10', greetingAt: '2' });
            const { file, suggested } = await saveAndDownload(page, 'greeting.mp4');
            console.log(`10 s filmed in ${
                (await page.evaluate(() => window.oskevaPage.video.ms)).toFixed(0)} ms`);
            assert.equal(suggested, 'oskeva.mp4');
            const info = await probe(file);
            const video = info.streams.find((s) => s.codec_type === 'video');
            const audio = info.streams.find((s) => s.codec_type === 'audio');
            // Twice the scene is the dialog's first size.
            assert.deepEqual([video.codec_name, video.width, video.height], ['h264', 1210, 772]);
            assert.equal(Number(video.nb_read_frames), 300);
            assert.ok(['aac', 'opus'].includes(audio?.codec_name), JSON.stringify(info.streams));
            assert.ok(Math.abs(Number(info.format.duration) - 10) <= 1 / 30,
                `lasts ${info.format.duration} s`);
            // The show's own sound is in it, not a silent track.
            const { stderr } = await run('ffmpeg', ['-i', file, '-map', '0:a', '-af',
                'volumedetect', '-f', 'null', '-']);
            const loudest = Number(/max_volume: (-?[\d.]+) dB/.exec(stderr)?.[1]);
            assert.ok(loudest > -30, `loudest sample at ${loudest} dB`);

            // 4 s in: the greeting has flown in two seconds before.
            const still = await stillPicture(`${show}&sound=on&press=2:V&duration=4`);
            // Filmed as Save films it: in steps, the page's own show running between them.
            const filmed = await page.evaluate(async () => {
                const params = [...new URLSearchParams(
                    'seed=7&greeting=BONNE ANNEE&year=2027&sound=on&press=2:V')];
                const { show: module, frames } = window.oskevaPage;
                module.filmStart(params);
                for (let ms = 0; ms <= 4000; ms += 250) {
                    module.filmRun(ms);
                    const seen = frames.frames;
                    while (frames.frames < seen + 2)
                        await new Promise((resolve) => setTimeout(resolve, 10));
                }
                const pixels = Array.from(module.filmPixels());
                module.filmEnd();
                return pixels;
            });
            assert.ok(filmed.every((byte, i) => byte === still[i]),
                'the film\'s picture is the still picture to the pixel');
            const decoded = await decodedFrame(file, 120, 1210, 772);
            const quality = psnr(decoded, 1210, still, 2);
            console.log(`PSNR of the picture at 4 s against the still: ${quality.toFixed(1)} dB`);
            assert.ok(quality >= 35, `PSNR ${quality.toFixed(1)} dB`);
            assert.deepEqual(errors, []);
            await page.close();
        });

    test('the other sizes, and a video without sound has no sound track', async () => {
        const { page } = await openPage('?seed=5&scale=fit');
        await openVideoDialog(page);
        for (const [size, width, height] of [['hd', 1280, 720], ['fullhd', 1920, 1080],
            ['scene', 606, 386]]) {
            await fillVideoDialog(page, { length: '2', greetingAt: '', size, sound: false });
            const { file } = await saveAndDownload(page, `${size}.mp4`);
            const info = await probe(file);
            assert.deepEqual(info.streams.map((s) => [s.codec_type, s.width, s.height]),
                [['video', width, height]]);
            assert.equal(Number(info.streams[0].nb_read_frames), 60);
        }
        await page.close();
    });

    test('the file goes to the share sheet where the browser shares files', async () => {
        // A stand-in for the share sheet, which headless Chromium on Linux does not have.
        const shareSheet = () => {
            window.shared = [];
            navigator.canShare = (data) => Array.isArray(data?.files) && data.files.length > 0;
            navigator.share = async (data) => {
                window.shared.push(data.files.map((f) => [f.name, f.type, f.size]));
            };
        };
        const { page } = await site.open('?seed=4',
            { beforeLoad: (p) => p.addInitScript(shareSheet) });
        await openVideoDialog(page);
        await fillVideoDialog(page, { length: '1', greetingAt: '' });
        await page.click('#video-save');
        await page.waitForFunction(() => window.oskevaPage.video.state === 'done');
        await page.click('#video-share');
        await page.waitForFunction(() => window.shared.length === 1);
        const [[name, type, size]] = (await page.evaluate(() => window.shared))[0];
        assert.deepEqual([name, type], ['oskeva.mp4', 'video/mp4']);
        assert.equal(size, await page.evaluate(() => window.oskevaPage.video.bytes));
        await page.close();
    });

    test('the longest video starts, the page goes on while it films, and Cancel stops it',
        async () => {
            const { page } = await openPage('?seed=2');
            await openVideoDialog(page);
            await fillVideoDialog(page, { length: '300', greetingAt: '299.999' });
            await page.click('#video-save');
            await page.waitForFunction(() => window.oskevaPage.video.done > 0, null,
                { timeout: 60000 });
            const framesBefore = await page.evaluate(() => window.oskevaPage.frames.frames);
            await page.waitForFunction((before) => window.oskevaPage.frames.frames > before + 5,
                framesBefore, { timeout: 10000 });
            await page.click('#video-cancel');
            await page.waitForFunction(() => window.oskevaPage.video.state === 'cancelled', null,
                { timeout: 30000 });
            const { done, total } = await page.evaluate(() => window.oskevaPage.video);
            assert.equal(total, 9000);
            assert.ok(done < total);
            assert.equal(await page.isVisible('#video-download'), false);
            assert.match(await page.textContent('#video-status'), /Cancelled/);
            await page.close();
        });

    test('the dialog refuses a length or a moment out of range, one line beside the field',
        async () => {
            const { page, asked } = await openPage('?seed=1');
            await openVideoDialog(page);
            const cases = [
                { length: '0.999', greetingAt: '', field: 'length' },
                { length: '300.001', greetingAt: '', field: 'length' },
                { length: 'ten', greetingAt: '', field: 'length' },
                { length: '10', greetingAt: '10', field: 'greeting-at' },
                { length: '10', greetingAt: '-1', field: 'greeting-at' },
            ];
            for (const given of cases) {
                await fillVideoDialog(page, given);
                await page.click('#video-save');
                const line = await page.textContent(`#video-${given.field}-error`);
                assert.match(line, /takes seconds from/, JSON.stringify(given));
                assert.equal(await videoState(page), undefined, JSON.stringify(given));
            }
            assert.deepEqual(asked, ['/video_dialog.js'], 'nothing was filmed');
            await page.close();
        });
});
