# A bare Qt window over the screen: the baseline that scripts/bench.sh compares Vantor's
# resident memory with.
if(TARGET Qt6::Widgets)
  add_executable(qt_baseline ${CMAKE_CURRENT_LIST_DIR}/qt_baseline.cpp)
  target_link_libraries(qt_baseline PRIVATE Qt6::Widgets)
  set_target_properties(qt_baseline PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endif()
