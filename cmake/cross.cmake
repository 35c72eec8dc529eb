# The toolchain of the ARM presets. scripts/test-cross.sh makes the sysroot and names it in NIMCORAX_SYSROOT.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES NIMCORAX_TRIPLET NIMCORAX_SYSROOT)
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR ${NIMCORAX_TRIPLET})

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${NIMCORAX_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${NIMCORAX_TRIPLET})
set(CMAKE_SYSROOT ${NIMCORAX_SYSROOT})
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-${CMAKE_SYSTEM_PROCESSOR} -L ${CMAKE_SYSROOT})
if(CMAKE_SYSTEM_PROCESSOR STREQUAL aarch64)
    # Mesa's shader compiler reaches the driver's data with page-relative addresses, which span 4 GB. qemu maps a 64-bit
    # guest's memory farther apart than that, and the shaders of multisampled targets then crash: a 4 GB address space
    # keeps every mapping within reach.
    list(APPEND CMAKE_CROSSCOMPILING_EMULATOR -R 4G)
endif()

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(libraries ${CMAKE_SYSROOT}/usr/lib/${NIMCORAX_TRIPLET})
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${CMAKE_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR} ${libraries}/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig:${CMAKE_SYSROOT}/usr/lib/pkgconfig)
