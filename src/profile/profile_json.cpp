#include "profile/profile_json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/core.h"
#include "data/game_data.h"
#include "data/weapons_data.h"
#include "engine/base/json_input.h"
#include "engine/system/log.h"
#include "profile/miner_manager.h"
#include "profile/player_data.h"

namespace Zorvane::ProfileJson {
namespace {

using Json = nlohmann::ordered_json;
using Entries = Json::object_t::Container;
using Row = std::vector<int64_t>;

// Far above anything that play reaches, and far enough below the limits of an int and of an int64_t for the rules to
// add to them.
constexpr int kLargestCount = 1'000'000;
constexpr int64_t kLargestSum = 1'000'000'000'000'000'000;
// What a null in a list of ids reads as, and is written back as: it names nothing.
constexpr int kNoId = std::numeric_limits<int>::min();

// Set while a save is written without what a newer version kept.
thread_local bool leaveOutKept = false;

// A list of ids, in which a null keeps its place and names nothing.
template <class List>
struct Ids {
    List& list;
};
template <class List>
Ids(List&) -> Ids<List>;

// The keys of an object in the order stored, which the file keeps, and which a record's are written in.
const Entries& EntriesOf(const Json& object) { return object.get_ref<const Json::object_t&>(); }
Entries& EntriesOf(Json& object) { return object.get_ref<Json::object_t&>(); }

template <class Given, class Record>
concept Is = std::same_as<std::remove_const_t<Given>, Record>;

// Each record names its keys once, for writing and reading alike. Saves in players' hands depend on them.

void Keys(auto& key, Is<PlayerTimers> auto& timers) {
    key("t1", timers.freeGeneralCasePickup);
    key("h1", timers.numberOfGeneralCasePickups);
    key("t2", timers.freeHardPickup);
    key("h2", timers.numberOfHardPickups);
    key("t3", timers.freeSoftPickup);
    key("h3", timers.numberOfSoftPickups);
    key("l", timers.lastDailyRewardDay);
    key("d", timers.dailyRewardsTaken);
}

void Keys(auto& key, Is<PlayerStats> auto& stats) {
    key("p", stats.purchasedProducts);
    key("g", stats.GamesPlayed);
    key("a", stats.Chest1Opened);
    key("b", stats.Chest2Opened);
    key("s", stats.StoreLevel);
    key("l", stats.LastPurchaseTime);
    key("i", stats.InstallTime);
    key("o", stats.grantedSales);
}

void Keys(auto& key, Is<QuestsProgress> auto& quests) {
    key("c", Ids{quests.takenCases});
    key("a", quests.entries);
    key("t", quests.startTime);
}

void Keys(auto& key, Is<SpellBook> auto& book) {
    key.Column("b", book.entries, &SpellBook::Entry::id);
    key.Column("k", book.entries, &SpellBook::Entry::kills);
    key.Column("r", book.entries, &SpellBook::Entry::rewardsTaken);
}

void Keys(auto& key, Is<SkinsUpgrades> auto& heroes) {
    key("p", heroes.portalOpens);
    key.Column("i", heroes.entries, &SkinsUpgrades::Entry::id, true);
    key.Column("l", heroes.entries, &SkinsUpgrades::Entry::level);
    key.Column("c", heroes.entries, &SkinsUpgrades::Entry::cards);
}

void Keys(auto& key, Is<PlayerBalance> auto& balance) {
    key("v", balance.v);
    key("sm", balance.SoftMoney);
    key("hm", balance.HardMoney);
    key("na", balance.NoAds);
    key("c", balance.NoAds2);
    key("lv", balance.Level);
    key("e", balance.Exp);
    key("pc", balance.PortalCrystals);
    key("ra", balance.RewardAds);
    key("ss", Ids{balance.Skins});
    key("t", balance.Timers);
    key("s", balance.Stats);
    key("q", balance.QuestsProgress);
    key("sb", balance.SpellBook);
    key("su", balance.SkinsUpgrades);
    key("i", balance.Instagram);
    key("h", balance.MinerStart);
    key("p", balance.MinerLastClaim);
    key("o", balance.MinerTotalCollected);
    key("mc", balance.MinerClockSeen);
    key("y", balance.TrophyRoadLastFreeRewardTaken);
    key("x", balance.TrophyRoadLastVipRewardTaken);
    key("z", balance.VipActive);
    key("d", balance.DeveloperMessageRecieved);
    key("vv", balance.vv);
    key("m", balance.m);
    key("k1", balance.Key1);
    key("k2", balance.Key2);
    key("l", balance.currentLeague);
    key("a", Ids{balance.completeAranas});
    key("cs", balance.CurrentSkin);
}

void Keys(auto& key, Is<PlayerEquipment> auto& equipment) {
    key("w", equipment.w);
    key("a", equipment.a);
    key("r1", equipment.r1);
    key("r2", equipment.r2);
    key("n", equipment.n);
    key("d", equipment.itemsData);
}

void Keys(auto& key, Is<PlayerData> auto& player) {
    key("PlayerName", player.PlayerName);
    key("EquipmentSave", player.EquipmentSave);
    key("BalanceSave", player.BalanceSave);
}

struct Writer {
    Json object = Json::object();

