/*
 * Shows damage figures over whoever is hit from a fixed pool of labels. OnCreate fills the pool,
 * ShowDamage claims the first free slot, and OnFrame places each busy slot anew until its time is
 * up and then frees it. The `enabled` flag is what marks a slot as taken, so it has to change
 * together with the label and the animation.
 */
#include "ui/match/hit_damage_ui.h"

#include <algorithm>

#include "core/strings_cache.h"
#include "engine/animation/animation.h"
#include "engine/base/random.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "ui/match/hud_space.h"

namespace Zorvane {
namespace {

const ComponentType<HitDamageUI> componentType;

constexpr size_t kSlots = 20;
constexpr float kLifeSeconds = 2;
constexpr float kScatter = 0.25f;

}  // namespace

HitDamageUI::TextObject::TextObject(Text* text)
    : textField(text), animator(text->node->Get<Animation>()), parentRt(text->node->Parent()->Get<RectTransform>()) {
    Disable();
}

void HitDamageUI::TextObject::Disable() {
    enabled = false;
    animator->Stop();
    textField->SetEnabled(false);
}

// Without a camera the label stays where it was last put.
void HitDamageUI::TextObject::Place() const {
    if (const auto point = OnHud(worldPosition)) parentRt->anchoredPosition = *point;
}

void HitDamageUI::Describe(Fields& fields) {
    fields.Required("textTemplate", textTemplate);
    fields.Required("damageColor", damageColor);
    fields.Required("criticalDamageColor", criticalDamageColor);
}

// The template itself becomes the first slot, so nineteen copies are made. It is the parent that
// is duplicated, since Place moves the parent while the animation sits on the text's own node.
void HitDamageUI::OnCreate() {
    textObjects.emplace_back(textTemplate);
    while (textObjects.size() < kSlots)
        textObjects.emplace_back(Duplicate(*textTemplate->node->Parent(), node)->GetInChildren<Text>());
}

void HitDamageUI::ShowDamage(int64_t damage, bool isCritical, Vec3 worldPosition) {
    const auto slot = std::ranges::find(textObjects, false, &TextObject::enabled);
    if (slot == textObjects.end() || !IsRunning()) return;
    slot->enabled = true;
    slot->timer = 0;
    // Hits at one spot are moved up to 0.25 along x and z, so that their figures do not all cover
    // each other.
    slot->worldPosition = worldPosition + Vec3{Random.Range(-kScatter, kScatter), 0, Random.Range(-kScatter, kScatter)};
    slot->Place();
    slot->textField->SetText(StringsCache::GetNumber(damage));
    slot->textField->color = isCritical ? criticalDamageColor : damageColor;
    slot->textField->SetEnabled(true);
    slot->animator->Play();
}

void HitDamageUI::OnFrame(float dt) {
    for (TextObject& slot : textObjects) {
        // The anchor is a point in the world, so a moving camera calls for a new place each frame.
        if (slot.enabled) (slot.timer += dt) < kLifeSeconds ? slot.Place() : slot.Disable();
    }
}

void HitDamageUI::OnDisable() {
    for (TextObject& slot : textObjects) slot.Disable();
}

}  // namespace Zorvane
