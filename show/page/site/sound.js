// The show's own sound (its synthesiser and mixer run in the module) played through Web
// Audio. The mix is pulled on the page's thread, where the show's cues are posted, so the two
// never need a lock; a block of 2048 frames is about 43 ms, late enough to ride out a busy
// frame and early enough that a burst is heard with its light.
const BlockFrames = 2048;

export class Sound {
    constructor(show) {
        this.show = show;
        this.context = null;
        this.node = null;
        // What a test reads: frames mixed and the loudest sample since sound came on.
        this.framesRendered = 0;
        this.peak = 0;
    }

    isOn() { return this.show.value('sound') !== 0; }

    // Must run inside a user's gesture the first time: browsers keep audio closed until then.
    setOn(on) {
        if (on === this.isOn()) return;
        this.show.setValue('sound', on ? 1 : 0);
        if (on) this.open();
        else if (this.context) this.context.suspend();
    }

    open() {
        if (!this.context) {
            this.context = new AudioContext({ sampleRate: this.show.soundRate() });
            // ScriptProcessor runs on this thread, beside the show that feeds the mixer.
            this.node = this.context.createScriptProcessor(BlockFrames, 0, 2);
            this.node.onaudioprocess = (event) => this.fill(event.outputBuffer);
            this.node.connect(this.context.destination);
        }
        this.context.resume();
    }

    fill(output) {
        const left = output.getChannelData(0);
        const right = output.getChannelData(1);
        if (!this.isOn()) {
            left.fill(0);
            right.fill(0);
            return;
        }
        const mix = this.show.soundRender(output.length);
        for (let i = 0; i < output.length; ++i) {
            left[i] = mix[2 * i];
            right[i] = mix[2 * i + 1];
            this.peak = Math.max(this.peak, Math.abs(left[i]), Math.abs(right[i]));
        }
        this.framesRendered += output.length;
    }

    // A hidden tab is silent: its pictures stop, so its sound stops with them, and comes back
    // when the tab is shown again if sound is still on.
    followVisibility() {
        document.addEventListener('visibilitychange', () => {
            if (!this.context) return;
            if (document.hidden) this.context.suspend();
            else if (this.isOn()) this.context.resume();
        });
    }

    close() {
        if (this.context) this.context.close();
        this.context = null;
    }
}
