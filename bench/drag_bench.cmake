# One drag step of a bare overlay form (move a marker, repaint, reshape, present) on a real X
# server, and in-process the time from constructing such a form to its first paint.
if(TARGET vantor_toolkit AND TARGET vantor_platform)
  add_executable(drag_bench ${CMAKE_CURRENT_LIST_DIR}/drag_bench.cpp)
  target_link_libraries(drag_bench PRIVATE vantor_toolkit vantor_platform benchmark::benchmark
                                           Qt6::Widgets X11::X11)
endif()
