# The third-party libraries behind the platform layer, as one target.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET sdl2 libpng SDL2_mixer glesv2 harfbuzz freetype2 icu-uc fontconfig
                  sqlite3 libcurl libzip libcrypto pugixml)
# Their stray -D options would make the precompiled header differ from target to target.
set_property(TARGET PkgConfig::SYSTEM PROPERTY INTERFACE_COMPILE_OPTIONS "")
find_library(BOX2D box2d REQUIRED)
find_library(SQLITECPP SQLiteCpp REQUIRED)

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE ${BOX2D} ${SQLITECPP} PkgConfig::SYSTEM spdlog::spdlog Threads::Threads)