    void operator()(const char* key, const auto& field) { object[key] = Encode(field); }

    // A list of records is stored as one list for each field.
    void Column(const char* key, const auto& records, auto field, bool ids = false) {
        Json& column = object[key] = Json::array();
        for (const auto& record : records) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(record.*field)>, int>) {
                column.push_back(ids ? EncodeId(record.*field) : Encode(record.*field));
            } else {
                column.push_back(Encode(record.*field));
            }
        }
    }

    template <class T>
    static Json Encode(const T& value) {
        if constexpr (requires(Writer & writer) { Keys(writer, value); }) {
            Writer writer;
            Keys(writer, value);
            if constexpr (requires { value.newerKeys; }) {
                if (!value.newerKeys.empty() && !leaveOutKept) AddNewerKeys(writer.object, *value.newerKeys);
            }
            return std::move(writer.object);
        } else {
            return value;
        }
    }
    static Json Encode(bool flag) { return flag ? 1 : 0; }
    static Json EncodeId(int id) { return id == kNoId ? Json() : Json(id); }
    template <class List>
    static Json Encode(const Ids<List>& ids) {
        Json array = Json::array();
        for (const int id : ids.list) array.push_back(EncodeId(id));
        return array;
    }
    static Json Encode(const PlayerEquipmentItem& item) {
        Json row = Row{item.i, item.c, static_cast<int>(item.t), item.p};
        if (!item.newerElements.empty() && !leaveOutKept)
            row.insert(row.end(), item.newerElements->begin(), item.newerElements->end());
        return row;
    }
    static Json Encode(const QuestsProgress::Entry& quest) {
        Json row = Json::array({EncodeId(quest.id), quest.number, Encode(quest.taken)});
        for (const int64_t value : quest.distinctValues) row.push_back(value);
        return row;
    }
    template <class T>
    static Json Encode(const std::optional<T>& value) {
        return value ? Encode(*value) : Json();
    }
    template <class T>
    static Json Encode(const std::vector<T>& list) {
        Json array = Json::array();
        for (const T& item : list) array.push_back(Encode(item));
        return array;
    }

    // A key that is not written goes after the others; a list takes the entries kept after its own.
    static void AddNewerKeys(Json& written, const Json& newer) {
        Entries& entries = EntriesOf(written);
        entries.reserve(entries.size() + newer.size());
        const JsonKeyIndex mine(written);
        for (const auto& [key, value] : EntriesOf(newer)) {
            const auto place = mine.Find(key);
            if (!place) {
                entries.emplace_back(key, value);
                continue;
            }
            Json& own = entries[*place].second;
            if (own.is_object() && value.is_object()) {
                AddNewerKeys(own, value);
            } else if (own.is_array() && value.is_array()) {
                own.insert(own.end(), value.begin(), value.end());
            }
        }
    }
};

// What was stored and this version would not write: the keys, at any depth of records, that it does not know, and
// the entries of a list past those that it reads, which stay after its own.
Json NewerKeys(const Json& stored, const Json& written) {
    Json newer = Json::object();
    Entries& kept = EntriesOf(newer);
    const JsonKeyIndex mine(written);
    for (const auto& [key, value] : EntriesOf(stored)) {
        const auto place = mine.Find(key);
        if (!place) {
            kept.emplace_back(key, value);
            continue;
        }
        const Json& own = EntriesOf(written)[*place].second;
        if (value.is_object() && own.is_object()) {
            if (Json inner = NewerKeys(value, own); !inner.empty()) kept.emplace_back(key, std::move(inner));
        } else if (value.is_array() && own.is_array() && value.size() > own.size()) {
            kept.emplace_back(key, Json(value.begin() + static_cast<std::ptrdiff_t>(own.size()), value.end()));
        }
    }
    return newer;
}

