/*
 * Keeps the unconfirmed sales in memory and in one JSON file that is rewritten in full at each
 * change. Open must run first: it sets the path and decides whether the book may be used, and
 * until then Record refuses every sale. Record puts a sale on disk before it returns it, and
 * Forget takes one out again.
 */
#include "platform/embedded/sale_book.h"

#include <algorithm>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/base/json_input.h"
#include "engine/system/device.h"
#include "engine/system/files.h"
#include "engine/system/log.h"

namespace Zorvane::Platform {
namespace {

using nlohmann::json;

// Room for a full book: 100 sales with the longest ids and product ids hold 19,200 characters,
// before keys and punctuation.
constexpr size_t kMostBytes = 64 * 1024;
constexpr size_t kLongestId = 64;
constexpr size_t kLongestProductId = 128;

// A name that no other sale has had, nor will have.
std::string NewSaleId() {
    std::random_device entropy;
    // Four numbers padded to eight digits each make 32 lowercase hex characters, which
    // IsIdCharacter and kLongestId accept when the file is read back.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

bool IsValidText(const json& text, size_t longest, bool (*isValid)(char)) {
    if (!text.is_string()) return false;
    const auto& value = text.get_ref<const std::string&>();
    return !value.empty() && value.size() <= longest && std::ranges::all_of(value, isValid);
}

bool IsIdCharacter(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); }
// From '!' to '~'. Bytes of 0x80 and above fail whether char is signed or not.
bool IsProductCharacter(char c) { return c > ' ' && c < 0x7f; }

// The sales of a file that makes sense; throws for one that does not.
std::vector<Sale> Parse(std::string_view text) {
    const json book = ParseJson(text);
    // The order matters: book is const, and operator[] on a const object must not be given a key
    // that it lacks.
    if (!book.is_object() || !book.contains("sales") || !book["sales"].is_array())
        throw JsonError("holds no list of sales");
    const json& listed = book["sales"];
    if (listed.size() > kMostUnconfirmedSales) {
        throw JsonError(fmt::format("lists {} sales, more than a store keeps", listed.size()));
    }
    std::vector<Sale> sales;
    for (const json& entry : listed) {
        // A missing key yields null, which IsValidText turns down as no string, so it is reported
        // like any other bad value.
        if (!entry.is_object() || !IsValidText(entry.value("id", json()), kLongestId, IsIdCharacter) ||
            !IsValidText(entry.value("product", json()), kLongestProductId, IsProductCharacter)) {
            throw JsonError(fmt::format("holds a sale that makes no sense: {}", entry.dump().substr(0, 200)));
        }
        // Whatever comes from the file was sold at an earlier launch, so again is set here and
        // never stored.
        sales.push_back({.id = entry["id"], .productId = entry["product"], .again = true});
    }
    return sales;
}

}  // namespace

void SaleBook::Open() {
    path = Device.dataDir / "sales.json";
    sales.clear();
    readable = false;
    std::error_code error;
    const std::string text = ReadFile(path, error, kMostBytes);
    if (error == std::errc::no_such_file_or_directory) {
        // No file means no sales waiting, which is a usable, empty book.
        readable = true;
        return;
    }
    if (IsDamage(error)) {
        // The book is usable only once the bad file is out of the way, as the next write goes to
        // the same path.
        readable = SetAside(path, error);
        return;
    }
    std::string damage;
    if (error == std::errc::file_too_large) {
        damage = fmt::format("holds more than {} bytes", kMostBytes);
    } else if (error) {
        // Leaves readable false, so Record cannot replace a file whose sales are still unknown.
        return Log::Error("The store cannot read its sales, and sells nothing until it can: {}", error.message());
    } else {
        try {
            // Parse throws before the assignment, so a damaged file leaves the list empty and not
            // half filled.
            sales = Parse(text);
        } catch (const JsonError& failure) {
            damage = failure.what();
        }
    }
    if (!damage.empty()) {
        Log::Error("The store's record of sales {}, and is kept under another name", damage);
        if (!SetAside(path)) return Log::Error("The store's damaged record of sales cannot be moved away");
    }
    readable = true;
}

std::optional<Sale> SaleBook::Record(const std::string& productId) {
    if (!readable) {
        Log::Warning("The store refuses to sell {}: it could not read its sales", productId);
        return std::nullopt;
    }
    // The same limit as in Parse, so the book never writes more sales than it would read back:
    // with 99 waiting one more is taken, with 100 none.
    if (sales.size() >= kMostUnconfirmedSales) {
        Log::Warning("The store refuses to sell {}: {} sales wait for the game", productId, sales.size());
        return std::nullopt;
    }
    // The sale goes into a copy, and the copy replaces the list only after the write, so a failed
    // write leaves memory as it was.
    std::vector<Sale> book = sales;
    book.push_back({.id = NewSaleId(), .productId = productId});
    if (const std::error_code error = write(book)) {
        Log::Warning("The store refuses to sell {}: it cannot record the sale: {}", productId, error.message());
        return std::nullopt;
    }
    sales = std::move(book);
    return sales.back();
}

void SaleBook::Forget(const std::string& saleId) {
    // An unknown or already forgotten id changes nothing and causes no write.
    if (std::erase_if(sales, [&](const Sale& sale) { return sale.id == saleId; }) == 0) return;
    if (const std::error_code error = write(sales)) {
        Log::Warning("The store cannot forget sale {}, so it delivers it again at the next launch: {}", saleId,
                     error.message());
    }
}

std::error_code SaleBook::write(const std::vector<Sale>& book) const {
    json listed = json::array();
    for (const Sale& sale : book) listed.push_back({{"id", sale.id}, {"product", sale.productId}});
    return WriteFileAtomically(path, json{{"sales", listed}}.dump(1));
}

}  // namespace Zorvane::Platform
