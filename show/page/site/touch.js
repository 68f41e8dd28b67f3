// A long press of a finger or a pen on the scene opens the menu, as a right click does with a
// mouse; a tap stays a click, which fires a rocket. The click a browser still sends when the
// finger lifts would land on the menu now under it (or fire a rocket), so it is swallowed.
export const LongPressMs = 500;
// A finger that moves further than this is scrolling or dragging, not pressing.
const StillPx = 10;

export class LongPress {
    constructor(element, onPress) {
        let timer = 0;
        let start = null;
        let pressed = false;
        const cancel = () => {
            clearTimeout(timer);
            start = null;
        };
        element.addEventListener('pointerdown', (event) => {
            pressed = false;
            if (event.pointerType === 'mouse' || !event.isPrimary) return cancel();
            start = { x: event.clientX, y: event.clientY };
            timer = setTimeout(() => {
                pressed = true;
                onPress(start.x, start.y);
            }, LongPressMs);
        });
        element.addEventListener('pointermove', (event) => {
            if (start && Math.hypot(event.clientX - start.x, event.clientY - start.y) > StillPx)
                cancel();
        });
        for (const type of ['pointerup', 'pointercancel']) element.addEventListener(type, cancel);
        // Before anyone else sees it; the next press starts afresh.
        window.addEventListener('click', (event) => {
            if (!pressed) return;
            pressed = false;
            event.preventDefault();
            event.stopPropagation();
        }, { capture: true });
    }
}
