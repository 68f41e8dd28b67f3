// What a screen reader says of the show: when the greeting starts to fly in (from a key, the
// menu, the bar, a press of the link or the launcher's own turn), its words are put in a
// polite live region as text. Read from the show's state each frame, so every way of starting
// it is heard alike.
export class Spoken {
    constructor(region, show) {
        this.region = region;
        this.show = show;
        this.phase = 0;
    }

    update() {
        const phase = this.show.value('greeting');
        // Its phases only go forward, back to rest at the end: a start is a step back.
        if (phase !== 0 && (this.phase === 0 || phase < this.phase)) {
            // A new text node, so the same words said twice are said again.
            this.region.replaceChildren(document.createTextNode(this.show.greetingWords()));
        }
        this.phase = phase;
    }
}
