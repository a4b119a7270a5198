# Cross-builds for 64-bit Arm, the phones' processor (the preset `arm64`), with Debian's cross
# compiler. The arm64 libraries come from a sysroot of their own, which scripts/arm64.sh unpacks in
# build/arm64/sysroot, so the machine's own libraries and headers stay as they are. The environment
# variable ZAVUDU_ARM64_SYSROOT names another sysroot.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

if(DEFINED ENV{ZAVUDU_ARM64_SYSROOT})
  set(CMAKE_SYSROOT $ENV{ZAVUDU_ARM64_SYSROOT})
else()
  cmake_path(ABSOLUTE_PATH CMAKE_CURRENT_LIST_DIR NORMALIZE OUTPUT_VARIABLE source_folder)
  cmake_path(GET source_folder PARENT_PATH source_folder)
  set(CMAKE_SYSROOT ${source_folder}/build/arm64/sysroot)
endif()

# Programs are this machine's; libraries, headers and packages only the sysroot's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the sysroot's module files alone and puts the sysroot before the paths they give.
set(ENV{PKG_CONFIG_DIR} "")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_LIBDIR}
    "${CMAKE_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${CMAKE_SYSROOT})

# The programs run here under qemu's user mode, with the sysroot's loader and libraries.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${CMAKE_SYSROOT})
