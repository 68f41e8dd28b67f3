// What the page's video takes from mediabunny, built into one module of the page
// (build/web/mediabunny.js) by scripts/build-web.sh: naming only these lets the bundler leave
// the rest of the library out.
export {
    AudioSample, AudioSampleSource, BufferTarget, Mp4OutputFormat, Output, QUALITY_HIGH,
    VideoSample, VideoSampleSource, WebMOutputFormat, canEncodeAudio, canEncodeVideo,
} from 'mediabunny';
