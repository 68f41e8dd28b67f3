// How the scene's 605 x 386 pixels fill the page. By default, the largest whole factor that
// fits the stage, with sharp pixels; where not even one whole scene fits (a phone), smaller,
// smoothed, with the proportions kept. "Fit" is smooth at any size, as large as the
// proportions allow; a zoom chosen with Ctrl+=/Ctrl+-/Ctrl+0 is kept (the stage scrolls to what
// it does not show) except in full screen, which fits. The view follows every resize of the stage, a phone's turn included. Full screen
// goes through the browser's Fullscreen API.
import { SceneWidth, SceneHeight } from './show_module.js';

export const MaxZoom = 8;

export class View {
    constructor(stage, canvas) {
        this.stage = stage;
        this.canvas = canvas;
        this.fit = false;
        this.chosenZoom = null; // null: the largest whole factor that fits
        this.onChange = () => {};
        new ResizeObserver(() => this.layout()).observe(stage);
        document.addEventListener('fullscreenchange', () => {
            this.layout();
            this.onChange();
        });
        this.layout();
    }

    fullScreen() { return document.fullscreenElement === this.stage; }

    async setFullScreen(on) {
        if (on === this.fullScreen()) return;
        try {
            if (on) await this.stage.requestFullscreen({ navigationUI: 'hide' });
            else await document.exitFullscreen();
        } catch {
            // Refused (no gesture, or not allowed in a frame): the scene stays where it is.
        }
    }

    setFit(fit) {
        this.fit = fit;
        this.layout();
        this.onChange();
    }

    // The whole factor shown now, which Ctrl+= and Ctrl+- step from.
    get zoom() { return this.chosenZoom ?? Math.max(1, Math.floor(this.fits())); }

    setZoom(zoom) {
        this.chosenZoom = Math.min(Math.max(zoom, 1), MaxZoom);
        this.layout();
        this.onChange();
    }

    // The largest factor from scene pixels to CSS pixels that shows the whole scene.
    fits() {
        const width = this.stage.clientWidth || SceneWidth;
        const height = this.stage.clientHeight || SceneHeight;
        return Math.max(Math.min(width / SceneWidth, height / SceneHeight), 0.1);
    }

    factor() {
        const fits = this.fits();
        if (this.fit) return fits;
        if (this.chosenZoom !== null && !this.fullScreen()) return this.chosenZoom;
        return fits < 1 ? fits : Math.floor(fits);
    }

    layout() {
        const factor = this.factor();
        const whole = Number.isInteger(factor);
        this.canvas.classList.toggle('fit', !whole);
        this.canvas.classList.toggle('whole', whole);
        // Rounded down, so a smooth fit never overflows the stage by a fraction of a pixel
        // (which would bring scroll bars, a smaller stage, and a smaller fit again).
        this.canvas.style.width = `${Math.floor(SceneWidth * factor)}px`;
        this.canvas.style.height = `${Math.floor(SceneHeight * factor)}px`;
    }

    // A pointer's place in scene pixels, or null outside the scene.
    scenePoint(event) {
        const box = this.canvas.getBoundingClientRect();
        const x = Math.floor(((event.clientX - box.left) * SceneWidth) / box.width);
        const y = Math.floor(((event.clientY - box.top) * SceneHeight) / box.height);
        if (x < 0 || y < 0 || x >= SceneWidth || y >= SceneHeight) return null;
        return { x, y };
    }
}
