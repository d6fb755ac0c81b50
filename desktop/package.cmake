# The Debian package, made by `bash tools/setup package` (cpack with the
# release build's CPackConfig.cmake): build/package/grindstar_VERSION_amd64.deb.
# Its Depends are worked out from the program by dpkg-shlibdeps (dpkg-dev),
# plus Qt's platform plugins, which the program loads at run time and so no
# linker names.

# The changelog and copyright Debian wants in every package, and the manual
# page, compressed as policy asks (gzip -9n: no name, no time stamp).
set(GRINDSTAR_PACKAGE_DOC ${CMAKE_CURRENT_BINARY_DIR}/package-doc)
file(MAKE_DIRECTORY ${GRINDSTAR_PACKAGE_DOC})
add_custom_command(
    OUTPUT ${GRINDSTAR_PACKAGE_DOC}/changelog.gz
    COMMAND gzip -9n --stdout ${PROJECT_SOURCE_DIR}/desktop/changelog > ${GRINDSTAR_PACKAGE_DOC}/changelog.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/desktop/changelog
    VERBATIM)
add_custom_command(
    OUTPUT ${GRINDSTAR_PACKAGE_DOC}/grindstar.6.gz
    COMMAND gzip -9n --stdout ${PROJECT_SOURCE_DIR}/desktop/grindstar.6 > ${GRINDSTAR_PACKAGE_DOC}/grindstar.6.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/desktop/grindstar.6
    VERBATIM)
add_custom_target(grindstar_package_doc ALL
                  DEPENDS ${GRINDSTAR_PACKAGE_DOC}/changelog.gz ${GRINDSTAR_PACKAGE_DOC}/grindstar.6.gz)
install(FILES ${GRINDSTAR_PACKAGE_DOC}/changelog.gz ${PROJECT_SOURCE_DIR}/desktop/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/grindstar)
install(FILES ${GRINDSTAR_PACKAGE_DOC}/grindstar.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Debian keeps games in /usr/games: the package puts a link there to the
# program in /usr/bin, which is on everyone's path, root's included.
install(CODE [[
    if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
        file(MAKE_DIRECTORY "$ENV{DESTDIR}/usr/games")
        file(CREATE_LINK ../bin/grindstar "$ENV{DESTDIR}/usr/games/grindstar" SYMBOLIC)
    endif()
]])

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME grindstar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_SOURCE_DIR}/build/package)
set(CPACK_PACKAGE_CONTACT "The Grindstar developers <grindstar@example.org>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${GRINDSTAR_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The captions are drawn in Liberation Sans, which has Arial's measures.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "skateboarding career game")
set(CPACK_PACKAGE_DESCRIPTION "Name your skater, pick a sponsor and a board setup, and enter
competitions: five tricks within your skill-point budget, three runs, a
results table of ten and prizes. Practise, do sponsor demos, buy trucks
and wheels, and when the TV points are there, go on television to the
X-Games, which end your career with a final score, a rank and the credits.

Every screen works from the keyboard alone and with a screen reader.")
include(CPack)
