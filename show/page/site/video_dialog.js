// "Save video…": what to film (its length, when the greeting flies in, the size, the sound),
// the filming with its progress and Cancel, then the file to download or to share. Loaded
// when first asked for; the encoder and the muxer only when the filming starts.

export const MaxSeconds = 300;
export const MinSeconds = 1;
// Twice the scene first: its pixels stay sharp, and each of them keeps a colour of its own,
// which at the scene's own size 4:2:0 video shares between four pixels.
const Sizes = {
    double: { label: 'The scene, twice (1210 × 772)', width: 1210, height: 772 },
    scene: { label: 'The scene (606 × 386)', width: 606, height: 386 },
    hd: { label: '1280 × 720', width: 1280, height: 720 },
    fullhd: { label: '1920 × 1080', width: 1920, height: 1080 },
};

// Seconds written as a link writes them: digits, up to three decimals.
function readSeconds(text) {
    return /^\d{1,6}(\.\d{1,3})?$/.test(text) ? Number(text) : null;
}

// The settings the form gives, or the line that refuses a field: { settings } or { field,
// error }. The greeting's moment may be left empty: then no greeting is pressed.
export function readVideoSettings({ length, greetingAt, size, sound }) {
    const seconds = readSeconds(length.trim());
    if (seconds === null || seconds < MinSeconds || seconds > MaxSeconds)
        return { field: 'length',
            error: `The length takes seconds from ${MinSeconds} to ${MaxSeconds}, not "${length}"` };
    let at = null;
    if (greetingAt.trim() !== '') {
        at = readSeconds(greetingAt.trim());
        if (at === null || at >= seconds)
            return { field: 'greeting-at',
                error: `The greeting's moment takes seconds from 0 to less than the length, not "${greetingAt}"` };
    }
    const frame = Sizes[size];
    if (!frame) return { field: 'size', error: `No such size: "${size}"` };
    return { settings: { seconds, greetingAt: at, width: frame.width, height: frame.height, sound } };
}

// The film's parameters: the link of the show as it is set, with the sound asked for and the
// greeting pressed at its moment after the link's own presses.
export function filmParameters(link, settings) {
    const query = new URL(link).searchParams;
    const params = [...query].filter(([name]) => !['sound', 'scale', 'still', 'duration']
        .includes(name));
    params.push(['sound', settings.sound ? 'on' : 'off']);
    if (settings.greetingAt !== null) {
        const press = `${settings.greetingAt}:V`;
        const at = params.findIndex(([name]) => name === 'press');
        if (at >= 0) params[at] = ['press', `${params[at][1]},${press}`];
        else params.push(['press', press]);
    }
    return params;
}

function element(tag, attributes = {}, children = []) {
    const made = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, value);
    made.append(...children);
    return made;
}

function field(id, label, input) {
    input.id = `video-${id}`;
    const refusal = element('span', { id: `video-${id}-error`, class: 'refusal', role: 'alert' });
    input.setAttribute('aria-describedby', refusal.id);
    return element('p', {}, [element('label', { for: input.id }, [label]), ' ', input, ' ',
        refusal]);
}

function makeDialog() {
    const length = element('input', { inputmode: 'decimal', size: '6', value: '10' });
    const greetingAt = element('input', { inputmode: 'decimal', size: '6', value: '2' });
    const size = element('select');
    for (const [value, { label }] of Object.entries(Sizes))
        size.append(element('option', { value }, [label]));
    const sound = element('input', { type: 'checkbox', id: 'video-sound' });
    const progress = element('progress', { id: 'video-progress', max: '1', value: '0',
        'aria-label': 'Filmed' });
    const status = element('p', { id: 'video-status', role: 'status' });
    const save = element('button', { type: 'submit', id: 'video-save' }, ['Save']);
    const cancel = element('button', { type: 'button', id: 'video-cancel' }, ['Cancel']);
    const download = element('a', { id: 'video-download', hidden: '' }, ['Download']);
    const share = element('button', { type: 'button', id: 'video-share', hidden: '' },
        ['Share…']);
    const form = element('form', {}, [
        field('length', 'Length (seconds)', length),
        field('greeting-at', 'The greeting flies in at (seconds; empty: not)', greetingAt),
        field('size', 'Size', size),
        element('p', {}, [element('label', { class: 'check' }, [sound, 'Sound'])]),
        progress, status, element('p', {}, [save, ' ', cancel, ' ', download, ' ', share]),
    ]);
    const dialog = element('dialog', { id: 'video', 'aria-label': 'Save video' }, [form]);
    document.body.append(dialog);
    return { dialog, form, length, greetingAt, size, sound, progress, status, save, cancel,
        download, share };
}