// What decoding repairs is told by the main thread once it takes the profile, since decoding may run on a worker.
thread_local std::vector<std::string> repairs;

template <class... Args>
void Repaired(fmt::format_string<Args...> format, Args&&... args) {
    repairs.push_back(fmt::format(format, std::forward<Args>(args)...));
}

std::vector<std::string> TakeRepairs() { return std::exchange(repairs, {}); }

// A save of many damaged values tells the first of them, and how many more there were.
constexpr size_t kRepairsTold = 20;

void LogRepairs(const std::vector<std::string>& lines) {
    for (size_t line = 0; line < std::min(lines.size(), kRepairsTold); ++line) Log::Error("{}", lines[line]);
    if (lines.size() > kRepairsTold)
        Log::Error("The profile had {} more values repaired as these were", lines.size() - kRepairsTold);
}

// Set while a save is read: there a value of the wrong type costs only itself, since the rest of the save is still
// the player's. A record read on its own, as the backend's copies are, is refused whole instead.
thread_local bool wrongTypeCostsItsValue = false;
// The key of the value being read, to name in what is told.
thread_local std::string_view keyRead;

// For as long as one read lasts.
struct ReadOfASave {
    explicit ReadOfASave(bool ofASave) {
        wrongTypeCostsItsValue = ofASave;
        keyRead = "";
    }
    ~ReadOfASave() { wrongTypeCostsItsValue = false; }
    ReadOfASave(const ReadOfASave&) = delete;
    ReadOfASave& operator=(const ReadOfASave&) = delete;
};

// A value of another type than its field's, which JSON does not tell from the right one until it is read.
struct WrongType : std::runtime_error {
    WrongType(std::string found, const char* expected)
        : std::runtime_error(fmt::format("the profile has {} in place of {}", found, expected)),
          found(std::move(found)),
          expected(expected) {}
    std::string found;
    const char* expected;
};

std::string KindOf(const Json& json) {
    if (json.is_boolean()) return json.dump();
    if (json.is_string()) return "a text";
    if (json.is_array()) return "a list";
    if (json.is_object()) return "a record";
    return json.is_number() ? "a number" : "null";
}

void Expect(const Json& json, bool holds, const char* expected) {
    if (!holds) throw WrongType(KindOf(json), expected);
}

// The balance and the inventory are the save: one of the wrong type leaves nothing of it to keep, and the file is set
// aside as damaged rather than written over.
template <class Field>
constexpr bool kIsWholeRecord =
    std::is_same_v<Field, std::optional<PlayerBalance>> || std::is_same_v<Field, std::optional<PlayerEquipment>>;

struct Reader {
    const Json& object;
    const JsonKeyIndex keys{object};
    bool firstColumn = true;

    template <class Field>
    void operator()(const char* key, Field&& field) const {
        const auto place = keys.Find(key);
        if (!place) return;
        const Json& found = EntriesOf(object)[*place].second;
        if (found.is_null()) return;
        const std::string_view outer = std::exchange(keyRead, key);
        if constexpr (kIsWholeRecord<std::remove_cvref_t<Field>>) {
            Decode(found, field);
        } else {
            DecodeOrKeep(found, field);
        }
        keyRead = outer;
    }

    // False when the value is of the wrong type, in a save, where it leaves `value` as it was; elsewhere that throws.
    // Each decoding checks the type of its value before it changes anything.
    template <class T>
    static bool DecodeOrKeep(const Json& json, T&& value) {
        if (!wrongTypeCostsItsValue) {
            Decode(json, value);
            return true;
        }
        try {
            Decode(json, value);
            return true;
        } catch (const WrongType& wrong) {
            Repaired(R"(The profile has {} in place of {} at "{}", which reads as if it were not there)", wrong.found,
                     wrong.expected, keyRead);
            return false;
        }
    }

    // The first column decides how many records there are.
    template <class Record, class Value>
    void Column(const char* key, std::vector<Record>& records, Value Record::*field, bool ids = false) {
        std::vector<Value> column;
        if constexpr (std::is_same_v<Value, int>) {
            if (ids) (*this)(key, Ids{column});
        }
        if (!ids) (*this)(key, column);
        if (std::exchange(firstColumn, false)) records.resize(column.size());
        for (size_t i = 0; i < std::min(records.size(), column.size()); ++i) records[i].*field = column[i];
    }

