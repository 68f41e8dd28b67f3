// A video of the show, made in the browser: the module films the show on its simulated clock,
// one picture at a time, the browser's own encoders (WebCodecs) compress it, and mediabunny,
// built into the page, writes the file. Loaded only when a video is asked for.
import {
    AudioSample, AudioSampleSource, BufferTarget, Mp4OutputFormat, Output, QUALITY_HIGH,
    VideoSample, VideoSampleSource, WebMOutputFormat, canEncodeAudio, canEncodeVideo,
} from './mediabunny.js';
import { SceneHeight, SceneWidth } from './show_module.js';

export const FramesPerSecond = 30;
// The page never blocks longer than this between two turns of its event loop.
const SliceMs = 40;
const BitsPerPixel = 0.4;

// The moment of a picture, in whole milliseconds of show, as a recording counts it.
export const momentOf = (frame) => Math.floor((frame * 1000) / FramesPerSecond);

// H.264 in MP4 where the browser encodes it, with AAC where it can, else Opus; else VP9 and
// Opus in WebM. Null when the browser encodes none of them.
export async function chooseFormat(width, height, withSound) {
    const sound = async (codecs) => {
        if (!withSound) return null;
        for (const codec of codecs)
            if (await canEncodeAudio(codec, { numberOfChannels: 2, sampleRate: 44100 }))
                return codec;
        return undefined;
    };
    if (await canEncodeVideo('avc', { width, height })) {
        const audio = await sound(['aac', 'opus']);
        if (audio !== undefined) return { video: 'avc', audio, container: 'mp4' };
    }
    if (await canEncodeVideo('vp9', { width, height })) {
        const audio = await sound(['opus']);
        if (audio !== undefined) return { video: 'vp9', audio, container: 'webm' };
    }
    return null;
}

// Where the scene goes in a picture of `width` x `height`: as full screen places it, by whole
// factors with black around, or as large as it fits, smoothed.
export function placement(width, height, fit) {
    const scale = Math.min(width / SceneWidth, height / SceneHeight);
    const factor = fit ? scale : Math.max(1, Math.floor(scale));
    const w = Math.round(SceneWidth * factor);
    const h = Math.round(SceneHeight * factor);
    // A whole factor keeps sharp pixels even in a smooth fit: smoothing would only blur them.
    const smooth = !Number.isInteger(factor);
    return { x: Math.floor((width - w) / 2), y: Math.floor((height - h) / 2), w, h, smooth };
}

// The scene's pixels drawn into each picture of the video.
class Pictures {
    constructor(show, width, height, fit) {
        this.show = show;
        this.scene = new OffscreenCanvas(SceneWidth, SceneHeight);
        this.sceneContext = this.scene.getContext('2d', { alpha: false });
        this.canvas = new OffscreenCanvas(width, height);
        this.context = this.canvas.getContext('2d', { alpha: false });
        this.place = placement(width, height, fit);
        this.context.imageSmoothingEnabled = this.place.smooth;
        this.context.imageSmoothingQuality = 'high';
        this.context.fillStyle = '#000';
        this.context.fillRect(0, 0, width, height);
    }

    draw() {
        const pixels = this.show.filmPixels();
        this.sceneContext.putImageData(new ImageData(pixels, SceneWidth, SceneHeight), 0, 0);
        const { x, y, w, h } = this.place;
        this.context.drawImage(this.scene, x, y, w, h);
    }
}

// An ending of the main thread's turn, so that clicks, progress and Cancel are seen.
const nextTurn = () => new Promise((resolve) => setTimeout(resolve, 0));

// Films `params` (the show's link parameters) for `seconds` into a video of `width` x
// `height`. `onProgress(done, total)` hears after each slice; when `signal` aborts, the work
// stops and null comes back. Otherwise { blob, extension, format, frames }.
export async function filmVideo({ show, params, seconds, width, height, fit, withSound,
    onProgress = () => {}, signal }) {
    const format = await chooseFormat(width, height, withSound);
    if (!format) throw new Error('this browser cannot encode a video (no H.264 or VP9 encoder)');
    const output = new Output({
        format: format.container === 'mp4' ? new Mp4OutputFormat({ fastStart: 'in-memory' })
            : new WebMOutputFormat(),
        target: new BufferTarget(),
    });
    const pictures = new Pictures(show, width, height, fit);
    // Generous: single-pixel sparks and stars on a dark sky are what an encoder smooths away
    // first, and the browsers' encoders spend far less than this on the show.
    const video = new VideoSampleSource({
        codec: format.video, bitrate: Math.round(width * height * FramesPerSecond * BitsPerPixel),
        keyFrameInterval: 2,
    });
    output.addVideoTrack(video, { frameRate: FramesPerSecond });
    const audio = format.audio
        ? new AudioSampleSource({ codec: format.audio, quality: QUALITY_HIGH }) : null;
    if (audio) output.addAudioTrack(audio);

    const frames = Math.max(1, Math.round(seconds * FramesPerSecond));
    const rate = show.soundRate();
    let soundFrames = 0;
    const addSound = async (mix) => {
        if (!audio || mix.length === 0) return;
        const data = mix.slice(); // the module's memory is reused by the next step
        const sample = new AudioSample({
            data, format: 'f32', numberOfChannels: 2, sampleRate: rate,
            timestamp: soundFrames / rate,
        });
        try {
            await audio.add(sample);
        } finally {
            sample.close();
        }
        soundFrames += data.length / 2;
    };

    show.filmStart(params);
    try {
        await output.start();
        let sliceStart = performance.now();
        for (let frame = 0; frame < frames; ++frame) {
            if (signal?.aborted) {
                await output.cancel();
                return null;
            }
            await addSound(show.filmRun(momentOf(frame)));
            pictures.draw();
            const picture = new VideoSample(pictures.canvas, {
                timestamp: frame / FramesPerSecond, duration: 1 / FramesPerSecond,
            });
            try {
                await video.add(picture);
            } finally {
                picture.close();
            }
            if (performance.now() - sliceStart >= SliceMs) {
                onProgress(frame + 1, frames);
                await nextTurn();
                sliceStart = performance.now();
            }
        }
        // The sound runs to the end of the last picture.
        await addSound(show.filmRun(momentOf(frames)));
        await output.finalize();
    } catch (error) {
        if (output.state !== 'canceled' && output.state !== 'finalized') await output.cancel();
        throw error;
    } finally {
        show.filmEnd();
    }
    onProgress(frames, frames);
    const type = await output.getMimeType();
    return {
        blob: new Blob([output.target.buffer], { type }),
        extension: format.container,
        format,
        frames,
    };
}
