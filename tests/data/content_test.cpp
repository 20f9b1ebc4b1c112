// What the code takes for granted about the catalogue. Loading it at all proves its keys, ids and assets.

#include <regex>
#include <set>

#include "core/localization.h"
#include "core/utils.h"
#include "data/lookup.h"
#include "engine/base/parse.h"
#include "engine/canvas/text.h"
#include "engine/system/resources.h"
#include "profile/quests_manager.h"
#include "services/in_app_store.h"
#include "support/lobby_test.h"

namespace Zorvane {
namespace {

using testing::ElementsAre;
using testing::Ge;
using Content = LobbyTest;
using ItemType = PlayerEquipmentItemType;

// Both ends are included, and the range follows the numeric order of the enum. A perk inserted
// between two bounds joins the expected set of each test that uses them, and moving a bound
// changes what those tests demand.
std::set<PerkType> PerkTypesBetween(PerkType first, PerkType last) {
    std::set<PerkType> types;
    for (int type = static_cast<int>(first); type <= static_cast<int>(last); ++type) types.insert(PerkType{type});
    return types;
}

TEST_F(Content, HeroesCoverEveryQualitySkillAndPassive) {
    EXPECT_EQ(Catalogue().GetSkin(kStartingSkinId).quality, Quality::q1);
    for (const int summon : {29, 30}) EXPECT_FALSE(Catalogue().GetSkin(summon).availableForPurchase);

    PerQuality<int> forSale{};
    std::set<PerkType> skills, passives;
    for (const SkinData* hero : Where(Catalogue().Skins, &SkinData::availableForPurchase)) {
        ++forSale[hero->quality];
        EXPECT_EQ(hero->skinActives.size(), 2u);
        EXPECT_EQ(hero->skinPassives.size(), 2u);
        for (const PerkData* skill : hero->skinActives) skills.insert(skill->type);
        for (const PerkData* passive : hero->skinPassives) passives.insert(passive->type);
        // Equipment only adds, so the hero alone makes every sum positive.
        const StatsContainer& stats = hero->stats;
        EXPECT_TRUE(stats.health > 0 && stats.damage > 0 && stats.shotsPerSecond > 0 && stats.moveSpeed > 0)
            << hero->id;
    }
    // Three heroes are for sale at each quality, so one that is added, withdrawn or given another
    // quality upsets this count.
    EXPECT_THAT(forSale.values, testing::Each(3));
    // Equality works both ways: each passive in the range belongs to some hero, and no hero has a
    // passive from outside it.
    EXPECT_EQ(passives, PerkTypesBetween(PerkType::pVampiric, PerkType::pFieryFootprints));
    skills.insert(PerkType::TimeFreeze);  // it does nothing, so no hero has it
    EXPECT_EQ(skills, PerkTypesBetween(PerkType::Dash, PerkType::SummonElemental));
}

TEST_F(Content, EveryQualityHasEachKindOfEquipment) {
    const WeaponsData& weapons = *Core::WeaponsData;
    const EquipmentSettings& equip = Catalogue().Equip;
    EXPECT_EQ(equip.defaultWeaponId, 1);
    EXPECT_EQ(equip.defaultArmor->id, 1);
    EXPECT_FALSE(weapons.GetWeapon(21).availableInGame);
    const auto itemsOf = [&](ItemType type) { return std::ranges::count(equip.items, type, &EquipItemData::type); };
    EXPECT_EQ(std::ranges::count_if(weapons.Weapons, &WeaponData::availableInGame), 15);
    EXPECT_EQ(itemsOf(ItemType::a), 10);
    EXPECT_EQ(itemsOf(ItemType::r), 10);
    // The random getters return null when a quality has nothing to give, so one call for each
    // quality proves that it is not empty.
    for (int quality = 0; quality < kQualityCount; ++quality) {
        EXPECT_TRUE(weapons.GetRandomWeaponByQuality(Quality{quality}));
        EXPECT_TRUE(equip.GetRandomItemByQuality(ItemType::a, Quality{quality}));
        EXPECT_TRUE(equip.GetRandomItemByQuality(ItemType::r, Quality{quality}));
    }
    // Zero is allowed here, because an item may leave a stat alone. The check on heroes relies on
    // no item having a negative bonus: otherwise a hero with positive stats could drop to zero
    // once equipped.
    const auto expectOnlyAdds = [](const StatsContainer& stats) {
        EXPECT_TRUE(stats.health >= 0 && stats.damage >= 0 && stats.shotsPerSecond >= 0 && stats.moveSpeed >= 0);
    };
    for (const EquipItemData& item : equip.items) expectOnlyAdds(item.bonusStats);
    for (const WeaponData& weapon : weapons.Weapons) {
        expectOnlyAdds(weapon.bonusStats);
        EXPECT_TRUE(weapons.GetView(weapon.id).prefab);
    }
    ASSERT_EQ(Settings().Chests.FirstRewardsForChest1.size(), 3u);
    for (const PlayerEquipmentItem& item : Settings().Chests.FirstRewardsForChest1) EXPECT_TRUE(item.IsInCatalogue());
}

TEST_F(Content, TheTutorialTeachesTwoElementsAndItsBotsFallToOneHit) {
    // Two elements are open by level 3, and the third must come later than that.
    EXPECT_THAT(Settings().ElementsLevels, ElementsAre(1, 3, testing::Gt(3)));
    const BotsSettings& bots = Settings().Bots;
    EXPECT_THAT((std::array{bots.TutorialBotSkin, bots.TutorialBotWeapon, bots.TutorialBotArmor}),
                ElementsAre(10, 7, 1));
    // This has to be a copy, since Add changes the stats in place and a reference would alter the
    // catalogue's own record. The sum is what the bot brings into the match: hero, weapon and
    // armour together.
    StatsContainer bot = Catalogue().GetSkin(bots.TutorialBotSkin).stats;
    bot.Add(PlayerEquipmentItem{ItemType::w, bots.TutorialBotWeapon}.GetStats());
    bot.Add(PlayerEquipmentItem{ItemType::a, bots.TutorialBotArmor}.GetStats());
    EXPECT_LE(bot.health, 400);
    EXPECT_FALSE(Settings().Energy.EnableEnergy);
}

TEST_F(Content, LeaguesShareTheirArenasAndGrowHarder) {
    const std::vector<LeagueData>& leagues = Catalogue().Worlds.leagues;
    ASSERT_EQ(leagues.size(), 3u);
    ASSERT_EQ(Settings().Icons.leaguesBg.size(), 3u);
    // Declared outside the loops, so the skill ceiling may not fall anywhere along all 3 * 6 * 4 =
    // 72 arenas, not even from the last arena of one league to the first of the next.
    int skillSoFar = -1;
    // The loop variable is a reference to the player's current league, so each step also switches
    // the league that the lookups below answer for. Arena ids repeat in each league, and with a
    // plain int GetArena would go on returning the arenas of one league and fail the comparison of
    // addresses.
    for (int& league = Balance().currentLeague; league < 3; ++league) {
        ASSERT_EQ(leagues[league].worlds.size(), 6u);
        // Starts again for each league, so the first arena of a league must have unlockArenaId 0.
        int previousArena = 0;
        for (int w = 0; w < 6; ++w) {
            const WorldData& world = leagues[league].worlds[w];
            EXPECT_EQ(world.id, w + 1);
            EXPECT_TRUE(Settings().Icons.GetWorldIcon(world.id));
            ASSERT_EQ(world.arenas.size(), 4u);
            ASSERT_EQ(Settings().ArenaBots.GetBotsForWorld(world.id).size(), 4u);
            for (int a = 0; a < 4; ++a) {
                SCOPED_TRACE(fmt::format("league {}, world {}, arena {}", league, world.id, a));
                const ArenaData& arena = world.arenas[a];
                EXPECT_EQ(arena.id, leagues[0].worlds[w].arenas[a].id);
                // std::exchange hands back the previous id while storing this one. For arenas 11
                // and 12 in a row, the first would have to name 0 and the second 11. The chain
                // runs on from the last arena of a world to the first of the next.
                EXPECT_EQ(arena.unlockArenaId, std::exchange(previousArena, arena.id));
                EXPECT_EQ(Catalogue().Worlds.GetArena(arena.id), &arena);
                EXPECT_GT(arena.targetBotsNumber, Settings().Bots.BotsNumber);
                const ArenaBot& bot = Settings().ArenaBots.GetBotForArena(world.id, a);
                EXPECT_TRUE(-1 <= bot.skillMinLevel && bot.skillMinLevel <= bot.skillMaxLevel &&
                            bot.skillMaxLevel <= 11);
                // Only the upper bound is compared with the arena before; the lower one may move
                // freely within its range. Equal ceilings are allowed.
                EXPECT_GE(bot.skillMaxLevel, std::exchange(skillSoFar, bot.skillMaxLevel));
            }
        }
    }
}

TEST_F(Content, PerksAreNeutralAtLevelZeroAndOnlyUsefulOnesAreOffered) {
    using enum PerkType;
    const PerksData& perks = Catalogue().Perks;
    // Reads the value at level zero. A perk missing from the catalogue gives -1, which fails the
    // checks for 1 and for 0 alike, so a missing perk is not mistaken for a neutral one.
    const auto valueOf = [&](PerkType type) { return perks.GetPerk(type) ? perks.GetPerk(type)->upgrades[0] : -1; };
    // These values are multiplied in, so 1 changes nothing; the addends further down need 0 for
    // the same effect.
    for (const PerkType factor :
         {Damage, ReloadSpeed, BulletSpeed, BulletSize, ThrowDistance, BonusGold, BonusExp, BonusInGameExp,
          LowerDamageFromWeapons, LowerDamageFromPunches, LowerDamageFromTraps, LowerDamageFromPoison}) {
        EXPECT_EQ(valueOf(factor), 1) << EnumName(factor);
    }
    for (const PerkType addend : {MoveSpeed, HealOverTime, Punch, BulletPoison}) EXPECT_EQ(valueOf(addend), 0);

    // Regeneration starts only at a spawn, and the gold and experience bonuses count only on equipment.
    const std::set usefulInMatch{Damage,
                                 MaxHealth,
                                 ReloadSpeed,
                                 MoveSpeed,
                                 ThrowDistance,
                                 BulletSpeed,
                                 CritChance,
                                 ExtraBullet,
                                 FiremodeSides,
                                 FiremodeBack,
                                 BulletPlayersPenetration,
                                 BulletObstaclesPenetration,
                                 BulletObstaclesRebound,
                                 BulletPoison,
                                 Lightning,
                                 Punch,
                                 RotatingWeapon1,
                                 BonusInGameExp,
                                 LowerDamageFromWeapons};
    for (const PerkData* perk : perks.GamePerks)
        EXPECT_TRUE(usefulInMatch.contains(perk->type) && perk->weight > 0) << perk->title;
    // The loop above keeps useless perks out of the offers. This one makes sure that each useful
    // perk exists, though not that it is offered.
    for (const PerkType type : usefulInMatch) EXPECT_TRUE(perks.GetPerk(type));

    for (const PerkData& perk : perks.Perks) {
        // Skills and passives begin at Dash in the enum. Unlike the perks before it, they have to
        // do something from their first level on, so their first value must be above zero.
        if (perk.type < Dash) continue;
        EXPECT_GT(perk.upgrades[0], 0) << perk.title;
        // A skill needs a reload time. Passives, from pVampiric on, may do without one, except for
        // pCurse.
        EXPECT_TRUE(perk.reloadTime > 0 || (perk.type >= pVampiric && perk.type != pCurse)) << perk.title;
        if (perk.type == SummonZombie || perk.type == SummonElemental) {
            EXPECT_EQ(perk.upgrades.size(), 3u);
        }
    }
}

TEST_F(Content, EveryCombinationOfElementsHasItsOwnSpell) {
    using enum PerkType;
    const SpellsData& spells = Catalogue().Spells;
    std::vector<const ElementData*> choices = Catalogue().Perks.Elements;
    ASSERT_EQ(choices.size(), 3u);
    // The null stands for an empty slot, so that one loop also covers picks of fewer than three
    // elements. The vector is a copy, and the catalogue's own list stays at three.
    choices.push_back(nullptr);
    std::set<const SpellData*> reached;
    // The number is read as three digits in base 4, one for each slot. Pick 27 gives 3, 2 and 1:
    // the first slot is empty and the others hold choices[2] and choices[1].
    for (int pick = 0; pick < 4 * 4 * 4; ++pick) {
        std::vector elements{choices[pick % 4], choices[pick / 4 % 4], choices[pick / 16]};
        std::erase(elements, nullptr);
        // The order of picking must not matter, so the elements are put in order of id before the
        // lookup. The spell's own list is compared with this one as it stands and has to be in the
        // same order.
        std::ranges::sort(elements, {}, &ElementData::id);
        const SpellData* spell = spells.Get(elements);
        ASSERT_TRUE(spell);
        EXPECT_EQ(spell->elements, elements);
        reached.insert(spell);
    }
    // Three picks from four choices, with repeats and without regard to order, make 20
    // combinations, the empty one included. Reaching 20 different spells in 64 picks means that no
    // two combinations share one.
    EXPECT_EQ(reached.size(), 20u);
    EXPECT_EQ(spells.Get(std::vector(4, choices[0])), nullptr);

    // Starts with all the behaviours that spells are expected to use and strikes out each one
    // found. Whatever is left at the end is a perk that no spell has.
    std::set<PerkType> unused = PerkTypesBetween(FireDot, Wave);
    unused.insert({AutoAim, Frost, FireArea, SplitBullet, BulletObstaclesRebound});
    for (const SpellData& spell : spells.all) {
        for (const SpellPerk& entry : spell.perks) unused.erase(entry.perk->type);
        for (const PerkType status : {Frost, Dirt, Stun}) {
            // A spell need not have the status, but one that lists it must give it a value above
            // zero.
            EXPECT_TRUE(!spell.GetPerkData(status) || spell.GetPerkData(status)->value > 0) << spell.stringId;
        }
        // Holds in both directions: a spell that splits or takes stone form needs a child to turn
        // into, and a child on any other spell is an error.
        EXPECT_EQ(spell.childSpell != nullptr, spell.GetPerkData(IcicleSplit) || spell.GetPerkData(StoneForm));
    }
    EXPECT_THAT(unused, testing::IsEmpty());
}

TEST_F(Content, TheStoreSellsAllThatTheScreensAskFor) {
    std::vector<std::string> ids{"noads", "respawn", "starterpack1", "winterpack", "vip",
                                 "miner", "gems1",   "gems2",        "gems3"};
    for (int quality = 0; quality < kQualityCount; ++quality)
        ids.push_back(fmt::format("hero_upgrade_offer_{}", quality));
    for (const OfferData& offer : Settings().Offers.all) ids.push_back(offer.productId);
    for (const SkinData& hero : Catalogue().Skins) {
        if (!hero.inAppProduct.empty()) ids.push_back(hero.inAppProduct);
        // Stands after the hero's own product, which is checked at any quality. Only the
        // discounted offers are limited to q3 and above.
        if (hero.quality < Quality::q3) continue;
        for (const int discount : {1, 2}) ids.push_back(fmt::format("hero_offer_{}_{}", hero.id, discount));
    }
    for (const std::string& id : ids) {
        const AppStoreProduct* product = Catalogue().GetAppStoreProductById(id);
        // Stops the test here, because the next line reads through the pointer.
        ASSERT_TRUE(product) << id;
        EXPECT_GT(Core::Store->GetPrice(product->PlatformStoreId()), 0) << id;
    }
    EXPECT_EQ(Catalogue().GetAppStoreProductById("noads")->rewards.size(), 2u);
}

TEST_F(Content, EveryRewardThatIsShownHasAnIcon) {
    const GameData& data = Catalogue();
    EXPECT_EQ(data.DailyBonusRewards.size(), 7u);
    // The list holds pointers, so the reward lists are walked in place and not copied.
    for (const auto* list : {&data.TrophyRoad.freeRewards, &data.TrophyRoad.vipRewards, &data.DailyBonusRewards,
                             &data.FirstSkinPortalRewards}) {
        for (const Reward& reward : *list) EXPECT_TRUE(reward.icon()) << EnumName(reward.type) << reward.valueInt;
    }
    for (const DailyQuestData& quest : data.DailyQuestsData.QuestsDaily) {
        EXPECT_TRUE(quest.reward.icon() && Settings().Icons.GetQuestIcon(quest.questType)) << quest.id;
    }
}

// With as many kinds of each value as the largest pack has quests, no order of drawing can get stuck.
TEST_F(Content, QuestsFillEveryPackAtEveryLevel) {
    std::set<QuestType> allKinds;
    for (int level = 0; level <= 60; ++level) {
        std::map<int, std::set<QuestType>> kindsByPoints;
        for (const DailyQuestData& quest : Catalogue().DailyQuestsData.QuestsDaily) {
            // Both ends of the level range belong to it. The condition covers only the next
            // statement; allKinds takes every quest whatever its level.
            if (quest.minLevel <= level && level <= quest.maxLevel)
                kindsByPoints[quest.progressPoints].insert(quest.questType);
            allKinds.insert(quest.questType);
        }
        // Has to come before the loop below, where indexing the map with a missing value would add
        // an empty entry and change its size. An extra entry here means that a quest bears points
        // outside kPointValues.
        EXPECT_EQ(kindsByPoints.size(), QuestsManager::kPointValues.size());
        for (const int points : QuestsManager::kPointValues)
            EXPECT_THAT(kindsByPoints[points], testing::SizeIs(Ge(6))) << level;
    }
    EXPECT_EQ(allKinds.size(), kEnumNames<QuestType>.size());
}

// Gathers the text keys that are derived from catalogue data, including those built from an id or
// an enum name. Repeats, such as the quality names, do no harm, as each key is only looked up. A
// new kind of record with texts of its own has to be added here to be checked.
std::vector<std::string> TextKeysOf(const GameData& data) {
    std::vector<std::string> keys;
    for (const SkinData& hero : data.Skins) {
        keys.insert(keys.end(), {fmt::format("skin_name_{}", hero.id), fmt::format("skin_desc_{}", hero.id)});
        keys.push_back(GameSettings::GetQualityLocalization(hero.quality));
    }
    for (const PerkData& perk : data.Perks.Perks) {
        keys.insert(keys.end(), {perk.title, perk.description()});
        if (GameSettings::NeedPerkFeatureDescription(perk.type))
            keys.push_back(GameSettings::GetPerkFeatureName(perk.type));
    }
    for (const SpellData& spell : data.Spells.all) keys.insert(keys.end(), {spell.title, spell.description});
    for (const WeaponData& weapon : Core::WeaponsData->Weapons) keys.push_back(weapon.itemName());
    for (const EquipItemData& item : data.Equip.items) keys.push_back(item.itemName());
    // The worlds of one league are enough, since their ids are the same in all three and the key
    // is made from the id.
    for (const WorldData& world : data.Worlds.leagues[0].worlds) keys.push_back(WorldsData::GetWorlNameKey(world.id));
    keys.insert(keys.end(), kEnumNames<QuestType>.begin(), kEnumNames<QuestType>.end());
    return keys;
}

TEST_F(Content, NothingSharesItsPictureOrItsWords) {
    // Taken by value, because the table is a temporary that is gone at the end of this statement
    // and a reference into it would dangle.
    const auto english = Localization::LoadTable().at(Localization::English).cues;
    std::set<std::string> pictures, words;
    // insert reports whether the value was new, so the second use of a picture or a wording fails.
    // The sets last through the whole test: a hero's picture may not serve for a weapon either.
    // The wording is compared in English, and at throws when a key is missing there.
    const auto expectOwn = [&](Sprite picture, std::initializer_list<std::string> keys) {
        EXPECT_TRUE(picture && pictures.insert(picture.Name()).second) << *keys.begin();
        for (const std::string& key : keys) EXPECT_TRUE(words.insert(english.at(key).value).second) << key;
    };
    const GameData& data = Catalogue();
    const UIIcons& icons = Settings().Icons;

    for (const PerkData& perk : data.Perks.Perks) expectOwn(perk.icon, {perk.title, perk.description()});
    words.clear();  // a spell may bear the name of its behaviour
    for (const SpellData& spell : data.Spells.all) expectOwn(spell.icon, {spell.title, spell.description});
    for (const SkinData& hero : data.Skins)
        expectOwn(hero.icon, {fmt::format("skin_name_{}", hero.id), fmt::format("skin_desc_{}", hero.id)});
    for (const WeaponData& weapon : Core::WeaponsData->Weapons)
        expectOwn(Core::WeaponsData->GetView(weapon.id).icon, {weapon.itemName()});
    for (const EquipItemData& item : data.Equip.items) expectOwn(item.icon, {item.itemName()});
    for (const WorldData& world : data.Worlds.leagues[0].worlds)
        expectOwn(icons.GetWorldIcon(world.id), {WorldsData::GetWorlNameKey(world.id)});
    // The counter walks along with the names, which relies on kEnumNames being in the order of the
    // enum's values from 0 up.
    for (int kind = 0; const std::string_view key : kEnumNames<QuestType>)
        expectOwn(icons.GetQuestIcon(QuestType{kind++}), {std::string(key)});
    for (int league = 0; const char* key : {"bronze_league_name", "silver_league_name", "gold_league_name"})
        expectOwn(icons.leaguesBg.at(league++), {key});
}

// These figures are written into a screen or a text.
TEST_F(Content, TheShopPromisesWhatTheCatalogueGives) {
    using testing::HasSubstr;
    // Formats the amount as the screens write it, with spaces between thousands: a reward of 10000
    // has to appear as "10 000". The reward is picked by its place in the product's list, so
    // reordering that list breaks the checks below.
    const auto amount = [](const char* product, size_t reward) {
        return Utils::NumberWithSpacec(Catalogue().GetAppStoreProductById(product)->rewards.at(reward).number);
    };
    const std::string bank = *Resources::Read("screens/shop/bank.xml");
    EXPECT_THAT(bank, HasSubstr(fmt::format(R"(icon="coin" text="{}")", amount("starterpack1", 1))));
    EXPECT_THAT(bank, HasSubstr(fmt::format(R"(icon="key2" text="{}")", amount("starterpack1", 2))));
    EXPECT_THAT(*Resources::Read("screens/offers/seasonal_offer.xml"),
                HasSubstr(fmt::format(R"(picture="gems" text="{}")", amount("winterpack", 2))));

    const auto& miner = Settings().Miner;
    for (const auto& [language, column] : Localization::LoadTable()) {
        // The duration is turned into whole days, so 604800 seconds would have to appear as 7. The
        // second figure is widened to int64_t because the elements of a braced list must share one
        // type.
        for (const int64_t figure : {miner.minerDurationSec / (24 * 3600), int64_t{miner.totalMinerCrystals}})
            EXPECT_THAT(column.cues.at("miner_hint").value, HasSubstr(std::to_string(figure))) << EnumName(language);
    }
}

// A multiset ignores order but keeps the count. A translation may turn "{0} of {1}" round, but may
// not drop a placeholder or use one twice. Line breaks and both ends of a colour tag count as
// well.
std::multiset<std::string> PlaceholdersIn(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\}|%tag\d*|</?color|\n)");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

TEST_F(Content, EveryTextExistsInEveryLanguageWithTheSamePlaceholders) {
    // Kept in a variable for the whole test, since english refers into it.
    const Localization::Table table = Localization::LoadTable();
    const auto& english = table.at(Localization::English).cues;
    for (const std::string& key : TextKeysOf(Catalogue())) EXPECT_TRUE(english.contains(key)) << key;
    for (const auto& [key, original] : english) {
        const auto placeholders = PlaceholdersIn(original.value);
        for (const auto& [language, column] : table) {
            const auto cue = column.cues.find(key);
            // A missing cue ends the test here, before the iterator is used below.
            ASSERT_TRUE(cue != column.cues.end() && !cue->second.value.empty())
                << key << " is missing in " << EnumName(language) << "; run scripts/fill-texts";
            EXPECT_EQ(PlaceholdersIn(cue->second.value), placeholders) << key << " in " << EnumName(language);
            EXPECT_TRUE(Text::CanShow(cue->second.value)) << key << " in " << EnumName(language);
        }
    }
}

// A name or a single word may well be the same in two languages; a sentence is not.
TEST_F(Content, NoSentenceIsLeftInEnglish) {
    constexpr int kFewestWords = 4;
    const Localization::Table table = Localization::LoadTable();
    for (const auto& [key, original] : table.at(Localization::English).cues) {
        // Words are counted by splitting at spaces, so a text with three spaces is the shortest
        // one that is checked.
        if (std::ssize(Split(original.value, ' ')) < kFewestWords) continue;
        const auto repeats = [&](const auto& column) { return column.second.cues.at(key).value == original.value; };
        // The table includes English itself, which accounts for the one match. A count of 2 means
        // that another language still has the English sentence.
        EXPECT_EQ(std::ranges::count_if(table, repeats), 1) << key << " needs translating";
    }
}

TEST_F(Content, AMistakeIsReportedWithItsPlace) {
    // 100,000 nested arrays must be refused by a limit on depth, because a parser that recursed
    // through them all could run out of stack. The string has to outlive the cases, which hold
    // only a pointer to it.
    const std::string deep = fmt::format(R"("id": {}{})", std::string(100'000, '['), std::string(100'000, ']'));
    // Each row names a file, the text to replace, its replacement and a part of the expected
    // message. The first entry of Perks has id 18 and the second 17, so changing 17 to 18 makes
    // the duplicate.
    const char* cases[][4] = {
        {"Perks", R"("weight")", R"("wieght")", R"(Data/Perks.json: /Perks/0 has the unknown key "wieght")"},
        {"Perks", R"("id": 17)", R"("id": 18)", "same id at Perks/0 and Perks/1"},
        {"Perks", R"("id": 17)", R"("id": 1.5)", "/Perks/1/id must be a whole number, not 1.5"},
        {"Spells", R"("perk": "FireDot")", R"("perk": "Removed1")", "/all/1/perks/0/perk must be a perk"},
        {"Spells", R"("icon": "spell_)", R"("icon": "smell_)", "/all/0/icon is wrong"},
        {"Worlds", R"("sceneName")", R"("scene")", R"(/arenas/0 lacks "sceneName")"},
        {"Worlds", "{", "[", "Data/Worlds.json: "},
        {"Perks", R"("id": 17)", deep.c_str(), "Data/Perks.json: nests deeper than"},
    };
    for (const auto& [name, right, wrong, message] : cases) {
        const std::string file = fmt::format("Data/{}.json", name);
        const std::string original = *Resources::Read(file);
        // Every occurrence is replaced, not only the first, and yet the messages name the first
        // entry that is wrong.
        content.Write(file, ReplaceAll(original, right, wrong));
        EXPECT_THAT(GameData::Load, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
        // Several rows damage the same file, so the original goes back before the next row reads
        // it. The check above is an EXPECT, which does not leave the loop when it fails, and so
        // this line is still reached.
        content.Write(file, original);
    }
}

}  // namespace
}  // namespace Zorvane
