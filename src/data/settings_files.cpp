// The keys of the settings' files below content/Data/.

#include "data/catalogue_reader.h"
#include "data/game_settings.h"

namespace Zorvane {

// Here, as in the overloads below, a key is spelled exactly like the member that it fills. The
// data file depends on the string alone, so a renamed member can keep its old key.
static void Describe(CatalogueReader& in, ControlSettings& control) {
    in.Optional("inputMoveClamp", control.inputMoveClamp);
}

static void Describe(CatalogueReader& in, NetworkSettings& network) {
    in.Optional("waitForPlayersTime", network.waitForPlayersTime);
    in.Optional("gameTime", network.gameTime);
}

// The data file has to use this spelling of the key, letter for letter.
static void Describe(CatalogueReader& in, AdsSettings& ads) {
    in.Optional("ShowInstertialOnIslandFromLevel", ads.ShowInstertialOnIslandFromLevel);
}

// One entry of UIIcons::QuestIcons. A type should occur once in the list: UIIcons::Init keeps the
// first icon for a type and passes over a later one.
static void Describe(CatalogueReader& in, QuestIconData& entry) {
    in.Required("type", entry.type);
    in.Required("icon", entry.icon);
}

// One entry of UIIcons::WorldsIcons, which GetWorldIcon searches by worldId. A world without an
// entry gets an empty sprite there.
static void Describe(CatalogueReader& in, WorldIconData& entry) {
    in.Required("worldId", entry.worldId);
    in.Required("icon", entry.icon);
}

static void Describe(CatalogueReader& in, UIIcons& icons) {
    in.Required("SoftMoneySmall", icons.SoftMoneySmall);
    in.Required("SoftMoneyBig", icons.SoftMoneyBig);
    in.Required("HardMoneySmall", icons.HardMoneySmall);
    in.Required("HardMoneyBig", icons.HardMoneyBig);
    in.Required("MedkitBig", icons.MedkitBig);
    in.Required("PortalCrystals", icons.PortalCrystals);
    in.Required("Key1Icon", icons.Key1Icon);
    in.Required("Key2Icon", icons.Key2Icon);
    in.Required("Energy", icons.Energy);
    // Backgrounds and colours are fixed sets of five, one for each quality from q1 to q5. A
    // further quality would need new members, new keys here and a longer table in
    // GetBackgroundByQuality.
    in.Required("q1Bg", icons.q1Bg);
    in.Required("q2Bg", icons.q2Bg);
    in.Required("q3Bg", icons.q3Bg);
    in.Required("q4Bg", icons.q4Bg);
    in.Required("q5Bg", icons.q5Bg);
    in.Required("Quality1Color", icons.Quality1Color);
    in.Required("Quality2Color", icons.Quality2Color);
    in.Required("Quality3Color", icons.Quality3Color);
    in.Required("Quality4Color", icons.Quality4Color);
    in.Required("Quality5Color", icons.Quality5Color);
    in.NonEmpty("leaguesBg", icons.leaguesBg);
    in.Required("EmptyInventoryCell", icons.EmptyInventoryCell);
    in.Required("ChestClosed", icons.ChestClosed);
    in.Required("ChestOpened", icons.ChestOpened);
    // UIIcons::Init has to run after these entries are read, because it builds its map by type
    // from them.
    in.Required("QuestIcons", icons.QuestIcons);
    in.Required("WorldsIcons", icons.WorldsIcons);
}

// Sounds that come as lists go through NonEmpty and single clips through Required, so the call for
// a new sound follows from its member's type. Only the two groups are optional.
static void Describe(CatalogueReader& in, AudioSettings& audio) {
    in.Optional("musicGroup", audio.musicGroup);
    in.Optional("soundsGroup", audio.soundsGroup);
    in.NonEmpty("LobbyClips", audio.LobbyClips);
    in.NonEmpty("BattleClips", audio.BattleClips);
    in.NonEmpty("Clicks", audio.Clicks);
    in.NonEmpty("PopupShow", audio.PopupShow);
    in.NonEmpty("PopupHide", audio.PopupHide);
    in.Required("WeaponChoose", audio.WeaponChoose);
    in.Required("Upgrade", audio.Upgrade);
    in.Required("Reward", audio.Reward);
    in.Required("ClickPlay", audio.ClickPlay);
    in.Required("LevelUp", audio.LevelUp);
    in.Required("ChestOpen", audio.ChestOpen);
    in.Required("ChestShow", audio.ChestShow);
    in.Required("CollectGem", audio.CollectGem);
    in.Required("AddExp", audio.AddExp);
    in.NonEmpty("Punches", audio.Punches);
    in.NonEmpty("HitSounds", audio.HitSounds);
    in.Required("PoisonHit", audio.PoisonHit);
    in.Required("CandyPoisonHit", audio.CandyPoisonHit);
    in.Required("FireDot", audio.FireDot);
    in.Required("Death", audio.Death);
    in.Required("Respawn", audio.Respawn);
    in.Required("AttackDashSFX", audio.AttackDashSFX);
    in.Required("BuffSFX", audio.BuffSFX);
    in.Required("CircleAttackSFX", audio.CircleAttackSFX);
    in.Required("DashSFX", audio.DashSFX);
    in.Required("FrostbiteSFX", audio.FrostbiteSFX);
    in.Required("MeleeAttackSFX", audio.MeleeAttackSFX);
    in.Required("ShieldSFX", audio.ShieldSFX);
}

static void Describe(CatalogueReader& in, ColorsSettings& colors) {
    in.Required("ReloadingProgressBarActive", colors.ReloadingProgressBarActive);
    in.Required("ReloadingProgressBarUnactive", colors.ReloadingProgressBarUnactive);
}

// The three numbers of bots must be given, while the weapon, skin and armor of the tutorial's bot
// are optional.
static void Describe(CatalogueReader& in, BotsSettings& bots) {
    in.Required("BotsNumber", bots.BotsNumber);
    in.Required("BotsNumberTutorial", bots.BotsNumberTutorial);
    in.Required("BotsNumberBattleRoyale", bots.BotsNumberBattleRoyale);
    in.Optional("TutorialBotWeapon", bots.TutorialBotWeapon);
    in.Optional("TutorialBotSkin", bots.TutorialBotSkin);
    in.Optional("TutorialBotArmor", bots.TutorialBotArmor);
}

// Lists of prefabs use NonEmpty and single ones Required. None is optional, so a new member here
// needs its entry in the data at the same time.
static void Describe(CatalogueReader& in, PrefabSettings& prefabs) {
    in.NonEmpty("pointPrefabs", prefabs.pointPrefabs);
    in.Required("gemPickUpFX", prefabs.gemPickUpFX);
    in.Required("healthItem", prefabs.healthItem);
    in.Required("portalCrystal", prefabs.portalCrystal);
    in.NonEmpty("weaponLevelEffects", prefabs.weaponLevelEffects);
    in.NonEmpty("punchEffects", prefabs.punchEffects);
    in.NonEmpty("explosions", prefabs.explosions);
    in.Required("rotatingWeapon", prefabs.rotatingWeapon);
    in.Required("quadPowerUpEffect", prefabs.quadPowerUpEffect);
    in.Required("fireAreaCircle", prefabs.fireAreaCircle);
    in.Required("fireAreaSquare", prefabs.fireAreaSquare);
    in.Required("lightning", prefabs.lightning);
    in.Required("magicWallPrefab", prefabs.magicWallPrefab);
    in.Required("PlayerPrefab", prefabs.PlayerPrefab);
    in.Required("BotPrefab", prefabs.BotPrefab);
    in.Required("SummonPrefab", prefabs.SummonPrefab);
}

static void Describe(CatalogueReader& in, EffectColors& entry) {
    in.Required("type", entry.type);
    in.Required("color", entry.color);
}

static void Describe(CatalogueReader& in, KillEffectSettings& effects) { in.Required("colors", effects.colors); }

// The numbers are read one by one and not compared, so it is up to the data to keep skillMinLevel
// at or below skillMaxLevel.
static void Describe(CatalogueReader& in, ArenaBot& bot) {
    in.Required("startLevel", bot.startLevel);
    in.Required("skillMinLevel", bot.skillMinLevel);
    in.Required("skillMaxLevel", bot.skillMaxLevel);
}

// Each of the six worlds has its own key, and a league must fill all six lists. A seventh world
// would need a new member and a line here; the data alone cannot add it.
static void Describe(CatalogueReader& in, LeagueBotSettings& league) {
    in.NonEmpty("World1Bots", league.World1Bots);
    in.NonEmpty("World2Bots", league.World2Bots);
    in.NonEmpty("World3Bots", league.World3Bots);
    in.NonEmpty("World4Bots", league.World4Bots);
    in.NonEmpty("World5Bots", league.World5Bots);
    in.NonEmpty("World6Bots", league.World6Bots);
}

static void Describe(CatalogueReader& in, ArenaBotSettings& bots) { in.NonEmpty("leagues", bots.leagues); }

// An offer can go without either lock, but not without a timer: secondsTimer is required.
static void Describe(CatalogueReader& in, OfferData& offer) {
    in.Required("id", offer.id);
    in.Required("rewards", offer.rewards);
    in.Required("productId", offer.productId);
    in.Optional("levelLock", offer.levelLock);
    in.Optional("worldLock", offer.worldLock);
    in.Required("secondsTimer", offer.secondsTimer);
}

static void Describe(CatalogueReader& in, OffersData& offers) {
    in.Required("all", offers.all);
    // Needs the list that the line above fills; before it, there would be no ids to compare. Ids
    // 4, 7, 7 break the rule, while 4, 7, 9 keep it.
    in.RequireDistinct("all", offers.all, &OfferData::id);
}

static void Describe(CatalogueReader& in, ChestDropTypeByQuality& drop) {
    in.Required("q", drop.q);
    in.Required("chance", drop.chance);
}

// A chest has to list at least one chance. The chances are neither summed nor compared here.
static void Describe(CatalogueReader& in, ChestData& chest) {
    in.Required("keyType", chest.keyType);
    in.NonEmpty("chances", chest.chances);
}

static void Describe(CatalogueReader& in, PlayerEquipmentItem& item) {
    in.Required("t", item.t);
    in.Required("c", item.c);
}

static void Describe(CatalogueReader& in, ChestsData& chests) {
    in.Required("chest2ForFirstGames", chests.chest2ForFirstGames);
    in.Required("chests", chests.chests);
    in.Required("FirstRewardsForChest1", chests.FirstRewardsForChest1);
    in.Required("simpleQuestReward", chests.simpleQuestReward);
    in.Required("lastQuestReward", chests.lastQuestReward);
}

// The amounts are required whatever EnableEnergy says: a file that sets it to false still has to
// carry the other six keys.
static void Describe(CatalogueReader& in, EnergyData& energy) {
    in.Required("EnableEnergy", energy.EnableEnergy);
    in.Required("maxEnergy", energy.maxEnergy);
    in.Required("restorePeriodSec", energy.restorePeriodSec);
    in.Required("restoreEnergyByPeriod", energy.restoreEnergyByPeriod);
    in.Required("energyPerGame", energy.energyPerGame);
    in.Required("AdsReward", energy.AdsReward);
    in.Required("LevelUpReward", energy.LevelUpReward);
}

// restoreCrystalsByPeriod is the one key that may be left out; the other four must be there.
static void Describe(CatalogueReader& in, MinerData& miner) {
    in.Required("totalMinerCrystals", miner.totalMinerCrystals);
    in.Required("minerDurationSec", miner.minerDurationSec);
    in.Required("maxMinerChest", miner.maxMinerChest);
    in.Required("restorePeriodSec", miner.restorePeriodSec);
    in.Optional("restoreCrystalsByPeriod", miner.restoreCrystalsByPeriod);
}

// The root of the GameSettings file. The keys inside a group come from the overload above for the
// group's type. An optional group can be left out whole, but one that is present still answers to
// the rules of its own overload. ArenaBots is not listed because it has a file of its own.
static void Describe(CatalogueReader& in, GameSettings& settings) {
    in.Optional("AndroidStoreLink", settings.AndroidStoreLink);
    in.Optional("ItuneStoreLink", settings.ItuneStoreLink);
    in.Required("ElementsLevels", settings.ElementsLevels);
    in.Optional("Control", settings.Control);
    in.Optional("Network", settings.Network);
    in.Required("Icons", settings.Icons);
    in.Required("Audio", settings.Audio);
    in.Required("Colors", settings.Colors);
    in.Required("Bots", settings.Bots);
    in.Required("Prefabs", settings.Prefabs);
    in.Required("KillEffects", settings.KillEffects);
    in.Required("StarterpackBugFixReward", settings.StarterpackBugFixReward);
    in.Required("Offers", settings.Offers);
    in.Required("Chests", settings.Chests);
    in.Required("Energy", settings.Energy);
    in.Required("Miner", settings.Miner);
    in.Optional("Ads", settings.Ads);
    in.Optional("spellsRewardsKills", settings.spellsRewardsKills);
    in.Optional("HeroOfferDiscount1", settings.HeroOfferDiscount1);
    in.Optional("HeroOfferDiscount2", settings.HeroOfferDiscount2);
}

// Fills one object from two files. The unique_ptr owns it from the start, so an exception from
// either read frees the half-filled settings. Icons.Init() is not called here, and until it has
// run GetQuestIcon has an empty map to search.
std::unique_ptr<GameSettings> GameSettings::Load() {
    auto settings = std::make_unique<GameSettings>();
    CatalogueReader::Load("GameSettings", *settings);
    CatalogueReader::Load("ArenaBots", settings->ArenaBots);
    return settings;
}

}  // namespace Zorvane
