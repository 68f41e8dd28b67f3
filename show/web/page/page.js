// The page: the show's module, its bar, keys, menu, view and sound put together. What the
// page's tests and measurements read is kept in window.oskevaPage.
import { actionForKey, makeActions } from './actions.js';
import { Bar } from './bar.js';
import { Frames } from './frames.js';
import { lastValue, readParameters, shareLink } from './link.js';
import { ContextMenu } from './menu.js';
import { loadShow } from './show_module.js';
import { Sound } from './sound.js';
import { Spoken } from './spoken.js';
import { LongPress } from './touch.js';
import { View } from './view.js';

const $ = (id) => document.getElementById(id);
const state = { params: [], words: '', soundWanted: false, fit: false, ended: false };
window.oskevaPage = { ready: false, firstFrameMs: null, errors: [] };

function showMessage(lines) {
    const message = $('message');
    message.textContent = lines.join(' ');
    message.hidden = lines.length === 0;
}


function wireInput(ctx) {
    const { show, view, menu, actions, bar, sound } = ctx;
    const afterRun = () => bar.refresh();
    document.addEventListener('keydown', (event) => {
        if (state.ended || menu.isOpen() || event.target.closest('input, dialog')) return;
        const entry = actionForKey(actions, event);
        if (!entry) return;
        event.preventDefault();
        entry.run();
        afterRun();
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
        askWords() {
            const dialog = $('words');
            $('words-text').value = state.words;
            dialog.onclose = () => {
                if (dialog.returnValue !== 'ok') return;
                const words = $('words-text').value;
                const refusal = ctx.show.setWords(words);
                showMessage(refusal ? [refusal] : []);
                if (!refusal) state.words = words;
            };
            dialog.showModal();
        },
        share() {
            state.soundWanted = ctx.sound.isOn();
            state.fit = ctx.view.fit;
            $('share-link').value = shareLink(location, ctx.show, state);
            $('share').showModal();
            $('share-link').select();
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
    const { good, bad } = readParameters(location.search, show);
    state.params = good;
    state.words = lastValue(good, 'greeting') ?? '';
    showMessage(bad);

    const canvas = $('scene');
    const ctx = { show };
    ctx.view = new View($('stage'), canvas);
    ctx.view.fit = lastValue(good, 'scale') === 'fit';
    ctx.view.layout();
    ctx.frames = new Frames(show, canvas, () => {
        ctx.bar.refresh();
        ctx.spoken.update();
    });
    window.oskevaPage.frames = ctx.frames;
    const startAt = performance.now();
    ctx.frames.upload(show.rectangles(show.start(good)));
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
    ctx.actions = makeActions(ctx);
    ctx.menu = new ContextMenu($('menu'), ctx.actions, () => ctx.bar.refresh());
    wireInput(ctx);
    ctx.view.onChange = () => ctx.bar.refresh();
    $('stage').focus();
    if (matchMedia('(prefers-reduced-motion: reduce)').matches) waitForPlay(ctx);
    else ctx.frames.start();
    Object.assign(window.oskevaPage, { ready: true, sound: ctx.sound, view: ctx.view, show });
}

main().catch((error) => {
    window.oskevaPage.errors.push(String(error));
    showMessage([`The show could not start: ${error.message ?? error}`]);
    throw error;
});
