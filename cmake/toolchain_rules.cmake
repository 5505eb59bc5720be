# The compiler, its warnings and the tools that keep a rebuild short.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "GCC 12 destroys the temporaries of a co_await expression twice. "
                      "Build with clang-19: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough -Werror
                    -Wno-missing-field-initializers -gline-tables-only -fno-math-errno)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

if(ENCERRADO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# Every source file below FOLDER goes into TARGET. HOT code runs every frame and is optimised fully; the rest runs
# once, and builds faster at a lower level.
function(encerrado_sources target folder)
  cmake_parse_arguments(arg "HOT" "" "EXCEPT" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  foreach(pattern IN LISTS arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${pattern})
  endforeach()
  target_sources(${target} PRIVATE ${sources})
  if(ENCERRADO_SANITIZE)
    target_compile_options(${target} PRIVATE $<IF:$<BOOL:${arg_HOT}>,-O1,-O0>)
  else()
    target_compile_options(${target} PRIVATE $<IF:$<BOOL:${arg_HOT}>,-O2,-O1>)
  endif()
endfunction()

# A layer of src/. It has an include root that holds its own folder alone, so that including a layer which it does
# not link fails to compile.
function(encerrado_layer name)
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${root}/${name} SYMBOLIC)
  add_library(${name} STATIC)
  target_include_directories(${name} PUBLIC ${root})
  encerrado_sources(${name} src/${name} ${ARGN})
endfunction()
