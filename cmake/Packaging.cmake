include(GNUInstallDirs)

# The program finds its assets at ../share/glimmet from wherever it stands, so these two are not configurable.
install(TARGETS glimmet DESTINATION bin)
# Debian strips a program of the compiler's and linker's notes as well as of its symbols.
install(CODE "set(objcopy \"${CMAKE_OBJCOPY}\")")
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND "${objcopy}" --remove-section=.comment --remove-section=.note
                            "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/glimmet" COMMAND_ERROR_IS_FATAL ANY)
  endif()
]])
install(DIRECTORY assets/ DESTINATION share/glimmet)
install(FILES packaging/glimmet.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/glimmet.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The changelog's newest entry names the version being built.
file(STRINGS packaging/changelog.in newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^glimmet \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog.in has no entry for version ${PROJECT_VERSION} at its top")
endif()

# Debian wants the changelog and the manual page compressed, without a name or a time, so that builds agree.
set(packaging ${CMAKE_BINARY_DIR}/packaging)
configure_file(packaging/copyright.in ${packaging}/copyright @ONLY)
set(compressed "")
foreach(page changelog glimmet.6)
  configure_file(packaging/${page}.in ${packaging}/${page} @ONLY)
  add_custom_command(OUTPUT ${packaging}/${page}.gz
                     COMMAND gzip -9n --force --keep ${packaging}/${page}
                     DEPENDS ${packaging}/${page})
  list(APPEND compressed ${packaging}/${page}.gz)
endforeach()
add_custom_target(package-documents ALL DEPENDS ${compressed})

set(documents ${CMAKE_INSTALL_DATADIR}/doc/glimmet)
install(FILES packaging/README docs/notices.md ${packaging}/copyright ${packaging}/changelog.gz DESTINATION ${documents})
install(FILES ${packaging}/glimmet.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glimmet)
set(CPACK_PACKAGE_CONTACT "${GLIMMET_MAINTAINER} <${GLIMMET_MAINTAINER_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "short learning games for children of three to six")
set(CPACK_PACKAGE_DESCRIPTION "Forty-two spoken and illustrated games of letters, numbers and computing,
played in runs that earn stars, stickers and new games.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-sil-andika)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/open-folders.cmake)
include(CPack)

# The package is built afresh and put to lintian, Debian's checker of packages. Its one complaint left is that the
# architecture's package holds the pictures and sounds, which would need a second package to answer.
if(GLIMMET_DEVELOPER AND NOT GLIMMET_SANITIZE)
  add_test(NAME Package COMMAND ${CMAKE_SOURCE_DIR}/packaging/check-package ${CMAKE_CPACK_COMMAND}
                                ${CMAKE_BINARY_DIR})
  set_tests_properties(Package PROPERTIES SKIP_RETURN_CODE 77)
endif()
