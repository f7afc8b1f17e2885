# Options of the browser build (scripts/web, configured with emcmake), included by the top-level
# CMakeLists.txt before any library is made, so that they apply to every library of the game.
#
# emscripten's C++ library has only <experimental/coroutine>: the folder compat/ holds a
# <coroutine> that brings its names into std. Symmetric transfer (await_suspend giving a handle)
# needs WebAssembly tail calls.
include_directories(BEFORE ${CMAKE_CURRENT_LIST_DIR}/compat)
add_compile_options(-mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call)

# The compiled-in font: the converter is built for this machine (not for the browser) and run at
# configure time, as the native build runs it at build time.
set(FONT_FILE /usr/share/consolefonts/Lat15-VGA14.psf.gz CACHE FILEPATH "PSF1 8x14 console font with a Unicode table")
if(NOT EXISTS ${FONT_FILE})
  message(FATAL_ERROR "Font ${FONT_FILE} not found: install the Debian package console-setup-linux.")
endif()
find_program(HOST_CXX NAMES c++ g++ clang++ NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(font_converter_source ${CMAKE_SOURCE_DIR}/cmake/font/psfToCpp.cpp)
set(font_converter ${CMAKE_BINARY_DIR}/host/psfToCpp)
set(font_source ${CMAKE_BINARY_DIR}/host/fontGlyphs.cpp)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/host)
if(NOT EXISTS ${font_converter} OR ${font_converter_source} IS_NEWER_THAN ${font_converter})
  execute_process(COMMAND ${HOST_CXX} -std=c++20 -O1 ${font_converter_source} -lz -o ${font_converter}
                  RESULT_VARIABLE built)
  if(NOT built EQUAL 0)
    message(FATAL_ERROR "Cannot build the font converter with ${HOST_CXX} (zlib1g-dev needed)")
  endif()
endif()
execute_process(COMMAND ${font_converter} ${FONT_FILE} ${font_source}.new RESULT_VARIABLE converted)
if(NOT converted EQUAL 0)
  message(FATAL_ERROR "Cannot convert ${FONT_FILE}")
endif()
configure_file(${font_source}.new ${font_source} COPYONLY)  # touched only when it changed
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${font_converter_source} ${FONT_FILE})
add_library(font STATIC ${font_source})
