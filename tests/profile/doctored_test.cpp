#include <functional>

#include "core/build_settings.h"
#include "core/string_cipher.h"
#include "engine/system/files.h"
#include "platform/embedded/database.h"
#include "support/lobby_journey.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A save or a backend copy that someone has edited, and what the game must make of it.
struct Damage {
    const char* name;
    json balance = json::object();    // merged into the stored balance
    json equipment = json::object();  // merged into the stored inventory
    // Where the damage lies: in the file, in a newer copy on the backend, or in the backend's rows (SQL, with ?1 the
    // player's account).
    enum class In { File, BackendCopy, BackendRows } in = In::File;
    const char* sql = "";
    const char* error = nullptr;  // part of the one error that names the damage
    std::function<void(PlayerData&)> check = [](PlayerData&) {};
};

class DoctoredSave : public LobbyJourney {
protected:
    void SetUp() override {}

    void Doctor(const Damage& damage) {
        const std::string passPhrase = BuildSettings::Get().savePassPhrase;
        json stored = json::parse(StringCipher::Decrypt(ReadFile(data.path / "zodidi").value(), passPhrase));
        json& balance = stored["BalanceSave"];
        balance.merge_patch(damage.balance);
        stored["EquipmentSave"].merge_patch(damage.equipment);

        Platform::Database backend(data.path / "backend.sqlite");
        const int64_t account = backend.Run("SELECT id FROM accounts").at(0).Number(0).value();
        if (damage.in == Damage::In::BackendCopy) {
            json copy = balance;
            copy["v"] = balance["v"].get<int64_t>() + 100;
            backend.Run("REPLACE INTO user_data VALUES (?, 'Balance', ?)", {account, copy.dump()});
            backend.Run("REPLACE INTO user_data VALUES (?, 'Equipment', ?)", {account, stored["EquipmentSave"].dump()});
        } else if (damage.in == Damage::In::File) {
            data.Write("zodidi", StringCipher::Encrypt(stored.dump(), passPhrase));
        }
        if (*damage.sql) backend.Run(damage.sql, {account});
    }

    // What a player does first: the portal, the leaderboards and a match.
    void PlayOn() {
        Balance().PortalCrystals = 10;
        Core::UI->SetState(UIState::Portal);
        Tap("UISkinsPortal/commonCallBtn");
        Tap("UISkinsPortal/commonCard");
        EXPECT_EQ(Balance().PortalCrystals, 0);
        Tap("UISkinsPortal/commonClose");
        Core::UI->SetState(UIState::Lobby);

        for (const char* screen : {"UILobby/btnTrophy", "UILobby/btnQuests", "UILobby/btnSpellbook"}) {
            Tap(screen);
            Do("run 0.5");
            GoBack();
        }
        Tap("UILobby/btnLeaderboards");
        Tap("UILeaderboards/totalBtn");
        Do("run 1");
        GoBack();

        Tap("UILobby/btnPlay");
        Tap("UIGameWorlds/world1");
        Do("until uiState Game 10\nrun 3");
        EXPECT_EQ(Do("state")["match"]["state"], "Game");
    }
};

TEST_F(DoctoredSave, EachReachesAMatchWithNoErrorButThoseThatNameTheDamage) {
    using In = Damage::In;
    const Damage damages[] = {
        {.name = "a null in the backend's user data",
         .in = In::BackendRows,
         .sql = "REPLACE INTO user_data VALUES (?1, 'Balance', NULL)",
         .error = "Balance"},
        {.name = "a blob in the backend's user data",
         .in = In::BackendRows,
         .sql = "REPLACE INTO user_data VALUES (?1, 'Equipment', x'00ff')",
         .error = "Equipment"},
        {.name = "text in a score",
         .in = In::BackendRows,
         .sql = "INSERT INTO scores VALUES (?1, 'Kills', 0, 'plenty')",
         .error = "left out"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        try {
            Quit();
            for (const auto& entry : std::filesystem::directory_iterator(data.path)) std::filesystem::remove_all(entry);
            LaunchToLobby();
            Quit();
            Doctor(damage);

            LaunchToLobby();
            damage.check(Player());
            PlayOn();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
        const std::vector<std::string> errors = log.TakeErrors();
        if (damage.error) {
            EXPECT_THAT(errors, AllOf(Not(IsEmpty()), Each(HasSubstr(damage.error))));
        } else {
            EXPECT_THAT(errors, IsEmpty());
        }
    }
}

}  // namespace
}  // namespace Zorvane