    // Every number is held to its field's type before it is narrowed to it, so that no bits are cut off; one of
    // another kind, as a hand or another program may write, costs its own field at most.
    template <class T>
    static T Narrowed(const Json& json) {
        Expect(json, json.is_number(), "a number");
        bool repaired = false;
        const T number = WholeNumber<T>(json, repaired);
        if (!repaired) return number;
        if (json.is_number_float() && std::trunc(json.get<double>()) == static_cast<double>(number)) {
            Repaired("The profile's number {} stands where a whole number belongs and is taken as {}", json.dump(),
                     number);
        } else {
            Repaired("The profile's number {} is out of range for its field and taken as {}", json.dump(), number);
        }
        return number;
    }

    template <class T>
    static void Decode(const Json& json, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value = Narrowed<int64_t>(json) == 1;
        } else if constexpr (std::is_integral_v<T>) {
            value = Narrowed<T>(json);
        } else {
            Expect(json, json.is_object(), "a record");
            Reader reader{json};
            Keys(reader, value);
        }
    }
    static void Decode(const Json& json, std::string& text) {
        Expect(json, json.is_string(), "a text");
        json.get_to(text);
    }
    // A type that this version does not know is kept as it is, and the catalogue has no such item. What follows the
    // four elements is kept as it is too, whatever it holds.
    static void Decode(const Json& json, PlayerEquipmentItem& item) {
        constexpr size_t kElements = 4;
        Expect(json, json.is_array(), "a list");
        std::array<int, kElements> row{};
        for (size_t i = 0; i < std::min(json.size(), kElements); ++i) {
            if (!json[i].is_null()) DecodeOrKeep(json[i], row[i]);
        }
        const bool hasType = json.size() > 2;
        item = {hasType ? PlayerEquipmentItemType{row[2]} : PlayerEquipmentItemType::NONE, row[1], row[0], row[3]};
        if (json.size() > kElements) item.newerElements = KeptJson(Json(json.begin() + kElements, json.end()));
    }
    static void Decode(const Json& json, QuestsProgress::Entry& quest) {
        Row row;
        Decode(json, row);
        const bool named = !row.empty() && json.front().is_number();
        if (row.size() < 3) row.resize(3);
        quest = {named ? Narrowed<int>(json.front()) : kNoId, row[1], row[2] != 0, {row.begin() + 3, row.end()}};
    }
    // What is no number, null or left out, names nothing.
    template <class List>
    static void Decode(const Json& json, Ids<List>& ids) {
        Decode(json, ids.list);
        for (size_t i = 0; i < ids.list.size(); ++i) {
            if (!json[i].is_number()) ids.list[i] = kNoId;
        }
    }
    // What a null in a list reads as: the default, or for what names something, nothing that the game knows.
    static void ReadNull(auto&) {}
    static void ReadNull(PlayerEquipmentItem& item) { item.t = PlayerEquipmentItemType::NONE; }
    static void ReadNull(QuestsProgress::Entry& quest) { quest.id = kNoId; }
    template <class T>
    static void Decode(const Json& json, std::optional<T>& value) {
        T decoded;
        Decode(json, decoded);
        value = std::move(decoded);
    }
    template <class T>
    static void Decode(const Json& json, std::vector<T>& list) {
        Expect(json, json.is_array(), "a list");
        list.clear();
        if (json.size() > kLongestList) {
            Repaired("The profile holds a list of {} entries, more than the game can make, and uses the first {}",
                     json.size(), kLongestList);
        }
        // A null keeps its place, so that the lists of one record stay in step.
        for (size_t i = 0; i < std::min(json.size(), kLongestList); ++i) {
            const Json& item = json[i];
            T& value = list.emplace_back();
            if (item.is_null() || !DecodeOrKeep(item, value)) ReadNull(value);
        }
    }
};

// Each names what it changes, so that a damaged save can be told from a fault of the game.
template <class T>
void Hold(T& value, std::type_identity_t<T> low, std::type_identity_t<T> high, std::string_view what) {
    if (value >= low && value <= high) return;
    const T held = std::clamp(value, low, high);
    Log::Error("The profile's value for {}, {}, is out of range and taken as {}", what, value, held);
    value = held;
}

