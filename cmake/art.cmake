# The art build. Its tool takes only the few engine files that it needs, so that changing the game does not redraw.

add_executable(zorvane-art tools/art/main.cpp tools/art/drawings.cpp src/engine/base/math.cpp src/engine/base/parse.cpp
    src/engine/base/strings.cpp src/engine/render/bitmap.cpp src/engine/system/files.cpp
    src/engine/system/log.cpp src/engine/base/shutdown.cpp)
target_include_directories(zorvane-art PRIVATE src tools)
target_link_libraries(zorvane-art PRIVATE libraries)

file(GLOB_RECURSE sprite_sources CONFIGURE_DEPENDS content/sprites/*)
file(CONFIGURE OUTPUT sprite-sources.txt CONTENT "${sprite_sources}")  # changes when a file is removed
add_custom_command(
    OUTPUT art/atlas.json
    COMMAND zorvane-art ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/art
    DEPENDS zorvane-art ${sprite_sources} ${CMAKE_BINARY_DIR}/sprite-sources.txt package-lock.json
    COMMENT "Drawing the sprite atlas")
add_custom_target(art ALL DEPENDS art/atlas.json)
