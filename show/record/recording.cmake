# Recording: the show filmed on a simulated clock, written by the FFmpeg module (ffmpeg/). The
# offline mix beside these files (sound_track.cpp) is the core's, listed in show/core.cmake: the
# page mixes a saved video's sound with it too. Included by the root CMakeLists.txt.
set(OSKEVA_RECORDING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(OSKEVA_RECORDING_SOURCES
  destination.cpp
  filming.cpp
  frame_picture.cpp
  interruption.cpp
  progress_line.cpp
  recording.cpp
  writer_module.cpp)
list(TRANSFORM OSKEVA_RECORDING_SOURCES PREPEND ${OSKEVA_RECORDING_DIR}/)
oskeva_layer(oskeva_recording ${OSKEVA_RECORDING_SOURCES})
target_link_libraries(oskeva_recording PUBLIC oskeva_steer PRIVATE ${CMAKE_DL_LIBS})
# Two levels below lib/: a module right under lib/oskeva/ would make the package run
# ldconfig, which a private module does not need (lintian warns).
set(OSKEVA_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/oskeva/modules)
# Relative to the program's prefix, so the package (made for /usr) finds it wherever it lands.
target_compile_definitions(oskeva_recording PRIVATE OSKEVA_MODULE_DIR="${OSKEVA_MODULE_DIR}")

add_subdirectory(${OSKEVA_RECORDING_DIR}/ffmpeg)
