add_executable(core_bench ${CMAKE_CURRENT_LIST_DIR}/core_bench.cpp)
target_link_libraries(core_bench PRIVATE vantor_core benchmark::benchmark benchmark::benchmark_main)
