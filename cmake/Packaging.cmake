include(GNUInstallDirs)

# The program finds its assets at ../share/glimmet from wherever it stands, so these two are not configurable.
install(TARGETS glimmet DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/glimmet)
install(FILES packaging/glimmet.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/glimmet.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES README.md docs/notices.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/glimmet)

set(GLIMMET_MAINTAINER "The Glimmet developers" CACHE STRING "The maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glimmet)
set(CPACK_PACKAGE_CONTACT ${GLIMMET_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "short learning games for children of three to six")
set(CPACK_PACKAGE_DESCRIPTION "Forty-two spoken and illustrated games of letters, numbers and computing,
played in runs that earn stars, stickers and new games.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-sil-andika)
include(CPack)
