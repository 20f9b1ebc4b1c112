#pragma once

#include <functional>
#include <optional>

#include "engine/render/renderer.h"
#include "match/arena/island_scenery.h"

namespace Zorvane {

// The land that the map between its tags describes. Its colliders stand before any other component of the scene wakes;
// its scenery is made when a camera first sees it, so a match that is not drawn never pays for it.
class FloatingIsland : public Renderer {
public:
    const ArenaMap& Map() const { return map; }

    Sphere Bounds() const override;
    void Draw(DrawList& list) const override;
    void Describe(Fields& fields) override;

private:
    bool WakesFirst() const override { return true; }
    void OnCreate() override;

    void fillWithBoxes(std::string_view layer, const std::function<bool(Cell)>& isSolid);
    void addBox(std::string_view layer, Cell first, Cell last, float bottom, float top);

    ArenaMap map;
    ArenaTheme* theme = nullptr;
    float radius = 0;
    mutable std::optional<IslandScenery> scenery;
};

}  // namespace Zorvane