function showRefusal(ui, refused) {
    for (const id of ['length', 'greeting-at', 'size'])
        document.getElementById(`video-${id}-error`).textContent =
            refused?.field === id ? refused.error : '';
    if (refused) document.getElementById(`video-${refused.field}`).focus();
}

let ui = null;
let filming = null; // the AbortController of the filming under way

// `host`: the page's show, the link of the show as it is set, whether its sound is on and
// whether the view fits smoothly; `record` keeps what the tests and measurements read.
export function openVideoDialog(host, record) {
    if (!ui) {
        ui = makeDialog();
        ui.form.addEventListener('submit', (event) => {
            event.preventDefault();
            if (!filming) start(host, record);
        });
        ui.cancel.addEventListener('click', () => {
            if (filming) filming.abort();
            else ui.dialog.close();
        });
        ui.dialog.addEventListener('cancel', (event) => {
            // Esc while filming cancels the filming; the dialog stays to say so.
            if (filming) {
                event.preventDefault();
                filming.abort();
            }
        });
    }
    ui.sound.checked = host.soundOn();
    ui.status.textContent = '';
    ui.progress.value = 0;
    showRefusal(ui, null);
    ui.dialog.showModal();
}

async function start(host, record) {
    const read = readVideoSettings({ length: ui.length.value, greetingAt: ui.greetingAt.value,
        size: ui.size.value, sound: ui.sound.checked });
    showRefusal(ui, read.error ? read : null);
    if (read.error) return;
    const { settings } = read;
    filming = new AbortController();
    ui.save.disabled = true;
    ui.download.hidden = true;
    ui.share.hidden = true;
    ui.status.textContent = 'Filming…';
    Object.assign(record, { state: 'filming', done: 0, total: 0 });
    const began = performance.now();
    try {
        const { filmVideo } = await import('./video.js');
        const made = await filmVideo({
            show: host.show,
            params: filmParameters(host.link(), settings),
            seconds: settings.seconds,
            width: settings.width,
            height: settings.height,
            fit: host.fit(),
            withSound: settings.sound,
            signal: filming.signal,
            onProgress: (done, total) => {
                ui.progress.value = done / total;
                ui.status.textContent = `Filming… ${Math.floor((100 * done) / total)} %`;
                Object.assign(record, { done, total });
            },
        });
        record.ms = performance.now() - began;
        if (!made) {
            ui.status.textContent = 'Cancelled: no video was made.';
            record.state = 'cancelled';
        } else {
            offer(made, settings);
            Object.assign(record, { state: 'done', format: made.format, frames: made.frames,
                bytes: made.blob.size });
        }
    } catch (error) {
        ui.status.textContent = `No video: ${error.message ?? error}`;
        Object.assign(record, { state: 'failed', error: String(error) });
    } finally {
        filming = null;
        ui.save.disabled = false;
    }
}

// The file to download, and to the share sheet where the browser shares files.
function offer(made, settings) {
    const name = `oskeva.${made.extension}`;
    if (ui.download.href) URL.revokeObjectURL(ui.download.href);
    ui.download.href = URL.createObjectURL(made.blob);
    ui.download.download = name;
    ui.download.hidden = false;
    // The bare type: share sheets check it against the types they take, codecs left out.
    const file = new File([made.blob], name, { type: `video/${made.extension}` });
    ui.share.hidden = !navigator.canShare?.({ files: [file] });
    ui.share.onclick = () => navigator.share({ files: [file] }).catch(() => {});
    const sound = made.format.audio ? ` and ${made.format.audio === 'aac' ? 'AAC' : 'Opus'}` : '';
    ui.status.textContent = `${settings.seconds} s of show, ${settings.width} × ` +
        `${settings.height}, ${made.format.video === 'avc' ? 'H.264' : 'VP9'}${sound}: ` +
        `${(made.blob.size / 1e6).toFixed(1)} MB.`;
}
