# Start-up, memory and idle CPU of a program seen from outside, through the X server and /proc:
# the probe that scripts/bench.sh starts Vantor, the Qt baseline and peers with.
if(TARGET X11::X11 AND TARGET X11::xcb)
  add_executable(startup_probe
    ${CMAKE_CURRENT_LIST_DIR}/startup_probe.cpp ${CMAKE_CURRENT_LIST_DIR}/window_watch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/screen_samples.cpp ${CMAKE_CURRENT_LIST_DIR}/process_stats.cpp)
  target_link_libraries(startup_probe PRIVATE X11::X11 X11::xcb)
  set_target_properties(startup_probe PROPERTIES AUTOMOC OFF)
endif()
