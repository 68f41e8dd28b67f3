#!/usr/bin/env python3
"""Writes the fuzz target's seed inputs into fuzz/corpus/, one small file per scene.

Each seed is written in the target's own byte language (see TFuzzInput and RunCommand in
engine_fuzz.cpp), so that fuzzing starts from scenes that already launch, move, follow and
draw sprites instead of having to find them byte by byte. Any bytes are a valid input: a
seed that no longer matches the target exactly is still a useful start.
"""

import pathlib
import struct

INT_MIN, INT_MAX = -(2**31), 2**31 - 1

# Groups of RunCommand: the first byte of a command, chosen inside each group's range.
SLOT, CYCLE, FIELD, ALBUM, CANVAS, TABLE = 0, 7, 10, 12, 13, 15

# Indices in SlotCommands, CycleCommands, AlbumCommands, CanvasCommands.
LOAD, NEW_SPRITE, KILL, ERASE, SET_TRACE, SET_TOON = 0, 1, 2, 3, 4, 5
COPY_FROM, COPY_SPRITE, COPY_ONTO_ITSELF, SET_COUNTDOWN, SET_DELAY, SET_LIMITS = 6, 7, 8, 9, 10, 11
SET_ACTIVE, SET_SHOWN, SET_ANGLE, SET_FRAME_DELAY, SET_FRAME, SET_DEPTH = 12, 13, 14, 15, 16, 17
MOVE_TO, SET_SPEED, SET_ACCEL, SET_DAMPING, HALT, BRAKE_TO = 18, 19, 20, 21, 22, 23
GLIDE_TO, HEADING, SET_EDGES, SCATTER, SET_FOLLOW, START_TRAIL, GETTERS = 24, 25, 26, 27, 28, 29, 30
ANIMATE = 0
KIND_FIELD = 1
PAINT_RECT, SET_BACKGROUND, OWN_BACKGROUND, ANY_POOL, TEXT_TOONS, SHOW_SIZED = 3, 5, 7, 8, 9, 10
SCREEN, WORK, BACKGROUND, SPARE = 0, 1, 2, 3  # AnyCanvas
COPY_RECT, RESIZE_SPARE, TEXT_OUT, TEXT_SIZE, LONG_LINE, STYLED_ELLIPSE = 0, 7, 10, 11, 12, 13
FAILING_SIZE, LOAD_FILE, ASSIGN_RAW, ASSIGN_DECODED = 14, 15, 16, 17
CLEAR, SOLID = 1, 0  # brush styles

# Indices in ToonNames and in the Float specials.
SPARK, BIG, UNKNOWN = 0, 2, 4
F_HUGE, F_NEG_HUGE, F_INF, F_NEG_INF, F_NAN = 2, 3, 4, 5, 6


def i32(v):
    """An Int(): small values as themselves, the limits by their codes, the rest raw."""
    if v == INT_MIN:
        return bytes([0])
    if v == INT_MAX:
        return bytes([1])
    if -128 <= v <= 127:
        return bytes([5, v & 0xFF])
    return bytes([4]) + struct.pack(">i", v)


def f32(v):
    """A Float(): a small fraction n / d (d in 1..16) where one fits, else its bits."""
    for d in range(1, 17):
        n = v * d
        if n == int(n) and -128 <= n <= 127:
            return bytes([200, int(n) & 0xFF, d - 1])
    return bytes([64]) + struct.pack(">f", v)  # any bit pattern, most significant byte first


def special(k):
    return bytes([k])


def choice(v):
    """A Choice(4): -1 .. 4."""
    return bytes([v + 1])


def raw32(v):
    return struct.pack(">I", v & 0xFFFFFFFF)


def text(t):
    data = t.encode("utf-8") if isinstance(t, str) else t
    return bytes([len(data)]) + data


def font(height, colour=0x00FFFF, name=0, bold=False):
    """An AnyFont(): the name's index, any height, colour and weight."""
    return bytes([name, 1]) + i32(height) + raw32(colour) + bytes([int(bold)])


