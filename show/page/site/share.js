// The share panel: the link of the show as it is set, sent through the system's share sheet
// where the browser has one, else copied; and as a QR code that a phone across the room can
// read from a screen. The QR encoder is built into the page (qrcode-generator.js) and loaded only
// when a code is asked for.

// Eight pixels a module, drawn sharp and sized by the panel's style; four modules of quiet zone
// round the code, as readers need.
const QuietModules = 4;
const ModulePixels = 8;

export class SharePanel {
    constructor(dialog, linkOfShow) {
        this.dialog = dialog;
        this.linkOfShow = linkOfShow;
        const $ = (id) => dialog.querySelector(`#${id}`);
        this.link = $('share-link');
        this.status = $('share-status');
        this.code = $('share-qr');
        $('share-send').addEventListener('click', () => this.send());
        $('share-copy').addEventListener('click', () => this.copy());
        $('share-show-qr').addEventListener('click', () => this.showCode());
        // For a screen at a party: the code alone, as large as the screen.
        this.code.addEventListener('click', () => this.code.requestFullscreen?.().catch(() => {}));
        dialog.addEventListener('keydown', (event) => event.stopPropagation());
    }

    open() {
        this.link.value = this.linkOfShow();
        this.say('');
        this.code.hidden = true;
        this.dialog.showModal();
        this.link.select();
    }

    // The share sheet where there is one; cancelling it is the user's choice, not a failure.
    async send() {
        const data = { title: document.title, url: this.link.value };
        if (navigator.share && (!navigator.canShare || navigator.canShare(data))) {
            try {
                await navigator.share(data);
                this.say('Sent.');
                return;
            } catch (error) {
                if (error.name === 'AbortError') return;
            }
        }
        await this.copy();
    }

    async copy() {
        const link = this.link.value;
        try {
            await navigator.clipboard.writeText(link);
            this.say('The link is copied: paste it where you want to send it.');
            return;
        } catch {
            // No clipboard for scripts here (a page not served over https, or refused).
        }
        this.link.select();
        const copied = document.execCommand?.('copy') ?? false;
        this.say(copied ? 'The link is copied: paste it where you want to send it.'
            : 'The link could not be copied: it is selected, copy it yourself.');
    }

    async showCode() {
        const { qrcode } = await import('./qrcode-generator.js');
        // Type 0: the smallest code that holds the link; M: readable with a little glare.
        const qr = qrcode(0, 'M');
        qr.addData(this.link.value, 'Byte');
        qr.make();
        drawCode(this.code, qr);
        this.code.hidden = false;
    }

    say(line) {
        this.status.textContent = line;
    }
}

function drawCode(canvas, qr) {
    const modules = qr.getModuleCount();
    const side = (modules + 2 * QuietModules) * ModulePixels;
    canvas.width = side;
    canvas.height = side;
    const context = canvas.getContext('2d');
    context.fillStyle = '#fff';
    context.fillRect(0, 0, side, side);
    context.fillStyle = '#000';
    for (let row = 0; row < modules; ++row)
        for (let column = 0; column < modules; ++column)
            if (qr.isDark(row, column))
                context.fillRect((column + QuietModules) * ModulePixels,
                    (row + QuietModules) * ModulePixels, ModulePixels, ModulePixels);
}
