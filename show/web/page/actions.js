// The show's keys and the scene's context menu as one list, as in the desktop window: every
// entry of the menu shows its key, and every key works on the page and in full screen alike.

// `ctx` gives the entries what they steer: the show, the view, the sound and the page's own
// dialogs and ending.
export function makeActions(ctx) {
    const { show, view, sound, page } = ctx;
    const showKey = (key) => () => show.action(key);
    return [
        { section: 0, text: 'Voeux', shows: 'V', keys: ['v'], run: showKey('V') },
        { section: 0, text: 'Surprise', shows: 'S', keys: ['s'], run: showKey('S') },
        { section: 0, text: 'Flashes', shows: 'F', keys: ['f'], run: showKey('F'),
            checked: () => show.value('flashes') !== 0 },
        { section: 0, text: 'Trace', shows: 'T', keys: ['t'], run: showKey('T'),
            checked: () => show.value('trace') !== 0 },
        { section: 0, text: 'Effacer traces', shows: 'E', keys: ['e'], run: showKey('E') },
        // Where "+" needs Shift, the key that carries it works unshifted too.
        { section: 0, text: 'Faster', shows: '+', keys: ['+', '='], run: showKey('+') },
        { section: 0, text: 'Slower', shows: '-', keys: ['-'], run: showKey('-') },
        { section: 0, text: 'More rockets', shows: ']', keys: [']'], run: showKey(']') },
        { section: 0, text: 'Fewer rockets', shows: '[', keys: ['['], run: showKey('[') },
        { section: 1, text: 'Full screen', shows: 'F11', keys: ['F11'],
            run: () => view.setFullScreen(!view.fullScreen()), checked: () => view.fullScreen() },
        { section: 1, text: 'Back to the window', shows: 'Esc', keys: ['Escape'],
            run: () => view.setFullScreen(false) },
        { section: 1, text: 'Smooth fit (else whole pixels)', shows: 'W', keys: ['w'],
            run: () => view.setFit(!view.fit), checked: () => view.fit },
        { section: 1, text: 'Zoom in', shows: 'Ctrl+=', keys: ['Ctrl+=', 'Ctrl++'],
            run: () => view.setZoom(view.zoom + 1) },
        { section: 1, text: 'Zoom out', shows: 'Ctrl+-', keys: ['Ctrl+-'],
            run: () => view.setZoom(view.zoom - 1) },
        { section: 1, text: 'Actual size', shows: 'Ctrl+0', keys: ['Ctrl+0'],
            run: () => view.setZoom(1) },
        { section: 2, text: 'Sound', shows: 'M', keys: ['m'],
            run: () => sound.setOn(!sound.isOn()), checked: () => sound.isOn() },
        { section: 2, text: 'Countdown to midnight', shows: 'C', keys: ['c'], run: showKey('C'),
            checked: () => show.value('countdown') !== 0 },
        { section: 2, text: 'Greeting…', shows: 'G', keys: ['g'], run: () => page.askWords() },
        { section: 2, text: 'Share…', shows: '', keys: [], run: () => page.share() },
        { section: 2, id: 'save-video', text: 'Save video…', shows: '', keys: [],
            run: () => page.saveVideo() },
        { section: 3, text: 'Quitter', shows: 'Ctrl+Q', keys: ['Ctrl+q'], run: () => page.quit() },
    ];
}

// The key of a keyboard event as the entries write it: the character typed (lower case), or
// the key's name, with Ctrl+ in front when Ctrl is held. Alt and Meta belong to the browser.
export function keyName(event) {
    if (event.altKey || event.metaKey) return null;
    let key = event.key;
    if (key.length === 1) key = key.toLowerCase();
    return event.ctrlKey ? `Ctrl+${key}` : key;
}

export function actionForKey(actions, event) {
    const name = keyName(event);
    if (name === null) return null;
    return actions.find((entry) => entry.keys.includes(name)) ?? null;
}
