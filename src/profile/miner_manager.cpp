#include "profile/miner_manager.h"

#include <algorithm>

#include "core/core.h"
#include "data/game_settings.h"
#include "engine/system/clock.h"
#include "engine/system/log.h"
#include "profile/player_data.h"
#include "services/time_manager.h"

namespace Zorvane {
namespace {

const MinerData& Rules() { return Core::GameSettings->Miner; }
int64_t Period() { return Rules().restorePeriodSec * Clock::kTicksPerSecond; }
int64_t Duration() { return Rules().minerDurationSec * Clock::kTicksPerSecond; }

// A run's stamps as the profile keeps them, and the time on the clock at which they are read.
struct Run {
    int64_t start, lastClaim, clockSeen, collected;
    int64_t now;

    explicit Run(const PlayerBalance& balance, int64_t now)
        : start(balance.MinerStart),
          lastClaim(balance.MinerLastClaim),
          clockSeen(balance.MinerClockSeen),
          collected(balance.MinerTotalCollected),
          now(now) {}

    bool operator==(const Run&) const = default;

    int64_t Since(int64_t stamp) const { return TimeManager::SincePaid(stamp, now); }

    bool IsActive() const { return start > 0 && Since(start) <= Duration() && collected < Rules().totalMinerCrystals; }

    int64_t Inside() const {
        if (start <= 0) return 0;
        // Digging stops when the run's time is up, and what it dug until then waits in the chest.
        const int64_t overtime = std::max<int64_t>(0, Since(start) - Duration());
        const int64_t dug = (Since(lastClaim) - overtime) / Period();
        const int64_t left = Rules().totalMinerCrystals - collected;
        return std::max<int64_t>(0, std::min<int64_t>({dug, Rules().maxMinerChest, left}));
    }

    void StoreIn(PlayerBalance& balance) const {
        balance.MinerStart = start;
        balance.MinerLastClaim = lastClaim;
        balance.MinerClockSeen = clockSeen;
    }
};

// The clock is the player's to set, and a run was paid for: whichever way the clock goes, the run digs by it and pays
// its total in full.
//
// A claim stamped by a clock that has since gone back moves back with it, by as much as it went back since the miner
// last stamped, so that what was dug between stays dug; it never moves before the run's purchase once the clock has
// reached that, nor before the first right time. Were it to wait for the clock, the run's time would run out while it
// waited. The purchase itself stays where it was stamped: while the clock is behind it, the chest fills but the run's
// time does not pass, so that a clock set back and then right again costs none of the run's days. A clock set ahead
// and back again brings the chest again each time, which the run's total bounds.
//
// A stamp made while the clock was wrong takes the first right time that the miner sees.
Run FollowClock(Run run) {
    const int64_t now = run.now;
    if (!TimeManager::IsRightTime(now)) return run;
    if (run.lastClaim > now) {
        // Never to later than now, whatever the time kept beside it says.
        const int64_t back = std::max(run.clockSeen - now, run.lastClaim - now);
        const int64_t earliest = std::max(TimeManager::kFirstRightTime, run.start <= now ? run.start : 0);
        run.lastClaim = std::max(run.lastClaim - back, earliest);
        run.clockSeen = now;
    }
    for (int64_t* stamp : {&run.start, &run.lastClaim}) {
        if (*stamp > 0 && !TimeManager::IsRightTime(*stamp)) {
            *stamp = now;
            run.clockSeen = now;
        }
    }
    return run;
}

Run Now() { return FollowClock(Run(Core::Player->Balance(), Clock::UtcTicks())); }

}  // namespace

bool MinerManager::IsActive() const { return Now().IsActive(); }

int64_t MinerManager::CrystalsInside() const { return Now().Inside(); }

int64_t MinerManager::UntilNextCrystal() const {
    const Run run = Now();
    return TimeManager::LeftPaid(run.lastClaim + run.Inside() * Period(), Period(), run.now);
}

void MinerManager::UpdateRestoreByType() {
    PlayerBalance& balance = Core::Player->Balance();
    const Run stored(balance, Clock::UtcTicks());
    const Run followed = FollowClock(stored);
    if (followed == stored) return;
    Log::Info(
        "The clock has gone back or was wrong since the miner's stamps {} and {} were made; they are taken as {} "
        "and {}",
        stored.start, stored.lastClaim, followed.start, followed.lastClaim);
    followed.StoreIn(balance);
    Core::Player->CallOnChanged(PlayerDataField::Balance);
}

void MinerManager::Collect() {
    UpdateRestoreByType();
    const int amount = static_cast<int>(CrystalsInside());
    if (amount == 0) return;
    Reward{RewardType::MoneyHard, amount}.Take(true, "miner");
    PlayerBalance& balance = Core::Player->Balance();
    balance.MinerTotalCollected += amount;
    // A full chest has stopped the digging, which starts again now; otherwise the period that has begun carries over.
    // Nothing is in the chest while the clock is wrong, so the time stamped here is a right one.
    const int64_t now = Clock::UtcTicks();
    const bool wasFull = amount == Rules().maxMinerChest;
    balance.MinerLastClaim = wasFull ? now : balance.MinerLastClaim + amount * Period();
    balance.MinerClockSeen = now;
    Core::Player->CallOnChanged(PlayerDataField::Balance);
}

void MinerManager::Begin(PlayerBalance& balance, int64_t now) {
    balance.MinerStart = TimeManager::StampPaid(now);
    if (TimeManager::IsRightTime(now)) balance.MinerClockSeen = now;
    balance.MinerLastClaim = balance.MinerTotalCollected = 0;
}

void MinerManager::HoldStamps(PlayerBalance& balance) {
    const auto hold = [](int64_t& stamp, int64_t latest, std::string_view what) {
        if (stamp >= 0 && stamp <= latest) return;
        const int64_t held = std::clamp<int64_t>(stamp, 0, latest);
        Log::Error("The profile's value for {}, {}, is out of range and taken as {}", what, stamp, held);
        stamp = held;
    };
    // A save from before the miner kept the clock's time, or with one past any date, takes it from the stamps.
    if (balance.MinerClockSeen > TimeManager::kLastTime) {
        Log::Error("The profile's time of the miner's last stamp, {}, is past any date and taken from the stamps",
                   balance.MinerClockSeen);
        balance.MinerClockSeen = 0;
    }
    if (balance.MinerClockSeen <= 0) balance.MinerClockSeen = std::max(balance.MinerStart, balance.MinerLastClaim);
    hold(balance.MinerClockSeen, TimeManager::kLastTime, "time of the miner's last stamp");
    // The purchase may lie later than a claim that a clock set back has stamped since.
    hold(balance.MinerStart, TimeManager::kLastTime, "start of the miner's run");
    hold(balance.MinerLastClaim, balance.MinerClockSeen, "miner's last claim");
}

}  // namespace Zorvane
