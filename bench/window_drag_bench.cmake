# One drag step of the whole program's window on a real X server.
if(TARGET vantor_app)
  add_executable(window_drag_bench ${CMAKE_CURRENT_LIST_DIR}/window_drag_bench.cpp)
  target_link_libraries(window_drag_bench PRIVATE vantor_app benchmark::benchmark X11::X11)
  vantor_add_version_resource(window_drag_bench)
endif()
