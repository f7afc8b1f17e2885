# Installing the game as a desktop program (GNUInstallDirs: the binary, its desktop entry, icons,
# AppStream metadata, man page, licence and changelog) and its Debian package (CPack, run by
# scripts/package). Included from the top-level CMakeLists.txt once the twelveballs target exists.
include(GNUInstallDirs)

# Where the project is published: the AppStream metadata and the package name these.
set(TWELVEBALLS_HOMEPAGE "https://twelveballs.example" CACHE STRING "The project's home page")
set(TWELVEBALLS_SCREENSHOT_URL "${TWELVEBALLS_HOMEPAGE}/screenshots" CACHE STRING
    "Where docs/screenshots/*.png are published, for the AppStream metadata")
set(TWELVEBALLS_APPSTREAM_ID "example.twelveballs.TwelveBalls" CACHE STRING
    "AppStream component id: the home page's domain reversed, then the program")
set(TWELVEBALLS_DEVELOPER "The Twelve Balls developers" CACHE STRING "Who makes the game")
set(TWELVEBALLS_MAINTAINER "Twelve Balls maintainers <maintainers@users.noreply.c-seed-6c198d95.example>"
    CACHE STRING "The package's maintainer, name and address")

set(dist ${PROJECT_SOURCE_DIR}/dist)

# The changelog's newest entry names the version being built.
file(STRINGS ${dist}/changelog newestEntry LIMIT_COUNT 1)
if(NOT newestEntry MATCHES "^twelveballs \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "dist/changelog starts with \"${newestEntry}\", not an entry for ${PROJECT_VERSION}")
endif()

# Compressed as Debian wants it: best compression, no name or time stamp inside.
find_program(GZIP_PROGRAM gzip REQUIRED)
function(gzipped_file source output)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${GZIP_PROGRAM} -9 -n -c ${source} > ${output}
                     DEPENDS ${source}
                     COMMENT "Compressing ${output}")
endfunction()
configure_file(${dist}/twelveballs.6.in twelveballs.6 @ONLY)
gzipped_file(${CMAKE_CURRENT_BINARY_DIR}/twelveballs.6 twelveballs.6.gz)
gzipped_file(${dist}/changelog changelog.gz)
add_custom_target(gzippedDocs ALL DEPENDS twelveballs.6.gz changelog.gz)

configure_file(${dist}/twelveballs.metainfo.xml.in ${TWELVEBALLS_APPSTREAM_ID}.metainfo.xml @ONLY)

# The binary goes to bin/; the Debian package puts it in games/, as Debian does with games, by
# taking a component of its own instead of "binary".
install(TARGETS twelveballs RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT binary)
install(TARGETS twelveballs RUNTIME DESTINATION games COMPONENT debianBinary EXCLUDE_FROM_ALL)
set(generated ${CMAKE_CURRENT_BINARY_DIR})
install(FILES ${dist}/twelveballs.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT data)
install(DIRECTORY ${dist}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT data)
install(FILES ${generated}/${TWELVEBALLS_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT data)
install(FILES ${generated}/twelveballs.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT data)
# "copyright" as Debian names it; the file is the whole licence.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright COMPONENT data)
install(FILES ${generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT data)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME twelveballs)
set(CPACK_PACKAGE_VENDOR "${TWELVEBALLS_DEVELOPER}")
set(CPACK_PACKAGE_CONTACT "${TWELVEBALLS_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "logic game: find the odd pool ball with a balance scale")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Twelve pool balls look the same, but one of them is heavier or lighter than\n"
       "the others. Weigh them on a balance scale, see which way it tips, and name\n"
       "the odd ball and its weight in as few weighings as you can. Every weighing\n"
       "is recorded on the screen, and the last ten games can be replayed. The game\n"
       "is played with the function keys in a window.")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL debianBinary data)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TWELVEBALLS_HOMEPAGE}")
# The libraries (SDL2, speech-dispatcher's libspeechd, D-Bus) come from dpkg-shlibdeps; the
# speech server that --speak talks to is recommended, as the game plays silently without it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "speech-dispatcher")
set(CPACK_STRIP_FILES ON)
include(CPack)
