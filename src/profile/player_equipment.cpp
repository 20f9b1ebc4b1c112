/*
 * Keeps the player's inventory and the slots that say what is worn. Each item has an instance id
 * in `i`, and the slots `w`, `a`, `r1` and `r2` hold such ids, so every lookup goes from a slot
 * through the id to the item. Items outside the catalogue are kept but are not worn, upgraded or
 * removed. `AddItem` issues ids by counting `n` upward, and `Renumber` packs them again and moves
 * the slots along. Changes are reported through `Core::Player`, which must exist by then.
 */
#include "profile/player_equipment.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/core.h"
#include "data/game_data.h"
#include "data/lookup.h"
#include "profile/player_data.h"
#include "ui/lobby/equipment/equip_slots_ui.h"

namespace Zorvane {
namespace {

using ItemType = PlayerEquipmentItemType;
using Slot = PlayerEquipSlotType;

void RecordChange() { Core::Player->CallOnChanged(PlayerDataField::Equip); }

// The default armor and weapon ask for no attention, as they are what an empty slot is filled
// with. Every ring does.
void MarkAsNew(const PlayerEquipmentItem& item) {
    const EquipmentSettings& equip = Core::GameData->Equip;
    if (item.t == ItemType::r) EquipSlotsUI::SetRingAttentionRequest(true);
    if (item.t == ItemType::a && item.c != equip.defaultArmor->id) EquipSlotsUI::SetArmorAttentionRequest(true);
    if (item.t == ItemType::w && item.c != equip.defaultWeaponId) EquipSlotsUI::SetWeaponAttentionRequest(true);
}

}  // namespace

PlayerEquipmentItem PlayerEquipment::AddItem(PlayerEquipmentItem item) {
    // `n` is the last id issued, so it rises before use. The copy returned carries the new id,
    // which a caller needs to equip the item.
    item.i = ++n;
    itemsData.push_back(item);
    RecordChange();
    MarkAsNew(item);
    return item;
}

PlayerEquipmentItem PlayerEquipment::AddItem(const EquipItemData& data) {
    return AddItem(PlayerEquipmentItem{data.type, data.id});
}

PlayerEquipmentItem PlayerEquipment::AddWeapon(int weaponId) {
    return AddItem(PlayerEquipmentItem{ItemType::w, weaponId});
}

// Goes by the instance id alone. Slots are not touched: one that held the item now finds nothing
// under its id and reads as empty.
void PlayerEquipment::RemoveItem(PlayerEquipmentItem item) {
    const int index = GetItemIndex(item.i);
    if (index >= 0 && itemsData[index].IsInCatalogue()) itemsData.erase(itemsData.begin() + index);
    RecordChange();
}

// Trades places in the list but not ids, so what is worn stays worn.
bool PlayerEquipment::SwapItems(PlayerEquipmentItem item1, PlayerEquipmentItem item2) {
    const int first = GetItemIndex(item1.i), second = GetItemIndex(item2.i);
    if (first < 0 || second < 0) return false;
    std::swap(itemsData[first], itemsData[second]);
    RecordChange();
    return true;
}

bool PlayerEquipment::AddItemUpgradePoints(int instanceId, int points) {
    const int index = GetItemIndex(instanceId);
    if (index < 0 || !itemsData[index].IsInCatalogue()) return false;
    itemsData[index].p += points;
    RecordChange();
    return true;
}

// The slot matters for rings alone; a weapon or an armor has just one place to go.
void PlayerEquipment::EquipItem(PlayerEquipmentItem item, Slot slotType) {
    if (item.IsInCatalogue()) {
        if (item.t == ItemType::w) w = item.i;
        if (item.t == ItemType::a) a = item.i;
        if (item.t == ItemType::r) RingSlotFor(slotType) = item.i;
    }
    RecordChange();
}

// Without a named slot, an empty one is filled first, `r1` before `r2`. With both taken, the ring
// of lower quality gives way, and `r1` does when they are equal.
int& PlayerEquipment::RingSlotFor(Slot slotType) {
    if (slotType == Slot::ring1) return r1;
    if (slotType == Slot::ring2) return r2;
    const auto first = GetItem(Slot::ring1), second = GetItem(Slot::ring2);
    return first && (!second || second->GetQuality() < first->GetQuality()) ? r2 : r1;
}

int PlayerEquipment::GetItemIndex(int instanceId) const {
    const PlayerEquipmentItem* item = FindBy(itemsData, &PlayerEquipmentItem::i, instanceId);
    // The distance from the start of the list is the index, which holds because `item` points into
    // the list itself.
    return item ? static_cast<int>(item - itemsData.data()) : -1;
}

// Gives a copy, so changing it does not change the inventory.
std::optional<PlayerEquipmentItem> PlayerEquipment::GetItemByIndex(int index) const {
    if (index < 0 || index >= std::ssize(itemsData)) return std::nullopt;
    return itemsData[index];
}

std::optional<PlayerEquipmentItem> PlayerEquipment::GetItemByInstanceId(int instanceId) const {
    return GetItemByIndex(GetItemIndex(instanceId));
}

// An item that the catalogue lacks reads as an empty slot, though the slot still holds its id.
std::optional<PlayerEquipmentItem> PlayerEquipment::GetItem(Slot slot) const {
    auto item = slot == Slot::none ? std::nullopt : GetItem(InstanceIn(slot));
    return item && item->IsInCatalogue() ? item : std::nullopt;
}

int PlayerEquipment::InstanceIn(Slot slot) const {
    switch (slot) {
        case Slot::armor: return a;
        case Slot::weapon: return w;
        case Slot::ring1: return r1;
        case Slot::ring2: return r2;
        default: return 0;
    }
}

// Weapon and armor must each be worn and of the right type, or a replacement is found. Rings may
// be missing.
void PlayerEquipment::CheckCurrentEquip() {
    const auto holds = [&](Slot slot, ItemType type) {
        const auto item = GetItem(slot);
        return item && item->t == type;
    };
    if (!holds(Slot::weapon, ItemType::w)) equipRandomWeapon();
    if (!holds(Slot::armor, ItemType::a)) equipRandomArmor();
}

void PlayerEquipment::equipRandomWeapon() {
    w = FirstOwnedOrGranted(ItemType::w, Core::GameData->Equip.defaultWeaponId);
}
void PlayerEquipment::equipRandomArmor() {
    a = FirstOwnedOrGranted(ItemType::a, Core::GameData->Equip.defaultArmor->id);
}

// Nothing is drawn at random here: the first item of the type in the order of `KnownItems` is
// taken, and the default is added to the inventory only when there is none.
int PlayerEquipment::FirstOwnedOrGranted(ItemType type, int defaultId) {
    for (const PlayerEquipmentItem& item : KnownItems()) {
        if (item.t == type) return item.i;
    }
    return AddItem(PlayerEquipmentItem{type, defaultId}).i;
}

void PlayerEquipment::OptimizeIds() {
    if (Renumber()) RecordChange();
}

std::vector<int> PlayerEquipment::KeptIds() const {
    std::vector<int> ids;
    // Without both catalogues there is no telling which items are unknown, so none is listed as
    // such.
    if (Core::GameData && Core::WeaponsData) {
        for (const PlayerEquipmentItem& item : itemsData) {
            if (!item.IsInCatalogue()) ids.push_back(item.i);
        }
    }
    // Under the key that the file gives the inventory, each row led by its id.
    if (newerKeys.empty() || !newerKeys->is_object()) return ids;
    const auto rows = newerKeys->find("d");
    if (rows == newerKeys->end() || !rows->is_array()) return ids;
    for (const auto& row : *rows) {
        if (row.is_array() && !row.empty() && row[0].is_number_integer()) {
            const int64_t id = row[0].get<int64_t>();
            // Ids outside the range of a positive `int` are passed over, as the conversion would
            // turn them into other numbers.
            if (id > 0 && id <= std::numeric_limits<int>::max()) ids.push_back(static_cast<int>(id));
        }
    }
    return ids;
}

// An item kept unused keeps its id, which a newer version gave it and may know it by; the others take the lowest ids
// that those leave free, and what is issued next lies above them all.
bool PlayerEquipment::Renumber() {
    const std::vector<int> keptIds = KeptIds();
    // In order rather than in a table, whose buckets a save could fill with ids chosen to fall into one.
    std::vector<int> keptInOrder = keptIds;
    std::ranges::sort(keptInOrder);
    const auto isKept = [&](int id) { return std::ranges::binary_search(keptInOrder, id); };
    int largestKept = 0;
    for (const int id : keptIds) {
        // Larger ids are still kept and skipped, but do not raise `n`, which would leave too
        // little room for further ids.
        if (id <= kLargestId) largestKept = std::max(largestKept, id);
    }
    const bool catalogued = Core::GameData && Core::WeaponsData;
    // With no catalogues loaded, every item counts as the player's own and is renumbered.
    const auto own = [&](const PlayerEquipmentItem& item) { return !catalogued || item.IsInCatalogue(); };
    int last = 0;
    // Gives the lowest ids in turn, passing over the kept ones. With 2 kept, three items get 1, 3
    // and 4.
    const auto nextId = [&] {
        do ++last;
        while (isKept(last));
        return last;
    };
    auto renumbered = itemsData | std::views::filter(own);
    // A trial run that changes nothing: if each item already has the id it would get, the ids and
    // slots stay as they are. It uses up `last`, which is why that starts again from zero below.
    if (std::ranges::all_of(renumbered, [&](const PlayerEquipmentItem& item) { return item.i == nextId(); }))
        return false;

    // A slot that named no item is left empty, or its stale id would come to name another.
    const PlayerEquipment old = *this;
    const std::pair<int, int*> slots[] = {{old.w, &w}, {old.r1, &r1}, {old.r2, &r2}, {old.a, &a}};
    // Slots are matched by their old ids, since a new id may equal another item's old one. A slot
    // that names a kept item holds on to it; the others are zero until their item comes by.
    for (const auto& [id, slot] : slots) *slot = isKept(id) ? id : 0;
    last = 0;
    for (PlayerEquipmentItem& item : renumbered) {
        const int oldId = std::exchange(item.i, nextId());
        // A slot already filled is passed over. If two rings share id 5 and both slots name 5, the
        // first ring takes `r1` and the second `r2`; a single ring takes `r1` alone and `r2` stays
        // empty.
        const auto wears = [&](const auto& slot) { return slot.first == oldId && *slot.second == 0; };
        if (const auto* slot = std::ranges::find_if(slots, wears); slot != std::end(slots)) *slot->second = item.i;
    }
    // With 4 as the last id given and 2 the largest kept, `n` becomes 6 and the next item gets 7.
    n = std::max(last + 2, largestKept);
    return true;
}

// Adds up what the worn items give, where an empty slot gives nothing, and then the current hero's
// own stats.
StatsContainer PlayerEquipment::GetStats() const {
    StatsContainer total;
    for (const Slot slot : kSlots) {
        if (const auto item = GetItem(slot)) total.Add(item->GetStats());
    }
    total.Add(Core::GameData->GetSkin(Core::Player->CurrentSkin()).GetStats(false));
    return total;
}

}  // namespace Zorvane
