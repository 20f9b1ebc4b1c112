/*
 * Decides whether an offer can be shown and how much of its time is left, and finds offers by id
 * or product. The device settings keep two entries for each offer id: the start of its clock, and
 * a mark that it has popped up. `CanBeShown` reads the clock without starting it; only a call that
 * passes true writes the start, and later calls then count from that.
 */
#include "data/offers_data.h"

#include <charconv>

#include "core/core.h"
#include "data/game_data.h"
#include "data/lookup.h"
#include "engine/system/clock.h"
#include "engine/system/device_settings.h"
#include "profile/player_data.h"
#include "services/time_manager.h"

namespace Zorvane {
namespace {

// Reading, setting and clearing the mark must share this key, and marks already on devices are
// found only under this exact spelling.
std::string ShownSetting(int id) { return "offer_agressive_" + std::to_string(id); }

bool IsOwnedHero(const Reward& reward) {
    return reward.type == RewardType::SkinUnlock && Core::Player->HasSkin(reward.valueInt);
}

}  // namespace

bool OfferData::CanBeShown() const {
    PlayerData* player = Core::Player;
    if (!player || !player->Initialized) return false;
    const WorldData* world = Core::GameData->Worlds.GetWorld(worldLock);
    // The first arena stands for the whole world, so a world needs at least one.
    if (world && !player->IsArenaUnlocked(world->arenas.front().id)) return false;
    // False keeps this check from starting the clock. An offer not yet started is measured from
    // now, so it has its whole time left.
    return std::ranges::none_of(rewards, IsOwnedHero) && player->Balance().Level >= levelLock &&
           GetTimeLeft(false) > 0 && !player->Stats().IsProductPurchased(productId);
}

int64_t OfferData::GetTimeLeft(bool createStartTimeIfNotExist) const {
    const int64_t lifetime = secondsTimer * Clock::kTicksPerSecond;
    return TimeManager::Left(GetOfferStartTime(createStartTimeIfNotExist), lifetime, Clock::UtcTicks());
}

int64_t OfferData::GetOfferStartTime(bool createStartTimeIfNotExist) const {
    const std::string setting = "offer_time_" + std::to_string(id);
    const std::string stored = DeviceSettings::GetString(setting);
    if (stored.empty()) {
        if (createStartTimeIfNotExist) DeviceSettings::SetString(setting, std::to_string(Clock::UtcTicks()));
        return Clock::UtcTicks();
    }
    int64_t start = 0;
    const char* end = stored.data() + stored.size();
    // The text counts only if it is a number to its last character: "12x" gives 0. A number too
    // big for 64 bits also gives 0, as `from_chars` then leaves `start` untouched.
    return std::from_chars(stored.data(), end, start).ptr == end ? start : 0;
}

// The presence of the setting is the mark, whatever its value, which is why clearing removes the
// entry instead of storing 0.
bool OfferData::IsShownAgressive() const { return DeviceSettings::Has(ShownSetting(id)); }

void OfferData::SetIsShownAgressive(bool shown) const {
    shown ? DeviceSettings::SetInt(ShownSetting(id), 1) : DeviceSettings::Remove(ShownSetting(id));
}

const OfferData* OffersData::GetOffer(int id) const { return FindBy(all, &OfferData::id, id); }

bool OffersData::HasOfferWithProduct(std::string_view productId) const {
    return FindBy(all, &OfferData::productId, productId) != nullptr;
}

}  // namespace Zorvane
