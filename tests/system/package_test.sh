#!/usr/bin/env bash
# Looks inside the packages that package_build.sh made: their control fields, their files,
# and whether they work once unpacked into a scratch root: the program answers --version and
# refuses a bad option, records pictures alone and videos once the recording's package is
# there, a program of the engine alone builds against its package without Qt, and the example
# builds and runs against the engine's two packages.
#   package_test.sh SOURCE_DIR PACKAGE_DIR VERSION "CXX_FLAGS"
set -euo pipefail
source_dir=$1 package_dir=$2 version=$3 flags=${4:-}
program_deb=$package_dir/oskeva_${version}_amd64.deb
dev_deb=$package_dir/libsprites-dev_${version}_amd64.deb
qt_deb=$package_dir/libsprites-qt-dev_${version}_amd64.deb
record_deb=$package_dir/oskeva-record_${version}_amd64.deb
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

for deb in "$program_deb" "$dev_deb" "$qt_deb" "$record_deb"; do test -f "$deb" || fail "no package $deb"; done

# ---- control fields
field() { dpkg-deb -f "$1" "$2"; }
expect_field() { # DEB FIELD PATTERN
    local value; value=$(field "$1" "$2")
    [[ $value =~ $3 ]] || fail "$(basename "$1"): $2 is \"$value\", expected /$3/"
}
for deb in "$program_deb" "$dev_deb" "$qt_deb" "$record_deb"; do
    expect_field "$deb" Version "^${version//./\\.}$"
    expect_field "$deb" Architecture '^amd64$'
    expect_field "$deb" Maintainer '^[^<]+ <[^@>]+@[^>]+>$'
    expect_field "$deb" Priority '^optional$'
    # A synopsis line and an extended description below it.
    [ "$(field "$deb" Description | wc -l)" -ge 3 ] || fail "$(basename "$deb"): no extended description"
done
expect_field "$program_deb" Package '^oskeva$'
expect_field "$program_deb" Section '^x11$'
# dpkg-shlibdeps found the Qt libraries; the font and the zone database are named by hand.
expect_field "$program_deb" Depends 'libqt6widgets6 \(>= [0-9.]+\)'
expect_field "$program_deb" Depends 'libc6 \(>= [0-9.]+\)'
expect_field "$program_deb" Depends 'fonts-liberation'
expect_field "$program_deb" Depends 'tzdata'
expect_field "$program_deb" Recommends '^libopenal1, qt6-wayland, fonts-dejavu-core, fonts-wqy-microhei$'
# The codecs come only with the recording's package, which the show suggests: a recommended
# package would be installed by default, codecs and all.
expect_field "$program_deb" Suggests '^oskeva-record$'
! field "$program_deb" Depends | grep -q libav || fail "the show's package depends on FFmpeg"
expect_field "$record_deb" Package '^oskeva-record$'
expect_field "$record_deb" Section '^video$'
expect_field "$record_deb" Depends "oskeva \\(= ${version//./\\.}\\)"
expect_field "$record_deb" Depends 'libavcodec[0-9]+ \(>= [0-9.:~a-z-]+\)'
expect_field "$record_deb" Depends 'libavformat[0-9]+ '
expect_field "$dev_deb" Package '^libsprites-dev$'
expect_field "$dev_deb" Section '^libdevel$'
# The engine needs no Qt; its adapter brings it, and the engine of the same version.
! field "$dev_deb" Depends | grep -qi qt || fail "libsprites-dev depends on Qt"
# Its static library links against the C++ library it was compiled with: named by hand, as
# dpkg-shlibdeps reads shared libraries only.
expect_field "$dev_deb" Depends '^libstdc\+\+-[0-9]+-dev \| libstdc\+\+-dev$'
! grep -q 'DEPENDS not set' "$package_dir/cpack.log" ||
    fail "cpack made a package without dependencies: $(grep 'DEPENDS not set' "$package_dir/cpack.log")"
