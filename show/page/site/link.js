// A link is a show: its parameters are the program's command-line options, read by the rows
// of the module's table of options (ShowModule.readLink), and the link of the show as it is
// set is made back by the same table from the show's values.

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
