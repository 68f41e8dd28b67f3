#!/usr/bin/env bash
# The command line as a user gives it to the real program, with nothing set up beforehand:
# zones and greetings in several scripts are taken, at their limits and one past them; a bad
# value ends the program with status 2 and one line before any display is opened, even
# where there is none; what is taken shows in a recording and in a window under Xvfb, read
# pixel by pixel.
#   tests/system/options_test.sh PATH/TO/oskeva
# With OPTIONS_SHOTS=DIR the pictures are kept there.
set -euo pipefail
program=${1:?"usage: options_test.sh PATH/TO/oskeva"}

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
begin_system_test Xvfb xwininfo import convert compare fc-list

repeat() { local i text=""; for ((i = 0; i < $2; ++i)); do text+=$1; done; printf '%s' "$text"; }
decomposed=$'e\u0301'
pointed_shin=$'\u05e9\u05c1\u05b8'
flag=$'\U0001F1EB\U0001F1F7'
cjk=$'\u65b0\u5e74\u5feb\u4e50'

# No display at all, as over ssh or in a plain terminal.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

# Runs "${no_display[@]}" PROGRAM ARGS, which must end within 20 s with STATUS and one line
# on stderr that holds WHAT; a failure names the program and its arguments.
expect_exit() {
    local status=$1 what=$2 got=0
    shift 2
    timeout 20 "$@" >"$work/exit.out" 2>"$work/exit.err" || got=$?
    [ "$got" -eq "$status" ] || fail "${*:8}: status $got, expected $status; $(head -3 "$work/exit.err")"
    [ "$(wc -l <"$work/exit.err")" -eq 1 ] || fail "${*:8}: not one line: $(head -5 "$work/exit.err")"
    grep -qF -- "$what" "$work/exit.err" || fail "${*:8}: said $(cat "$work/exit.err"), not $what"
}

