# The show's core: the model, its parts and scene, the values, the driver that puts a show
# together, the New Year's logic, the sound's synthesis and mixing, the tables of options and of
# actions. It knows no platform and no toolkit. Included by both builds, the desktop's (the root)
# and the page's (show/web/), so the two compile the very same files.
#
# Before including, set OSKEVA_PICTURES_CPP: the show's pictures as pixels (a generated
# embedded_pictures.cpp). OSKEVA_WARNINGS holds the warnings our own code is held to.
#
# A new file of the core is listed here, in the group of its folder, or in a group of its own
# for a new folder (as session/ below); the structure tests then see it in oskeva_core.

set(OSKEVA_CORE_DIR ${CMAKE_CURRENT_LIST_DIR})

# The show itself and its clock.
set(OSKEVA_CORE_SHOW_SOURCES
  scene.cpp
  show.cpp
  show_driver.cpp
  sim_clock.cpp)

# What the sky draws: rockets, the tower, the greeting, the pictures.
set(OSKEVA_CORE_PARTS_SOURCES
  parts/greeting.cpp
  parts/greeting_fit.cpp
  parts/greeting_line.cpp
  parts/greeting_text.cpp
  parts/launcher.cpp
  parts/pictures.cpp
  parts/rockets.cpp
  parts/sky.cpp
  parts/tower.cpp
  parts/tower_year.cpp)

# The New Year: the countdown, its zone and wall time, launching by a click.
set(OSKEVA_CORE_NEWYEAR_SOURCES
  newyear/background_stamp.cpp
  newyear/click_launch.cpp
  newyear/countdown.cpp
  newyear/countdown_glyphs.cpp
  newyear/countdown_show.cpp
  newyear/countdown_zone.cpp
  newyear/wall_time.cpp)

# The sound's synthesis and mixing. The desktop's device (OpenAL on its own thread) is not the
# core's: it is oskeva_sound_device (sound/sound_device.cmake).
set(OSKEVA_CORE_SOUND_SOURCES
  sound/limiter.cpp
  sound/mixer.cpp
  sound/show_sound.cpp
  sound/sound_bank.cpp)

# A recording's offline mix, against the film's simulated clock: the desktop's recording and a
# video saved from the page mix their sound alike.
set(OSKEVA_CORE_RECORD_SOURCES
  record/sound_track.cpp)

# What the core asks of its platform, as interfaces a platform fills in.
set(OSKEVA_CORE_PLATFORM_SOURCES
  platform/platform.cpp
  platform/text_cutter.cpp
  platform/text_drawer.cpp
  platform/time_zones.cpp)

# The table of options: the command line and the link are two spellings of it.
set(OSKEVA_CORE_OPTIONS_SOURCES
  options/apply_options.cpp
  options/option_table.cpp
  options/value_text.cpp)

# The table of actions and the presses that run them.
set(OSKEVA_CORE_ACTIONS_SOURCES
  actions/action_table.cpp
  actions/press_schedule.cpp
  actions/show_actions.cpp)

# The session that owns a show for its host: its files go here, session/<name>.cpp.
set(OSKEVA_CORE_SESSION_SOURCES session/session.cpp)

set(OSKEVA_CORE_SOURCES
  ${OSKEVA_CORE_SHOW_SOURCES}
  ${OSKEVA_CORE_PARTS_SOURCES}
  ${OSKEVA_CORE_NEWYEAR_SOURCES}
  ${OSKEVA_CORE_SOUND_SOURCES}
  ${OSKEVA_CORE_RECORD_SOURCES}
  ${OSKEVA_CORE_PLATFORM_SOURCES}
  ${OSKEVA_CORE_OPTIONS_SOURCES}
  ${OSKEVA_CORE_ACTIONS_SOURCES}
  ${OSKEVA_CORE_SESSION_SOURCES})
list(TRANSFORM OSKEVA_CORE_SOURCES PREPEND ${OSKEVA_CORE_DIR}/)
# A build may compile the options' code for size (the page does): it names them itself.
list(TRANSFORM OSKEVA_CORE_OPTIONS_SOURCES PREPEND ${OSKEVA_CORE_DIR}/)

add_library(oskeva_core STATIC ${OSKEVA_CORE_SOURCES} ${OSKEVA_PICTURES_CPP})
target_include_directories(oskeva_core PUBLIC ${OSKEVA_CORE_DIR})
target_link_libraries(oskeva_core PUBLIC sprites)
target_compile_options(oskeva_core PRIVATE ${OSKEVA_WARNINGS})
