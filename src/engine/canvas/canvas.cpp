/*
 * Draws the shown nodes from back to front and lists the labels among them. Both start from the
 * same list and cut off what lies behind the frontmost closed curtain, so a label behind it is
 * neither drawn nor reported. Draw must cut before it draws anything, because the result also
 * decides whether world text is drawn.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/glyph_atlas.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/shown_nodes.h"
#include "engine/canvas/world_text.h"
#include "engine/render/overlay.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<Canvas> canvasType;
static const ComponentType<CanvasGroup> groupType;
static const ComponentType<Mask> maskType;
static const ComponentType<Curtain> curtainType;

// A curtain counts only at full alpha and when its bounds, cut to the screen, still match the
// screen.
static bool IsClosedCurtain(const ShownNode& shown) {
    if (shown.tint.a < 1 || !shown.node->Get<Curtain>()) return false;
    const Rect covered = shown.placement.Bounds(), screen = Placement::OfScreen().Bounds();
    // Rounding to whole pixels lets an edge at 0.3 pass for one at 0, so a layout error below half
    // a pixel does not open the curtain.
    return glm::round(glm::max(covered.min, screen.min)) == screen.min &&
           glm::round(glm::min(covered.max, screen.max)) == screen.max;
}

// True when a curtain covers the whole screen, which then also hides the world.
static bool DropWhatIsBehindACurtain(std::vector<ShownNode>& nodes) {
    const auto curtain = std::find_if(nodes.rbegin(), nodes.rend(), IsClosedCurtain);
    if (curtain == nodes.rend()) return false;
    // The base of a reverse iterator lies one past its element, so the curtain itself stays, first
    // in the list.
    nodes.erase(nodes.begin(), curtain.base() - 1);
    return true;
}

// Asks the node itself first and then each ancestor, so one disabled canvas hides its whole
// branch.
bool Canvas::Hides(const Node& node) {
    const auto* canvas = node.Get<Canvas>();
    return (canvas && !canvas->IsEnabled()) || (node.Parent() && Hides(*node.Parent()));
}

bool Canvas::IsTop() const { return !node->Parent() || !node->Parent()->GetInParents<Canvas>(); }

void Canvas::Describe(Fields& fields) {
    fields.Optional("overrideSorting", overrideSorting);
    fields.Optional("sortingOrder", sortingOrder);
}

void Canvas::OnCreate() {
    auto* rect = node->Get<RectTransform>();
    // A nested canvas keeps the rectangle it was given; a top one, or one without any, is
    // stretched over the whole area above it.
    if (rect && !IsTop()) return;
    if (!rect) rect = node->AddComponent<RectTransform>();
    rect->anchorMin = Vec2(0);
    rect->anchorMax = Vec2(1);
    rect->ClearOffsets();
}

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", alpha);
    fields.Optional("interactable", interactable);
    fields.Optional("blocksTaps", blocksTaps);
}

void Canvases::UpdateLayout() { Layout::UpdateAll(); }

void Canvases::Draw(Overlay& overlay) {
    GlyphAtlas::Trim();
    std::vector<ShownNode> nodes = ShownNodes();
    overlay.hidesWorld = DropWhatIsBehindACurtain(nodes);
    if (!overlay.hidesWorld) {
        WorldText::DrawAll(overlay);
    }
    for (const ShownNode& shown : nodes) {
        if (shown.tint.a <= 0) continue;
        for (const auto& component : shown.node->Components()) {
            auto* drawable = dynamic_cast<CanvasDrawable*>(component.get());
            if (!drawable || !component->IsRunning()) continue;
            overlay.SetClip(shown.clip);
            drawable->Draw({overlay, shown.placement, shown.tint, shown.greyed});
        }
    }
    overlay.SetClip(Placement::OfScreen().Bounds());
}

std::vector<Text*> Canvases::VisibleLabels() {
    std::vector<Text*> labels;
    std::vector<ShownNode> nodes = ShownNodes();
    DropWhatIsBehindACurtain(nodes);
    for (const ShownNode& shown : nodes) {
        auto* label = shown.node->Get<Text>();
        if (!label || !label->IsRunning() || label->GetText().empty()) continue;
        // Labels that are fully clear or wholly clipped are left out.
        if (shown.tint.a * label->color.a > 0 && Overlap(shown.placement.Bounds(), shown.clip)) labels.push_back(label);
    }
    return labels;
}

std::vector<std::string> Canvases::VisibleTexts() {
    std::vector<std::string> texts;
    for (const Text* label : VisibleLabels()) texts.push_back(label->PlainText());
    return texts;
}

}  // namespace Zorvane
