// The bar's eight controls as HTML controls, wired to the show as the desktop bar is: the
// spinners take a whole number in their range (other typed text is not taken), the check
// boxes tick and untick, the buttons run their handlers. The show's values are shown back
// after every change, also those the show makes itself ("Effacer traces" unticks Trace).
export class Bar {
    constructor(form, show, page) {
        this.show = show;
        this.page = page;
        const $ = (id) => form.querySelector(`#${id}`);
        this.speed = $('speed');
        this.rockets = $('rockets');
        this.flashes = $('flashes');
        this.trace = $('trace');
        this.controls = [...form.elements];
        form.addEventListener('submit', (event) => event.preventDefault());
        $('quit').addEventListener('click', () => this.run('quit'));
        $('greeting').addEventListener('click', () => this.run('voeux'));
        $('surprise').addEventListener('click', () => this.run('surprise'));
        $('clear').addEventListener('click', () => this.run('clear-traces'));
        this.flashes.addEventListener('change', () => this.set('flashes', this.flashes.checked));
        this.trace.addEventListener('change', () => this.set('trace', this.trace.checked));
        for (const [field, name] of [[this.speed, 'speed'], [this.rockets, 'rockets']]) {
            field.addEventListener('input', () => this.typed(field, name));
            // Text that was not taken gives way to the value the show has.
            field.addEventListener('change', () => this.refresh(true));
            // Return in a field is the field's, as the keyboard is the field's while it types.
            field.addEventListener('keydown', (event) => event.stopPropagation());
        }
        this.refresh(true);
    }

    // After each change it makes the bar tells the page once (page.steered), which shows the
    // show's values back and has the link follow them.
    run(id) {
        this.page.run(id);
        this.page.steered();
    }

    set(name, on) {
        this.show.setValue(name, on ? 1 : 0);
        this.page.steered();
    }

    typed(field, name) {
        const text = field.value;
        const min = Number(field.min);
        const max = Number(field.max);
        if (!/^[0-9]{1,2}$/.test(text)) return;
        const value = Number(text);
        if (value < min || value > max) return;
        this.show.setValue(name, value);
        this.page.steered();
    }

    // Shows the show's values; a field being typed in keeps its text unless `all`.
    refresh(all = false) {
        const show = (field, value) => {
            if (all || document.activeElement !== field) {
                if (field.value !== String(value)) field.value = String(value);
            }
        };
        show(this.speed, this.show.value('speed'));
        show(this.rockets, this.show.value('rockets'));
        this.flashes.checked = this.show.value('flashes') !== 0;
        this.trace.checked = this.show.value('trace') !== 0;
    }

    disable() {
        for (const control of this.controls) control.disabled = true;
    }
}
