#include "support/text_fit.h"

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "core/localization.h"
#include "engine/base/names.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"
#include "engine/scene/node.h"

namespace Zorvane {
namespace {

constexpr float kSmallestLegible = 13;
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

bool IsLegible(const Text& label) {
    return !label.Overflows() && label.ShownFontSize() >= std::min(label.fontSize, kSmallestLegible);
}

void Show(Text& label, std::string_view text) {
    label.SetText(text);
    if (label.node->Get<TextLayout>()) Layout::Rebuild(*label.node);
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
    for (Text* label : Canvases::VisibleLabels()) {
        EXPECT_FALSE(label->Overflows()) << screen << ": " << label->GetText();
        TryTranslations(*label, screen);
    }
}

}  // namespace Zorvane
