// A link is a show: its parameters are the program's command-line options, read by the rows
// of the module's table of options, and the link of the show as it is set is made back by
// the same table from the show's values.

// The query's pairs as written, before any decoding: the module reads a value's own bytes,
// so that one that is not UTF-8 is refused as such rather than read as U+FFFD.
function rawPairs(search) {
    const query = search.startsWith('?') ? search.slice(1) : search;
    return query.split('&').filter((pair) => pair !== '').map((pair) => {
        const eq = pair.indexOf('=');
        return eq < 0 ? [pair, ''] : [pair.slice(0, eq), pair.slice(eq + 1)];
    });
}

// As a form decodes it: "+" is a space, %XX a byte, a "%" without two hex digits itself;
// null when the bytes are not UTF-8.
function decoded(raw) {
    const bytes = [];
    const encoder = new TextEncoder();
    for (let i = 0; i < raw.length; ++i) {
        const escape = raw[i] === '%' && /^[0-9A-Fa-f]{2}$/.test(raw.slice(i + 1, i + 3));
        if (escape) {
            bytes.push(parseInt(raw.slice(i + 1, i + 3), 16));
            i += 2;
        } else {
            bytes.push(...encoder.encode(raw[i] === '+' ? ' ' : raw[i]));
        }
    }
    try {
        return new TextDecoder('utf-8', { fatal: true }).decode(new Uint8Array(bytes));
    } catch {
        return null;
    }
}

// Splits the query into the good parameters, in their order, and one line for each bad one.
// A bad one is left out, so the show keeps its default or the good value given before it:
// of a parameter given twice, the last good one counts. Others (a site's tracking tags) are
// left alone.
export function readParameters(search, show) {
    const names = show.linkNames();
    const good = [];
    const bad = [];
    for (const [rawName, rawValue] of rawPairs(search)) {
        const name = decoded(rawName);
        if (!names.includes(name)) continue;
        const error = show.queryError(name, rawValue);
        if (error) bad.push(error);
        else good.push([name, decoded(rawValue)]);
    }
    return { good, bad };
}

export function lastValue(params, name) {
    let found;
    for (const [n, v] of params) if (n === name) found = v;
    return found;
}

// The link of the show as it is set now: the show's values, what the page holds for it (the
// words, sound and scale asked for) and what was given and cannot be read back (the year,
// zone, seed, presses), written by the table where they differ from the defaults.
export function shareLink(location, show, state) {
    const onOff = (on) => (on ? 'on' : 'off');
    const asSet = [
        ['speed', String(show.value('speed'))],
        ['rockets', String(show.value('rockets'))],
        ['trace', onOff(show.value('trace'))],
        ['flashes', onOff(show.value('flashes'))],
        ['sound', onOff(state.soundWanted)],
        ['scale', state.fit ? 'fit' : 'whole'],
    ];
    if (state.words) asSet.push(['greeting', state.words]);
    if (show.value('countdown')) asSet.push(['countdown', lastValue(state.params, 'countdown') ?? '']);
    for (const name of ['year', 'zone', 'seed', 'press']) {
        const value = lastValue(state.params, name);
        if (value !== undefined) asSet.push([name, value]);
    }
    const out = new URLSearchParams(show.sharedParameters(asSet));
    const query = out.toString();
    return location.origin + location.pathname + (query ? `?${query}` : '');
}
