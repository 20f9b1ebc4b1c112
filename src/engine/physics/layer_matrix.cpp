/*
 * Holds one mask per layer, rebuilt from the kit's elements by Load and read by MetBy.
 */
#include "engine/physics/layer_matrix.h"

#include <array>

#include "engine/scene/fields.h"
#include "engine/scene/markup.h"

namespace Zorvane::LayerMatrix {
namespace {

constexpr int kLayerCount = 32;

const Markup::KitTag meetTag("Meet");

struct Meeting {
    Layer layer;
    LayerMask with;

    void Describe(Fields& fields) {
        fields.Required("layer", layer);
        fields.Required("with", with);
    }
};

std::array<LayerMask, kLayerCount> rows;

}  // namespace

void Load() {
    // Cleared first, so meetings from an earlier load do not linger.
    rows = {};
    for (const Element& element : Markup::KitElements("Meet")) {
        Meeting meeting;
        Fields::Read(element, meeting);
        rows[meeting.layer.index].bits |= meeting.with.bits;
        for (int other = 0; other < kLayerCount; ++other) {
            // The mirrored half: layer 3 with 5 sets bit 5 in row 3 above and bit 3 in row 5 here.
            if (meeting.with.Contains({other})) rows[other].bits |= 1u << meeting.layer.index;
        }
    }
}

LayerMask MetBy(Layer layer) { return rows[layer.index]; }

}  // namespace Zorvane::LayerMatrix
