# What the tests need when they are built for another system than the one that builds them
# (cmake/toolchains/): GoogleTest built for that system, and a way to run its programs here, through
# which CTest both lists the cases of each test program and runs them.
include_guard(GLOBAL)

# GoogleTest from Debian's source package (googletest): the build machine's libgtest is built for
# the build machine. Its targets come with the GTest::gtest and GTest::gtest_main aliases that
# the test programs link. Its headers are system headers to the tests, and its own sources are
# compiled without -Werror: their warnings are GoogleTest's to fix.
set(VANTOR_GOOGLETEST_SOURCE_DIR /usr/src/googletest
    CACHE PATH "GoogleTest's sources, built for the target when cross compiling")
if(NOT EXISTS ${VANTOR_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${VANTOR_GOOGLETEST_SOURCE_DIR}: "
                      "install them with scripts/install-deps.sh --windows")
endif()
block()
  set(BUILD_GMOCK OFF)
  set(INSTALL_GTEST OFF)
  add_subdirectory(${VANTOR_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest
                   EXCLUDE_FROM_ALL SYSTEM)
endblock()
foreach(target gtest gtest_main)
  target_compile_options(${target} PRIVATE -Wno-error)
endforeach()

# Windows programs run under wine (cmake/run-under-wine.sh), in a wine prefix of this build folder's
# own: neither the user's prefix (~/.wine) nor another build's is touched, and removing the build
# folder removes it. The build makes the prefix, so that the first test does not wait for it, and
# makes it anew when the script that sets it up changes.
if(WIN32)
  set(vantor_wine_run ${PROJECT_SOURCE_DIR}/cmake/run-under-wine.sh)
  set(vantor_wine_prefix ${CMAKE_BINARY_DIR}/wineprefix)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${vantor_wine_run} ${vantor_wine_prefix})
  add_custom_command(
    OUTPUT ${vantor_wine_prefix}/.ready
    COMMAND ${vantor_wine_run} ${vantor_wine_prefix}
    DEPENDS ${vantor_wine_run}
    COMMENT "Making the wine prefix the tests run in"
    VERBATIM)
  add_custom_target(vantor_wine_prefix ALL DEPENDS ${vantor_wine_prefix}/.ready)
endif()
