/*
 * Keeps a name plate above its fighter and up to date. Values arrive through the setters, while
 * `follow`, subscribed for as long as the plate is enabled, reads the position and the living
 * state from the fighter itself. Each passive icon is a slot tied to one perk by pointer, and
 * stays reserved for it until it is told to forget. SetCharacter has to come before the new
 * fighter's values, since it wipes the markers and the icons.
 */
#include "ui/match/player_data_ui.h"

#include "core/global_events.h"
#include "core/localization.h"
#include "core/strings_cache.h"
#include "engine/animation/animation.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "fighter/character.h"
#include "ui/match/hud_space.h"

namespace Zorvane {
namespace {

const ComponentType<PassiveItemUI> passiveItemType;
const ComponentType<PlayerDataUI> plateType;

constexpr Color kFriendly = Color::FromBytes(163, 253, 37);
constexpr Color kHostile = Color::FromBytes(219, 75, 61);
constexpr float kSummonScale = 0.7f;
constexpr float kHeight = 3;
constexpr float kSummonHeight = 1.5f;

// The tick pattern is drawn for this much health, and is stretched so that the part in use covers the bar.
constexpr float kPatternHealth = 1025;
// Beyond this the ticks stop getting denser, and a bar of 4000 looks like one of 1000.
constexpr int64_t kMostTickedHealth = 1000;
constexpr Vec2 kBarSize{100, 15};

}  // namespace

void PassiveItemUI::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("numberField", numberField);
}

void PassiveItemUI::Clear() { node->SetActive(false); }

void PassiveItemUI::Forget() {
    perk = nullptr;
    Clear();
}

void PassiveItemUI::TryToClear(const PerkData* wanted) {
    if (perk == wanted) Forget();
}

bool PassiveItemUI::TryToUpdateData(const PerkData* wanted, float time, int number) {
    if (perk != wanted) return false;
    icon->sprite = perk->icon;
    // `time` goes straight into the fill, so it is a share from 0 to 1 and not a number of
    // seconds.
    icon->fillAmount = time;
    numberField->SetText(StringsCache::GetNumber(number));
    // A count of 0 stands for a perk with nothing to count.
    numberField->SetEnabled(number != 0);
    node->SetActive(true);
    return true;
}

bool PassiveItemUI::TryToSetData(const PerkData* wanted, float time, int number) {
    if (perk) return false;
    perk = wanted;
    // The slot now holds `wanted`, so the update matches and returns true.
    return TryToUpdateData(wanted, time, number);
}

// The node is touched when the state changes, or when `force` is set. Forcing is needed where
// `isActive` may not agree with the node, as on a plate that has just been handed to a fighter:
// the flag starts as false whatever the node's own state.
void PlayerDataUI::PowerUpMarker::Set(bool active, bool force) {
    if (std::exchange(isActive, active) != active || force) object->SetActive(active);
}

void PlayerDataUI::Describe(Fields& fields) {
    fields.Required("playerNameField", playerNameField);
    fields.Required("healthField", healthField);
    fields.Required("healthFill", healthFill);
    fields.Required("healthBordersContainer", healthBordersContainer);
    fields.Required("healthBordersImage", healthBordersImage);
    fields.Required("powerUpRegenerationObj", regeneration.object);
    fields.Required("powerUpRegeneration", regeneration.timeLeft);
    fields.Required("powerUpHasteObj", haste.object);
    fields.Required("powerUpHaste", haste.timeLeft);
    fields.Required("powerUpQuadDamageObj", quadDamage.object);
    fields.Required("powerUpQuadDamage", quadDamage.timeLeft);
    fields.Required("passives", passives);
    fields.Required("levelUpText", levelUpText);
    fields.Required("levelUpAnimation", levelUpAnimation);
    fields.Required("actionUIField", actionUIField);
    fields.Required("actionUIAnimation", actionUIAnimation);
}

// Nothing of the last fighter's may show on the next.
void PlayerDataUI::SetCharacter(Character* ch) {
    targetChar = ch;
    node->SetLocalScale(ch->IsSummon() ? kSummonScale : 1);
    for (PowerUpMarker* marker : {&regeneration, &haste, &quadDamage}) marker->Set(false, true);
    for (PassiveItemUI* passive : passives) passive->Forget();
}

