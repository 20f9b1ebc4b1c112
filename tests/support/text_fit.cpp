#include "support/text_fit.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "core/localization.h"
#include "engine/base/names.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"
#include "engine/scene/node.h"
#include "engine/system/device.h"

namespace Zorvane {
namespace {

constexpr float kSmallestLegible = 13;
// The shapes of display that the game supports, from 4:3 to 20:9.
constexpr Vec2 kScreens[] = {{2400, 1080}, {1280, 720}, {1024, 768}};
constexpr std::string_view kPlaceholder = "{0}";
constexpr std::string_view kUsualFigure = "25";
// The keys that start alike take turns in the same labels.
constexpr std::string_view kKinds[] = {"perk_",      "desc_perk_", "desc_spell_", "skin_name_",
                                       "skin_desc_", "q_",         "quality_",    "world_"};

// What stands in the place of the pattern's placeholder, if the text follows the pattern.
std::optional<std::string> FigureIn(std::string_view text, std::string_view pattern) {
    if (text == pattern) return std::string(kUsualFigure);
    const size_t at = pattern.find(kPlaceholder);
    if (at == pattern.npos) return std::nullopt;
    const std::string_view after = pattern.substr(at + kPlaceholder.size());
    if (text.size() <= at + after.size() || !text.starts_with(pattern.substr(0, at)) || !text.ends_with(after))
        return std::nullopt;
    return std::string(text.substr(at, text.size() - at - after.size()));
}

bool AreOfAKind(std::string_view key, std::string_view other) {
    return key == other ||
           std::ranges::any_of(kKinds, [&](auto kind) { return key.starts_with(kind) && other.starts_with(kind); });
}

// What its letters cover with their outline and shadow, in pixels.
Rect InkOf(const Text& label) {
    const Placement placed = Placement::Of(label.node);
    const float size = label.ShownFontSize();
    const Vec2 shown = label.ShownSize();
    const Vec2 low = (placed.size - shown) * label.align.Point() - label.outline * size - Vec2(0, label.shadow * size);
    const Vec2 high = low + shown + 2 * label.outline * size + Vec2(0, label.shadow * size);
    Rect ink{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
        ink.min = glm::min(ink.min, placed.ToScreen(corner));
        ink.max = glm::max(ink.max, placed.ToScreen(corner));
    }
    return ink;
}

bool Holds(const Rect& outer, const Rect& inner) {
    const float slack = Placement::PixelsPerUnit();
    return glm::all(glm::greaterThanEqual(inner.min, outer.min - slack)) &&
           glm::all(glm::lessThanEqual(inner.max, outer.max + slack));
}

// A label keeps its letters and their outline on what it is drawn on, whatever room its own rectangle claims: the
// face of its button, its tile or its badge, the nearest picture under the label's middle. A caption set beside its
// picture is held to the panel that they are on.
bool StaysOnItsTile(const Text& label) {
    const Vec2 middle = Placement::Of(label.node).Center();
    for (const Node* tile = label.node->Parent(); tile; tile = tile->Parent()) {
        if (!tile->Get<Image>()) continue;
        const Rect face = Placement::Of(tile).Bounds();
        if (face.Contains(middle)) return Holds(face, InkOf(label));
    }
    return true;
}

bool IsLegible(const Text& label) {
    return !label.Overflows() && StaysOnItsTile(label) &&
           label.ShownFontSize() >= std::min(label.fontSize, kSmallestLegible);
}

// A label that sizes itself is laid out again, and so is every layout above it that it sizes in turn.
void Show(Text& label, std::string_view text) {
    label.SetText(text);
    const Node* laidOut = nullptr;
    for (const Node* node = label.node; node && node->Get<Layout>(); node = node->Parent()) laidOut = node;
    if (laidOut) Layout::Rebuild(*laidOut);
}

void TryTranslations(Text& label, std::string_view screen) {
    static const Localization::Table table = Localization::LoadTable();
    const auto& english = table.at(Localization::English).cues;
    const std::string original = label.GetText();
    for (const auto& [shownKey, shown] : english) {
        const auto figure = FigureIn(original, shown.value);
        if (!figure) continue;
        for (const auto& [language, column] : table) {
            for (const auto& [key, cue] : column.cues) {
                if (!AreOfAKind(shownKey, key)) continue;
                Show(label, ReplaceAll(cue.value, kPlaceholder, *figure));
                EXPECT_TRUE(IsLegible(label)) << screen << ": " << key << " in " << EnumName(language) << " at size "
                                              << label.ShownFontSize() << ": " << label.GetText();
            }
        }
    }
    Show(label, original);
}

}  // namespace

void ExpectTextsFit(std::string_view screen) {
    const Vec2 shown = Device.screenSize;
    for (const Vec2& size : kScreens) {
        Device.screenSize = size;
        Layout::UpdateAll();
        const std::string where = fmt::format("{} at {}x{}", screen, size.x, size.y);
        for (Text* label : Canvases::VisibleLabels()) {
            EXPECT_TRUE(IsLegible(*label))
                << where << ": " << label->GetText() << " at size " << label->ShownFontSize();
            TryTranslations(*label, where);
        }
    }
    Device.screenSize = shown;
    Layout::UpdateAll();
}

}  // namespace Zorvane
