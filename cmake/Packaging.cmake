# The Debian package, built by `cpack` in the build folder. It ships what the install rules put
# under /usr, and declares what the program needs at run time.
include(GNUInstallDirs)

# Who answers for the package: named in its control fields, its changelog and its copyright file.
set(GUIZZOLI_MAINTAINER "Morvane <guizzoli@morvane.it>")

set(CPACK_GENERATOR DEB)
# Debian package names are lower case.
set(CPACK_PACKAGE_NAME guizzoli)
set(CPACK_PACKAGE_VENDOR Morvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reaction game: press the blue circle before time runs out")
# Wrapped by hand: Debian shows the long description as it is, in lines of at most 80 columns.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A blue circle appears at random in a square play area; press it as often as\n"
    "possible before the countdown from 20 runs out. Four levels, from Facile to\n"
    "Impossibile, add a circle that jumps by itself, darker decoys and a faster\n"
    "clock. The interface is in Italian."
)
set(CPACK_PACKAGE_HOMEPAGE_URL ${GUIZZOLI_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# A build with debugging symbols would ship them; users do not need them.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 2)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${GUIZZOLI_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the executable links come from dpkg-shlibdeps; what is loaded only at run time
# does not show in the executable, so it is named here: the SVG icon engine that draws the
# glyphs, libcanberra, opened with the first sound, the sound theme its sounds come from, and the
# faces the window asks for (DejaVu Sans Condensed is in fonts-dejavu-extra).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6svg6, libcanberra0, sound-theme-freedesktop, fonts-dejavu-core, fonts-dejavu-extra")
# Without Qt's Wayland plugin the game still runs on a Wayland desktop, through its X server.
# Without libcanberra's PulseAudio backend its sounds go to ALSA alone, and are not heard where
# the desktop's sound server, PipeWire or PulseAudio, holds the sound card.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, libcanberra-pulse")

# Debian's games live in /usr/games, on every user's PATH: the package takes the executable from
# this component instead of the one a plain install puts in bin/.
install(TARGETS Guizzoli RUNTIME DESTINATION games COMPONENT debian EXCLUDE_FROM_ALL)
set(CPACK_INSTALL_CMAKE_PROJECTS
    ${PROJECT_BINARY_DIR} ${PROJECT_NAME} Unspecified /
    ${PROJECT_BINARY_DIR} ${PROJECT_NAME} debian /
)

# Debian wants every package to state its copyright and its changes where `dpkg -L` users look
# for them.
set(package_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
configure_file(${PROJECT_SOURCE_DIR}/data/debian/copyright.in debian/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/debian/copyright DESTINATION ${package_doc_dir})
configure_file(${PROJECT_SOURCE_DIR}/data/debian/changelog.in debian/changelog.Debian @ONLY)
guizzoli_gzip(${PROJECT_BINARY_DIR}/debian/changelog.Debian changelog)
install(FILES ${changelog} DESTINATION ${package_doc_dir} COMPONENT debian EXCLUDE_FROM_ALL)

include(CPack)
