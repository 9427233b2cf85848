# `cmake --install build/release --prefix DIR` gives a game that finds its content from where its program lies.
include(GNUInstallDirs)
set(content_destination ${CMAKE_INSTALL_DATADIR}/vunkel)
file(RELATIVE_PATH content_from_program /${CMAKE_INSTALL_BINDIR} /${content_destination})

set_property(SOURCE src/app/Installation.cpp PROPERTY COMPILE_DEFINITIONS
    VUNKEL_VERSION="${PROJECT_VERSION}"
    VUNKEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VUNKEL_INSTALLED_CONTENT="${content_from_program}")

install(TARGETS vunkel)
install(DIRECTORY content/ DESTINATION ${content_destination} PATTERN scores EXCLUDE PATTERN README.md EXCLUDE)
install(FILES cmake/vunkel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES content/art/brand/app-icon.svg RENAME vunkel.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
