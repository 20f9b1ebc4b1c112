/*
 * Shows a leaderboard chosen by two rows of tabs, one for the kind of score and one for the
 * period. Opening the screen first saves the player's statistics, then picks the kills tab. Tabs
 * and the retry button lead to update, which starts two loads, the top entries and the player's
 * own, and the board is drawn once both have arrived, in either order. loadId ties entries to the
 * latest request, and showStatus switches between the loading, failed and loaded views.
 */
#include "ui/lobby/progress/ui_leaderboards.h"

#include "core/core.h"
#include "core/utils.h"
#include "data/weapons_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "engine/system/clock.h"
#include "engine/system/log.h"
#include "services/auth_manager.h"
#include "services/leaderboards_manager.h"
#include "ui/lobby/stamp.h"
#include "ui/widgets/leaderboard_item.h"

namespace Zorvane {
namespace {

using Boards = LeaderboardsManager;

const ComponentType<UILeaderboards> componentType;

// Stamped once in Init and refilled for each board. Entries beyond this many are not shown: a top
// of 20 with the player's own line after it fills the rows exactly.
constexpr int kRows = 21;
constexpr float kPauseAfterUpload = 0.2f;
constexpr int64_t kOnlineFor = 3 * Clock::kTicksPerHour;

struct Loaders {
    Boards::Loader top, myself;
};

struct Board {
    std::string_view statistic;
    Loaders byTime[3];
};

constexpr Loaders kLevelLoaders{Boards::LoadPlayerLevelTotalTop, Boards::LoadPlayerLevelTotalMyself};

// Indexed by LeaderboardType and then by LeaderboardTime, so the order here must follow both
// enumerations. Levels are loaded as totals only, so their three periods share one pair of
// loaders.
constexpr Board kBoards[] = {
    {"Kills",
     {{Boards::LoadKillsDailyTop, Boards::LoadKillsDailyMyself},
      {Boards::LoadKillsWeeklyTop, Boards::LoadKillsWeeklyMyself},
      {Boards::LoadKillsTotalTop, Boards::LoadKillsTotalMyself}}},
    {"MaxKills",
     {{Boards::LoadMaxKillsDailyTop, Boards::LoadMaxKillsDailyMyself},
      {Boards::LoadMaxKillsWeeklyTop, Boards::LoadMaxKillsWeeklyMyself},
      {Boards::LoadMaxKillsTotalTop, Boards::LoadMaxKillsTotalMyself}}},
    {"BestScore",
     {{Boards::LoadScoreDailyTop, Boards::LoadScoreDailyMyself},
      {Boards::LoadScoreWeeklyTop, Boards::LoadScoreWeeklyMyself},
      {Boards::LoadScoreTotalTop, Boards::LoadScoreTotalMyself}}},
    {"PlayerLevel", {kLevelLoaders, kLevelLoaders, kLevelLoaders}},
};

std::optional<int> StatisticOf(const Platform::LeaderboardEntry& entry, std::string_view name) {
    const auto found = std::ranges::find(entry.statistics, name, &Platform::Statistic::name);
    return found == entry.statistics.end() ? std::nullopt : std::optional(found->value);
}

// The code comes from outside, so nothing but two letters may go into the sprite's path.
Sprite FlagOf(std::string_view countryCode) {
    const std::string code = ToLowerAscii(countryCode);
    const bool valid = code.size() == 2 && std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; });
    return valid ? Sprite::Find("CountriesFlags/" + code) : Sprite();
}

// FindWeapon is asked first, so an id that is missing from the weapon data gives an empty sprite
// and never reaches GetView.
Sprite WeaponIconOf(const Platform::LeaderboardEntry& entry) {
    const std::optional<int> id = StatisticOf(entry, "Weapon");
    return id && Core::WeaponsData->FindWeapon(*id) ? Core::WeaponsData->GetView(*id).icon : Sprite();
}

void ShowIfAny(Image& image, Sprite sprite) {
    image.sprite = sprite;
    image.node->SetActive(static_cast<bool>(sprite));
}

bool IsMine(const Platform::LeaderboardEntry& entry) { return entry.playerId == Core::Auth->PlayFabUserId; }

}  // namespace

void UILeaderboards::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("loadingImage", loadingImage);
    fields.Required("loadingText", loadingText);
    fields.Required("loadingError", loadingError);
    fields.Required("retryLoading", retryLoading);
    fields.Required("container", container);
    fields.Required("emptyText", emptyText);
    fields.Required("itemTemplate", itemTemplate);
    fields.Required("typeBtns", typeBtns);
    fields.Required("timeBtns", timeBtns);
}

