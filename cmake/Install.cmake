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
# The desktop entry names the program by the path that it is installed at, which is known only when installing.
string(CONFIGURE [[
    set(program "${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_BINDIR@/vunkel")
    # Quoted, and escaped twice as the entry's format asks, so that any folder will do.
    string(REPLACE "\\" "\\\\\\\\" exec "${program}")
    foreach(reserved "\"" "`" "$")
        string(REPLACE "${reserved}" "\\\\${reserved}" exec "${exec}")
    endforeach()
    string(REPLACE "%" "%%" exec "\"${exec}\"")
    set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_DATADIR@/applications/vunkel.desktop")
    message(STATUS "Installing: ${entry}")
    configure_file("@PROJECT_SOURCE_DIR@/cmake/vunkel.desktop.in" "${entry}" @ONLY)
]] install_desktop_entry @ONLY)
install(CODE "${install_desktop_entry}")
install(FILES content/art/brand/app-icon.svg RENAME vunkel.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