void PlayerDataUI::OnEnable() {
    rect = node->Get<RectTransform>();
    cnvGroup = node->Get<CanvasGroup>();
    GlobalEvents::onLateUpdate.Subscribe(this, &PlayerDataUI::follow);
    levelUpText->SetActive(false);
    actionUIField->node->SetActive(false);
    // Clear and not Forget: each perk keeps its slot while the plate is off, and its icon comes
    // back with its next update.
    for (PassiveItemUI* passive : passives) passive->Clear();
}

// Pairs with the subscription in OnEnable; without it `follow` would go on being called for a
// disabled plate.
void PlayerDataUI::OnDisable() { GlobalEvents::onLateUpdate.Unsubscribe(this); }

void PlayerDataUI::follow() {
    if (!targetChar) return;
    // Hidden while its fighter is down, it still follows the body.
    cnvGroup->alpha = targetChar->Spawned && !targetChar->isDead() ? 1 : 0;
    // A summon's plate hangs at half the height of the others, and both heights grow with the
    // characters' common scale.
    const float height = (targetChar->IsSummon() ? kSummonHeight : kHeight) * Character::scaleFactor;
    if (const auto point = OnHud(targetChar->Position() + height * kUp)) rect->anchoredPosition = *point;
}

void PlayerDataUI::SetName(std::string_view name) { playerNameField->SetText(Text::Escape(name)); }

void PlayerDataUI::SetHealth(int64_t health, int64_t maxHealth, bool isMine) {
    healthField->SetText(Format("{0} / {1}", StringsCache::GetNumber(health), StringsCache::GetNumber(maxHealth)));
    // Both figures are cast first, as whole-number division would give 0 for anything short of
    // full health. `maxHealth` must be above 0.
    healthFill->fillAmount = static_cast<float>(health) / static_cast<float>(maxHealth);
    healthFill->color = isMine ? kFriendly : kHostile;

    // With 500 health the container becomes 1025 / 500 * 100 = 205 wide and the image fills 500 /
    // 1025 of it, which is the bar's 100 again. With 1000 it is 102.5 wide, so the same pattern is
    // squeezed and the ticks stand twice as close. Width and fill have to come from the same
    // `ticked`, or the pattern would no longer end with the bar.
    const auto ticked = static_cast<float>(std::min(maxHealth, kMostTickedHealth));
    healthBordersContainer->sizeDelta = {kPatternHealth / ticked * kBarSize.x, kBarSize.y};
    healthBordersImage->fillAmount = ticked / kPatternHealth;
}

void PlayerDataUI::SetPowerUpTimeLeft(PowerUpType type, float fraction) {
    // Whatever is neither regeneration nor haste lands on the quad damage marker.
    const PowerUpMarker& marker = type == PowerUpType::Regenerate ? regeneration
                                  : type == PowerUpType::Haste    ? haste
                                                                  : quadDamage;
    marker.timeLeft->fillAmount = fraction;
}

void PlayerDataUI::SetPassiveData(const PerkData* perk, float time, int number) {
    // All icons are offered the update before any free one is taken. Trying both on each icon in
    // turn would go wrong when a free slot stands ahead of the perk's own: the perk would take it
    // and show twice.
    for (const auto offer : {&PassiveItemUI::TryToUpdateData, &PassiveItemUI::TryToSetData}) {
        for (PassiveItemUI* passive : passives) {
            if ((passive->*offer)(perk, time, number)) return;
        }
    }
}

void PlayerDataUI::CancelPassive(const PerkData* perk) {
    // A freed icon may leave a gap in the row, which the next new perk fills.
    for (PassiveItemUI* passive : passives) passive->TryToClear(perk);
}

void PlayerDataUI::PlayLevelUp() {
    levelUpText->SetActive(true);
    levelUpAnimation->Play();
}

// Evasion and immortality share this one label, so the later of the two replaces the word of the
// earlier.
void PlayerDataUI::playAction(std::string_view key) {
    actionUIField->SetText(Translate(key));
    actionUIField->node->SetActive(true);
    actionUIAnimation->Play();
}

}  // namespace Zorvane
