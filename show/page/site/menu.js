// The scene's context menu: the entries of the keys' list in their sections, each with its
// key; a toggle's check mark is read when the menu opens, so it shows the state however it
// was changed (the bar, a key, the link).
// The bar's French captions say which of the entries' words are French, so a screen reader
// speaks them in French in the menu too.
function frenchCaptions() {
    return new Set([...document.querySelectorAll('#bar [lang="fr"]')].map((e) => e.textContent));
}

export class ContextMenu {
    constructor(list, actions, afterRun) {
        this.list = list;
        this.actions = actions;
        this.afterRun = afterRun;
        this.french = frenchCaptions(); // the bar's captions never change
        // The button that opens the menu by touch toggles it itself.
        this.opener = null;
        this.onToggle = () => {};
        document.addEventListener('pointerdown', (event) => {
            if (this.list.hidden || this.list.contains(event.target)) return;
            if (this.opener?.contains(event.target)) return;
            this.close();
        });
        this.list.addEventListener('keydown', (event) => this.onKey(event));
    }

    isOpen() { return !this.list.hidden; }

    openAt(x, y) {
        this.build();
        this.list.style.maxHeight = '';
        this.list.hidden = false;
        // Kept inside the viewport, as a desktop menu is kept on its screen.
        const width = this.list.offsetWidth;
        const height = this.list.offsetHeight;
        this.list.style.left = `${Math.max(0, Math.min(x, innerWidth - width))}px`;
        this.list.style.top = `${Math.max(0, Math.min(y, innerHeight - height))}px`;
        this.list.querySelector('li[tabindex]')?.focus();
        this.onToggle(true);
    }

    // Opened from a button: its bottom right on the button's top right, as tall as the room
    // above allows (it scrolls when it needs more).
    openAbove(box) {
        this.build();
        this.list.hidden = false;
        this.list.style.maxHeight = `${Math.max(box.top - 4, 100)}px`;
        const width = this.list.offsetWidth;
        const height = this.list.offsetHeight;
        this.list.style.left = `${Math.max(0, Math.min(box.right - width, innerWidth - width))}px`;
        this.list.style.top = `${Math.max(0, box.top - 4 - height)}px`;
        this.list.querySelector('li[tabindex]')?.focus();
        this.onToggle(true);
    }

    close() {
        if (this.list.hidden) return;
        this.list.hidden = true;
        this.onToggle(false);
    }

    build() {
        this.list.replaceChildren();
        let section = this.actions[0].section;
        for (const entry of this.actions) {
            if (entry.section !== section) {
                const line = document.createElement('li');
                line.className = 'separator';
                line.setAttribute('role', 'separator');
                this.list.append(line);
                section = entry.section;
            }
            this.list.append(this.item(entry));
        }
    }

    item(entry) {
        const li = document.createElement('li');
        li.tabIndex = -1;
        li.setAttribute('role', entry.checked ? 'menuitemcheckbox' : 'menuitem');
        if (entry.checked) li.setAttribute('aria-checked', String(entry.checked()));
        const text = document.createElement('span');
        text.textContent = entry.text;
        if (this.french.has(entry.text)) text.lang = 'fr';
        const key = document.createElement('kbd');
        key.textContent = entry.shows;
        li.append(text, key);
        li.addEventListener('click', () => {
            this.close();
            entry.run();
            this.afterRun();
        });
        return li;
    }

    onKey(event) {
        const items = [...this.list.querySelectorAll('li[tabindex]')];
        const at = items.indexOf(document.activeElement);
        if (event.key === 'Escape') this.close();
        else if (event.key === 'ArrowDown') items[(at + 1) % items.length].focus();
        else if (event.key === 'ArrowUp') items[(at - 1 + items.length) % items.length].focus();
        else if (event.key === 'Enter' && at >= 0) items[at].click();
        else return;
        event.preventDefault();
        event.stopPropagation();
    }
}
