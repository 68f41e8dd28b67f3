// How the scene's 605 x 386 pixels fill the page: by whole factors with sharp pixels (the
// zoom of the window, or the largest factor that fits in full screen), or smoothly as large
// as the proportions allow ("fit"). Full screen goes through the browser's Fullscreen API.
import { SceneWidth, SceneHeight } from './show_module.js';

export const MaxZoom = 8;

export class View {
    constructor(stage, canvas) {
        this.stage = stage;
        this.canvas = canvas;
        this.fit = false;
        this.zoom = 1;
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

    setZoom(zoom) {
        this.zoom = Math.min(Math.max(zoom, 1), MaxZoom);
        this.layout();
        this.onChange();
    }

    // The factor from scene pixels to CSS pixels.
    factor() {
        const width = this.stage.clientWidth || SceneWidth;
        const height = this.stage.clientHeight || SceneHeight;
        const fits = Math.min(width / SceneWidth, height / SceneHeight);
        if (this.fit) return Math.max(fits, 0.1);
        if (this.fullScreen()) return Math.max(1, Math.floor(fits));
        return this.zoom;
    }

    layout() {
        const factor = this.factor();
        this.canvas.classList.toggle('fit', this.fit);
        this.canvas.classList.toggle('whole', !this.fit);
        // Whole factors of device pixels where the screen has more than one per CSS pixel
        // only when it is itself whole; otherwise the browser's own rounding decides.
        this.canvas.style.width = `${SceneWidth * factor}px`;
        this.canvas.style.height = `${SceneHeight * factor}px`;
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
