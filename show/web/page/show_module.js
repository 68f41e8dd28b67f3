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
            optionError: c('web_option_error', 'string', ['string', 'string']),
            start: c('web_start', 'number', ['string']),
            frame: c('web_frame', 'number', ['number']),
            changes: c('web_changes', 'number', []),
            rgba: c('web_rgba', 'number', []),
            action: c('web_action', 'number', ['string']),
            value: c('web_value', 'number', ['string']),
            setValue: c('web_set_value', null, ['string', 'number']),
            setWords: c('web_set_words', 'string', ['string']),
            greetingWords: c('web_greeting_words', 'string', []),
            click: c('web_click', 'number', ['number', 'number']),
            quit: c('web_quit', null, []),
            soundRate: c('web_sound_rate', 'number', []),
            soundRender: c('web_sound_render', 'number', ['number']),
        };
    }

    // The line a bad value of a link's parameter shows, or '' when the value is good.
    optionError(name, value) { return this.api.optionError(name, value); }

    // `params`: [name, value] pairs whose values were checked. Live, the show then runs on
    // the page's clock; with "still", it runs "duration" seconds on a simulated clock and
    // stops there. Gives the number of changed rectangles: the whole scene, first shown.
    start(params) {
        return this.api.start(params.map(([name, value]) => `${name}\t${value}`).join('\n'));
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

    // Runs the entry of a key of the show (V, S, F, T, E, +, -, ], [, C); false if none.
    action(key) { return this.api.action(key) !== 0; }
    value(name) { return this.api.value(name); }
    setValue(name, value) { this.api.setValue(name, value); }
    // The greeting's next words; the refusal's line, or '' when taken.
    setWords(words) { return this.api.setWords(words); }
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
}
