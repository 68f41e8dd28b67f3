// The scene reaches the canvas one display frame at a time: the module runs the show's events
// that are due and hands back the rectangles it changed, and only those go to the canvas.
// putImageData with a dirty rectangle uploads just that part of the scene's pixels, read in
// place from the module's memory.
import { SceneWidth, SceneHeight } from './show_module.js';

export class Frames {
    constructor(show, canvas, afterFrame) {
        this.show = show;
        this.context = canvas.getContext('2d', { alpha: false });
        this.afterFrame = afterFrame;
        this.image = null;
        this.running = false;
        // What the page's measurements read.
        this.frames = 0;
        this.uploads = 0;
        this.uploadedPixels = 0;
    }

    // Puts the changed rectangles of the scene on the canvas.
    upload(rects) {
        if (rects.length === 0) return;
        const image = this.imageData();
        for (const [x, y, w, h] of rects) {
            this.context.putImageData(image, 0, 0, x, y, w, h);
            this.uploadedPixels += w * h;
        }
        this.uploads += rects.length;
    }

    // The module's memory may grow and move; the picture over it is made again then.
    imageData() {
        const pixels = this.show.pixels();
        if (!this.image || this.image.data.buffer !== pixels.buffer ||
            this.image.data.byteOffset !== pixels.byteOffset)
            this.image = new ImageData(pixels, SceneWidth, SceneHeight);
        return this.image;
    }

    start() {
        this.running = true;
        const step = (now) => {
            if (!this.running) return;
            this.upload(this.show.frame(now));
            ++this.frames;
            this.afterFrame();
            requestAnimationFrame(step);
        };
        requestAnimationFrame(step);
    }

    stop() { this.running = false; }
}
