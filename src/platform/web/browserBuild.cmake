# Options of the browser build (scripts/web, configured with emcmake), included by the top-level
# CMakeLists.txt before any library is made, so that they apply to every library of the game.
#
# emscripten's C++ library has only <experimental/coroutine>: the folder compat/ holds a
# <coroutine> that brings its names into std. Symmetric transfer (await_suspend giving a handle)
# needs WebAssembly tail calls. Bulk memory makes each memset and memcpy one instruction, which
# runs at memory speed from the first call (the browser's first compile does not optimise: the
# screen's clears took most of a millisecond at start-up as loops).
include_directories(BEFORE ${CMAKE_CURRENT_LIST_DIR}/compat)
add_compile_options(-mtail-call -mbulk-memory -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call -mbulk-memory)

# The build for size (MinSizeRel: the one-file game, whose WebAssembly is carried as base64 text)
# is optimised across the whole program at link time, against Debian's link-time system libraries:
# about 7% smaller gzipped. The served page's build keeps per-file optimisation: at -O3 the whole
# program's made its WebAssembly a ninth larger.
if(CMAKE_BUILD_TYPE STREQUAL "MinSizeRel")
  add_compile_options(-flto)
  add_link_options(-flto)
endif()
