#pragma once

#include <array>
#include <optional>
#include <ranges>
#include <vector>

#include "profile/kept_json.h"
#include "profile/player_equipment_item.h"

namespace Zorvane {

struct EquipItemData;

// The inventory and the four slots. What changes it records the change; what reads an item gives a copy, or nothing.
struct PlayerEquipment {
    static constexpr std::array kSlots{PlayerEquipSlotType::armor, PlayerEquipSlotType::weapon,
                                       PlayerEquipSlotType::ring1, PlayerEquipSlotType::ring2};

    int w = 0, a = 0, r1 = 0, r2 = 0;  // the instance id in each slot; it may name an item that is gone
    int n = 0;                         // the last instance id issued
    // Far from the limit of an int, and far above the ids that play reaches.
    static constexpr int kLargestId = 1'000'000;
    // As stored, with the items that the catalogue lacks, which a newer version may have written.
    std::vector<PlayerEquipmentItem> itemsData;
    // What a newer version stored here and this one does not read: its keys, and the items past those that are read.
    // Written back as they were.
    KeptJson newerKeys;

    // What the screens list and the rules use: the items that the catalogue has, in inventory order. The others are
    // never shown, worn, upgraded, sacrificed or counted; they keep their place and their ids.
    auto KnownItems() const { return itemsData | std::views::filter(&PlayerEquipmentItem::IsInCatalogue); }

    // Each gives the item as it was stored, with its new instance id, and raises the lobby's mark for new things.
    PlayerEquipmentItem AddItem(PlayerEquipmentItem item);
    PlayerEquipmentItem AddItem(const EquipItemData& data);
    PlayerEquipmentItem AddWeapon(int weaponId);
    // Leaves an unknown item where it is.
    void RemoveItem(PlayerEquipmentItem item);
    // False, with no change, when an item is not there.
    bool SwapItems(PlayerEquipmentItem item1, PlayerEquipmentItem item2);
    // False, with no change, when the item is not there or is unknown.
    bool AddItemUpgradePoints(int instanceId, int points);
    // The slot matters only for a ring. One that names no ring slot takes an empty one, or else the poorer ring's.
    // An unknown item is not put on.
    void EquipItem(PlayerEquipmentItem item, PlayerEquipSlotType slotType);

    // -1 when it is not there.
    int GetItemIndex(int instanceId) const;
    std::optional<PlayerEquipmentItem> GetItemByIndex(int index) const;
    std::optional<PlayerEquipmentItem> GetItemByInstanceId(int instanceId) const;
    std::optional<PlayerEquipmentItem> GetItem(int instanceId) const { return GetItemByInstanceId(instanceId); }
    // Nothing for a slot that names an unknown item.
    std::optional<PlayerEquipmentItem> GetItem(PlayerEquipSlotType slot) const;
    // 0 for an empty slot.
    int InstanceIn(PlayerEquipSlotType slot) const;

    // Sees to it that a weapon and an armour are worn, granting the default ones if need be.
    void CheckCurrentEquip();
    // Numbers the instances from 1 in inventory order. Copies of items made before are stale afterwards.
    void OptimizeIds();
    // The same with no change recorded, for a record that is being read. True when an id has changed.
    bool Renumber();
    // The ids of the items kept unused, which no other may take: those that the catalogue lacks, and those stored
    // past the items that are read.
    std::vector<int> KeptIds() const;
    // What is worn and the current hero, together.
    StatsContainer GetStats() const;

private:
    void equipRandomWeapon();
    void equipRandomArmor();
    int FirstOwnedOrGranted(PlayerEquipmentItemType type, int defaultId);
    int& RingSlotFor(PlayerEquipSlotType slotType);
};

}  // namespace Zorvane
