// The keys of the catalogue's files below content/Data/, and the order in which they are read.

#include "core/core.h"
#include "data/catalogue_reader.h"
#include "data/game_data.h"
#include "data/weapons_data.h"

namespace Zorvane {

// Each overload of Describe ties the keys of one kind of JSON object to the fields of its record.
// The strings are the file format: a field can be renamed freely, but a changed string needs the
// same change in the data.
static void Describe(CatalogueReader& in, Price& price) {
    in.Required("priceType", price.priceType);
    // Optional leaves the field as it stands when the key is absent, so the default set in the
    // struct then counts.
    in.Optional("priceValue", price.priceValue);
}

// Not static, unlike the other overloads here, so that other source files can declare it and read
// rewards too.
void Describe(CatalogueReader& in, Reward& reward) {
    in.Required("type", reward.type);
    in.Optional("number", reward.number);
    in.Optional("valueInt", reward.valueInt);
}

static void Describe(CatalogueReader& in, CaseReward& reward) {
    // The cast selects the overload for the base. With plain `reward` the call would choose this
    // very function and never end. Both sets of keys lie side by side in one JSON object.
    Describe(in, static_cast<Reward&>(reward));
    in.Required("Weight", reward.Weight);
    in.Required("ValueMin", reward.ValueMin);
    in.Required("ValueMax", reward.ValueMax);
    in.Optional("Round", reward.Round);
}

static void Describe(CatalogueReader& in, EquipPerk& entry) {
    in.Required("perk", entry.perk);
    in.Required("level", entry.level);
}

// No stat is required: a record names the ones it has, and the rest keep their defaults.
static void Describe(CatalogueReader& in, StatsContainer& stats) {
    in.Optional("damage", stats.damage);
    in.Optional("shotsPerSecond", stats.shotsPerSecond);
    in.Optional("health", stats.health);
    in.Optional("moveSpeed", stats.moveSpeed);
    in.Optional("perks", stats.perks);
}

static void Describe(CatalogueReader& in, PerkData& perk) {
    in.Required("id", perk.id);
    in.Required("type", perk.type);
    in.Required("icon", perk.icon);
    in.Required("title", perk.title);
    // NonEmpty asks for more than Required: the list must also hold at least one entry.
    in.NonEmpty("upgrades", perk.upgrades);
    in.Optional("minLevel", perk.minLevel);
    in.Optional("weight", perk.weight);
    in.Optional("availableInGame", perk.availableInGame);
    in.Optional("reloadTime", perk.reloadTime);
    in.Required("bg", perk.bg);
    // The order matters. `icon` has been read above, so the small icon starts as a copy of it, and
    // the optional key replaces the copy only where the file gives one.
    perk.iconSmall = perk.icon;
    in.Optional("iconSmall", perk.iconSmall);
}

static void Describe(CatalogueReader& in, PerksData& perks) {
    in.Required("Perks", perks.Perks);
    in.NonEmpty("Elements", perks.Elements);
    in.Required("DefaultPerk", perks.DefaultPerk);
    // Stands after the list is read, since it goes through the finished records. Id and type are
    // checked apart: perks 3 and 4 may not share a type although their ids differ.
    in.RequireDistinct("Perks", perks.Perks, &PerkData::id);
    in.RequireDistinct("Perks", perks.Perks, &PerkData::type);
}

// Up to three descriptions with a value each. Every one of these keys is optional by itself, so a
// description can come without its value, which then keeps its default.
static void Describe(CatalogueReader& in, SpellPerk& entry) {
    in.Required("perk", entry.perk);
    in.Optional("description", entry.description);
    in.Optional("value", entry.value);
    in.Optional("description2", entry.description2);
    in.Optional("value2", entry.value2);
    in.Optional("description3", entry.description3);
    in.Optional("value3", entry.value3);
}

static void Describe(CatalogueReader& in, SpellData& spell) {
    in.Required("stringId", spell.stringId);
    in.Required("title", spell.title);
    in.Required("description", spell.description);
    in.Optional("x4RandomOffset", spell.x4RandomOffset);
    in.Optional("isPreinited", spell.isPreinited);
    in.Required("icon", spell.icon);
    in.Required("iconSquare", spell.iconSquare);
    in.Optional("radgollPower", spell.radgollPower);
    in.Required("bulletSpeed", spell.bulletSpeed);
    in.Optional("elements", spell.elements);
    in.Optional("perks", spell.perks);
    in.Required("projectile", spell.projectile);
    in.Optional("childSpell", spell.childSpell);
}

static void Describe(CatalogueReader& in, SpellsData& spells) {
    in.Required("all", spells.all);
    in.Required("baseSpell", spells.baseSpell);
    // Only `stringId` has to differ; titles and icons may repeat between spells.
    in.RequireDistinct("all", spells.all, &SpellData::stringId);
}

static void Describe(CatalogueReader& in, SkinData& skin) {
    in.Optional("availableForPurchase", skin.availableForPurchase);
    // The hero offer keeps this id in the device settings, so giving it to another hero would
    // change an offer that is already running.
    in.Required("id", skin.id);
    in.Required("prefab", skin.prefab);
    in.Required("icon", skin.icon);
    in.Required("quality", skin.quality);
    // Bots go by this as well: they may wear the hero from one level before the lock.
    in.Optional("levelLock", skin.levelLock);
    in.Required("price", skin.price);
    in.Optional("perks", skin.perks);
    in.Optional("skinActives", skin.skinActives);
    in.Optional("skinPassives", skin.skinPassives);
    in.Required("stats", skin.stats);
    in.Optional("inAppProduct", skin.inAppProduct);
}

static void Describe(CatalogueReader& in, EquipItemData& item) {
    in.Required("id", item.id);
    in.Required("type", item.type);
    in.Required("quality", item.quality);
    in.Required("icon", item.icon);
    in.Required("bg", item.bg);
    // The only key of an item that may be left out.
    in.Optional("title", item.title);
    in.Required("weight", item.weight);
    in.Required("bonusStats", item.bonusStats);
}

static void Describe(CatalogueReader& in, EquipmentSettings& equip) {
    in.Required("items", equip.items);
    in.Required("defaultWeaponId", equip.defaultWeaponId);
    in.Required("defaultArmor", equip.defaultArmor);
    in.Optional("maxEquipLevel", equip.maxEquipLevel);
    in.Optional("UpgradeBonus", equip.UpgradeBonus);
    in.Optional("UpgradeDamping", equip.UpgradeDamping);
    in.Optional("SkinUpgradeBonus", equip.SkinUpgradeBonus);
    // An id has to be unique only within its type: id 1 may occur under two types, but not twice
    // under one. The pair compares both at once, which a pointer to one member can't.
    in.RequireDistinct("items", equip.items, [](const EquipItemData& item) { return std::pair(item.id, item.type); });
}

static void Describe(CatalogueReader& in, WeaponData& weapon) {
    in.Optional("availableInGame", weapon.availableInGame);
    in.Required("id", weapon.id);
    in.Required("price", weapon.price);
    in.Required("quality", weapon.quality);
    in.Required("bonusStats", weapon.bonusStats);
    in.Optional("levelLock", weapon.levelLock);
}

static void Describe(CatalogueReader& in, WeaponView& view) {
    in.Required("id", view.id);
    in.Required("icon", view.icon);
    in.Required("prefab", view.prefab);
    in.Required("shotAudio", view.shotAudio);
    in.Required("hitBodyAudio", view.hitBodyAudio);
    in.Required("hitGroundAudio", view.hitGroundAudio);
}

static void Describe(CatalogueReader& in, WeaponsData& weapons) {
    in.Required("baseBulletTravelDistance", weapons.baseBulletTravelDistance);
    // BotSettings falls back on the whole list when no weapon suits the level, so there must be at
    // least one.
    in.NonEmpty("Weapons", weapons.Weapons);
    in.Required("Views", weapons.Views);
    // Each list is checked by itself: a weapon and a view may have the same id, two weapons may
    // not.
    in.RequireDistinct("Weapons", weapons.Weapons, &WeaponData::id);
    in.RequireDistinct("Views", weapons.Views, &WeaponView::id);
}

static void Describe(CatalogueReader& in, ArenaData& arena) {
    in.Required("id", arena.id);
    in.Required("unlockArenaId", arena.unlockArenaId);
    in.Required("sceneName", arena.sceneName);
    in.Required("targetBotsNumber", arena.targetBotsNumber);
    in.Required("healDropChance", arena.healDropChance);
}

static void Describe(CatalogueReader& in, WorldData& world) {
    in.Required("id", world.id);
    in.NonEmpty("arenas", world.arenas);
    in.Required("expModificator", world.expModificator);
}

// Leagues hold worlds and worlds hold arenas. None of the three lists may be empty, so there is a
// first arena in every world of every league.
static void Describe(CatalogueReader& in, LeagueData& league) { in.NonEmpty("worlds", league.worlds); }

static void Describe(CatalogueReader& in, WorldsData& worlds) { in.NonEmpty("leagues", worlds.leagues); }

// Either list may be read empty here. The number of rewards is looked at later, by
// CheckRewardsNumber at the end of GameData::Init.
static void Describe(CatalogueReader& in, TrophyRoadData& road) {
    in.Required("freeRewards", road.freeRewards);
    in.Required("vipRewards", road.vipRewards);
}

static void Describe(CatalogueReader& in, LevelsData& levels) { in.Required("expForLevel", levels.expForLevel); }

static void Describe(CatalogueReader& in, AppStoreProduct& product) {
    in.Required("rewards", product.rewards);
    in.Required("id", product.id);
    // The wording counts beyond the store: IsHeroOffer searches this id for "hero_offer".
    in.Required("androidId", product.androidId);
    in.Required("iosId", product.iosId);
    in.Required("productTypeIos", product.productTypeIos);
    in.Required("productTypeAndroid", product.productTypeAndroid);
}

static void Describe(CatalogueReader& in, AppStoreData& store) {
    in.Required("products", store.products);
    // GetOffer looks a product up by its id, so an id must stand for one product.
    in.RequireDistinct("products", store.products, &AppStoreProduct::id);
}

// All three lists need an entry, because GetRandom draws from the one for the language and does
// not turn to the default list if it is empty.
static void Describe(CatalogueReader& in, BotNames& names) {
    in.NonEmpty("namesDefault", names.namesDefault);
    in.NonEmpty("namesJP", names.namesJP);
    in.NonEmpty("namesKR", names.namesKR);
}

static void Describe(CatalogueReader& in, DailyQuestData& quest) {
    in.Required("id", quest.id);
    in.Required("questType", quest.questType);
    in.Required("targetNumber", quest.targetNumber);
    in.Required("reward", quest.reward);
    in.Required("minLevel", quest.minLevel);
    in.Required("maxLevel", quest.maxLevel);
    in.Required("progressPoints", quest.progressPoints);
}

static void Describe(CatalogueReader& in, DailyQuestsData& quests) {
    in.Required("QuestsDaily", quests.QuestsDaily);
    // The id belongs to the base QuestData, and a pointer to a base's member works on the derived
    // records too.
    in.RequireDistinct("QuestsDaily", quests.QuestsDaily, &QuestData::id);
}

static void Describe(CatalogueReader& in, GameRewardData& reward) {
    in.Required("expToSoftFactor", reward.expToSoftFactor);
    in.Required("baseExpReward", reward.baseExpReward);
    in.Required("killsFactor", reward.killsFactor);
    in.Required("levelFactor", reward.levelFactor);
    in.Required("timeFactor", reward.timeFactor);
}

static void Describe(CatalogueReader& in, GameplayData& gameplay) {
    in.Required("timeForComboKill", gameplay.timeForComboKill);
    in.Required("battleRoyaleModeUnlockLevel", gameplay.battleRoyaleModeUnlockLevel);
}

static void Describe(CatalogueReader& in, CaseSettings& cases) {
    in.Required("advSoftReawrd", cases.advSoftReawrd);
    in.Required("advHardReward", cases.advHardReward);
    // GetChestPriceByKey uses this price for any key type other than Key2.
    in.Required("key1HardPrice", cases.key1HardPrice);
    in.Required("key2HardPrice", cases.key2HardPrice);
    in.Required("advSoftPeriod", cases.advSoftPeriod);
    in.Required("advSoftBigPeriod", cases.advSoftBigPeriod);
    in.Required("advSoftNumber", cases.advSoftNumber);
    in.Required("advHardPeriod", cases.advHardPeriod);
    in.Required("advHardBigPeriod", cases.advHardBigPeriod);
    in.Required("advHardNumber", cases.advHardNumber);
    in.Required("freeCasePeriod", cases.freeCasePeriod);
    in.Required("advCasePeriod", cases.advCasePeriod);
    in.Required("advCasesNumber", cases.advCasesNumber);
    in.NonEmpty("GeneralRewards", cases.GeneralRewards);
    in.NonEmpty("MoneyRewards", cases.MoneyRewards);
    in.NonEmpty("DailyCaseRewards", cases.DailyCaseRewards);
}

static void Describe(CatalogueReader& in, SkinsBonusData& bonus) {
    in.NonEmpty("skinsNumber", bonus.skinsNumber);
    in.NonEmpty("incomeBonus", bonus.incomeBonus);
}

static void Describe(CatalogueReader& in, BulletTypesData& types) {
    in.Required("bulletTypeSprites", types.bulletTypeSprites);
}

static void Describe(CatalogueReader& in, WeaponAbilitiesData& abilities) {
    in.Required("abilitiesSprites", abilities.abilitiesSprites);
}

// Covers the file "GameData" alone. Perks, spells, equipment, worlds and the trophy road have
// files and overloads of their own.
static void Describe(CatalogueReader& in, GameData& data) {
    // A bot gets any hero at all when none suits its level, which needs a list with at least one.
    in.NonEmpty("Skins", data.Skins);
    in.Required("SkinsBonus", data.SkinsBonus);
    in.Required("GameReward", data.GameReward);
    in.Required("Gameplay", data.Gameplay);
    in.Required("CaseSettings", data.CaseSettings);
    in.Required("BulletTypes", data.BulletTypes);
    in.Required("WeaponAbilities", data.WeaponAbilities);
    in.NonEmpty("DailyBonusRewards", data.DailyBonusRewards);
    in.Required("InstagramReward", data.InstagramReward);
    in.Required("FirstSkinPortalRewards", data.FirstSkinPortalRewards);
    in.RequireDistinct("Skins", data.Skins, &SkinData::id);
}

template <class Record>
void GameData::loadJson(std::string_view name, Record& record) {
    // `this` hands over the catalogue as loaded so far, in which references to perks can be found.
    // A file must therefore be read after those it refers to.
    CatalogueReader::Load(name, record, this);
}

// Reads at once, without yielding, and returns a catalogue that still lacks levels, store
// products, bot names and daily quests. Init adds those.
std::unique_ptr<GameData> GameData::Load() {
    auto data = std::make_unique<GameData>();
    data->loadJson("Perks", data->Perks);  // first, since the others point to perks
    data->loadJson("Spells", data->Spells);
    data->loadJson("Equipment", data->Equip);
    data->loadJson("Worlds", data->Worlds);
    data->loadJson("TrophyRoad", data->TrophyRoad);
    // Fills the object itself instead of one of its parts. The five parts read above stay
    // untouched, as the overload for GameData names none of their keys.
    data->loadJson("GameData", *data);
    return data;
}

// Yields after each file, so that the reading is spread over several frames. Other code runs in
// between and may find the later lists still empty. The object must live until the routine ends,
// since it goes on using its members after each wait.
Routine GameData::Init() {
    loadJson("Levels", Levels);
    co_await NextFrame();
    loadJson("AppStoreData", AppStoreData);
    co_await NextFrame();
    loadJson("BotNames", BotNames);
    co_await NextFrame();
    loadJson("DailyQuestsData", DailyQuestsData);
    co_await NextFrame();
    // These five were read by Load, not by the files above, and are prepared only now. Code that
    // needs what their Init sets up has to wait for this step.
    Perks.Init();
    Spells.Init();
    BulletTypes.Init();
    WeaponAbilities.Init();
    Equip.Init();
    co_await NextFrame();
    // Takes in heroes that are not for sale too, because bots are given heroes without regard to
    // that.
    for (const SkinData& skin : Skins) Core::CreatePool(skin.prefab, 0);
    // The checks come last, when every file of this catalogue has been read.
    CheckArenaScenes();
    TrophyRoad.CheckRewardsNumber();
}

// Weapons form a catalogue of their own, but are read against `gameData`, so GameData::Load has to
// come first for the perks to be found.
std::unique_ptr<WeaponsData> WeaponsData::Load(const GameData& gameData) {
    auto weapons = std::make_unique<WeaponsData>();
    CatalogueReader::Load("Weapons", *weapons, &gameData);
    return weapons;
}

}  // namespace Zorvane