// What indexes a table must not stray from it, and what the rules add to must stay far enough from the limit of its
// type. A count, which play never takes below nothing, starts at nothing: the screens take what is still to come from
// it, which one at the least of its type would overflow. The catalogue, once it is loaded, bounds the league.
void BringIntoRange(PlayerBalance& balance) {
    constexpr int64_t kNoLeastSum = std::numeric_limits<int64_t>::min();
    for (auto [count, what] : {std::pair{&balance.Level, "level"},
                               {&balance.Exp, "experience"},
                               {&balance.TrophyRoadLastFreeRewardTaken, "trophy road"},
                               {&balance.TrophyRoadLastVipRewardTaken, "VIP trophy road"},
                               {&balance.Timers.dailyRewardsTaken, "count of daily bonuses"},
                               {&balance.Timers.numberOfGeneralCasePickups, "count of free chests"},
                               {&balance.Timers.numberOfHardPickups, "count of free gems"},
                               {&balance.Timers.numberOfSoftPickups, "count of free coins"},
                               {&balance.SkinsUpgrades.portalOpens, "count of portal opens"}}) {
        Hold(*count, 0, kLargestCount, what);
    }
    for (auto [sum, what] : {std::pair{&balance.SoftMoney, "coins"},
                             {&balance.HardMoney, "gems"},
                             {&balance.Key1, "keys"},
                             {&balance.Key2, "second keys"},
                             {&balance.PortalCrystals, "portal crystals"},
                             {&balance.RewardAds, "ad tickets"},
                             {&balance.MinerTotalCollected, "miner's takings"}}) {
        Hold(*sum, kNoLeastSum, kLargestSum, what);
    }
    // The first chests and the offers go by how many there have been.
    for (auto [count, what] : {std::pair{&balance.Stats.GamesPlayed, "games"},
                               {&balance.Stats.Chest1Opened, "chests"},
                               {&balance.Stats.Chest2Opened, "second chests"}}) {
        Hold(*count, 0, kLargestSum, what);
    }
    Hold(balance.Stats.StoreLevel, 0, PlayerStats::GetMaxStoreLevel(), "depth of the discounts");
    Hold(balance.v, 0, PlayerBalance::kLastVersion, "version");
    MinerManager::HoldStamps(balance);
    const int leagues = Core::GameData ? static_cast<int>(Core::GameData->Worlds.leagues.size()) : kLargestCount;
    Hold(balance.currentLeague, 0, leagues - 1, "league");

    for (auto& hero : balance.SkinsUpgrades.entries) {
        Hold(hero.level, 1, SkinsUpgrades::kMaxLevel, "hero level");
        Hold(hero.cards, 0, kLargestCount, "count of hero cards");
    }
    for (auto& spell : balance.SpellBook.entries) {
        Hold(spell.kills, 0, kLargestSum, "count of spell kills");
        Hold(spell.rewardsTaken, 0, kLargestCount, "count of spell rewards");
    }
    for (auto& quest : balance.QuestsProgress.entries) Hold(quest.number, 0, kLargestSum, "quest progress");

    if (std::ranges::find(balance.Skins, kStartingSkinId) == balance.Skins.end()) {
        Log::Error("The profile's heroes lacked the first, which every player owns; it is given back");
        balance.Skins.insert(balance.Skins.begin(), kStartingSkinId);
    }
}

// An item that the catalogue lacks may come from a newer version: it is kept as it is, its id too, and only the game
// leaves it unused. An id that is issued twice would make two items one, and one past the limit of an int would be
// negative: the ids of the others are numbered afresh when one lies past the largest that the game issues.
void BringIntoRange(PlayerEquipment& equipment) {
    const bool catalogued = Core::GameData && Core::WeaponsData;
    if (catalogued) {
        const auto unknown =
            std::ranges::count_if(equipment.itemsData, std::not_fn(&PlayerEquipmentItem::IsInCatalogue));
        if (unknown) Log::Info("The profile holds {} items that this version does not know, kept unused", unknown);
    }
    int largest = 0, largestOwn = 0;
    for (PlayerEquipmentItem& item : equipment.itemsData) {
        Hold(item.p, 0, kLargestCount, "item's upgrade points");
        if (item.i <= PlayerEquipment::kLargestId) largest = std::max(largest, item.i);
        if (!catalogued || item.IsInCatalogue()) largestOwn = std::max(largestOwn, item.i);
    }
    for (const int id : equipment.KeptIds()) {
        if (id <= PlayerEquipment::kLargestId) largest = std::max(largest, id);
    }
    if (largestOwn > PlayerEquipment::kLargestId) {
        Log::Error("The profile's item ids reached {}, out of range, and the items are numbered afresh", largestOwn);
        equipment.Renumber();
    } else {
        Hold(equipment.n, largest, PlayerEquipment::kLargestId, "last item id");
    }
}

