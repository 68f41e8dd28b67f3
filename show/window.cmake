# The window: the form of the bar and its timers. Included by the root CMakeLists.txt, beside
# the program (main.cpp) that opens it.
oskeva_layer(oskeva_window ${CMAKE_CURRENT_LIST_DIR}/form.cpp ${CMAKE_CURRENT_LIST_DIR}/timer.cpp)
target_link_libraries(oskeva_window PUBLIC oskeva_steer)
