/*
 * Moves a row of views to the right in a loop and gives each one new random contents as it jumps
 * back to the left edge. OnStart() records where the views were laid out, and OnFrame() places
 * them all from those records and one shared timer, so their spacing cannot drift.
 */
#include "ui/lobby/shop/chest_roulette.h"

#include "core/core.h"
#include "data/game_settings.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/fields.h"
#include "ui/lobby/shop/chest_item.h"

namespace Zorvane {

static const ComponentType<ChestRoulette> componentType;

void ChestRoulette::Describe(Fields& fields) {
    fields.Required("rouletItems", rouletItems);
    fields.Optional("animationLength", animationLength);
    fields.Optional("width", width);
}

void ChestRoulette::Fill(MoneyType type) {
    chestType = type;
    for (Node* view : rouletItems) showPreview(*view);
}

void ChestRoulette::OnStart() {
    for (const Node* view : rouletItems) startPositions.push_back(view->Get<RectTransform>()->anchoredPosition.x);
}

void ChestRoulette::OnFrame(float dt) {
    rulletAnimationTimer = std::fmod(rulletAnimationTimer + dt, animationLength);
    // Runs from -width/2 to width/2 over one loop: with the defaults, 1 second gives (0.25 - 0.5)
    // * 700 = -175. The jump back at the loop's end is one whole width, which the remainder below
    // cancels.
    const float shift = (rulletAnimationTimer / animationLength - 0.5f) * width;
    for (size_t i = 0; i < rouletItems.size(); ++i) {
        Vec2& position = rouletItems[i]->Get<RectTransform>()->anchoredPosition;
        // At the default width this wraps into -350 to 350: a start of 300 with a shift of 100
        // gives 400, which becomes -300.
        const float x = std::remainder(startPositions[i] + shift, width);
        // Once the strip is running, a view goes from positive to negative only by wrapping, so
        // its picture changes at the edge and not in the middle.
        if (position.x > 0 && x < 0) showPreview(*rouletItems[i]);
        position = {x, 0};
    }
}

void ChestRoulette::showPreview(Node& view) const {
    const ChestsData& chests = Core::GameSettings->Chests;
    const auto item = ChestItem::Of(chests.GetRandomItemByQuality(chests.GetRandomQualityForCasePreview(chestType)));
    // When nothing was drawn, the view keeps its earlier picture.
    if (!item) return;
    view.Get<Image>()->sprite = Core::GameSettings->Icons.GetBackgroundByQuality(item->quality);
    view.Children().front()->Get<Image>()->sprite = item->icon;
}

}  // namespace Zorvane
