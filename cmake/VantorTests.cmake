# vantor_add_gtest(NAME <target> LAYER <layer> SOURCES <file>... [LIBS <library>...] [QT]
#                  [LABELS <label>...] [TIMEOUT <seconds>] [FILTER <gtest filter>]
#                  [PROPERTIES <test property> <value>...])
#
# Builds a GoogleTest program and registers each of its tests with CTest as
# <layer>.<Suite>.<Case> (parameterised ones as <layer>.<Instance>/<Suite>.<Case>/<name>, the name
# from the instantiation's name generator). With QT the program gets the shared main in
# tests/support, which makes a QApplication, and every test runs under QT_QPA_PLATFORM=offscreen;
# without it, GoogleTest's own main. FILTER limits the tests registered (a --gtest_filter).
#
# The tests are listed when CTest runs (PRE_TEST), not at build time, so that sanitised programs
# never run during the build.
include_guard(GLOBAL)
include(GoogleTest)

function(vantor_add_gtest)
  cmake_parse_arguments(PARSE_ARGV 0 arg "QT" "NAME;LAYER;TIMEOUT;FILTER"
                        "SOURCES;LIBS;LABELS;PROPERTIES")
  if(NOT arg_NAME OR NOT arg_LAYER OR NOT arg_SOURCES)
    message(FATAL_ERROR "vantor_add_gtest needs NAME, LAYER and SOURCES")
  endif()
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vantor_add_gtest: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()

  add_executable(${arg_NAME} ${arg_SOURCES})
  target_link_libraries(${arg_NAME} PRIVATE ${arg_LIBS})
  set(properties ${arg_PROPERTIES})
  if(arg_QT)
    target_sources(${arg_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp)
    target_link_libraries(${arg_NAME} PRIVATE GTest::gtest Qt6::Widgets Qt6::Test)
    list(APPEND properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${arg_NAME} PRIVATE GTest::gtest GTest::gtest_main)
  endif()
  if(arg_LABELS)
    list(JOIN arg_LABELS "\\;" labels)
    list(APPEND properties LABELS "${labels}")
  endif()
  if(arg_TIMEOUT)
    list(APPEND properties TIMEOUT ${arg_TIMEOUT})
  endif()
  set(filter)
  if(arg_FILTER)
    set(filter TEST_FILTER ${arg_FILTER})
  endif()

  gtest_discover_tests(${arg_NAME}
    TEST_PREFIX "${arg_LAYER}."
    ${filter}
    NO_PRETTY_VALUES
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${properties})
endfunction()
