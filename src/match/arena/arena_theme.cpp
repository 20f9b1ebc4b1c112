/*
 * Registers ArenaTheme and MapColor and names the fields each is loaded from. ArenaTheme only
 * holds what scenery is built from, while MapColor acts on creation, putting one texture on its
 * material by an index that all instances share.
 */
#include "match/arena/arena_theme.h"

#include "engine/base/shutdown.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<ArenaTheme> themeType;
static const ComponentType<MapColor> mapColorType;
// The index is static and outlives a scene, so it goes back to 0 at shutdown.
static const AtShutdown forgetMapIndex([] { MapColor::mapIndex = 0; });

void ArenaTheme::Surface::Describe(Fields& fields) {
    fields.Required("color", color);
    fields.Required("patches", patches);
    fields.Required("edge", edge);
    fields.Optional("material", material);
    fields.Optional("glow", glow);
}

void ArenaTheme::Describe(Fields& fields) {
    fields.Required("ground", ground);
    fields.Required("paving", paving);
    fields.Required("liquid", liquid);
    fields.Required("cliffTop", cliffTop);
    fields.Required("cliffBottom", cliffBottom);
    fields.Required("shadow", shadow);
    fields.Required("walls", walls);
    fields.Required("trees", trees);
    fields.Required("boulders", boulders);
    fields.Required("traps", traps);
    fields.Required("bridges", bridges);
    fields.Optional("tufts", tufts);
    fields.Optional("fringe", fringe);
    fields.Optional("floats", floats);
    fields.Optional("crags", crags);
}

void MapColor::Describe(Fields& fields) {
    fields.Required("mapColorMaterial", mapColorMaterial);
    fields.Required("textures", textures);
}

// The remainder lets mapIndex run past the list: with 3 textures, 7 picks number 1. The list must
// not be empty.
void MapColor::OnCreate() { mapColorMaterial.SetTexture("_MainTex", textures[mapIndex % textures.size()]); }

}  // namespace Zorvane
