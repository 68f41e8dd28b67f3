// The page: the show's module, its bar, keys, menu, view and sound put together. What the
// page's tests and measurements read is kept in window.oskevaPage.
import { Actions } from './actions.js';
import { Bar } from './bar.js';
import { Frames } from './frames.js';
import { lastValue, shareLink } from './link.js';
import { ContextMenu } from './menu.js';
import { Composer } from './compose.js';
import { SharePanel } from './share.js';
import { keepOffline } from './offline.js';
import { loadShow } from './show_module.js';
import { Sound } from './sound.js';
import { Spoken } from './spoken.js';
import { LongPress } from './touch.js';
import { View } from './view.js';

const $ = (id) => document.getElementById(id);
const state = { params: [], words: '', soundWanted: false, fit: false, ended: false,
    composed: false };
window.oskevaPage = { ready: false, firstFrameMs: null, errors: [], video: {} };

// The title names the greeting, so a tab, a bookmark and a share sheet say whose show it is.
const DefaultTitle = document.title;
function nameTitle(words) {
    document.title = words ? `${words} - Oskeva` : DefaultTitle;
}

// Each line on one line of the page, cut where the page is narrow; the whole of it in its title.
function showMessage(lines) {
    const message = $('message');
    message.replaceChildren(...lines.map((line) => {
        const shown = document.createElement('span');
        shown.textContent = line;
        shown.title = line;
        return shown;
    }));
    message.hidden = lines.length === 0;
}


function wireInput(ctx) {
    const { show, view, menu, actions, sound } = ctx;
    document.addEventListener('keydown', (event) => {
        if (state.ended || menu.isOpen() || event.target.closest('input, dialog')) return;
        const entry = actions.forKey(event);
        if (!entry) return;
        event.preventDefault();
        entry.run();
        ctx.page.steered();
    });
    $('stage').addEventListener('contextmenu', (event) => {
        event.preventDefault();
        if (!state.ended && !menu.list.contains(event.target))
            menu.openAt(event.clientX, event.clientY);
    });
    wireTouch(ctx);
    $('scene').addEventListener('click', (event) => {
        const point = view.scenePoint(event);
        if (point && !state.ended) show.click(point.x, point.y);
    });
    // Browsers open audio only in a gesture: a sound asked for by the link starts at the first.
    const wake = () => {
        if (!state.ended && sound.isOn()) sound.open();
    };
    document.addEventListener('pointerdown', wake);
    document.addEventListener('keydown', wake);
}

// Touch: the menu by its button or a long press on the scene; both open the one menu.
function wireTouch(ctx) {
    const { menu } = ctx;
    const button = $('menu-button');
    new LongPress($('scene'), (x, y) => {
        if (!state.ended) menu.openAt(x, y);
    });
    menu.opener = button;
    menu.onToggle = (open) => {
        button.setAttribute('aria-expanded', String(open));
        if (!open && document.activeElement?.closest('#menu')) $('stage').focus();
    };
    button.addEventListener('click', () => {
        if (menu.isOpen()) return menu.close();
        if (state.ended) return;
        // Above the button, so the button stays free to close it.
        menu.openAbove(button.getBoundingClientRect());
    });
}

// Reduced motion: the show's opening picture stays until the viewer plays it.
function waitForPlay(ctx) {
    const play = $('play');
    play.hidden = false;
    play.focus();
    play.addEventListener('click', () => {
        play.hidden = true;
        $('stage').focus();
        ctx.frames.start();
    }, { once: true });
}

