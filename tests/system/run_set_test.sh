#!/usr/bin/env bash
# ./run.sh on a machine with nothing installed and npm out of reach, in a scratch copy of the
# checkout whose apt-get, npm and cmake only write down what they were asked: it installs
# what building and running the show needs and nothing of the tests or the web page, never
# calls npm, configures without the tests, and starts the program. Then ./run.sh --screenshot
# hands the program every option given after the file.
#   run_set_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
begin_system_test
scratch_checkout "$source_dir" install-deps.sh screenshot.sh with-xvfb.sh
log=$work/log
mkdir -p "$log"
stub dpkg-query 'exit 1'
stub sudo 'exec "$@"'
stub apt-get "echo \"\$*\" >>$log/apt-get"
stub npm "echo \"\$*\" >>$log/npm; echo 'npm ERR! network' >&2; exit 1"
stub cmake "echo \"\$*\" >>$log/cmake
case \" \$* \" in
  *' --build '*) printf '#!/usr/bin/env bash\necho \"\$*\" >>$log/started\n[ -z \"\$XVFB_PID\" ] || exec sleep 60\n' >build/release/oskeva
                 chmod +x build/release/oskeva ;;
  *' --preset '*) mkdir -p build/release && touch build/release/CMakeCache.txt ;;
esac"

(cd "$checkout" && DISPLAY=:99 PATH="$stubs:$PATH" ./run.sh --speed 3 >"$log/out" 2>&1) ||
    { cat "$log/out"; fail "run.sh failed"; }

[ ! -e "$log/npm" ] || fail "run.sh called npm: $(cat "$log/npm")"
[ -s "$log/started" ] || fail "the program did not start"
[ "$(cat "$log/started")" = "--speed 3" ] || fail "the program got: $(cat "$log/started")"
grep -q -- '--preset release -DOSKEVA_TESTS=OFF -DOSKEVA_BENCH=OFF' "$log/cmake" ||
    fail "configured with the tests: $(cat "$log/cmake")"

asked=$(sed -n 's/^install -y -qq --no-install-recommends //p' "$log/apt-get" | tr ' ' '\n')
[ -n "$asked" ] || fail "apt-get was not asked to install anything"
show_set=$("$checkout/scripts/install-deps.sh" --list show)
for package in $asked; do
    grep -qx -- "$package" <<<"$show_set" || fail "run.sh installs $package, outside the show's set"
done
for package in emscripten chromium nodejs npm linux-perf lintian strace ffmpeg libgtest-dev \
               libbenchmark-dev xvfb xdotool appstream python3 clang; do
    ! grep -qx -- "$package" <<<"$show_set" || fail "the show's set names $package"
done

rm "$log/started"
(cd "$work" && SHOT_SECONDS=1 PATH="$stubs:$PATH" checkout/run.sh --screenshot shot.png \
    --trace --speed 0 --greeting 'HELLO WORLD' >"$log/out" 2>&1) || { cat "$log/out"; fail "run.sh --screenshot failed"; }
[ "$(cat "$log/started")" = "--trace --speed 0 --greeting HELLO WORLD" ] ||
    fail "the program under the screenshot got: $(cat "$log/started")"
[ -s "$work/shot.png" ] || fail "no picture"
echo "run.sh installs $(wc -w <<<"$asked") packages of the show's set, without npm, and starts the show;"
echo "run.sh --screenshot hands the program its options"
