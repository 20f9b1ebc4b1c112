/*
 * A store that lives inside the game, built from the parts next to it: the mailbox for answers,
 * the sale book for sales still to be confirmed, and a sheet in front of the game. It is ready
 * only while it is both connected and in good health.
 */
#pragma once

#include <map>
#include <optional>

#include "platform/embedded/mailbox.h"
#include "platform/embedded/sale_book.h"
#include "platform/embedded/sheet.h"
#include "platform/store.h"

namespace Zorvane::Platform {

// Prices come from content, and a sheet confirms each purchase. No money is charged.
class EmbeddedStore : public Store {
public:
    EmbeddedStore(Engine& engine, Mailbox& mailbox);

    void Initialize() override;
    bool IsReady() const override { return connected && health == Health::ok; }
    double Price(std::string_view productId) const override;
    std::string PriceText(std::string_view productId) const override;
    std::string PriceText(std::string_view productId, double amount) const override;
    void Buy(const std::string& productId) override;
    void Confirm(const std::string& saleId) override;

    void Update();

    // Anything but ok makes IsReady false, even while connected.
    Health health = Health::ok;

private:
    void OpenSheet(const std::string& productId);
    void Sell(const std::string& productId);
    void DeliverUnconfirmed();

    Engine& engine;
    Mailbox& mailbox;
    std::map<std::string, double> pricesByPrefix;
    bool connected = false;
    bool delivered = false;  // what an earlier launch left unconfirmed
    SaleBook book;
    // Emptying this runs the Sheet's destructor, which uncovers the engine, so the engine must
    // outlive the store.
    std::optional<Sheet> sheet;
};

}  // namespace Zorvane::Platform
