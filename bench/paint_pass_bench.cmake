# One full paint pass (every switch on, panel unfolded, moving) into a canvas that draws nothing.
if(TARGET vantor_overlay)
  add_executable(paint_pass_bench ${CMAKE_CURRENT_LIST_DIR}/paint_pass_bench.cpp)
  target_link_libraries(paint_pass_bench PRIVATE vantor_overlay benchmark::benchmark_main)
  set_target_properties(paint_pass_bench PROPERTIES AUTOMOC OFF)
endif()
