/*
 * Drives the equipment screens by taps and drags and checks the lists they show, the saved profile
 * and the fighter that enters a match. A case puts items into the profile before it opens the
 * screen. Three kinds of number occur: an item's catalogue id, the number it gets when it is
 * added, which the worn slots store, and the place of its cell, counted from zero.
 */
#include "data/equipment_settings.h"
#include "engine/canvas/rect_transform.h"
#include "engine/system/device.h"
#include "fighter/char_skin.h"
#include "fighter/char_weapon.h"
#include "fighter/character.h"
#include "match/game_core.h"
#include "ui/collection_test.h"
#include "ui/lobby/equipment/equip_slots_ui.h"
#include "ui/lobby/equipment/equip_tutorial.h"
#include "ui/lobby/equipment/inventory_ui.h"
#include "ui/lobby/equipment/ui_equip.h"
#include "ui/lobby/equipment/ui_equip_item.h"
#include "ui/lobby/equipment/ui_equip_upgrade.h"
#include "ui/lobby/equipment/ui_slot_equip.h"

namespace Zorvane {
namespace {

using Slot = PlayerEquipSlotType;
using enum PlayerEquipmentItemType;

// Touch positions count down from the top of the screen, so upwards is negative.
constexpr Vec2 kSideways{-30, 0}, kUpwards{0, -30};

class EquipmentScreens : public CollectionTest {
protected:
    static void Open(Slot slot) {
        Core::UI->slotEquip->SetType(slot);
        Core::UI->SetState(UIState::Equip);
    }
    static const std::vector<InventoryItemUI*>& CellsOf(const UIBase* screen) {
        return screen->node->GetInChildren<InventoryUI>()->items;
    }
    // By their catalogue ids.
    static std::vector<int> ListedIn(const UIBase* screen) {
        std::vector<int> ids;
        for (const InventoryItemUI* cell : CellsOf(screen)) {
            // Cells without an item are passed over, so a place in this list is the cell's number
            // only while no empty cell comes before it.
            if (cell->targetItem) ids.push_back(cell->targetItem->c);
        }
        return ids;
    }
    static Vec2 Where(const Node* node) {
        const Vec2 center = node->Get<RectTransform>()->ScreenRect().Center();
        // The rectangle measures y from the bottom and a touch from the top: on a screen 720 high,
        // 700 becomes 20.
        return {center.x, Device.screenSize.y - center.y};
    }
    // It sets off straight along one axis.
    void Drag(Vec2 from, Vec2 to, Vec2 firstStep) {
        const auto touch = [&](std::string_view phase, Vec2 at) {
            Do(fmt::format("touch 0 {} {} {}\nrun 0.05", phase, RoundToInt(at.x), RoundToInt(at.y)));
        };
        touch("down", from);
        // The first step decides what the drag does: sideways lifts the item, upwards scrolls the
        // list.
        touch("move", from + firstStep);
        touch("move", to);
        touch("up", to);
    }
};

TEST_F(EquipmentScreens, ASlotListsWhatFitsItAndATapWearsIt) {
    // Ring 2 is worn in the other slot, which is why the list for ring1 leaves it out.
    Equipment().EquipItem(Equipment().AddItem({r, 2}), Slot::ring2);
    for (const int ring : {3, 7, 10}) Equipment().AddItem({r, ring});
    for (const int weapon : {3, 6, 9, 11, 14, 15}) Equipment().AddWeapon(weapon);

    Open(Slot::ring1);
    EXPECT_EQ(ListedIn(Core::UI->slotEquip), (std::vector{3, 7, 10}));
    EXPECT_FALSE(EquipSlotsUI::AttentionRequest(Slot::ring1));
    EXPECT_TRUE(EquipSlotsUI::AttentionRequest(Slot::weapon));
    Look("slot_empty");
    Tap("UISlotEquip/cell1");
    EXPECT_EQ(Equipment().GetItem(Slot::ring1)->c, 7);
    Tap("UISlotEquip/cell9");
    EXPECT_EQ(Equipment().GetItem(Slot::ring1)->c, 7);
    EquipSlotsUI::SetAttentionRequest(Slot::ring1, true);
    Do("back");
    Open(Slot::ring2);
    // The weapon's request outlived the opening of ring1, and likewise ring1's must outlive the
    // opening of ring2.
    EXPECT_TRUE(EquipSlotsUI::AttentionRequest(Slot::ring1));

    Tap("UISlotEquip/weaponItem");
    // The default weapon comes first, then 3, 6, 9, 11, 14 and 15, so cell 6 is weapon 15.
    Tap("UISlotEquip/cell6");
    EXPECT_EQ(Core::Player->CurrentWeapon(), 15);
    Look("slot_weapon");
    // Place 5 is ring 10: the default weapon and armour come first, then rings 2, 3, 7 and 10.
    Core::UI->equipItem->Show(Equipment().itemsData.at(5), true);
    Look("equip_item");
}

// As a newer version may have written them: a weapon, a ring, and an item of a type that this one does not know.
TEST_F(EquipmentScreens, ItemsThatTheCatalogueLacksAreNeitherListedNorWornNorGivenUp) {
    // Writes to the list itself instead of calling AddItem, with the next number from the
    // profile's counter. It returns a copy, since a reference would dangle once a later push_back
    // reallocates.
    const auto unknown = [&](PlayerEquipmentItemType type, int id) {
        Equipment().itemsData.push_back({type, id, ++Equipment().n});
        return Equipment().itemsData.back();
    };
    const PlayerEquipmentItem weapon = unknown(w, 999), ring = unknown(r, 999);
    // Its id is that of the ring added below, so a list that went by id alone would show 2 twice.
    unknown(PlayerEquipmentItemType{7}, 2);
    Equipment().AddWeapon(3);
    Equipment().AddItem({r, 2});
    const std::vector<PlayerEquipmentItem> stored = Equipment().itemsData;

    Equipment().EquipItem(weapon, Slot::weapon);
    Equipment().EquipItem(ring, Slot::ring1);
    EXPECT_EQ(Core::Player->CurrentWeapon(), 1);
    EXPECT_FALSE(Equipment().GetItem(Slot::ring1));
    Equipment().r2 = ring.i;  // as a newer version may have left it
    EXPECT_FALSE(Equipment().GetItem(Slot::ring2));
    EXPECT_FALSE(Equipment().AddItemUpgradePoints(weapon.i, 5));
    Equipment().RemoveItem(weapon);
    EXPECT_EQ(Equipment().itemsData, stored);

    Open(Slot::ring2);
    Do("run 0.5");
    EXPECT_EQ(ListedIn(Core::UI->slotEquip), (std::vector{2}));
    Shot("slot_ring_unknown");
    Tap("UISlotEquip/weaponItem");
    EXPECT_EQ(ListedIn(Core::UI->slotEquip), (std::vector{1, 3}));
    Tap("UISlotEquip/upgradeBtn");
    // The worn weapon 1 cannot be sacrificed and is left out here, though the slot's own list
    // shows it.
    EXPECT_EQ(ListedIn(Core::UI->equipUpgrade), (std::vector{3}));
    Do("run 0.5");
    Shot("upgrade_unknown");
    EXPECT_GT(Equipment().AddWeapon(4).i, stored.back().i);
}

TEST_F(EquipmentScreens, ASacrificeCostsCoinsAndTheChosenItems) {
    for (const int weapon : {2, 3, 7}) Equipment().AddWeapon(weapon);
    Equipment().AddItem({a, 2});
    Open(Slot::weapon);
    const int64_t damage = Equipment().GetStats().damage;
    Tap("UISlotEquip/upgradeBtn");
    EXPECT_EQ(ListedIn(Core::UI->equipUpgrade), (std::vector{2, 3, 7}));
    // A chosen weapon leaves the list and the next moves up, so cell 0 picks 2, 3 and 7 in turn.
    // The tap on the third sacrifice then gives 7 back.
    for (int i = 0; i < 3; ++i) Tap("UIEquipUpgrade/cell0");
    Tap("UIEquipUpgrade/sacrifice2");
    EXPECT_EQ(ListedIn(Core::UI->equipUpgrade), (std::vector{7}));
    Look("upgrade");

    const int points =
        EquipUpgradeData::getPointFromDestroy(Quality::q1, 0) + EquipUpgradeData::getPointFromDestroy(Quality::q2, 0);
    // A point costs 75 coins. This is one coin too few, and the refusal must leave the profile as
    // it was.
    Balance().SoftMoney = points * 75 - 1;
    const nlohmann::json unchanged = Profile();
    Tap("UIEquipUpgrade/upgradeBtn");
    EXPECT_EQ(Profile(), unchanged);
    Tap("UINoMoney/btnClose");

    Balance().SoftMoney += 1;
    // The expected profile is built from the one before: places 0 and 1 hold the default weapon
    // and armour, so the two sacrificed weapons are at 2 and 3. Difference makes the comparison
    // because it ignores the counters of changes.
    nlohmann::json upgraded = Profile();
    auto& items = upgraded["EquipmentSave"]["d"];
    items[0][3] = points;                               // the worn weapon has the points
    items.erase(items.begin() + 2, items.begin() + 4);  // of the two that were given up
    upgraded["BalanceSave"]["sm"] = 0;
    Tap("UIEquipUpgrade/upgradeBtn");
    EXPECT_EQ(Difference(upgraded, Profile()), ProfileChange{});
    EXPECT_GT(Equipment().GetStats().damage, damage);
    Do("back");
    EXPECT_TRUE(IsShown("UISlotEquip"));
}

TEST_F(EquipmentScreens, NothingIsTakenOrPaidForBeyondTheLastLevel) {
    const int toLastLevel = EquipUpgradeData::getPointToUpgradeForMaxLevel(Quality::q1, 0);
    // One point short of the last level: weapon 15 covers it, and the second tap no longer adds
    // 14.
    Equipment().AddItemUpgradePoints(Equipment().w, toLastLevel - 1);
    for (const int weapon : {15, 14}) Equipment().AddWeapon(weapon);
    Balance().SoftMoney = 100;
    Open(Slot::weapon);
    Tap("UISlotEquip/upgradeBtn");
    for (int i = 0; i < 2; ++i) Tap("UIEquipUpgrade/cell0");
    Look("upgrade_max");
    Tap("UIEquipUpgrade/upgradeBtn");
    // Only the missing point is charged, so 100 - 75 leaves 25.
    EXPECT_EQ(Balance().SoftMoney, 25);
    EXPECT_EQ(Equipment().GetItem(Slot::weapon)->p, toLastLevel);
    EXPECT_EQ(ListedIn(Core::UI->equipUpgrade), (std::vector{14}));
}

TEST_F(EquipmentScreens, TheEarlierScreenWearsWhatIsDraggedOntoASlot) {
    Equipment().AddItem({r, 4});
    for (int i = 0; i < 30; ++i) Equipment().AddItem({i % 2 ? w : a, i % 10 + 1});
    UIEquip* screen = Core::UI->node->GetInChildren<UIEquip>();
    Open(Slot::none);
    screen->Show();
    Look("equip_earlier");
    const Vec2 ring = Where(CellsOf(screen)[0]->node);

    // This drag ends away from the slots, so nothing is worn. The next one starts upwards and
    // scrolls the list, which lifts the first cell by more than 50 pixels.
    Drag(ring, ring - Vec2(60, 10), kSideways);
    Drag(Where(CellsOf(screen)[12]->node), ring, kUpwards);
    EXPECT_LT(Where(CellsOf(screen)[0]->node).y, ring.y - 50);
    EXPECT_EQ(Equipment().r1 + Equipment().r2, 0);

    // Back at the top, the place measured for the ring before the scrolling holds again.
    screen->node->GetInChildren<InventoryUI>()->ScrollToTop();
    const nlohmann::json before = Profile();
    Drag(ring, Where(screen->node->Find("slotRing2")), kSideways);
    // The ring came third, after the default weapon and armour.
    EXPECT_EQ(Difference(before, Profile()), (ProfileChange{{"/EquipmentSave/r2", 3}}));
    EXPECT_EQ(Equipment().GetItem(Slot::ring2).value().c, 4);
    EXPECT_FALSE(screen->node->Find("ring2Title")->IsActive());

    Tap("UIEquip/changeHeroBtn");
    Do("back");
    EXPECT_TRUE(screen->Active() && !IsShown("UISkins"));
}

TEST_F(EquipmentScreens, TheTutorialLeadsFromTheFirstKeyToWearingItsWeapon) {
    Balance().Key1 = 1;
    Core::UI->EquipTutorial->TriggerLobbyAfterGameResult();
    Do("run 0.3");
    EXPECT_FALSE(CanTap("UILobby/btnPlay"));
    Tap("UILobby/btnShop");
    Do("run 0.5");
    Tap("UIBank/chest1");
    Tap("UIOpenCase/openBtn");
    Do("run 3");
    Tap("UIOpenCase/okBtn");
    Tap("UIBack/btnBack");
    Look("tutorial_lobby");
    EXPECT_FALSE(CanTap("UILobby/armorItem"));
    Tap("UILobby/weaponItem");
    Look("tutorial_slot");
    EXPECT_FALSE(CanTap("UISlotEquip/cell0"));
    // This 3 is the item's number, after the default weapon and armour; the 3 below is the
    // weapon's catalogue id.
    EXPECT_EQ(ChangeOf("UISlotEquip/cell1"), (ProfileChange{{"/EquipmentSave/w", 3}}));  // the chest's item
    EXPECT_EQ(Core::Player->CurrentWeapon(), 3);
    EXPECT_FALSE(Core::UI->EquipTutorial->IsActive);
    Do("back\nrun 0.3");
    EXPECT_TRUE(CanTap("UILobby/btnPlay") || IsShown("UIDailyBonus"));
}

TEST_F(EquipmentScreens, WhatWasBoughtAndUpgradedGoesIntoTheNextMatch) {
    const StatsContainer starting = Equipment().GetStats();
    Balance().HardMoney = 15;
    Balance().SoftMoney = 100000;
    Core::UI->SetState(UIState::Skins);
    Tap("UISkins/hero3");
    Tap("UISkins/buyNowBtn");
    Tap("UISkins/levelUpButton");
    Do("back");

    for (const int weapon : {8, 3}) Equipment().AddWeapon(weapon);
    Tap("UILobby/weaponItem");
    // Cell 1 is weapon 8. Once it is worn the upgrade screen leaves it out, so cell 1 there is
    // weapon 3 and the default one is kept.
    Tap("UISlotEquip/cell1");
    Tap("UISlotEquip/upgradeBtn");
    Tap("UIEquipUpgrade/cell1");
    Tap("UIEquipUpgrade/upgradeBtn");
    Do("back\nback");
    const StatsContainer worn = Equipment().GetStats();
    EXPECT_GT(Equipment().GetItem(Slot::weapon)->p, 0);
    EXPECT_TRUE(worn.health > starting.health && worn.damage > starting.damage);

    Tap("UILobby/btnPlay");
    Tap("UIGameWorlds/world1");
    Do("until match.state Game 30");
    const Character& me = *GameCore::Me;
    EXPECT_EQ(me.skin->SkinId(), 3);
    EXPECT_EQ(me.weapon->chosenSlot().data->id, 8);
    EXPECT_EQ(me.charConfigs.baseHealth, worn.health);
    EXPECT_EQ(me.charConfigs.baseDamage, worn.damage);
}

TEST_F(EquipmentScreens, FiveHundredItemsScrollToTheLast) {
    // The ids run from 1 to 14, so the 15 set on the last item marks it out.
    for (int i = 0; i < 500; ++i) Equipment().itemsData.push_back({w, i % 14 + 1, ++Equipment().n});
    Equipment().itemsData.back().c = 15;
    Open(Slot::weapon);
    Do("run 1");
    // The default weapon and the 500 fill cells 0 to 500; the other three are empty.
    EXPECT_EQ(CellsOf(Core::UI->slotEquip).size(), 504);
    for (int swipe = 0; swipe < 60 && !CanTap("UISlotEquip/cell500"); ++swipe) Drag({1000, 640}, {1000, 220}, kUpwards);
    Look("slot_full", 2);
    Tap("UISlotEquip/cell500");
    EXPECT_EQ(Core::Player->CurrentWeapon(), 15);
}

}  // namespace
}  // namespace Zorvane
