/*
 * Checks the equipment of the lobby fixture's player: renumbering of item ids, the choice of a
 * ring slot, what fills an empty slot, and the sum of hero and gear stats. Each test takes the
 * equipment by reference from Player(), so its calls change the same profile whose version and
 * current weapon are compared afterwards.
 */
#include "engine/system/device_settings.h"
#include "support/lobby_test.h"

namespace Zorvane {
namespace {

using testing::ElementsAre;
using ItemType = PlayerEquipmentItemType;
using Slot = PlayerEquipSlotType;
using Inventory = LobbyTest;

TEST_F(Inventory, RenumberingKeepsWhatIsWornAndEmptiesStaleSlots) {
    PlayerEquipment& equipment =
        Player().Equipment() = {.w = 9,
                                .a = 1,
                                .r1 = 2,
                                .r2 = 4,
                                .n = 9,
                                .itemsData = {{ItemType::w, 2, 9}, {ItemType::r, 1, 4}, {ItemType::a, 1, 1}}};
    const int64_t version = Player().Version();
    equipment.OptimizeIds();
    equipment.OptimizeIds();
    // Items are renumbered in list order, so ids 9, 4 and 1 become 1, 2 and 3, and the worn ids
    // follow them. Only r1 held an id, 2, that no item had: it becomes 0 and must not pick up the
    // ring that is now 2.
    EXPECT_THAT((std::array{equipment.w, equipment.a, equipment.r1, equipment.r2}), ElementsAre(1, 3, 0, 2));
    // The second call finds nothing to renumber and must not raise the version again.
    EXPECT_EQ(Player().Version(), version + 1);
    EXPECT_EQ(equipment.AddWeapon(3).i, 6);
}

TEST_F(Inventory, ARingWithoutASlotReplacesThePoorerOne) {
    PlayerEquipment& equipment = Player().Equipment();
    // With 5 in ring1 and 3 in ring2 the newcomer takes ring2, the lower of the two, though its
    // own 1 is lower still.
    const std::tuple<int, int, Slot> cases[] = {{3, 4, Slot::ring1}, {5, 3, Slot::ring2}, {3, 5, Slot::ring1}};
    for (const auto& [first, second, replaced] : cases) {
        equipment.EquipItem(equipment.AddItem({ItemType::r, first}), Slot::ring1);
        equipment.EquipItem(equipment.AddItem({ItemType::r, second}), Slot::ring2);
        const PlayerEquipmentItem ring = equipment.AddItem({ItemType::r, 1});
        equipment.EquipItem(ring, Slot::none);
        EXPECT_TRUE(ring.IsItemEquiped(replaced));
    }
}

TEST_F(Inventory, AnEmptySlotTakesTheFirstItemOrTheDefault) {
    EXPECT_FALSE(DeviceSettings::Has("weaponAttentionRequest"));
    PlayerEquipment& equipment = Player().Equipment() = {};
    const PlayerEquipmentItem first = equipment.AddWeapon(4), second = equipment.AddWeapon(5);
    EXPECT_TRUE(DeviceSettings::Has("weaponAttentionRequest"));
    EXPECT_FALSE(equipment.SwapItems(first, {.i = 77}));
    EXPECT_TRUE(equipment.SwapItems(first, second));
    equipment.CheckCurrentEquip();
    EXPECT_EQ(Player().CurrentWeapon(), 5);
    EXPECT_EQ(equipment.GetItem(Slot::armor)->c, 1);
}

TEST_F(Inventory, StatsAreTheHeroPlusWhatIsWornAtItsLevel) {
    PlayerEquipment& equipment = Player().Equipment();
    equipment.AddWeapon(15);
    EXPECT_TRUE(equipment.AddItemUpgradePoints(equipment.w, 12));
    const StatsContainer& hero = Catalogue().GetSkin(1).stats;
    const StatsContainer total = equipment.GetStats();
    // Weapon 15 is added but not worn, so weapon 1 counts. Multiplying comes first because 6 / 5
    // alone is 1 in integers.
    EXPECT_EQ(total.damage, hero.damage + Core::WeaponsData->GetWeapon(1).bonusStats.damage * 6 / 5);
    EXPECT_EQ(total.health, hero.health + Catalogue().Equip.defaultArmor->bonusStats.health);
}

}  // namespace
}  // namespace Zorvane
