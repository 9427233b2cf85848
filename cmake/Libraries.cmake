# Everything here comes from a package in packages.txt.
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# Only the engine sees these.
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
    sdl2 glesv2 librsvg-2.0 cairo freetype2 pugixml polyclipping sndfile sqlite3 stb)

find_file(VUNKEL_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
