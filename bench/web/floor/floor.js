// Each animation frame puts 10 000 pixels in 5 rectangles of 50 x 40, at places that move, so
// the browser uploads, rasters and composites what a busy frame of the show costs it, and
// nothing else runs.
const Width = 605;
const Height = 386;
const Rects = 5;
const RectW = 50;
const RectH = 40;

const canvas = document.getElementById('scene');
const context = canvas.getContext('2d', { alpha: false });
const image = new ImageData(Width, Height);
for (let i = 0; i < image.data.length; i += 4) {
    image.data[i] = (i >> 2) % 251;
    image.data[i + 1] = (i >> 4) % 241;
    image.data[i + 2] = 128;
    image.data[i + 3] = 255;
}
window.floorFrames = 0;
let seed = 1;
const next = (range) => {
    seed = (seed * 1103515245 + 12345) >>> 0;
    return seed % range;
};
function frame() {
    for (let r = 0; r < Rects; ++r)
        context.putImageData(image, 0, 0, next(Width - RectW), next(Height - RectH), RectW, RectH);
    ++window.floorFrames;
    requestAnimationFrame(frame);
}
context.putImageData(image, 0, 0);
requestAnimationFrame(frame);
