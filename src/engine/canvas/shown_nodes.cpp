/*
 * Flattens the running canvases into one list in drawing order. ShownNodes picks the canvases that
 * start a layer and sorts them, Lifted gives each what it inherits from above, and Collect walks
 * down from there. A ShownNode is passed by value, so whatever a node changes reaches its own
 * subtree but not its siblings. ChildOf must come before Inherit, which reads the new node and
 * scales its placement.
 */
#include "engine/canvas/shown_nodes.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/control.h"
#include "engine/canvas/layout.h"
#include "engine/scene/node.h"

namespace Zorvane {
namespace {

constexpr float kCellOverhang = 80;  // how far a cell's badges and glows may stick out of it
constexpr Color kPressedTint{0.9f, 0.9f, 0.9f};

template <class T>
const T* RunningOn(const Node& node) {
    const T* component = node.Get<T>();
    return component && component->IsRunning() ? component : nullptr;
}

void Inherit(ShownNode& shown) {
    if (const auto* group = RunningOn<CanvasGroup>(*shown.node)) {
        // Alphas multiply down the tree: 0.5 inside 0.5 shows at 0.25.
        shown.tint.a *= Clamp01(group->alpha);
        shown.interactable &= group->interactable;
        shown.blocksTaps &= group->blocksTaps;
    }
    if (const auto* control = RunningOn<Control>(*shown.node); control && control->feedback) {
        shown.greyed |= !control->interactable;
        if (control->IsPressed()) {
            shown.tint = shown.tint * kPressedTint;
            // The touchArea keeps its full size. Children are placed from the shrunk placement and
            // so shrink with the control.
            shown.placement = shown.placement.ScaledAboutCenter(control->pressedScale);
        }
    }
}

ShownNode ChildOf(ShownNode shown, Node& child) {
    shown.node = &child;
    shown.placement = shown.touchArea = shown.placement.OfChild(child);
    return shown;
}

// With the groups and controls above it, and without their masks.
ShownNode Lifted(Node* node) {
    // The clip starts as the whole screen, which is what lets a canvas with its own sorting show
    // outside the masks above it.
    if (!node) return {.placement = Placement::OfScreen(), .clip = Placement::OfScreen().Bounds()};
    ShownNode shown = ChildOf(Lifted(node->Parent()), *node);
    Inherit(shown);
    return shown;
}

void Collect(ShownNode parent, std::vector<ShownNode>& list) {
    // Parents go in before their children, and so are drawn behind them. The mask below narrows
    // the clip only after this, so it clips its children and not itself.
    list.push_back(parent);
    if (parent.node->Children().empty()) return;
    if (RunningOn<Mask>(*parent.node)) {
        const Rect box = parent.placement.Bounds();
        parent.clip = {glm::max(parent.clip.min, box.min), glm::min(parent.clip.max, box.max)};
        // An empty intersection has its min beyond its max, which fails this test and skips the
        // whole subtree.
        if (!Overlap(parent.clip, box)) return;
    }
    const bool holdsCells = parent.node->Get<Layout>() != nullptr;
    const float overhang = kCellOverhang * Placement::PixelsPerUnit();
    const Rect sight{parent.clip.min - overhang, parent.clip.max + overhang};

    for (Node* child : parent.node->Children()) {
        if (!child->IsActive()) continue;
        ShownNode shown = ChildOf(parent, *child);
        // Drops the cell with all that it holds. Only direct children of a node with a Layout are
        // tested.
        if (holdsCells && !Overlap(shown.placement.Bounds(), sight)) continue;
        const auto* canvas = child->Get<Canvas>();
        // A canvas that overrides sorting is a layer of its own in ShownNodes and would be listed
        // twice if it were followed here.
        if (canvas && (!canvas->IsEnabled() || canvas->overrideSorting)) continue;
        Inherit(shown);
        Collect(shown, list);
    }
}

}  // namespace

std::vector<ShownNode> ShownNodes() {
    std::vector<Canvas*> layers = Canvas::Running();
    std::erase_if(layers, [](const Canvas* canvas) {
        return !(canvas->overrideSorting || canvas->IsTop()) || Canvas::Hides(*canvas->node);
    });
    // Stable, so canvases of equal order keep their order from Canvas::Running.
    std::ranges::stable_sort(layers, {}, &Canvas::sortingOrder);

    std::vector<ShownNode> list;
    for (const Canvas* canvas : layers) Collect(Lifted(canvas->node), list);
    return list;
}

}  // namespace Zorvane