function makePage(ctx) {
    return {
        // The bar's buttons run the rows of the keys and the menu that bear their names.
        run(id) { ctx.actions.run(id); },
        askWords() { ctx.composer.open(); },
        share() { ctx.sharePanel.open(); },
        // The link as the show is set now, also what only the page holds (sound, fit).
        link() {
            state.soundWanted = ctx.sound.isOn();
            state.fit = ctx.view.fit;
            return shareLink(location, ctx.show, state);
        },
        // The address bar and the title follow what the composer changed, and from then on
        // what the bar, the keys and the menu change; a link only opened is left as it came.
        followShow() {
            state.composed = true;
            const link = this.link();
            if (link !== location.href) history.replaceState(history.state, '', link);
            nameTitle(state.words);
        },
        // What the bar, the keys and the menu each call once after a change of theirs: the bar
        // shows the show's values, and the address bar follows them once composed. An ended
        // show has no values left to show or to link.
        steered() {
            if (state.ended) return;
            ctx.bar.refresh();
            if (state.composed) this.followShow();
        },
        // The show made again from its own link, for what it cannot take back while it runs.
        restart() {
            const { good } = ctx.show.readLink(new URL(this.link()).search);
            state.params = good;
            ctx.frames.upload(ctx.show.rectangles(ctx.show.start()));
            ctx.bar.refresh(true);
            this.followShow();
        },
        // "Save video…": its dialog, and the encoder after it, are loaded only when asked for.
        saveVideo() {
            const host = {
                show: ctx.show,
                link: () => shareLink(location, ctx.show, { ...state, soundWanted: false }),
                soundOn: () => ctx.sound.isOn(),
                fit: () => ctx.view.fit,
            };
            import('./video_dialog.js')
                .then(({ openVideoDialog }) => openVideoDialog(host, window.oskevaPage.video))
                .catch((error) => showMessage([`Save video: ${error.message ?? error}`]));
        },
        // A tab cannot close itself: the show stops, frees what it holds, and says so.
        quit() {
            if (state.ended) return;
            state.ended = true;
            ctx.frames.stop();
            ctx.sound.close();
            ctx.view.setFullScreen(false);
            ctx.show.quit();
            ctx.bar.disable();
            $('play').hidden = true;
            $('ended').hidden = false;
        },
    };
}

// Resolves once the browser has painted what is on the page now.
function afterPaint() {
    return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
}

async function main() {
    const show = await loadShow();
    window.oskevaPage.moduleMs = performance.now();
    const { good, bad } = show.readLink(location.search);
    state.params = good;
    state.words = lastValue(good, 'greeting') ?? '';
    nameTitle(state.words);
    showMessage(bad);

    const canvas = $('scene');
    const ctx = { show };
    ctx.view = new View($('stage'), canvas);
    ctx.view.fit = lastValue(good, 'scale') === 'fit';
    ctx.view.layout();
    // A press of the link may run one of the page's own rows in a frame.
    ctx.frames = new Frames(show, canvas, () => {
        ctx.actions.takeScreenRequests();
        ctx.bar.refresh();
        ctx.spoken.update();
    });
    window.oskevaPage.frames = ctx.frames;
    const startAt = performance.now();
    ctx.frames.upload(show.rectangles(show.start()));
    window.oskevaPage.startMs = performance.now() - startAt;
    // A still picture (for tests and previews) is the end of its simulated show.
    if (show.value('still')) {
        window.oskevaPage.ready = true;
        return;
    }
    window.oskevaPage.firstFrameMs = performance.now();
    ctx.sound = new Sound(show);
    ctx.sound.followVisibility();
    ctx.spoken = new Spoken($('spoken'), show);
    ctx.page = makePage(ctx);
    ctx.bar = new Bar($('bar'), show, ctx.page);
    // The opening picture is painted before the rest of the page is wired: a phone shows it
    // a frame sooner, and nothing can be pressed in that frame anyway.
    await afterPaint();
    ctx.actions = new Actions(ctx);
    ctx.menu = new ContextMenu($('menu'), ctx.actions.entries, () => ctx.page.steered());
    ctx.composer = new Composer($('compose'), {
        show, state, changed: () => ctx.page.followShow(), restart: () => ctx.page.restart(),
    });
    ctx.sharePanel = new SharePanel($('share'), () => ctx.page.link());
    $('compose-share').addEventListener('click', () => ctx.page.share());
    wireInput(ctx);
    ctx.view.onChange = () => ctx.bar.refresh();
    $('stage').focus();
    if (matchMedia('(prefers-reduced-motion: reduce)').matches) waitForPlay(ctx);
    else ctx.frames.start();
    Object.assign(window.oskevaPage, { ready: true, sound: ctx.sound, view: ctx.view, show });
    window.oskevaPage.offline = keepOffline();
}

main().catch((error) => {
    window.oskevaPage.errors.push(String(error));
    showMessage([`The show could not start: ${error.message ?? error}`]);
    throw error;
});
