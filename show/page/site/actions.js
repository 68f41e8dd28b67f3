// The show's keys and the scene's context menu, made from the module's table of actions as
// the desktop window makes its own: every entry of the menu shows its key, and every key works
// on the page and in full screen alike. The page carries out the rows that only a screen can
// (full screen, zoom, audio, its dialogs, its ending); the table leaves out of the menu any
// row that neither the show nor the page carries out.

// The page's own part of the rows, by id; `ctx` gives what they steer.
function screenRows(ctx) {
    const { view, sound, page } = ctx;
    const rows = {
        'full-screen': { run: () => view.setFullScreen(!view.fullScreen()),
            isOn: () => view.fullScreen() },
        'back-to-window': { run: () => view.setFullScreen(false) },
        'fit': { run: () => view.setFit(!view.fit), isOn: () => view.fit },
        'zoom-in': { run: () => view.setZoom(view.zoom + 1) },
        'zoom-out': { run: () => view.setZoom(view.zoom - 1) },
        'actual-size': { run: () => view.setZoom(1) },
        // Browsers open audio only in a gesture: the page's sound is the page's to switch.
        'sound': { run: () => sound.setOn(!sound.isOn()), isOn: () => sound.isOn() },
        'greeting': { run: () => page.askWords() },
        'share': { run: () => page.share() },
        'quit': { run: () => page.quit() },
    };
    if (page.saveVideo) rows['save-video'] = { run: () => page.saveVideo() };
    return rows;
}

export class Actions {
    constructor(ctx) {
        this.show = ctx.show;
        this.screen = screenRows(ctx);
        this.show.screenRows(Object.keys(this.screen));
        this.entries = this.show.actions()
            .filter((row) => row.show || this.screen[row.id])
            .map((row) => this.entry(row));
    }

    entry(row) {
        const own = this.screen[row.id];
        const entry = { id: row.id, section: row.section, text: row.label,
            shows: row.keys[0] ?? '', keys: row.keys, run: () => this.run(row.id) };
        if (row.toggle) entry.checked = own?.isOn ?? (() => this.show.isOn(row.id));
        return entry;
    }

    // Through the module, which hands the page's rows back to it.
    run(id) {
        this.show.run(id);
        this.takeScreenRequests();
    }

    // The page's rows that the module ran by itself (a press of the link).
    takeScreenRequests() {
        for (const id of this.show.screenRequests()) this.screen[id]?.run();
    }

    // The entry of a keyboard event's key, or null.
    forKey(event) {
        const name = keyName(event);
        if (name === null) return null;
        const id = this.show.rowForKey(name);
        return this.entries.find((entry) => entry.id === id) ?? null;
    }
}

// The key of a keyboard event as the table reads it: the character typed, or the key's name
// (the table knows the browser's "Escape" as its "Esc"), with Ctrl+ in front when Ctrl is
// held. Alt and Meta belong to the browser.
export function keyName(event) {
    if (event.altKey || event.metaKey) return null;
    let key = event.key;
    if (key.length === 1) key = key.toUpperCase();
    return event.ctrlKey ? `Ctrl+${key}` : key;
}
