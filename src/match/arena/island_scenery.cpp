/*
 * Builds an island's look once, in the constructor, and afterwards only submits it. Land, liquid,
 * paving and shadows become sheets: outlines traced from the map give patches for the flat parts
 * and edges along which AddBorder runs a cross-section. Props are picked from the theme's lists,
 * by cell or along edges, and end up in one list of placed meshes. Sheets are modelled about zero
 * and moved to the origin when drawn, while props already carry it in their transform.
 */
#include "match/arena/island_scenery.h"

#include <span>

#include <glm/gtc/noise.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/mesh_builder.h"

namespace Zorvane {
namespace {

// Higher than the -0.5 where the shore's section ends, so the bank reaches below the surface and
// leaves no gap.
constexpr float kLiquidLevel = -0.42f;
// Sheets that lie on the ground, all below the lowest decal.
constexpr float kPavingLevel = 0.008f;
// Above the kerb, which lies at 0.012, so shadows fall on paving too.
constexpr float kShadowLevel = 0.018f;
constexpr Vec3 kShadowOffset{0.32f, 0, 0.05f};

// One line of a border's cross-section.
struct Contour {
    // Distance along the edge's outward direction, where negative is inwards, and height added to
    // the edge's points.
    float out, height;
    Color color;
    float roughness = 0;
};

// Between -1 and 1, and the same wherever two pieces meet.
float Noise(Vec3 point, float wavelength) { return glm::simplex(Vec2(point.x + point.y * 7, point.z) / wavelength); }

// Joins each contour to the next by a strip, so four contours give three strips. The bump depends
// only on the point and its contour, so edges that share an end and its outward direction meet
// without a crack.
void AddBorder(MeshBuilder& mesh, const Outline::Edge& edge, std::span<const Contour> section) {
    const auto at = [&](size_t end, const Contour& contour) {
        const Vec3 point = edge.ends[end] + kUp * contour.height;
        const float bump = contour.roughness > 0 ? contour.roughness * Noise(point, 2.3f) : 0;
        return point + edge.outwards[end] * (contour.out + bump * 0.5f) + kUp * bump;
    };
    for (size_t i = 1; i < section.size(); ++i) {
        const Contour &upper = section[i - 1], &lower = section[i];
        mesh.AddQuad({at(0, upper), at(1, upper), at(1, lower), at(0, lower)},
                     {upper.color, upper.color, lower.color, lower.color});
    }
}

void AddPatch(MeshBuilder& mesh, Outline::Patch patch, float height, const ArenaTheme::Surface& surface) {
    std::array<Color, 4> colors;
    // Noise of 0 mixes in 45% of the second colour, and above about 0.79 it takes over. It is
    // sampled before the height is set, at the corner itself, so colours run on across
    // neighbouring patches.
    for (size_t i = 0; i < colors.size(); ++i) {
        colors[i] = Lerp(surface.color, surface.patches, Clamp01(0.45f + 0.7f * Noise(patch.corners[i], 9)));
        patch.corners[i].y = height;
    }
    mesh.AddQuad(patch.corners, colors);
}

// Diagonals and the cell itself count; neighbours off the map read as void.
bool IsNearLiquid(const ArenaMap& map, Cell cell) {
    for (const int row : {-1, 0, 1}) {
        for (const int column : {-1, 0, 1}) {
            if (map.IsWet(cell + Cell(column, row))) return true;
        }
    }
    return false;
}

}  // namespace

// The land is traced once for the three steps that take it. placeCellProps and strew draw from the
// same random, so swapping them changes what both pick.
IslandScenery::IslandScenery(const ArenaMap& map, const ArenaTheme& theme, Vec3 origin)
    : map(map), theme(theme), origin(origin) {
    const Outline land = Outline::Trace(map, [&](Cell cell) { return map.IsLand(cell); });
    layPaving();
    layLand(land);
    layLiquid(land);
    layShadows();
    placeCellProps();
    strew(land);
}

void IslandScenery::Draw(DrawList& list) const {
    for (const PlacedProp& prop : placed) prop.Draw(list);
    for (const Sheet& sheet : sheets) {
        if (sheet.mesh->TriangleCount() > 0)
            list.Add(sheet.mesh, MeshBuilder::Place(origin), sheet.paint, sheet.material);
    }
}

void IslandScenery::layLand(const Outline& land) {
    MeshBuilder mesh;
    for (const Outline::Patch& patch : land.patches) AddPatch(mesh, patch, 0, theme.ground);
    // Only the top takes the ground's material; the borders go into a second sheet.
    sheets.push_back({mesh.Finish(), {}, theme.ground.material});

    const Color lip = theme.ground.edge, rock = theme.cliffTop, deep = theme.cliffBottom;
    // Shore and rim both start at height 0 in the ground's colour, so the top rounds off without a
    // visible seam.
    const Contour shore[] = {{0, 0, theme.ground.color}, {0.14f, -0.14f, lip}, {0.16f, -0.5f, rock}};
    const Contour rim[] = {{0, 0, theme.ground.color}, {0.24f, -0.12f, lip}, {0.26f, -0.5f, lip, 0.14f}};
    // Starts 0.1 out, behind the rim's 0.26, so the rim overhangs it, then tapers inwards.
    const Contour cliff[] = {{0.1f, -0.3f, deep},
                             {0.1f, -1.1f, rock, 0.2f},
                             {-0.05f, -2.2f, Lerp(rock, deep, 0.5f), 0.4f},
                             {-0.75f, -3.8f, deep, 0.6f}};
    for (const Outline::Edge& edge : land.edges) {
        // With unit directions the sum is 2 on a north side, 0 on an east or west one and -2 on a
        // south one, so only sides turned north go without a cliff.
        const bool facesCamera = edge.outwards[0].z + edge.outwards[1].z < 0.5f;
        if (map.IsWet(edge.beyond)) {
            AddBorder(mesh, edge, shore);
        } else {
            AddBorder(mesh, edge, rim);
        }
        // The second test looks one row further south, so land behind a single row of water at the
        // brink gets a cliff as well.
        if (facesCamera && (map.IsVoid(edge.beyond) || map.IsVoid(edge.beyond - Cell(0, 1))))
            AddBorder(mesh, edge, cliff);
    }
    sheets.push_back({mesh.Finish()});
}

// It reaches under the land, to fill the shore's rounded corners, and falls wherever it meets the void.
void IslandScenery::layLiquid(const Outline& land) {
    const ArenaTheme::Surface& liquid = theme.liquid;
    // Land is included, so the edges with liquid within are just those where it meets the void.
    const Outline whole = Outline::Trace(map, [&](Cell cell) { return !map.IsVoid(cell); });
    // Begins 0.1 out, inside the bank's 0.14, so no strip of bare liquid shows between them.
    const Contour foam[] = {{0.1f, kLiquidLevel + 0.02f, liquid.edge},
                            {0.42f, kLiquidLevel + 0.02f, Lerp(liquid.edge, liquid.color, 0.5f)}};
    const Contour fall[] = {{0, kLiquidLevel, liquid.color},
                            {0.1f, -0.65f, liquid.edge},
                            {0.1f, -1.5f, liquid.color},
                            {0.1f, -9, liquid.edge}};

    MeshBuilder mesh;
    for (const Outline::Patch& patch : whole.patches) {
        if (IsNearLiquid(map, patch.cell)) AddPatch(mesh, patch, kLiquidLevel, liquid);
    }
    for (const Outline::Edge& edge : whole.edges) {
        if (map.IsWet(edge.within)) AddBorder(mesh, edge, fall);
    }
    for (const Outline::Edge& edge : land.edges) {
        if (map.IsWet(edge.beyond)) AddBorder(mesh, edge, foam);
    }
    sheets.push_back({mesh.Finish(), {.glow = liquid.glow}, liquid.material});
}

void IslandScenery::layPaving() {
    const Outline paved = Outline::Trace(map, [&](Cell cell) { return map.IsPaved(cell); });
    // Straddles the edge, from 0.06 inside to 0.08 outside, and lies just above the paving to
    // cover its border.
    const Contour kerb[] = {{-0.06f, kPavingLevel + 0.004f, theme.paving.edge},
                            {0.08f, kPavingLevel + 0.004f, theme.paving.edge}};

    MeshBuilder mesh;
    for (const Outline::Patch& patch : paved.patches) AddPatch(mesh, patch, kPavingLevel, theme.paving);
    for (const Outline::Edge& edge : paved.edges) AddBorder(mesh, edge, kerb);
    sheets.push_back({mesh.Finish(), {.glow = theme.paving.glow}, theme.paving.material});
}

void IslandScenery::layShadows() {
    // Touching cells of cover are traced as one shape, so their shadows do not overlap and darken
    // twice.
    Outline cover = Outline::Trace(map, [&](Cell cell) { return map.IsCover(cell); });
    const Contour penumbra[] = {{0, kShadowLevel, {}}, {0.3f, kShadowLevel, Color().WithAlpha(0)}};

    MeshBuilder mesh;
    for (Outline::Patch& patch : cover.patches) {
        for (Vec3& corner : patch.corners) corner += kShadowOffset;
        // An empty surface has two equal colours, so the noise has no effect and the tint comes
        // from the sheet's paint.
        AddPatch(mesh, patch, kShadowLevel, {});
    }
    for (Outline::Edge& edge : cover.edges) {
        for (Vec3& end : edge.ends) end += kShadowOffset;
        AddBorder(mesh, edge, penumbra);
    }
    sheets.push_back({mesh.Finish(), {.color = theme.shadow, .glow = 1}});
}

void IslandScenery::placeCellProps() {
    const Props walls(theme.walls), trees(theme.trees), boulders(theme.boulders), traps(theme.traps),
        bridges(theme.bridges);
    for (const Cell& cell : map.Cells()) {
        const Vec3 center = map.CenterOf(cell);
        // Water to the east or west means the bridge must run along z, as it is modelled;
        // otherwise it is turned by 90 degrees.
        const bool flowsAlongX =
            map.At(cell + Cell(1, 0)) == ArenaMap::kWater || map.At(cell - Cell(1, 0)) == ArenaMap::kWater;
        switch (map.At(cell)) {
            case ArenaMap::kWall: place(walls, center, 90 * static_cast<float>(random.Range(0, 4))); break;
            case ArenaMap::kTree: place(trees, center, random.Range(-40.0f, 40.0f), random.Range(0.92f, 1.08f)); break;
            case ArenaMap::kBoulder: place(boulders, center, random.Range(0.0f, 360.0f)); break;
            case ArenaMap::kTrap: place(traps, center, 0); break;
            case ArenaMap::kBridge: place(bridges, center, flowsAlongX ? 0 : 90); break;
        }
    }
}

void IslandScenery::strew(const Outline& land) {
    // These are chances, so a cell or an edge gets at most one item of a kind. Those per unit are
    // multiplied by the edge's length: 0.5 units give 0.15.
    constexpr float kTuftsPerCell = 0.3f, kFloatsPerCell = 0.35f, kFringePerUnit = 0.3f, kCragsPerUnit = 0.3f;

    const Props tufts(theme.tufts), floats(theme.floats), fringe(theme.fringe), crags(theme.crags);
    for (const Cell& cell : map.Cells()) {
        // At most 1 long, so a tuft stays within 0.8 of the centre of a cell that reaches 1 to
        // each side.
        const Vec2 offset = random.InsideUnitCircle();
        const Vec3 center = map.CenterOf(cell), aside(offset.x, 0, offset.y);
        if (map.At(cell) == ArenaMap::kFloor && random.Value() < kTuftsPerCell)
            placeLoosely(tufts, center + aside * 0.8f);
        if (map.At(cell) == ArenaMap::kWater && random.Value() < kFloatsPerCell)
            placeLoosely(floats, center + aside * 0.3f + kUp * kLiquidLevel);
    }
    for (const Outline::Edge& edge : land.edges) {
        const float length = glm::distance(edge.ends[0], edge.ends[1]);
        const Vec3 inwards = -edge.outwards[0];
        // Fringe needs open ground, with no cover, no paving and no bridge leading off.
        const bool bare =
            !map.IsCover(edge.within) && !map.IsPaved(edge.within) && map.At(edge.beyond) != ArenaMap::kBridge;
        if (bare && random.Value() < kFringePerUnit * length) placeLoosely(fringe, edge.ends[0] + inwards * 0.15f);
        // Crags hang only on sides turned south above the void, at depths that fall within the
        // cliff's -0.3 to -3.8.
        if (map.IsVoid(edge.beyond) && inwards.z > 0.3f && random.Value() < kCragsPerUnit * length) {
            placeLoosely(crags, edge.ends[0] + inwards * 0.3f - kUp * random.Range(1.6f, 2.8f));
        }
    }
}

void IslandScenery::placeLoosely(const Props& props, Vec3 position) {
    // A statement of its own fixes yaw before scale in the random sequence, as C++ leaves the
    // order of arguments open.
    const float yaw = random.Range(0.0f, 360.0f);
    place(props, position, yaw, random.Range(0.8f, 1.2f));
}

void IslandScenery::place(const Props& props, Vec3 position, float yaw, float scale) {
    // One value for all three channels darkens a prop by up to 7% and keeps its hue. It is drawn
    // even when Pick gives no mesh and nothing is placed.
    const float shade = random.Range(0.93f, 1.0f);
    if (auto mesh = props.Pick(random)) {
        placed.push_back({std::move(mesh),
                          MeshBuilder::Place(origin + position, Vec3(scale), AngleAxis(yaw, kUp)),
                          {shade, shade, shade}});
    }
}

}  // namespace Zorvane