expect_field "$qt_deb" Package '^libsprites-qt-dev$'
expect_field "$qt_deb" Section '^libdevel$'
expect_field "$qt_deb" Depends "libsprites-dev \\(= ${version//./\\.}\\)"
expect_field "$qt_deb" Depends 'qt6-base-dev'

# ---- files: each where it belongs, nothing in both packages, nothing of one in the other
dpkg-deb -c "$program_deb" | awk '{print $6}' | sed 's|^\./|/|' | sort >"$scratch/program.list"
dpkg-deb -c "$dev_deb" | awk '{print $6}' | sed 's|^\./|/|' | sort >"$scratch/dev.list"
dpkg-deb -c "$qt_deb" | awk '{print $6}' | sed 's|^\./|/|' | sort >"$scratch/qt.list"
dpkg-deb -c "$record_deb" | awk '{print $6}' | sed 's|^\./|/|' | sort >"$scratch/record.list"
expect_files() { # LIST PATH...
    local list=$1; shift
    for path in "$@"; do grep -qx "$path" "$list" || fail "$(basename "$list" .list) lacks $path"; done
}
expect_files "$scratch/program.list" /usr/bin/oskeva /usr/share/applications/oskeva.desktop \
    /usr/share/icons/hicolor/64x64/apps/oskeva.png /usr/share/man/man6/oskeva.6.gz \
    /usr/share/metainfo/org.oskeva.Oskeva.metainfo.xml \
    /usr/share/xscreensaver/config/oskeva.xml \
    /usr/share/applications/screensavers/oskeva.desktop \
    /usr/share/doc/oskeva/copyright /usr/share/doc/oskeva/changelog.gz
expect_files "$scratch/record.list" /usr/lib/oskeva/modules/oskeva-record.so \
    /usr/share/doc/oskeva-record/copyright /usr/share/doc/oskeva-record/changelog.gz
! grep -q 'oskeva-record.so' "$scratch/program.list" || fail "the show's package holds the recording module"
expect_files "$scratch/dev.list" /usr/lib/libsprites.a /usr/include/sprites/sprites.h \
    /usr/lib/cmake/Sprites/SpritesConfig.cmake /usr/lib/cmake/Sprites/SpritesTargets.cmake \
    /usr/share/doc/libsprites-dev/copyright /usr/share/doc/libsprites-dev/changelog.gz
expect_files "$scratch/qt.list" /usr/lib/libsprites_qt.a /usr/include/sprites/qt/image.h \
    /usr/include/sprites/qt/services.h /usr/lib/cmake/Sprites/SpritesQtTargets.cmake \
    /usr/share/doc/libsprites-qt-dev/copyright /usr/share/doc/libsprites-qt-dev/changelog.gz
! grep -q qt "$scratch/dev.list" || fail "the engine's package holds files of the Qt adapter"
# The program's own directory under /usr/lib holds its recording module, nothing of the engine.
! grep -E '^/usr/(include|lib)/' "$scratch/program.list" | grep -vE '^/usr/lib/(oskeva/.*)?$' ||
    fail "the program's package holds engine files"
! grep -E '^/usr/(bin|share/(applications|man|metainfo|icons|xscreensaver))/' "$scratch/dev.list" ||
    fail "the engine's package holds program files"
shared=$(sort "$scratch"/{program,dev,qt,record}.list | grep -v '/$' | uniq -d)
[ -z "$shared" ] || fail "files in two packages: $shared"

# ---- unpacked into a scratch root
root=$scratch/root
dpkg -x "$program_deb" "$root"
dpkg -x "$dev_deb" "$root"