def drawing(brush=0x0000FF, style=SOLID, pen=0xFFFFFF, width=1, **font_args):
    """A SetDrawingState(): brush, pen and font."""
    return raw32(brush) + bytes([style]) + raw32(pen) + i32(width) + font(**font_args)


def blob(data):
    """Bytes read by size (Raw32 % 4096) then one by one."""
    return raw32(len(data)) + data


def tiny_bmp():
    """A 2 x 2 24-bit BMP: a real picture for the decoders to start from."""
    pixels = bytes([0, 0, 255, 0, 255, 0, 0, 0]) * 2  # two rows of two pixels, padded to 8
    header = b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, 2, 2, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def tiny_ppm():
    return b"P6\n2 2\n255\n" + bytes([255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255])


def scene(pool_sizes, big=(4, 2, 2, 8, 8, 0)):
    out = b"".join(i32(v) for v in big)
    out += bytes([len(pool_sizes) - 1]) + b"".join(i32(n) for n in pool_sizes)
    return out


def cmd(group, index, slot, pool=0, args=b""):
    return bytes([group, index, pool]) + i32(slot) + args


def slot(index, s, args=b"", pool=0):
    return cmd(SLOT, index, s, pool, args)


def animate(times, pool=0):
    return cmd(CYCLE, ANIMATE, 0, pool) * times


def launch(s, toon, x, y, vx, vy, pool=0):
    return (slot(LOAD, s, bytes([toon]), pool) + slot(MOVE_TO, s, f32(x) + f32(y), pool)
            + slot(SET_SPEED, s, f32(vx) + f32(vy), pool))


