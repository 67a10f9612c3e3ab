# Cross build for 64-bit Windows with Debian's mingw-w64 (the POSIX-thread variant, whose
# libstdc++ has std::thread and std::mutex). Programs are linked statically, so that none needs
# a libstdc++, libgcc or winpthread DLL beside it: only Windows' own.
# The tests run under wine (cmake/CrossCompiledTests.cmake).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(vantor_mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${vantor_mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${vantor_mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${vantor_mingw_triplet}-windres)

# Libraries, headers and packages come from the target's root only; programs run during the build
# (Python, gzip) from the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${vantor_mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