# Whether some installed font has the first code point of TEXT.
font_has() {
    local point
    point=$(printf '%s' "$1" | iconv -f UTF-8 -t UTF-32BE | od -An -tx1 -N4 | tr -d ' \n')
    [ -n "$(fc-list ":charset=$((16#$point))" family 2>/dev/null | head -1)" ]
}

echo "== refusals, before any display"
refuse() { expect_exit 2 "$@"; }
refuse "--speed takes" "${no_display[@]}" "$program" --speed 99
refuse 'not "Sydney"' "${no_display[@]}" "$program" --countdown --zone Sydney
refuse "has 41 characters, at most 40" "${no_display[@]}" "$program" --greeting "$(repeat "$decomposed" 41)"
refuse "has 41 characters, at most 40" "${no_display[@]}" "$program" --greeting "$(repeat "$pointed_shin" 41)"
refuse "has 6 marks piled on one letter, at most 5" \
    "${no_display[@]}" "$program" --greeting "e$(repeat $'\u0301' 6)"
for nothing in $'\u200b' $'\u3164' $'\u202e\u2066\u2069'; do
    refuse "shows nothing" "${no_display[@]}" "$program" --greeting "$nothing"
done
refuse "has a line break, U+2028" "${no_display[@]}" "$program" --greeting $'A\u2028B'
refuse "has a line break, U+0085" "${no_display[@]}" "$program" --greeting $'A\u0085B'
refuse "has a control character, U+009B" "${no_display[@]}" "$program" --greeting $'A\u009bB'
# The fonts are asked before the display: a letter no font has is an option's fault.
refuse "no installed font draws" "${no_display[@]}" "$program" --greeting $'AB\u0378C'
# What the user typed is echoed with its direction marks written out, never turning the line.
refuse 'has a control character, U+0001' "${no_display[@]}" "$program" --greeting $'\u202eA\x01'
grep -q $'\u202e' "$work/exit.err" && fail "the refusal echoes U+202E as it is"
grep -qF '"\u202eA\x01"' "$work/exit.err" || fail "the refusal does not write U+202E out: $(cat "$work/exit.err")"
# A press names a key of the keys table: any other is refused with the other bad values,
# naming that key, before a display or a file is touched; so is a moment past the last.
mkdir "$work/presses"
refuse "--press takes the keys the show's menu lists, not \"Q\"" "${no_display[@]}" "$program" --press 1:Q
refuse 'not "Ctrl+Shift+Q"' "${no_display[@]}" "$program" --press 1:v,2:Ctrl+Shift+Q
refuse 'not "Q"' "${no_display[@]}" "$program" --record "$work/presses/show.mp4" --press 1:V,2:Q
refuse "--press takes a list of SECONDS:KEY" "${no_display[@]}" "$program" --press 1000000:V
[ -z "$(ls -A "$work/presses")" ] || fail "a refused press left $(ls -A "$work/presses")"
# The last moment a press may name is taken, in the window and in a recording.
expect_exit 1 "no window can open" "${no_display[@]}" "$program" --press 999999.999:ctrl+q
"${no_display[@]}" "$program" --record "$work/presses/late.png" --size scene --duration 0.1 \
    --press 999999.999:V 2>"$work/presses.err" || fail "a press at the last moment: $(cat "$work/presses.err")"
[ -s "$work/presses/late.png" ] || fail "a press at the last moment filmed nothing"
# Taken options get as far as the display, which is missing.
expect_exit 1 "no window can open" "${no_display[@]}" "$program" --countdown --zone Australia/Sydney
expect_exit 1 "no window can open" "${no_display[@]}" "$program" --greeting "$(repeat "$decomposed" 40)"
"$program" --help | grep -qF -- "--countdown [HH:MM[:SS]]" || fail "--help shows the countdown's time as needed"

# A letter of a script with no font here is refused naming the whole character the eye
# sees; where a font has it, it must be taken.
drawn=()
for text in "$flag" "$cjk"; do
    if font_has "$text"; then
        drawn+=("$text")
    elif [ "$text" = "$flag" ]; then
        refuse '"'"$flag"'" (U+1F1EB U+1F1F7)' "${no_display[@]}" "$program" --greeting "$flag"
    else
        refuse "(U+65B0)" "${no_display[@]}" "$program" --greeting "$cjk"
    fi
done

echo "== recordings"
# The glyphs of the greeting filmed into FILE, pure red where the same show without it
# (FILE.bare) differs, as "count width height left top" of their box: a burst has red
# sparks too.
red_box() {
    convert "$1" \( +clone -fill black +opaque "rgb(255,0,0)" -fill white -opaque "rgb(255,0,0)" \) \
        \( "$1" "$1.bare" -compose difference -composite -colorspace gray -threshold 0 \) \
        -delete 0 -compose multiply -composite -format '%[fx:round(mean*w*h)] %@\n' info: \
        2>/dev/null | tr 'x+' '  '
}
# Films WORDS, pressed at 1 s, to the moment the line of N letters stands (the letters rise
# 80 ticks apart, 360 ticks a second) into FILE, the scene's own pixels; and the same show
# without them into FILE.bare.
film_greeting() {
    local file=$1 words=$2 letters=$3 seconds
    seconds=$(awk -v n="$letters" 'BEGIN { printf "%.3f", 1 + (80 * n + 150) / 360 + 0.3 }')
    "$program" --seed 7 --greeting "$words" --press 1:V --record "$file" --size scene \
        --duration "$seconds" >/dev/null 2>"$work/film.err" ||
        fail "recording --greeting $words: $(cat "$work/film.err")"
    "$program" --seed 7 --record "$file.bare.png" --size scene --duration "$seconds" \
        >/dev/null 2>"$work/film.err" || fail "recording the show alone: $(cat "$work/film.err")"
    mv "$file.bare.png" "$file.bare"
    if [ -n "${OPTIONS_SHOTS:-}" ]; then cp "$file" "$OPTIONS_SHOTS/"; fi
}
expect_centred() { # a red box from red_box, named by WHAT
    local count=$1 width=$2 left=$4 what=$6 middle
    [ "$count" -ge 40 ] || fail "$what: only $count glyph pixels in the sky"
    middle=$((left + width / 2))
    [ "$middle" -ge 298 ] && [ "$middle" -le 306 ] || fail "$what: centred at x $middle, not 302"
    [ "$left" -ge 12 ] && [ $((left + width)) -le 593 ] || fail "$what: beyond the margins"
}

film_greeting "$work/pre.png" $'\u00e9\u00e9\u00e9' 3
film_greeting "$work/de.png" "$(repeat "$decomposed" 3)" 3
film_greeting "$work/plain.png" "eee" 3
read -r count width height left top < <(red_box "$work/de.png")
expect_centred "$count" "$width" "$height" "$left" "$top" "decomposed accents"
read -r _ pre_width pre_height _ < <(red_box "$work/pre.png")
read -r _ _ plain_height _ < <(red_box "$work/plain.png")
[ "$width" -eq "$pre_width" ] && [ $((height - pre_height)) -ge -1 ] && [ $((height - pre_height)) -le 1 ] ||
    fail "decomposed accents stand ${width}x$height, precomposed ${pre_width}x$pre_height"
[ "$height" -gt "$plain_height" ] || fail "decomposed accents stand as plain e (height $height)"

film_greeting "$work/hebrew.png" $'\u05e9\u05c1\u05b8\u05e0\u05b8\u05d4 \u05d8\u05d5\u05b9\u05d1\u05b8\u05d4' 9
expect_centred $(red_box "$work/hebrew.png") "Hebrew with points"
for text in "${drawn[@]}"; do
    film_greeting "$work/drawn.png" "$text" 4
    expect_centred $(red_box "$work/drawn.png") "$text"
done

# At the limit, in two scripts: taken, shrunk to fit, centred.
film_greeting "$work/forty.png" "$(repeat "$decomposed" 40)" 40
expect_centred $(red_box "$work/forty.png") "40 decomposed letters"
film_greeting "$work/forty-hebrew.png" "$(repeat "$pointed_shin" 40)" 40
expect_centred $(red_box "$work/forty-hebrew.png") "40 pointed Hebrew letters"

# A blank at the end changes nothing; what shows nothing takes no room.
film_greeting "$work/hello.png" "HELLO" 5
film_greeting "$work/hello-blank.png" $'HELLO\u00a0' 5
expect_centred $(red_box "$work/hello-blank.png") "HELLO and a no-break space"
compare -metric AE "$work/hello.png" "$work/hello-blank.png" /dev/null 2>/dev/null ||
    fail "HELLO with a no-break space at its end does not stand as HELLO"
film_greeting "$work/abc.png" "ABC" 5 # filmed to the same moment
film_greeting "$work/abc-invisible.png" $'A\u200bB\u200bC' 5
compare -metric AE "$work/abc.png" "$work/abc-invisible.png" /dev/null 2>/dev/null ||
    fail "A, zero-width space, B, zero-width space, C does not stand as ABC"

# Another zone's countdown: its last seconds show as digits in the sky.
for zone in Europe/Paris Australia/Sydney; do
    "$program" --countdown --zone "$zone" --start-time 23:59:52 --record "$work/zone.png" \
        --size scene --duration 3 >/dev/null 2>"$work/film.err" ||
        fail "recording the countdown in $zone: $(cat "$work/film.err")"
    digits=$(convert "$work/zone.png" -fill black +opaque "rgb(255,240,176)" -fill white \
        -opaque "rgb(255,240,176)" -format '%[fx:round(mean*w*h)]' info:)
    [ "$digits" -ge 400 ] || fail "the countdown in $zone shows no digits ($digits glyph pixels)"
done

echo "== windows"
read -r _ de_width de_height de_left de_top < <(red_box "$work/de.png")
cat >"$work/inner.sh" <<'INNER'
set -uo pipefail
program=$1 work=$2 words=$3 box=$4
source "$SYSTEM_TEST_LIB"
# The red of the glyphs near where the words must stand, 4 pixels around them: a live show
# has no twin without them, and a burst's red sparks only pass.
red_box_near() {
    convert "$1" -crop "$(($2 + 8))x$(($3 + 8))+$(($4 - 4))+$(($5 - 4))" +repage \
        -fill black +opaque "rgb(255,0,0)" -fill white -opaque "rgb(255,0,0)" \
        -format '%@\n' info: 2>/dev/null | tr 'x+' '  '
}

"$program" --zone Europe/Paris & pid=$!
wait_for_window 15
kill "$pid"; wait "$pid" 2>/dev/null

# The scene starts 10 pixels in and 45 down; the words must stand where the recording has
# them, while they stand.
"$program" --countdown --zone Australia/Sydney --greeting "$words" --press 1:V & pid=$!
wait_for_window 15
read -r width height left top <<<"$box"
expected="$width $height 4 4"
seen=""
for ((tries = 0; tries < 60; ++tries)); do
    import -window "$id" "$work/window.png" || fail "no screenshot of the window"
    box_seen=$(red_box_near "$work/window.png" "$width" "$height" $((left + 10)) $((top + 45)))
    seen="$seen; $box_seen"
    [ "$box_seen" = "$expected" ] && break
    sleep 0.1
done
[ "$box_seen" = "$expected" ] || fail "the window's greeting never stood at $expected: $seen"
if [ -n "${OPTIONS_SHOTS:-}" ]; then cp "$work/window.png" "$OPTIONS_SHOTS/"; fi
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"
kill "$pid"; wait "$pid" 2>/dev/null
echo "the window's greeting stood as recorded, seen after $tries screenshots"
INNER
timeout 90 "$here/../../scripts/with-xvfb.sh" bash "$work/inner.sh" "$program" "$work" \
    "$(repeat "$decomposed" 3)" "$de_width $de_height $de_left $de_top"

echo "PASS: zones and greetings taken at their limits, refused past them, shown as recorded"
