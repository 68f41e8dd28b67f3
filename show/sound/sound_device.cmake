# The desktop's sound device: OpenAL on a thread of its own, behind the core's sound sink. Not
# the core's (the page plays through Web Audio and has none); the desktop's platform installs
# it. Included by the root CMakeLists.txt.
set(OSKEVA_SOUND_DEVICE_DIR ${CMAKE_CURRENT_LIST_DIR})
add_library(oskeva_sound_device STATIC
  ${OSKEVA_SOUND_DEVICE_DIR}/device_sink.cpp
  ${OSKEVA_SOUND_DEVICE_DIR}/openal_output.cpp
  ${OSKEVA_SOUND_DEVICE_DIR}/output_turn.cpp
  ${OSKEVA_SOUND_DEVICE_DIR}/quiet_alsa.cpp
  ${OSKEVA_SOUND_DEVICE_DIR}/sound_thread.cpp)
target_compile_options(oskeva_sound_device PRIVATE ${OSKEVA_WARNINGS})
target_link_libraries(oskeva_sound_device PUBLIC oskeva_core)
# OpenAL's headers only; the library itself is opened at run time, when sound is on.
find_path(OPENAL_INCLUDE_DIR AL/al.h REQUIRED)
target_include_directories(oskeva_sound_device PRIVATE ${OPENAL_INCLUDE_DIR})
target_link_libraries(oskeva_sound_device PRIVATE ${CMAKE_DL_LIBS})