void BringIntoRange(PlayerData& player) {
    player.PlayerName = PlayerData::HeldName(player.PlayerName, "in the profile");
    if (player.BalanceSave) BringIntoRange(*player.BalanceSave);
    if (player.EquipmentSave) BringIntoRange(*player.EquipmentSave);
}

std::string Print(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The file's top: the records, what a newer version added, and what is part of the format but never read back.
Json EncodeFile(const PlayerData& player) {
    Json json = Writer::Encode(player);
    json["Initialized"] = player.Initialized;
    json["Version"] = player.BalanceSave ? player.BalanceSave->v : 0;
    json["LocalSavingFinished"] = player.LocalSavingFinished();
    return json;
}

// The two records that the backend keeps carry what a newer version added to them, so that an older one, on another
// device or before an update, hands it on; the file keeps what it added at the top as well.
void KeepNewerKeys(const Json& stored, auto& record) {
    if (Json newer = NewerKeys(stored, Writer::Encode(record)); !newer.empty())
        record.newerKeys = KeptJson(std::move(newer));
}
void KeepNewerKeys(const Json& stored, PlayerData& player) {
    if (player.BalanceSave) KeepNewerKeys(stored.at("BalanceSave"), *player.BalanceSave);
    if (player.EquipmentSave) KeepNewerKeys(stored.at("EquipmentSave"), *player.EquipmentSave);
    if (Json newer = NewerKeys(stored, EncodeFile(player)); !newer.empty())
        player.newerKeys = KeptJson(std::move(newer));
}

void Decode(std::string_view text, auto& record) {
    Json json;
    HugeNumbers huge;
    try {
        json = ParseOrderedJson(text, &huge);
    } catch (const JsonError& error) {
        throw std::runtime_error(fmt::format("the profile {}", error.what()));
    }
    if (huge.count == 1) {
        Repaired("The profile's number {} is past the range of any and taken as the largest of its sign", huge.first);
    } else if (huge.count > 1) {
        Repaired("The profile's number {} and {} more are past the range of any and taken as the largest of their sign",
                 huge.first, huge.count - 1);
    }
    {
        const ReadOfASave read(std::is_same_v<std::remove_cvref_t<decltype(record)>, PlayerData>);
        Reader::Decode(json, record);
    }
    KeepNewerKeys(json, record);
}

// What a read repaired belongs to it alone: one that fails leaves none for the next to tell.
std::vector<std::string> DecodeTellingRepairs(std::string_view text, auto& record) {
    repairs.clear();
    try {
        Decode(text, record);
    } catch (...) {
        repairs.clear();
        throw;
    }
    return TakeRepairs();
}

void ReadRecord(std::string_view text, auto& record) {
    LogRepairs(DecodeTellingRepairs(text, record));
    BringIntoRange(record);
}

}  // namespace

std::string Write(const PlayerData& player, Kept kept) {
    std::string text = Print(EncodeFile(player));
    const std::string problem = kept == Kept::GivesWay ? ProfileFile::Unreadable(text) : std::string();
    if (problem.empty()) return text;
    // A save that cannot be read back would cost the player all of it: what this version keeps for a newer one gives
    // way first.
    Log::Error(
        "The profile with what a newer version stored would not be read back, since {}, and is saved without "
        "what this version does not read",
        problem);
    leaveOutKept = true;
    text = Print(EncodeFile(player));
    leaveOutKept = false;
    return text;
}

std::string Write(const PlayerBalance& balance) { return Print(Writer::Encode(balance)); }
std::string Write(const PlayerEquipment& equipment) { return Print(Writer::Encode(equipment)); }

void Read(std::string_view text, PlayerData& player) { ReadRecord(text, player); }
void Read(std::string_view text, PlayerBalance& balance) { ReadRecord(text, balance); }
void Read(std::string_view text, PlayerEquipment& equipment) { ReadRecord(text, equipment); }

void ReadAsStored(std::string_view text, PlayerData& player) {
    player.readRepairs = DecodeTellingRepairs(text, player);
}

void Repair(PlayerData& player) {
    LogRepairs(std::exchange(player.readRepairs, {}));
    BringIntoRange(player);
}

}  // namespace Zorvane::ProfileJson
