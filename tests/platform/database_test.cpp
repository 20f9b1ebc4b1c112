#include "platform/embedded/database.h"

#include <gmock/gmock.h>

#include "engine/system/files.h"

namespace Zorvane {
namespace {

namespace fs = std::filesystem;

// A link put in the database's place after it was looked at, and before SQLite opens it.
struct LinkSlippedIn {
    static inline fs::path target;

    LinkSlippedIn() { SetReadStall(&Slip); }
    ~LinkSlippedIn() { SetReadStall(nullptr); }

    static void Slip(const fs::path& path) {
        if (path.filename() != "backend.sqlite") return;
        fs::remove(path);
        fs::create_symlink(target, path);
    }
};

TEST(Database, OpensNoLinkThatTookTheFilesPlaceAfterItWasLookedAt) {
    const TemporaryFolder folder, outside;
    LinkSlippedIn::target = outside.path / "elsewhere.sqlite";
    {
        const LinkSlippedIn slipped;
        EXPECT_THROW(
            {
                Platform::Database database(folder.path / "backend.sqlite");
                database.Run("CREATE TABLE taken (x)");
            },
            std::runtime_error);
    }
    EXPECT_TRUE(fs::is_empty(outside.path));
}

}  // namespace
}  // namespace Zorvane
