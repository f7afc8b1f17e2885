# The Windows build of the game (scripts/windows, with cmake/windows/mingw-w64.cmake): one
# twelveballs.exe without a console, SDL2 and the C++ runtime linked in statically, the ball icon
# in it. Included from the top-level CMakeLists.txt once the twelveballs target exists.
set(iconSizes 16 24 32 48 64 128 256)
set(iconPngs "")
foreach(side ${iconSizes})
  list(APPEND iconPngs ${PROJECT_SOURCE_DIR}/dist/icons/hicolor/${side}x${side}/apps/twelveballs.png)
endforeach()
set(iconFile ${CMAKE_CURRENT_BINARY_DIR}/twelveballs.ico)
add_custom_command(OUTPUT ${iconFile}
                   COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/iconFile.sh ${iconFile} ${iconPngs}
                   DEPENDS ${CMAKE_CURRENT_LIST_DIR}/iconFile.sh ${iconPngs}
                   COMMENT "Making the Windows icon twelveballs.ico")
# Resource 1, the first icon, is the one Windows shows for the program.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/twelveballs.rc "1 ICON \"${iconFile}\"\n")
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/twelveballs.rc PROPERTIES OBJECT_DEPENDS ${iconFile})
enable_language(RC)
target_sources(twelveballs PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/twelveballs.rc)

set_target_properties(twelveballs PROPERTIES WIN32_EXECUTABLE ON)
target_link_libraries(twelveballs PRIVATE SDL2::SDL2main)
# Nothing to ship beside the program; stripped, and without the link's time, so that the same
# sources give the same bytes.
target_link_options(twelveballs PRIVATE -static -static-libgcc -static-libstdc++ -s -Wl,--no-insert-timestamp)
