/*
 * Builds the match that the fighter tests share and brings it back to known figures between cases.
 * SetUp goes through the lobby into the arena once per test, spawns the bots and ends in Reset,
 * which clears what earlier cases left behind and respawns everyone. The other helpers act on that
 * state and move time on through Run, so that a test reads as a short script of actions and waits.
 */
#include "fighter/combat_test.h"

#include "bots/bots_manager.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "fighter/bullet.h"
#include "match/pickups/flung_item.h"
#include "match/pickups/healths_items_manager.h"
#include "match/pun_connection.h"
#include "profile/player_data.h"

namespace Zorvane {
namespace {

constexpr int kHero = 1;

void Standardise(Character& fighter, Vec3 position) {
    PerksProgress& progress = *fighter.perksProgress;
    progress.health = progress.maxHealth = progress.baseHealth = 1000;
    // So that no kill brings a level.
    progress.gameExp = -1'000'000;
    fighter.charConfigs.SetBaseValues();
    fighter.weapon->SetWeapon(1);
    fighter.updateMoveSpeed();
    fighter.Push(0, Vec3(0));
    fighter.PlaceAt(position);
    fighter.rb->SetRotation(kNoRotation);
}

}  // namespace

void CombatTest::SetUp() {
    LaunchToLobby();
    SkinsUpgrades& heroes = Core::Player->Skins();
    heroes.tryAddSkin(kHero, 0);
    for (int level = 0; level < SkinsUpgrades::kMaxLevel; ++level) heroes.UpgradeSkin(kHero);
    // Set before the scene loads, so the only bots are the four spawned below.
    Core::GameSettings->DebugWithoutBots = true;
    GameCore::TargetGameMode = GameMode::BossFight;
    Core::LoadGameScene("Dojo", [] { Core::Connection->JoinRoom(); });
    Do("until uiState Game 10");
    for (int i = 0; i < 4; ++i) bots.push_back(GameCore::Bots->SpawnBot());
    // Passives with a cool-down are not ready until the game is as old as it is long.
    Run(5);
    Reset();
}

void CombatTest::Reset(PerkType gift) {
    auto& hero = const_cast<SkinData&>(Core::GameData->GetSkin(kHero));
    // Written into the shared game data, so both lists are emptied each time or the last gift
    // would linger. This happens before the respawn.
    hero.skinActives = hero.skinPassives = {};
    if (gift != PerkType::None) {
        (gift >= PerkType::pVampiric ? hero.skinPassives : hero.skinActives) = {Core::GameData->Perks.GetPerk(gift)};
    }

    for (Bullet* bullet : Scene::FindAll<Bullet>()) bullet->DestroyBullet();
    // Walks over a copy, since removing items may change the list on the board.
    for (const HealthItem* heart : std::vector(GameCore::Healths->OnBoard())) GameCore::Healths->RemoveItem(heart);
    GameCore::RemovePortalCrystals();
    Me().SpawnRandom(true);
    Standardise(Me(), Vec3(0));
    // Steps before it places, so the four bots stand at x = -3, 0, 3 and 6.
    for (float x = -6; Character * bot : bots) {
        bot->SpawnRandom(false);
        Standardise(*bot, {x += 3, 0, -20});
    }
    Run(0.05f);
}

void CombatTest::Check(const std::vector<Case>& cases) {
    for (const auto& [name, check] : cases) {
        SCOPED_TRACE(name);
        Reset();
        check();
    }
}

void CombatTest::Run(float seconds) { Do(fmt::format("run {}", seconds)); }

void CombatTest::Throw(Character& thrower) {
    const size_t before = Scene::FindAll<Bullet>().size();
    thrower.skin->SpawnBullet();
    // Goes frame by frame to stop close to the release, and gives up after ten frames if nothing
    // appears.
    for (int frame = 0; frame < 10 && Scene::FindAll<Bullet>().size() <= before; ++frame) Run(1.0f / 60);
}

void CombatTest::Press(std::string_view button) {
    // The fixture is named as the holder, and the release below must name the same one.
    Input::HoldButton(button, this, true);
    Run(0.04f);
    Input::HoldButton(button, this, false);
    Run(0.02f);
}

Character& CombatTest::BotAt(Vec3 position, int index) {
    Bot(index).PlaceAt(position);
    return Bot(index);
}

void CombatTest::Give(Character& fighter, PerkType perk, int levels) {
    for (int i = 0; i < levels; ++i) fighter.perksProgress->Upgrade(perk, false);
}

void CombatTest::Learn(Character& fighter, std::string_view spell) {
    // One level of each element makes up the spell. An unknown name is not caught here, so it has
    // to exist.
    for (const ElementData* element : Core::GameData->Spells.Find(spell)->elements) Give(fighter, element->type);
}

void CombatTest::Hurt(Character& victim, int64_t damage, Character* from, Source source) {
    victim.ApplyDamage(damage, from, false, false, source);
}

std::vector<Bullet*> CombatTest::Flying() {
    std::vector<Bullet*> bullets = Scene::FindAll<Bullet>();
    // Bullets that have stopped can still be in the scene, so they are filtered out.
    std::erase_if(bullets, [](const Bullet* bullet) { return bullet->IsStoped(); });
    return bullets;
}

std::vector<std::string> CombatTest::OutOfPools() {
    const std::string report = Core::getPoolsNumbers();
    std::vector<std::string> out;
    for (std::string_view word : Words(report)) {
        // The report is read word by word, and a pool's figure is a word with an equals sign.
        // Skins and weapons are in use as long as fighters wear them, so they do not count as left
        // out.
        const bool worn = word.find("hero_") != word.npos || word.find("weapon_") != word.npos;
        if (word.find('=') != word.npos && !worn && word.find("mana_drop") == word.npos) out.emplace_back(word);
    }
    return out;
}

}  // namespace Zorvane
