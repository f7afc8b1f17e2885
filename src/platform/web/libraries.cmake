# The page's two libraries, made by both builds: browser_pure, the page's parts that need no
# browser (the native build tests them in tests/web), and browser_entry, the game's entry in the
# page (browser/), which only the browser build compiles. The native build makes the entry an
# interface with the same links, so that the table of layers holds it there too.
area_library(browser_pure DIR src/platform/web LINK display engine frame)
if(EMSCRIPTEN)
  file(GLOB browser_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/browser/*.cpp)
  add_library(browser_entry OBJECT ${browser_sources})
  set(scope PUBLIC)
else()
  add_library(browser_entry INTERFACE)
  set(scope INTERFACE)
endif()
include_root(browser_entry src/platform/web/browser)
target_link_libraries(browser_entry ${scope} sharing program browser_pure narration)
layer_of(browser_entry src/platform/web/browser)
