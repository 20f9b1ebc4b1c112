# The third-party libraries, gathered into one interface target. scripts/setup installs them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(packaged REQUIRED IMPORTED_TARGET
    sdl2 glesv2 bullet openal freetype2 harfbuzz stb pugixml libcrypto sqlite3 spdlog fmt)
find_library(recast Recast REQUIRED)
find_library(detour Detour REQUIRED)

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE PkgConfig::packaged Threads::Threads ${recast} ${detour})
target_compile_definitions(libraries INTERFACE GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)
