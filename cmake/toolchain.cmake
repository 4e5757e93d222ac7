# Compiler settings, and the few functions that every target is declared with.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ 12 destroys temporaries inside co_await twice, which corrupts memory. "
                      "Build with clang 19: cmake --preset release")
endif()

option(LATCHKEY_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(LATCHKEY_FUZZ "Also build the fuzz targets of tests/fuzz, with coverage everywhere; needs LATCHKEY_SANITIZE" OFF)

# Each target compiles its files in batches of eight, which takes a clean build far less time. The files of a batch
# share one scope, so a name at file scope, even in an anonymous namespace, is named for its own file.
option(LATCHKEY_UNITY "Compile the files of each target in batches" ON)
set(CMAKE_UNITY_BUILD ${LATCHKEY_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-pthread -Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off
                    "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-fuse-ld=mold)
if(LATCHKEY_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(LATCHKEY_FUZZ)
  if(NOT LATCHKEY_SANITIZE)
    message(FATAL_ERROR "The fuzz targets run under the sanitizers: cmake --preset fuzz")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                  ${CCACHE})
endif()

# Sets `variable` to every .cpp file below the given folders.
function(latchkey_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# Gives `target` the engine's headers and its precompiled header.
function(latchkey_compile_against_engine target)
  target_link_libraries(${target} PRIVATE platform)
  target_precompile_headers(${target} REUSE_FROM platform)
endfunction()

# A program that holds the engine and the whole game.
function(latchkey_game_program target)
  add_executable(${target} ${ARGN})
  latchkey_compile_against_engine(${target})
  target_link_libraries(${target} PRIVATE libraries $<TARGET_NAME_IF_EXISTS:game>)
  add_dependencies(${target} content)
endfunction()
