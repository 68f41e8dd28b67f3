// A link is a show: its parameters are the program's command-line options, checked by the
// same rules (compiled into the module), and the link of the show as it is set is made back
// from the show's values.

// The show's parameters in the order a link writes them. Others (a site's tracking tags)
// are left alone.
export const ParameterNames = ['speed', 'rockets', 'trace', 'flashes', 'greeting', 'year',
    'countdown', 'zone', 'seed', 'press', 'sound', 'scale', 'duration', 'still'];

// Splits the query into the good parameters and one line for each bad one. The module says
// what a value must be; a bad one is left out, so the show keeps its default.
export function readParameters(search, show) {
    const query = new URLSearchParams(search);
    const good = [];
    const bad = [];
    for (const [name, value] of query) {
        if (!ParameterNames.includes(name)) continue;
        const error = show.optionError(name, value);
        if (error) bad.push(error);
        else good.push([name, value]);
    }
    return { good, bad };
}

export function lastValue(params, name) {
    let found;
    for (const [n, v] of params) if (n === name) found = v;
    return found;
}

// The link of the show as it is set now: what differs from the show's defaults, plus what
// was given and cannot be read back (the seed, the presses).
export function shareLink(location, show, state) {
    const out = new URLSearchParams();
    const speed = show.value('speed');
    const rockets = show.value('rockets');
    if (speed !== 6) out.set('speed', String(speed));
    if (rockets !== 6) out.set('rockets', String(rockets));
    if (show.value('trace')) out.set('trace', 'on');
    if (!show.value('flashes')) out.set('flashes', 'off');
    if (state.words) out.set('greeting', state.words);
    const year = lastValue(state.params, 'year');
    if (year !== undefined) out.set('year', year);
    if (show.value('countdown')) out.set('countdown', lastValue(state.params, 'countdown') ?? '');
    const zone = lastValue(state.params, 'zone');
    if (zone !== undefined) out.set('zone', zone);
    for (const name of ['seed', 'press']) {
        const value = lastValue(state.params, name);
        if (value !== undefined) out.set(name, value);
    }
    if (state.soundWanted) out.set('sound', 'on');
    if (state.fit) out.set('scale', 'fit');
    const query = out.toString();
    return location.origin + location.pathname + (query ? `?${query}` : '');
}
