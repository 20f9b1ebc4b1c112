#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/store.h"

namespace Zorvane::Platform {

// The sales that the game has not confirmed yet, kept in the data folder as a store keeps them on its side, so that a
// sale whose grant never reached the game's disk is delivered again. Main thread only.
class SaleBook {
public:
    // Reads the file. One that is damaged, too large or no regular file is set aside with an error line; one that
    // cannot be read at all is left as it is, and no sale is made until a later launch can read it.
    void Open();
    const std::vector<Sale>& Unconfirmed() const { return sales; }
    // The new sale of that product, once it is on disk; nothing when it cannot be, and then it must not be made.
    std::optional<Sale> Record(const std::string& productId);
    // A sale that cannot be forgotten on disk is delivered again at the next launch.
    void Forget(const std::string& saleId);

private:
    std::error_code write(const std::vector<Sale>& book) const;

    std::filesystem::path path;
    std::vector<Sale> sales;
    bool readable = false;
};

}  // namespace Zorvane::Platform
