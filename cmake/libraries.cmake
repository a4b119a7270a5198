# The libraries, all from the packages in scripts/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

pkg_check_modules(PLATFORM REQUIRED sdl2 SDL2_image SDL2_mixer epoxy freetype2 bullet tinygltf
                  libzip libcurl zlib libcrypto imgui stb)

# What the engine hides from the game.
add_library(back-ends INTERFACE)
target_include_directories(back-ends SYSTEM INTERFACE ${PLATFORM_INCLUDE_DIRS})
target_link_libraries(back-ends INTERFACE ${PLATFORM_LIBRARIES} Recast Detour DetourCrowd)

# The HTTP server of the tools and tests.
pkg_check_modules(HTTPLIB REQUIRED cpp-httplib)
add_library(http-server INTERFACE)
target_compile_options(http-server INTERFACE ${HTTPLIB_CFLAGS_OTHER})
target_link_libraries(http-server INTERFACE ${HTTPLIB_LIBRARIES} ssl crypto)
