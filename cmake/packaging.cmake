# Debian packages from one build (cpack in the build tree): "oskeva", the show for users;
# "libsprites-dev", the engine for developers, with no Qt; "libsprites-qt-dev", its adapter to
# Qt 6. The components come from cmake/install.cmake.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME oskeva)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Oskeva maintainers")
set(CPACK_PACKAGE_CONTACT
    "Oskeva maintainers <maintainers@users.noreply.c-seed-84a3cddc.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL program dev dev_qt)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)

# Library dependencies are read off the binary by dpkg-shlibdeps; the font that Qt finds at
# run time through fontconfig (Liberation Sans answers for Arial, and draws the Latin, Greek
# and Cyrillic letters of a greeting of one's own) and the zone database that --zone reads
# are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME oskeva)
# "games" would ask for the binary in /usr/games, off the PATH of a user install; the show
# sits with the screen savers and desktop toys instead.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "fonts-liberation, tzdata")
# Sound is opened at run time, and only with --sound or its key: without OpenAL the show
# stays silent, so the library is recommended rather than required. Without Qt's Wayland
# plugin the window still opens under Wayland, through XWayland. Greetings of one's own in
# Hebrew and Arabic need DejaVu, in Chinese, Japanese and Korean WenQuanYi Micro Hei (the
# smallest Debian font that draws all three: 1.6 MB to download, 5.1 MB installed).
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS
    "libopenal1, qt6-wayland, fonts-dejavu-core, fonts-wqy-microhei")
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION
    "New Year fireworks show over a city at night
Rockets rise from a night city and burst into clouds of sparks that drift,
fade and die; fountains spray before they burst; a greeting flies in letter
by letter and falls apart; the lit tower lifts off on four flames and lands
back in its place.
.
A bar of controls steers the show. It also runs full screen and as a screen
saver for xscreensaver and the desktops that read screen-saver entries.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libsprites-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
# A static library has no shared libraries for dpkg-shlibdeps to read: what linking it needs
# is the C++ library it was compiled against, or a later one, which keeps its ABI.
string(REGEX MATCH "^[0-9]+" OSKEVA_CXX_MAJOR "${CMAKE_CXX_COMPILER_VERSION}")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "libstdc++-${OSKEVA_CXX_MAJOR}-dev | libstdc++-dev")
else()
  set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "libstdc++-dev")
endif()
set(CPACK_DEBIAN_DEV_DESCRIPTION
    "sprite engine for pixel-art animations (development files)
A small C++20 engine that moves and draws numbered pools of animated sprites
over a background, with masks, simple physics and dirty-rectangle updates.
It draws into its own pixel buffers and needs no toolkit; text and picture
files come from services the program installs (libsprites-qt-dev has Qt's).
.
This package holds the static library, its headers and a CMake package:
find_package(Sprites) and link Sprites::sprites.")

# The adapter alone brings Qt: a user of the engine who presents its pixels some other way
# does not pull Qt's development files in.
set(CPACK_DEBIAN_DEV_QT_PACKAGE_NAME libsprites-qt-dev)
set(CPACK_DEBIAN_DEV_QT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_QT_PACKAGE_DEPENDS "libsprites-dev (= ${PROJECT_VERSION}), qt6-base-dev")
set(CPACK_DEBIAN_DEV_QT_DESCRIPTION
    "sprite engine for pixel-art animations - Qt 6 adapter (development files)
Qt 6 as the platform of the Sprites engine: text drawn and measured by Qt
without antialiasing, picture files decoded by Qt, and an engine bitmap seen
as a QImage without a copy, to present it in a window.
.
This package holds the adapter's static library, its headers and its part of
the CMake package: find_package(Sprites COMPONENTS Qt) and link
Sprites::sprites_qt.")

# Debian builds its programs with every relocation resolved at start and then made read-only;
# the packaged program does the same.
target_link_options(oskeva PRIVATE LINKER:-z,relro,-z,now)

include(cmake/record_package.cmake)

include(CPack)
