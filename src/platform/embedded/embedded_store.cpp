/*
 * Sells products on a sheet and keeps each sale in a book until it is confirmed. Initialize opens
 * the book, and the connection follows through the mailbox. Buy opens the sheet, and its buy
 * button records the sale before onPaid announces it. Update hands out the sales still unconfirmed
 * once the store is ready.
 */
#include "platform/embedded/embedded_store.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_input.h"
#include "engine/input/input.h"
#include "engine/system/log.h"
#include "engine/system/resources.h"

namespace Zorvane::Platform {

EmbeddedStore::EmbeddedStore(Engine& engine, Mailbox& mailbox)
    : engine(engine), mailbox(mailbox), pricesByPrefix(ParseJson(*Resources::Read("services/prices.json"))) {}

void EmbeddedStore::Initialize() {
    book.Open();
    mailbox.Post([this] { connected = true; });
}

// The longest listed prefix of the id holds, which is the last in the map's order.
double EmbeddedStore::Price(std::string_view productId) const {
    double price = 0;
    for (const auto& [prefix, listed] : pricesByPrefix) {
        // With "gem" and "gem_big" listed, "gem_big_1" matches both and the later, longer one
        // overwrites the first. No match leaves 0, which Buy treats as not for sale.
        if (productId.starts_with(prefix)) price = listed;
    }
    return price;
}

std::string EmbeddedStore::PriceText(std::string_view productId) const {
    return PriceText(productId, Price(productId));
}

// Every listed price is in dollars.
std::string EmbeddedStore::PriceText(std::string_view, double amount) const { return fmt::format("${:.2f}", amount); }

void EmbeddedStore::Buy(const std::string& productId) {
    mailbox.Post([=, this] {
        // Checked on delivery, since a sheet may have opened after the call. The request is then
        // dropped.
        if (health == Health::silent || sheet) return;
        if (IsReady() && Price(productId) > 0) return OpenSheet(productId);
        Log::Warning("The store cannot sell {} now", productId);
    });
}

void EmbeddedStore::OpenSheet(const std::string& productId) {
    sheet.emplace(engine, "screens/services/store");
    sheet->SetText("price", PriceText(productId));
    sheet->OnTap("cancel", [this] { sheet.reset(); });
    sheet->OnTap("close", [this] { sheet.reset(); });
    sheet->OnTap("buy", [=, this] { Sell(productId); });
}

// Nothing is charged for a sale that could not be recorded, since it could be lost; the sheet says so instead.
void EmbeddedStore::Sell(const std::string& productId) {
    const std::optional<Sale> sale = book.Record(productId);
    if (!sale) {
        for (const char* part : {"price", "notice", "buy", "cancel"}) sheet->SetVisible(part, false);
        for (const char* part : {"refused", "close"}) sheet->SetVisible(part, true);
        return;
    }
    // The sale is already in the book, so if the game stops before it is confirmed, a later launch
    // delivers it again.
    sheet.reset();
    onPaid.Raise(*sale);
}

void EmbeddedStore::Confirm(const std::string& saleId) { book.Forget(saleId); }

void EmbeddedStore::DeliverUnconfirmed() {
    delivered = true;
    // A copy, because a receiver of onPaid may call Confirm, which changes the book during the
    // loop.
    const std::vector<Sale> unconfirmed = book.Unconfirmed();
    if (!unconfirmed.empty()) Log::Info("The store delivers {} sales of an earlier launch again", unconfirmed.size());
    for (const Sale& sale : unconfirmed) onPaid.Raise(sale);
}

void EmbeddedStore::Update() {
    // Resetting without an open sheet does nothing, so no check is needed.
    if (Input::WasPressed(Key::Escape)) sheet.reset();
    if (IsReady() && !delivered) DeliverUnconfirmed();
}

}  // namespace Zorvane::Platform
