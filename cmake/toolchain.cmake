# Compiler and linker settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Thin archives only list their objects, so a floor is relinked without copying it.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let checkouts in different folders share one cache, precompiled headers and all.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Error reports name the functions on the stack, which glibc finds only in the dynamic symbols.
set(CMAKE_ENABLE_EXPORTS ON)

# Each segment starts on a page of its own: this mold can otherwise begin the read-only-after-
# relocation range a few bytes before the writable segment, on a page that nothing maps, and the
# loader then refuses the program ("cannot apply additional memory protection after relocation").
# A cross compiler finds only the linker of its own target.
find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
  add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# g++ 12 reports overlapping copies inside std::string that cannot happen, hence -Wno-restrict.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-restrict)
endif()
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)

# HOT_OPTIMISATION is for the code that every frame or every cook runs through, COLD_OPTIMISATION
# for the rest of the game. Tests are never optimised: they compile in a third of the time.
if(ZAVUDU_RELEASE)
  add_compile_definitions(NDEBUG ZAVUDU_RELEASE=1)
  # When it optimises, g++ 12 raises these falsely inside the standard library.
  add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
                      -Wno-maybe-uninitialized)
  set(HOT_OPTIMISATION -O2)
  set(COLD_OPTIMISATION -O1)
else()
  add_compile_definitions(_GLIBCXX_ASSERTIONS ZAVUDU_RELEASE=0)
  add_compile_options(-g1 -funsigned-char)
  set(HOT_OPTIMISATION -O0)
  set(COLD_OPTIMISATION -O0)
  if(ZAVUDU_FUZZ)
    # The fuzzers (fuzz/) are built with clang, whose warnings are not those of g++, which the other
    # builds hold to. They run optimised, as a million inputs take long enough.
    add_compile_options(-Wno-error -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=vptr
                        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    set(HOT_OPTIMISATION -O1)
    set(COLD_OPTIMISATION -O1)
  elseif(ZAVUDU_SANITIZERS)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    # Position-independent programs carry a relocation for each of the sanitizers' records, which
    # makes each test program a third larger on disk.
    add_link_options(-fsanitize=address,undefined -no-pie)
  endif()
endif()

# Every program counts the lines it runs, into .gcda files beside the objects (scripts/reach.sh).
if(ZAVUDU_COVERAGE)
  add_compile_options(--coverage)
  add_link_options(--coverage)
endif()
