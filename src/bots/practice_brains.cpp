/*
 * Dresses the practice bots in the tutorial's gear from the settings, adds up the stats that gear
 * gives, and walks one of them towards the player.
 */
#include "bots/practice_brains.h"

#include "bots/bot_controller.h"
#include "core/core.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "data/weapons_data.h"
#include "fighter/character.h"
#include "match/game_core.h"

namespace Zorvane {

void BotLogicEmpty::wearTutorialGear() const {
    c->weaponId = Core::GameSettings->Bots.TutorialBotWeapon;
    c->skinId = Core::GameSettings->Bots.TutorialBotSkin;
}

StatsContainer BotLogicEmpty::GetEquipStats() {
    const BotsSettings& settings = Core::GameSettings->Bots;
    // Must come before the lookups below, which read the skin and weapon ids it writes.
    wearTutorialGear();

    const SkinData& hero = Core::GameData->GetSkin(c->skinId);
    StatsContainer stats;
    stats.Add(Core::WeaponsData->GetWeapon(c->weaponId).bonusStats);
    stats.AddSkinPerks(hero.perks);
    stats.Add(hero.stats);
    stats.Add(Core::GameData->Equip.GetItem(settings.TutorialBotArmor, PlayerEquipmentItemType::a)->bonusStats);
    return stats;
}

void BotLogicIOTutorial::Init(BotController* controller) {
    BotLogicBase::Init(controller);
    character->SetMoveSpeedFactor(0.3f);
    c->botName = "Bot";
    wearTutorialGear();
}

void BotLogicIOTutorial::update(float deltaTime) {
    if (isBackingAway()) inputOverrideByCollisionTimer -= deltaTime;
    // Asks isBackingAway again after the countdown, so the bot can turn back to the player in the
    // same step in which the timer runs out.
    if (GameCore::Me && !isBackingAway()) moveTowards(GameCore::Me->Position());
}

}  // namespace Zorvane
