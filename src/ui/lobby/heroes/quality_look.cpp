/*
 * Looks up a quality's background, colour and translated name, and applies them to labels and sets
 * of nodes.
 */
#include "ui/lobby/heroes/quality_look.h"

#include "core/core.h"
#include "core/localization.h"
#include "data/game_settings.h"
#include "engine/canvas/text.h"
#include "engine/scene/node.h"

namespace Zorvane {

Sprite QualityLook::Background(Quality quality) { return Core::GameSettings->Icons.GetBackgroundByQuality(quality); }
Color QualityLook::Tint(Quality quality) { return Core::GameSettings->GetQualityColor(quality); }
std::string QualityLook::Name(Quality quality) { return Translate(GameSettings::GetQualityLocalization(quality)); }

void QualityLook::Label(Text& label, Quality quality) {
    label.SetText(Name(quality));
    label.color = Tint(quality);
}

// The quality's numeric value is the index, so the nodes must be in the order of the enum. Value 2
// leaves only nodes[2] active, and a value past the end leaves none.
void QualityLook::Pick(std::span<Node* const> nodes, Quality quality) {
    for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->SetActive(i == static_cast<size_t>(quality));
}

}  // namespace Zorvane
