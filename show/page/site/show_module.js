// The show compiled to WebAssembly, as the page speaks to it: strings in and out, the scene's
// pixels and changed rectangles as views on the module's memory.
import createOskeva from './oskeva.js';

export const SceneWidth = 605;
export const SceneHeight = 386;

export async function loadShow() {
    let failed;
    const failure = new Promise((_, reject) => { failed = reject; });
    const module = await Promise.race([createOskeva(compiledEarly(failed)), failure]);
    return new ShowModule(module);
}

// The code the page began to compile as it opened, instantiated with the module's imports
// (code that cannot be compiled fails the load); a page without it (a test's own) lets the
// module fetch and compile its code itself.
function compiledEarly(failed) {
    const compiled = window.oskevaWasm;
    if (!compiled) return {};
    return {
        instantiateWasm(imports, receive) {
            compiled.then(async (code) => receive(await WebAssembly.instantiate(code, imports), code))
                .catch(failed);
            return {};
        },
    };
}

class ShowModule {
    constructor(module) {
        this.m = module;
        const c = (name, result, args) => module.cwrap(name, result, args);
        this.api = {
            readLink: c('web_read_link', 'string', ['string']),
            sharedLines: c('web_shared_lines', 'string', ['string']),
            start: c('web_start', 'number', []),
            frame: c('web_frame', 'number', ['number']),
            changes: c('web_changes', 'number', []),
            rgba: c('web_rgba', 'number', []),
            actions: c('web_actions', 'string', []),
            rowForKey: c('web_row_for_key', 'string', ['string']),
            run: c('web_run', 'number', ['string']),
            isOn: c('web_is_on', 'number', ['string']),
            screenRows: c('web_screen_rows', null, ['string']),
            screenRequests: c('web_screen_requests', 'string', []),
            value: c('web_value', 'number', ['string']),
            setValue: c('web_set_value', null, ['string', 'number']),
            compose: c('web_compose', 'string', ['string', 'string']),
            greetingWords: c('web_greeting_words', 'string', []),
            click: c('web_click', 'number', ['number', 'number']),
            quit: c('web_quit', null, []),
            soundRate: c('web_sound_rate', 'number', []),
            soundRender: c('web_sound_render', 'number', ['number']),
            // A video's film, beside the page's show.
            filmStart: c('web_film_start', null, ['string']),
            filmRun: c('web_film_run', 'number', ['number']),
            filmRgba: c('web_film_rgba', 'number', []),
            filmSound: c('web_film_sound', 'number', []),
            filmEnd: c('web_film_end', null, []),
        };
    }

    // A link's query as written ("?greeting=BONNE+ANN%C3%89E"), decoded by the module, which
    // reads a value's own bytes: one that is not UTF-8 is refused as such, not read as U+FFFD.
    // { good: the show's parameters with good values, [name, value] in order (of one given
    // twice the last good value counts); bad: the line that refuses each bad one }. The module
    // keeps what they set for the start() that follows.
    readLink(search) {
        const good = [];
        const bad = [];
        for (const line of this.api.readLink(search).split('\n')) {
            const tab = line.indexOf('\t');
            if (tab >= 0) good.push([line.slice(0, tab), line.slice(tab + 1)]);
            else if (line !== '') bad.push(line);
        }
        return { good, bad };
    }

    // [name, value] pairs of the show as set, in; the pairs "Share…" writes, out.
    sharedParameters(pairs) {
        const lines = this.api.sharedLines(new URLSearchParams(pairs).toString());
        return lines.split('\n').filter((line) => line !== '').map((line) => line.split('\t'));
    }

    // The show of the link readLink last read. Live, it then runs on the page's clock; with
    // "still", it runs "duration" seconds on a simulated clock and stops there. Gives the
    // number of changed rectangles: the whole scene, first shown.
    start() {
        return this.api.start();
    }

    // One display frame at `nowMs`; the scene's changed rectangles as [x, y, w, h] lists.
    frame(nowMs) {
        const count = this.api.frame(nowMs);
        return this.rectangles(count);
    }

    rectangles(count) {
        const at = this.api.changes() >> 2;
        const ints = this.m.HEAP32;
        const rects = [];
        for (let i = 0; i < count; ++i) {
            const p = at + 4 * i;
            rects.push([ints[p], ints[p + 1], ints[p + 2], ints[p + 3]]);
        }
        return rects;
    }

    // The whole scene as RGBA, kept up to date in the changed rectangles. A new view each
    // time: a memory that grew leaves the old one empty.
    pixels() {
        const at = this.api.rgba();
        return new Uint8ClampedArray(this.m.HEAPU8.buffer, at, SceneWidth * SceneHeight * 4);
    }

    // The table of actions: [{ id, label, section, keys, toggle, show }] in the menu's order.
    actions() { return JSON.parse(this.api.actions()); }
    // The id of the row a key (as the table writes it) runs, or ''.
    rowForKey(key) { return this.api.rowForKey(key); }
    run(id) { return this.api.run(id) !== 0; }
    // A toggle of the show's own.
    isOn(id) { return this.api.isOn(id) !== 0; }
    // The rows the page carries out itself; the module keeps those it runs (by a press) for
    // the page to take with screenRequests().
    screenRows(ids) { this.api.screenRows(ids.join('\n')); }
    screenRequests() {
        const ids = this.api.screenRequests();
        return ids ? ids.split('\n').filter((id) => id) : [];
    }
    value(name) { return this.api.value(name); }
    setValue(name, value) { this.api.setValue(name, value); }
    // The link's greeting, year, zone or countdown, applied while the show runs; the refusal's
    // line, or '' when taken. countdown stops with setValue('countdown', 0).
    compose(name, value) { return this.api.compose(name, value); }
    // The words the greeting flies now, or last flew.
    greetingWords() { return this.api.greetingWords(); }
    click(x, y) { return this.api.click(x, y) !== 0; }
    quit() { this.api.quit(); }

    soundRate() { return this.api.soundRate(); }
    // The next `frames` of the mix, interleaved left, right.
    soundRender(frames) {
        const at = this.api.soundRender(frames) >> 2;
        return this.m.HEAPF32.subarray(at, at + 2 * frames);
    }

    // A video's film: the show these parameters make, on a simulated clock of its own, run
    // to each picture's moment by filmRun. The page's show goes on untouched beside it.
    filmStart(params) {
        this.api.filmStart(new URLSearchParams(params).toString());
    }

    // Runs the film to `ms` of its own time; the sound mixed since the last call, interleaved
    // left, right, valid until the next call.
    filmRun(ms) {
        const frames = this.api.filmRun(ms);
        const at = this.api.filmSound() >> 2;
        return this.m.HEAPF32.subarray(at, at + 2 * frames);
    }

    // The film's picture at the moment reached, as pixels() gives the page's.
    filmPixels() {
        const at = this.api.filmRgba();
        return new Uint8ClampedArray(this.m.HEAPU8.buffer, at, SceneWidth * SceneHeight * 4);
    }

    filmEnd() { this.api.filmEnd(); }
}
