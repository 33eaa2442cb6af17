# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (GCC with POSIX threads, whose C++
# library has std::thread and std::mutex). Every executable links its C and C++ runtimes in, so
# that no DLL has to lie beside it; ctest runs the tests under Wine (see windows/CMakeLists.txt).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TORVA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER ${TORVA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_C_COMPILER ${TORVA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_RC_COMPILER ${TORVA_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TORVA_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
