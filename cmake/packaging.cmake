# Installing the game as a desktop program (GNUInstallDirs: the binary, its desktop entry, icons,
# AppStream metadata, man page and licence) and its Debian package (CPack; scripts/package).
include(GNUInstallDirs)

# Where the project is published: the AppStream metadata and the package name these.
set(TWELVEBALLS_HOMEPAGE "https://twelveballs.example" CACHE STRING "The project's home page")
set(TWELVEBALLS_SCREENSHOT_URL "${TWELVEBALLS_HOMEPAGE}/screenshots" CACHE STRING
    "Where docs/screenshots/*.png are published, for the AppStream metadata")
set(TWELVEBALLS_APPSTREAM_ID "example.twelveballs.TwelveBalls" CACHE STRING
    "AppStream component id, the home page's domain reversed")
set(TWELVEBALLS_DEVELOPER "The Twelve Balls developers" CACHE STRING "Who makes the game")
set(TWELVEBALLS_MAINTAINER "Twelve Balls maintainers <maintainers@users.noreply.c-seed-6c198d95.example>"
    CACHE STRING "The package's maintainer, name and address")

target_compile_definitions(twelveballs PRIVATE TWELVEBALLS_VERSION="${PROJECT_VERSION}")

set(dist ${PROJECT_SOURCE_DIR}/dist)
install(TARGETS twelveballs RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${dist}/twelveballs.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${dist}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

configure_file(${dist}/twelveballs.metainfo.xml.in ${TWELVEBALLS_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TWELVEBALLS_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The man page, compressed as Debian wants it: best compression, no name or time stamp inside.
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(OUTPUT twelveballs.6.gz
                   COMMAND ${GZIP_PROGRAM} -9 -n -c ${dist}/twelveballs.6 > twelveballs.6.gz
                   DEPENDS ${dist}/twelveballs.6
                   COMMENT "Compressing the man page")
add_custom_target(manPage ALL DEPENDS twelveballs.6.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/twelveballs.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Named as Debian packages name it; the file is the whole licence.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME twelveballs)
set(CPACK_PACKAGE_VENDOR "${TWELVEBALLS_DEVELOPER}")
set(CPACK_PACKAGE_CONTACT "${TWELVEBALLS_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "logic game: find the odd pool ball with a balance scale")
set(CPACK_PACKAGE_DESCRIPTION
    "Twelve pool balls look the same, but one of them is heavier or lighter than\n"
    "the others. Weigh them on a balance scale, see which way it tips, and name\n"
    "the odd ball and its weight in as few weighings as you can. Every weighing\n"
    "is recorded on the screen, and the last ten games can be replayed. The game\n"
    "is played with the function keys in a window.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TWELVEBALLS_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
