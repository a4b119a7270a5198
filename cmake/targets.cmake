# The kinds of target in this project. Sources are found by folder: no list names them.

# Sets `out` to the sources under the folders that follow, less any main.cpp.
function(zavudu_sources out)
  list(TRANSFORM ARGN PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE patterns)
  list(TRANSFORM patterns APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Compiles `target` as code of one kind: hot, cold or test. Each kind has one precompiled header.
function(zavudu_compile_as target kind)
  target_link_libraries(${target} PRIVATE settings-${kind})
  target_link_libraries(${target} PUBLIC fmt::fmt Threads::Threads)
  if(ZAVUDU_FUZZ)
    # The header is precompiled for g++ alone: the fuzz build, with clang, includes it plainly.
    target_compile_options(${target} PRIVATE "SHELL:-include ${CMAKE_SOURCE_DIR}/cmake/precompiled.h")
    return()
  endif()
  target_compile_options(${target} PRIVATE -Winvalid-pch -fpch-preprocess
                         "SHELL:-include precompiled/${kind}/precompiled.h")
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS
                              ${CMAKE_BINARY_DIR}/precompiled/${kind}/precompiled.h.gch)
  add_dependencies(${target} precompiled-${kind})
endfunction()

# Declares a kind of code with its extra flags. The header is precompiled by hand, under a relative
# path and with a checksum beside it, because CMake's own form keeps ccache from sharing objects
# between checkouts.
function(zavudu_code_kind kind)
  add_library(settings-${kind} INTERFACE)
  target_compile_options(settings-${kind} INTERFACE ${ARGN})
  target_include_directories(settings-${kind} INTERFACE ${CMAKE_SOURCE_DIR}/src)

  set(header precompiled/${kind}/precompiled.h)
  configure_file(cmake/precompiled.h ${header} COPYONLY)
  file(SHA256 ${CMAKE_SOURCE_DIR}/cmake/precompiled.h checksum)
  file(CONFIGURE OUTPUT ${header}.gch.sum CONTENT ${checksum})

  get_directory_property(options COMPILE_OPTIONS)
  get_directory_property(definitions COMPILE_DEFINITIONS)
  list(TRANSFORM definitions PREPEND -D)
  if(CMAKE_SYSROOT)
    list(APPEND options --sysroot=${CMAKE_SYSROOT})
  endif()
  add_custom_command(OUTPUT ${header}.gch
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${options} ${definitions} -DFMT_SHARED ${ARGN}
            -x c++-header ${header} -o ${header}.gch -MD -MF ${header}.d -MT ${header}.gch
    DEPFILE ${CMAKE_BINARY_DIR}/${header}.d
    COMMENT "Precompiling the ${kind} header" VERBATIM)
  add_custom_target(precompiled-${kind} DEPENDS ${CMAKE_BINARY_DIR}/${header}.gch)
endfunction()

zavudu_code_kind(hot ${HOT_OPTIMISATION})
zavudu_code_kind(cold ${COLD_OPTIMISATION})
zavudu_code_kind(test -O0 -DZAVUDU_TESTS -DGTEST_HAS_PTHREAD=1)

# A static library of every source under FOLDERS (given from the project's root).
function(zavudu_library name kind)
  cmake_parse_arguments(ARG "" "" "FOLDERS;LINK" ${ARGN})
  zavudu_sources(sources ${ARG_FOLDERS})
  if(NOT sources)
    set(sources ${CMAKE_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${sources} CONTENT "")
  endif()
  add_library(${name} STATIC ${sources})
  zavudu_compile_as(${name} ${kind})
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
endfunction()

# The library floor-NAME, standing ON the floor below.
function(zavudu_floor name)
  cmake_parse_arguments(ARG "" "ON" "FOLDERS" ${ARGN})
  list(TRANSFORM ARG_FOLDERS PREPEND src/)
  list(TRANSFORM ARG_ON PREPEND floor-)
  set(kind cold)
  if(name MATCHES "engine|core|content")
    set(kind hot)
  endif()
  zavudu_library(floor-${name} ${kind} FOLDERS ${ARG_FOLDERS} LINK ${ARG_ON})
  set_property(GLOBAL APPEND PROPERTY ZAVUDU_FLOORS ${name})
  set_property(GLOBAL PROPERTY ZAVUDU_FOLDERS_OF_${name} ${ARG_FOLDERS})
endfunction()

# A program in bin/.
function(zavudu_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  zavudu_compile_as(${name} cold)
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
  target_compile_definitions(${name} PRIVATE ZAVUDU_VERSION="${PROJECT_VERSION}")
endfunction()
