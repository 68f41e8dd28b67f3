// The composer: your own words, year and countdown, taken by the running show as they are
// typed, by the same rules as a link's (the module refuses what a link would refuse, with the
// same line), each refusal shown beside its field. Closing it with OK takes the words at once,
// so a key pressed right after flies the new words and never the old ones.

import { lastValue } from './link.js';

// The words fly after the typing pauses, long enough not to fly every letter.
const FlyAfterMs = 700;

// Sets or removes (value undefined) a parameter in the page's list of given parameters.
export function setParameter(params, name, value) {
    const kept = params.filter(([n]) => n !== name);
    if (value !== undefined) kept.push([name, value]);
    params.splice(0, params.length, ...kept);
}

export class Composer {
    // `host`: { show, state, changed() after a change was taken, restart() for a change the
    // running show cannot take (words or year given back to the show's own) }.
    constructor(dialog, host) {
        this.dialog = dialog;
        this.host = host;
        this.flyTimer = 0;
        const $ = (id) => dialog.querySelector(`#${id}`);
        this.words = $('compose-words');
        this.year = $('compose-year');
        this.countdown = $('compose-countdown');
        this.zone = $('compose-zone');
        this.zones = $('compose-zones');
        this.words.addEventListener('input', () => this.takeWords(true));
        this.year.addEventListener('input', () => this.takeYear());
        this.countdown.addEventListener('change', () => this.takeCountdown());
        // A zone half typed is no zone yet: it is taken as soon as it is one, and refused
        // only when the field is left.
        this.zone.addEventListener('input', () => this.takeZone(false));
        this.zone.addEventListener('change', () => this.takeZone(true));
        dialog.querySelector('form').addEventListener('submit', () => this.close());
        dialog.addEventListener('close', () => clearTimeout(this.flyTimer));
        dialog.addEventListener('keydown', (event) => event.stopPropagation());
    }

    open() {
        const { state, show } = this.host;
        this.words.value = state.words;
        this.year.value = lastValue(state.params, 'year') ?? '';
        this.countdown.checked = show.value('countdown') !== 0;
        this.zone.value = lastValue(state.params, 'zone') ?? '';
        for (const field of [this.words, this.year, this.zone]) this.refuse(field, '');
        this.fillZones();
        this.dialog.showModal();
        this.words.focus();
    }

    // OK: the words in the field are the show's before the dialog is gone.
    close() {
        clearTimeout(this.flyTimer);
        this.takeWords(false);
    }

    takeWords(fly) {
        const { state, show } = this.host;
        const words = this.words.value;
        if (words === state.words) {
            this.refuse(this.words, '');
            return;
        }
        if (words === '') {
            state.words = '';
            this.refuse(this.words, '');
            this.host.restart();
            return;
        }
        const refusal = show.compose('greeting', words);
        this.refuse(this.words, refusal);
        if (refusal) return;
        state.words = words;
        setParameter(state.params, 'greeting', words);
        this.host.changed();
        clearTimeout(this.flyTimer);
        if (fly) this.flyTimer = setTimeout(() => show.run('voeux'), FlyAfterMs);
    }

    takeYear() {
        const { state, show } = this.host;
        const year = this.year.value.trim();
        if (year === '') {
            this.refuse(this.year, '');
            if (lastValue(state.params, 'year') === undefined) return;
            setParameter(state.params, 'year', undefined);
            this.host.restart();
            return;
        }
        const refusal = show.compose('year', year);
        this.refuse(this.year, refusal);
        if (refusal) return;
        setParameter(state.params, 'year', year);
        this.host.changed();
    }

    takeCountdown() {
        const { state, show } = this.host;
        if (this.countdown.checked) {
            // A time of day given by the link is kept; the composer counts to midnight.
            const time = lastValue(state.params, 'countdown') ?? '';
            show.compose('countdown', time);
            setParameter(state.params, 'countdown', time);
        } else {
            show.setValue('countdown', 0);
        }
        this.host.changed();
    }

    takeZone(leaving) {
        const { state, show } = this.host;
        const zone = this.zone.value.trim();
        if (zone === (lastValue(state.params, 'zone') ?? '')) {
            this.refuse(this.zone, '');
            return;
        }
        const refusal = show.compose('zone', zone);
        if (refusal) {
            if (leaving) this.refuse(this.zone, refusal);
            return;
        }
        this.refuse(this.zone, '');
        setParameter(state.params, 'zone', zone === '' ? undefined : zone);
        // A zone counts from the countdown's next start: a running count starts again in it.
        if (show.value('countdown')) show.compose('countdown', lastValue(state.params, 'countdown') ?? '');
        this.host.changed();
    }

    // The refusal's line beside its field, or none.
    refuse(field, line) {
        const beside = this.dialog.querySelector(`#${field.id}-refusal`);
        beside.textContent = line;
        beside.title = line;
        beside.hidden = line === '';
        field.setAttribute('aria-invalid', String(line !== ''));
    }

    // The browser's zones as suggestions, once, when the composer first opens.
    fillZones() {
        if (this.zones.childElementCount > 0 || !Intl.supportedValuesOf) return;
        for (const zone of Intl.supportedValuesOf('timeZone')) {
            const option = document.createElement('option');
            option.value = zone;
            this.zones.append(option);
        }
    }
}