# The engine alone: found and linked without the adapter's package, and without Qt.
core_root=$scratch/core-root
dpkg -x "$dev_deb" "$core_root"
mkdir -p "$scratch/core"
cat >"$scratch/core/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(core_only LANGUAGES CXX)
find_package(Sprites 1.0 REQUIRED)
add_executable(core_only main.cpp)
target_link_libraries(core_only PRIVATE Sprites::sprites)
CMAKE
cat >"$scratch/core/main.cpp" <<'CPP'
#include <sprites/sprites.h>
int main() {
    Sprites::TBitmap b(4, 4);
    b.Canvas().FillRect(b.GetRect());
    return b.Pixel(3, 3) == Sprites::clWhite && b.Canvas().TextWidth("W") == 0 ? 0 : 1;
}
CPP
cmake -S "$scratch/core" -B "$scratch/core/build" -G Ninja -DCMAKE_PREFIX_PATH="$core_root/usr" \
      -DCMAKE_FIND_PACKAGE_NO_SYSTEM_PACKAGE_REGISTRY=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >"$scratch/core.log" &&
    cmake --build "$scratch/core/build" >>"$scratch/core.log" && "$scratch/core/build/core_only" ||
    { cat "$scratch/core.log"; fail "a program of the engine alone does not build and run against libsprites-dev"; }
! grep -qE "libQt6|/qt6" "$scratch/core/build/build.ninja" || fail "the engine alone brings Qt into a build"

dpkg -x "$qt_deb" "$root"
got=$("$root/usr/bin/oskeva" --version) || fail "the unpacked oskeva --version failed"
[ "$got" = "oskeva $version" ] || fail "oskeva --version says \"$got\""
status=0
"$root/usr/bin/oskeva" --speed 99 2>"$scratch/refusal" || status=$?
[ "$status" -eq 2 ] || fail "the unpacked oskeva --speed 99 exited with $status, expected 2"
grep -q -- "--speed" "$scratch/refusal" || fail "the refusal does not name --speed"
# Without the recording's package: pictures are recorded, a video names the package to install.
record() { QT_QPA_PLATFORM=offscreen "$root/usr/bin/oskeva" --record "$@" --size 64x64 --duration 0.2; }
record "$scratch/moment.png" 2>"$scratch/record.log" ||
    { cat "$scratch/record.log"; fail "the unpacked show alone does not record a picture"; }
status=0
record "$scratch/moment.gif" 2>"$scratch/record.log" || status=$?
[ "$status" -eq 1 ] && grep -q "install the package oskeva-record" "$scratch/record.log" ||
    { cat "$scratch/record.log"; fail "the show alone records a video with status $status"; }
# With it, recording opens the module from the program's own library directory.
dpkg -x "$record_deb" "$root"
record "$scratch/moment.gif" 2>"$scratch/record.log" ||
    { cat "$scratch/record.log"; fail "the unpacked oskeva does not record"; }
[ "$(head -c 6 "$scratch/moment.gif")" = GIF89a ] || fail "the unpacked oskeva wrote no GIF"

# The manual as man finds it: by name, in section 6 of the unpacked root, readable.
[ "$(MANPATH="$root/usr/share/man" man -w oskeva)" = "$root/usr/share/man/man6/oskeva.6.gz" ] ||
    fail "man does not find the unpacked manual in section 6"
MANWIDTH=80 MANPATH="$root/usr/share/man" man oskeva 2>/dev/null | grep -q -- "--window-id" ||
    fail "the unpacked manual does not read"

cmake -S "$source_dir/examples/bouncing" -B "$scratch/build" -G Ninja \
      -DCMAKE_PREFIX_PATH="$root/usr" -DCMAKE_FIND_PACKAGE_NO_SYSTEM_PACKAGE_REGISTRY=ON \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >"$scratch/configure.log" ||
    { cat "$scratch/configure.log"; fail "the example does not configure against the package"; }
grep -q "$root/usr/lib/cmake/Sprites" "$scratch/build/CMakeCache.txt" ||
    fail "the example found another Sprites package than the unpacked one"
cmake --build "$scratch/build" >"$scratch/build.log" ||
    { cat "$scratch/build.log"; fail "the example does not build against the package"; }
QT_QPA_PLATFORM=offscreen timeout 30 "$scratch/build/bouncing" --frames 30 ||
    fail "the example built against the package did not run"
echo "PASS: the packages are well formed; unpacked, oskeva answers, records pictures alone and videos with oskeva-record, the engine builds alone without Qt, and the example builds and runs"
