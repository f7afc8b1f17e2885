# The page's libraries, made by both builds: browser_pure and kept_run, the page's parts that need
# no browser (the native build tests them in tests/web), and browser_entry, the game's entry in the
# page (browser/), which only the browser build compiles. The native build makes the entry an
# interface with the same links, so that the table of layers holds it there too.
area_library(browser_pure DIR src/platform/web LINK display engine frame)
if(EMSCRIPTEN)
  # The canvas's pixels are converted with WebAssembly's vector instructions (screenImage.cpp).
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/screenImage.cpp PROPERTIES COMPILE_OPTIONS -msimd128)
endif()
# What the page keeps of its run, and the run brought back (keep/): the page's, with no browser.
area_library(kept_run DIR src/platform/web/keep LINK keyboard engine program state share)
if(EMSCRIPTEN)
  file(GLOB browser_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/browser/*.cpp)
  add_library(browser_entry OBJECT ${browser_sources})
  set(scope PUBLIC)
else()
  add_library(browser_entry INTERFACE)
  set(scope INTERFACE)
endif()
include_root(browser_entry src/platform/web/browser)
target_link_libraries(browser_entry ${scope} sharing program browser_pure kept_run narration)
layer_of(browser_entry src/platform/web/browser)