void UILeaderboards::Init() {
    for (int i = 0; i < kRows; ++i) items.push_back(Stamp(*itemTemplate, fmt::format("row{}", i)));
    retryLoading->onClick.Subscribe(this, &UILeaderboards::update);
    for (int i = 0; i < std::ssize(typeBtns); ++i) {
        typeBtns[i]->onClick.Subscribe(this, [this, i] { chooseType(LeaderboardType{i}); });
    }
    for (int i = 0; i < std::ssize(timeBtns); ++i) {
        timeBtns[i]->onClick.Subscribe(this, [this, i] {
            currentTime = LeaderboardTime{i};
            update();
        });
    }
}

void UILeaderboards::Show() {
    UIBase::Show();
    showStatus(Status::Loading);
    // The upload and the pause take time, so the player may have left the screen before the first
    // tab is due to open.
    const auto openFirstTab = Guarded(this, [this] {
        if (Active()) chooseType(LeaderboardType::Kills);
    });
    Core::Leaderboards->SaveStatistic([openFirstTab] { Core::WaitBefore(kPauseAfterUpload, openFirstTab); }, true);
}

// A new kind of board starts from the weekly period, whatever period was chosen before.
void UILeaderboards::chooseType(LeaderboardType type) {
    currentType = type;
    currentTime = LeaderboardTime::Weekly;
    update();
}

void UILeaderboards::update() {
    // Entries that carry an older number are dropped. If load 4 is still running when another tab
    // starts load 5, what load 4 brings is ignored.
    ++loadId;
    const auto showTabs = [](const std::vector<Button*>& tabs, auto chosen) {
        for (size_t i = 0; i < tabs.size(); ++i) {
            tabs[i]->interactable = i != static_cast<size_t>(chosen);
            tabs[i]->node->Find("chosen")->SetActive(!tabs[i]->interactable);
        }
    };
    showTabs(typeBtns, currentType);
    showTabs(timeBtns, currentTime);
    showStatus(Status::Loading);
    // Both are emptied before the loads start, so showLeaderboard can't pair a new answer with one
    // kept from the previous board.
    me = allOther = std::nullopt;

    // Builds the success handler for either load. It holds a reference to the member it fills, and
    // whichever handler fills the second of the two draws the board.
    const auto keepIn = [this](std::optional<Platform::Leaderboard>& kept) {
        return Guarded(this, [this, &kept](const Platform::Leaderboard& entries, int id) {
            if (id != loadId) return;
            kept = entries;
            if (me && allOther) showLeaderboard();
        });
    };
    const auto fail = Guarded(this, [this](const Platform::BackendError* error, int) {
        if (error) Log::Error("{}", error->report);
        showStatus(Status::Failed);
    });
    const Loaders& loaders = kBoards[static_cast<size_t>(currentType)].byTime[static_cast<size_t>(currentTime)];
    loaders.top(keepIn(allOther), fail, loadId);
    loaders.myself(keepIn(me), fail, loadId);
}

void UILeaderboards::showStatus(Status status) {
    loadingImage->SetActive(status == Status::Loading);
    loadingText->SetActive(status == Status::Loading);
    loadingError->SetActive(status == Status::Failed);
    retryLoading->node->SetActive(status == Status::Failed);
    container->SetActive(status == Status::Loaded);
}

void UILeaderboards::showLeaderboard() {
    Platform::Leaderboard lines = *allOther;
    // The player's own line is added only when the top lacks it and the loaded entry has
    // statistics, so a player without any gets no line.
    if (std::ranges::none_of(lines, IsMine) && !me->empty() && !me->front().statistics.empty()) {
        lines.push_back(me->front());
    }
    for (size_t i = 0; i < items.size(); ++i) {
        items[i]->node->SetActive(i < lines.size());
        if (i < lines.size()) fill(*items[i], lines[i]);
    }
    emptyText->SetActive(lines.empty());
    showStatus(Status::Loaded);
}

void UILeaderboards::fill(LeaderboardItem& row, const Platform::LeaderboardEntry& entry) const {
    // Positions count from zero, so 0 is shown as #1. The sum is made in 64 bits, so adding 1
    // can't overflow an int.
    row.placeField->SetText(fmt::format("#{}", int64_t{entry.position} + 1));
    row.bgMineImage->node->SetActive(IsMine(entry));
    row.bgImage->node->SetActive(!IsMine(entry));
    row.nameField->SetText(Text::Escape(entry.displayName));
    // An entry without this board's statistic gets a blank value, not a number that would read as
    // a score.
    const bool ranked = StatisticOf(entry, kBoards[static_cast<size_t>(currentType)].statistic).has_value();
    row.rankField->SetText(ranked ? Utils::NumberWithSpacec(entry.value) : "");
    ShowIfAny(*row.weaponImage, WeaponIconOf(entry));
    ShowIfAny(*row.countyImage, FlagOf(entry.countryCode));
    // The mark needs a login less than three hours ago: two hours shows it, exactly three does
    // not.
    row.onlineImage->node->SetActive(entry.lastLoginTicks > Clock::UtcTicks() - kOnlineFor);
}

}  // namespace Zorvane
