# Compiler flags, the compiler cache and the precompiled headers that all checkouts share.

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

set(VORLAN_DEBUG_INFO "-gline-tables-only" CACHE STRING "Debug information of Debug builds; -g lets a debugger show variables")
set(CMAKE_CXX_FLAGS_DEBUG "-O0 ${VORLAN_DEBUG_INFO}")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Battles must come out the same on every processor, so multiplications and additions are never fused.
set(VORLAN_FLAGS -std=c++20 -ffp-contract=off -pthread)
if(VORLAN_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined)
  list(APPEND VORLAN_FLAGS ${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()
if(VORLAN_FUZZ)
  # Coverage for libFuzzer everywhere; only the programs of fuzz/ link its main.
  list(APPEND VORLAN_FLAGS -fsanitize=fuzzer-no-link)
endif()
if(VORLAN_COVERAGE)
  list(APPEND VORLAN_FLAGS -fprofile-instr-generate -fcoverage-mapping)
  add_link_options(-fprofile-instr-generate)
endif()
add_compile_options(${VORLAN_FLAGS})
add_link_options(-fuse-ld=mold -pthread)

# This libstdc++ trips the deprecation warning inside std::stable_sort. Records are filled by designated initialisers that leave
# the other fields at their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-deprecated-declarations -Wno-missing-field-initializers)

# The cache is shared by every checkout. It must keep its check that no header changed while a file was being compiled: an edit
# or a checkout during a build would otherwise store an object made from the old header under the new one's key, and each
# checkout that later builds the new header would link it, with the old layouts, into a program that faults.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
                                  CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros "${CCACHE}")
endif()

if(DEFINED ENV{XDG_CACHE_HOME})
  set(cache "$ENV{XDG_CACHE_HOME}")
elseif(DEFINED ENV{HOME})
  set(cache "$ENV{HOME}/.cache")
else()
  set(cache "${CMAKE_BINARY_DIR}")
endif()
set(VORLAN_PCH_DIR "${cache}/vorlan/pch" CACHE PATH "Where the precompiled headers of all checkouts are kept")

# Precompiles `header` and sets `result` to the flags that use it: any further arguments, which are flags of the files that
# include it, and the header itself.
#
# CMake's own precompiled headers lie in the build folder, which makes every checkout miss the compiler cache. Ours lie at a path
# that depends only on the compiler, the flags and the preprocessed text, so checkouts share them and an upgraded library gets a
# new one.
function(vorlan_precompile header result)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
  list(APPEND flags ${VORLAN_FLAGS} ${ARGN} -Wno-deprecated-declarations -x c++-header)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${header}")

  execute_process(COMMAND "${CMAKE_CXX_COMPILER}" ${flags} -E -P "${header}" OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
  string(SHA1 key "${CMAKE_CXX_COMPILER_VERSION} ${flags} ${text}")
  set(folder "${VORLAN_PCH_DIR}/${key}")
  file(LOCK "${folder}" DIRECTORY GUARD FUNCTION)
  if(NOT EXISTS "${folder}/Common.pch.sum")
    message(STATUS "Precompiling ${header}")
    # The header may include its neighbours, and must outlive this checkout.
    file(GLOB neighbours "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/*.h")
    file(COPY ${neighbours} DESTINATION "${folder}")
    cmake_path(GET header FILENAME name)
    execute_process(
      COMMAND "${CMAKE_CXX_COMPILER}" ${flags} -fPIE -fpch-instantiate-templates -Xclang -fno-pch-timestamp
              "${folder}/${name}" -o "${folder}/Common.pch"
      COMMAND_ERROR_IS_FATAL ANY)
    file(WRITE "${folder}/Common.pch.sum" "${key}\n")
  endif()
  set(${result} ${ARGN} "SHELL:-include-pch \"${folder}/Common.pch\"" PARENT_SCOPE)
endfunction()

# Under the sanitizers the game, the sandbox and the tools are optimised a little, which is what the sanitizers are meant to run
# with: the flows then take a fifth of the time. The tests' own files are not, since they would take twice as long to compile
# and do little of the work.
if(VORLAN_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(code_flags -O1)
endif()
vorlan_precompile("${CMAKE_CURRENT_LIST_DIR}/Precompiled.h" VORLAN_PCH ${code_flags})
if(VORLAN_TESTS)
  vorlan_precompile("${CMAKE_CURRENT_LIST_DIR}/PrecompiledTests.h" VORLAN_TEST_PCH)
endif()
