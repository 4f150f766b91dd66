# The Debian package, built by `cpack` in the build folder. It ships what the install rules put
# under /usr, and declares what the program needs at run time.
include(GNUInstallDirs)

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
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER Morvane)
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
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

# Debian wants every package to state its copyright where `dpkg -L` users look for it.
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME}
)

include(CPack)