def seeds():
    yield "launch", scene([9]) + b"".join(
        launch(s, SPARK if s % 2 else BIG, 4 * s, 10, 1.5 - s / 4, 0.5) for s in range(10)
    ) + animate(30)

    kinds = b""
    for k in range(4):
        kinds += slot(NEW_SPRITE, k, choice(k)) + slot(SET_TOON, k, bytes([SPARK]))
        kinds += slot(MOVE_TO, k, f32(10 + 5 * k) + f32(12)) + slot(SET_SPEED, k, f32(1) + f32(-1))
        kinds += slot(SET_EDGES, k, choice(k) * 4)
    kinds += cmd(FIELD, KIND_FIELD, 1, 0, bytes([0]) + f32(6))  # ellipse radius
    kinds += cmd(FIELD, KIND_FIELD, 1, 0, bytes([4]) + f32(15))  # ellipse phase step
    kinds += cmd(FIELD, KIND_FIELD, 2, 0, bytes([2]) + i32(3))  # wanderer period
    yield "kinds", scene([5]) + kinds + animate(40)

    trail = launch(0, SPARK, 20, 15, 1, -0.5)
    for s in range(1, 6):
        trail += slot(LOAD, s, bytes([BIG])) + slot(SET_FOLLOW, s, f32(s) + f32(-s) + bytes([s % 2]))
        trail += cmd(FIELD, 0, s, 0, bytes([17]) + i32(4 * s))  # follow lag
    yield "trail", scene([6]) + trail + slot(START_TRAIL, 0) + animate(25)

    extremes = launch(0, SPARK, 5, 5, 1, 1) + launch(1, BIG, 8, 8, -1, 0)
    for s, (x, y) in enumerate([(F_HUGE, F_NAN), (F_INF, F_NEG_HUGE), (F_NEG_INF, F_NAN)]):
        extremes += animate(2) + slot(MOVE_TO, s % 2, special(x) + special(y))
        extremes += slot(SET_SPEED, 1 - s % 2, special(y) + special(x))
    extremes += slot(SET_LIMITS, 0, i32(30) + i32(INT_MAX) + i32(-5) + i32(INT_MIN))
    extremes += slot(SET_EDGES, 0, choice(1) * 4) + slot(GLIDE_TO, 1, i32(INT_MAX) + i32(INT_MIN) + i32(1))
    extremes += slot(BRAKE_TO, 0, i32(INT_MIN)) + slot(SET_DEPTH, 1, i32(INT_MIN))
    extremes += slot(SET_COUNTDOWN, 0, i32(INT_MIN)) + slot(SET_FRAME, 1, i32(INT_MAX))
    yield "extremes", scene([1, -7]) + extremes + animate(10)

    scatter = b"".join(slot(LOAD, s, bytes([SPARK])) + slot(MOVE_TO, s, f32(20) + f32(15)) for s in range(0, 40, 3))
    scatter += slot(SCATTER, 0, i32(40) + i32(0) + i32(359) + f32(0.5) + f32(3) + f32(0.95))
    scatter += slot(SCATTER, INT_MIN, i32(INT_MAX) + i32(INT_MIN) + i32(INT_MAX) + special(F_INF) + special(F_NAN) + special(F_NEG_HUGE))
    yield "scatter", scene([40]) + scatter + animate(20)

    # Slots out of range and empty, unknown toons, copies from other pools and onto themselves.
    slots = launch(0, SPARK, 3, 3, 1, 0) + launch(3, BIG, 9, 9, 0, 1, pool=1)
    for s in (-1, 4, INT_MIN, INT_MAX, 2):
        slots += slot(LOAD, s, bytes([UNKNOWN])) + slot(MOVE_TO, s, f32(1) + f32(1)) + slot(KILL, s)
        slots += slot(GETTERS, s)
    slots += slot(COPY_FROM, 1, i32(3) + bytes([1])) + slot(COPY_ONTO_ITSELF, 0) + slot(SET_TOON, 0, bytes([UNKNOWN]))
    yield "slots", scene([3, 5]) + slots + animate(5) + animate(5, pool=1) + slot(KILL, 1) + slot(ERASE, 0)

    # Regression: a sprite back from the far top of the range in one tick.
    far = launch(0, SPARK, 8, 0, 0, 0) + slot(SET_EDGES, 0, choice(3) * 4)
    far += slot(MOVE_TO, 0, f32(8) + special(12 - 1)) + animate(1)  # -2147483904
    far += slot(MOVE_TO, 0, f32(8) + f32(8)) + animate(1)
    yield "far-jump", scene([0]) + far

    # Regression: a bitmap resized to no columns and back.
    resize = cmd(CANVAS, RESIZE_SPARE, 0, 0, i32(0) + i32(5)) + cmd(CANVAS, RESIZE_SPARE, 0, 0, i32(7) + i32(5))
    yield "zero-width", scene([0]) + resize

    # Regression: a background taken from the album's own buffers.
    own = launch(0, SPARK, 10, 10, 1, 1) + animate(2)
    own += cmd(ALBUM, OWN_BACKGROUND, 0, 0, bytes([WORK])) + animate(2)
    own += cmd(ALBUM, OWN_BACKGROUND, 0, 0, bytes([BACKGROUND])) + animate(2)
    yield "own-background", scene([1]) + own

    # Copies and paints with rectangles inside out and far away, and a new background.
    canvas = launch(0, SPARK, 10, 10, 1, 1) + animate(2)
    canvas += cmd(CANVAS, COPY_RECT, 0, 0, bytes([0, 1, 2]) + i32(INT_MIN) * 2 + i32(INT_MAX) * 2 + i32(INT_MIN) * 2 + i32(INT_MAX) * 2)
    canvas += cmd(ALBUM, PAINT_RECT, 0, 0, i32(40) + i32(30) + i32(0) + i32(0))
    canvas += cmd(ALBUM, SET_BACKGROUND, 0, 0, bytes([20, 10, 7])) + animate(3)
    yield "canvas", scene([2]) + canvas

    # Text of any bytes on every canvas, measured, and turned into toons; glyphs of a huge font.
    words = cmd(CANVAS, TEXT_OUT, 0, 0, bytes([SCREEN]) + drawing(height=13) + i32(3) + i32(2) + text("HAPPY NEW YEAR"))
    words += cmd(CANVAS, TEXT_OUT, 0, 0, bytes([SPARE]) + drawing(style=CLEAR, height=27, bold=True) + i32(-5) + i32(INT_MAX) + text(b"\xff\xfe\x00\xc3"))
    words += cmd(CANVAS, TEXT_SIZE, 0, 0, bytes([WORK]) + font(INT_MAX) + text("W"))
    words += cmd(ALBUM, TEXT_TOONS, 0, 0, bytes([SPARK]) + text("Bonne année") + font(27, bold=True) + raw32(0x0000FF) + raw32(0))
    words += slot(LOAD, 0, bytes([SPARK])) + animate(3)
    yield "text", scene([2]) + words

    # Regression: the cell of text at the far left of the integer range, on a solid brush.
    far_text = cmd(CANVAS, TEXT_OUT, 0, 0, bytes([SCREEN]) + drawing(style=SOLID, height=13) + i32(INT_MIN) + i32(0) + text(""))
    far_text += cmd(CANVAS, TEXT_OUT, 0, 0, bytes([SCREEN]) + drawing(style=SOLID, height=13) + i32(INT_MIN) + i32(INT_MIN) + text("W"))
    yield "text-far-left", scene([0]) + far_text

    # Lines across the integer range with pens of every width, ellipses with clear brushes.
    lines = b""
    for width in (1, 2, 7, 1000, INT_MAX, INT_MIN, -3):
        lines += cmd(CANVAS, LONG_LINE, 0, 0, bytes([SCREEN]) + drawing(width=width, height=13) + i32(INT_MIN) + i32(-100) + i32(INT_MAX) + i32(130))
    lines += cmd(CANVAS, STYLED_ELLIPSE, 0, 0, bytes([WORK]) + drawing(style=CLEAR, width=2, height=13) + i32(-50) + i32(-40) + i32(90) + i32(70))
    yield "lines", scene([1]) + lines

    # A size that cannot be allocated, then drawing on and from the empty bitmap.
    empty = cmd(CANVAS, FAILING_SIZE, 0, 0, bytes([0, 0])) + cmd(CANVAS, COPY_RECT, 0, 0, bytes([SCREEN, SPARE, 0]) + (i32(0) + i32(0) + i32(20) + i32(20)) * 2)
    empty += cmd(CANVAS, RESIZE_SPARE, 0, 0, i32(9) + i32(5))
    yield "failed-size", scene([0]) + empty

    # Pictures from files and from bytes: real ones the decoders accept, then pixels of any format.
    pictures = cmd(CANVAS, LOAD_FILE, 0, 0, blob(tiny_bmp())) + cmd(CANVAS, LOAD_FILE, 0, 0, blob(tiny_ppm()))
    pictures += cmd(CANVAS, ASSIGN_DECODED, 0, 0, blob(tiny_bmp()))
    pictures += cmd(CANVAS, ASSIGN_RAW, 0, 0, bytes([2, 5, 4]) + bytes(range(40)))  # Indexed8, no colours
    pictures += cmd(CANVAS, COPY_RECT, 0, 0, bytes([SCREEN, SPARE, 1]) + (i32(0) + i32(0) + i32(8) + i32(8)) * 2)
    yield "pictures", scene([0]) + pictures

    # The show's size with a full rocket pool bursting, and pools of any count.
    burst = cmd(ALBUM, SHOW_SIZED, 0, 0) + cmd(ALBUM, ANY_POOL, 0, 0, i32(INT_MAX)) + cmd(ALBUM, ANY_POOL, 0, 0, i32(100))
    burst += b"".join(launch(s, SPARK, 300, 200, 0, 0, pool=2) for s in range(0, 101, 4))
    burst += slot(SCATTER, 0, i32(100) + i32(0) + i32(359) + f32(0.5) + f32(3) + f32(0.95), pool=2)
    yield "show-sized", scene([0]) + burst + animate(20, pool=2)


def main():
    corpus = pathlib.Path(__file__).resolve().parent / "corpus"
    corpus.mkdir(exist_ok=True)
    for name, data in seeds():
        (corpus / f"seed-{name}").write_bytes(data)


if __name__ == "__main__":
    main()
