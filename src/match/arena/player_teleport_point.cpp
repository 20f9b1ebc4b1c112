/*
 * Shows the figures that belong to the kind of island, and decides whether the developer appears
 * there. SetType picks the figures and then calls UpdateDeveloper, which works on the instance set
 * in OnCreate and on the saved balance of the player. A purchase of "noads" runs the same decision
 * again.
 */
#include "match/arena/player_teleport_point.h"

#include "core/core.h"
#include "data/app_store_data.h"
#include "data/game_settings.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "services/in_app_store.h"

namespace Zorvane {

static const ComponentType<PlayerTeleportPoint> componentType;

void PlayerTeleportPoint::Describe(Fields& fields) {
    fields.Required("healChar", healChar);
    fields.Required("trainerChar", trainerChar);
    fields.Required("damageChar", damageChar);
    fields.Required("maxHealthChar", maxHealthChar);
    fields.Required("healthLabel", healthLabel);
    fields.Required("trainerLabel", trainerLabel);
    fields.Required("damageLabel", damageLabel);
    fields.Required("maxHealthLabel", maxHealthLabel);
    fields.Required("developerAgressiveChar", developerAgressiveChar);
    fields.Required("developerGeneralChar", developerGeneralChar);
}

void PlayerTeleportPoint::OnCreate() {
    instance = this;
    // The instance is set before this return, so the island works without a store and merely hears
    // of no purchases.
    if (!Core::Store) return;
    Core::Store->onPurchased.Subscribe(this, [](const AppStoreProduct& product) {
        if (product.id == "noads") UpdateDeveloper();
    });
}

void PlayerTeleportPoint::SetType(IslandType type) {
    for (Node* part : {healChar, trainerChar, healthLabel, trainerLabel}) part->SetActive(type == IslandType::End);
    for (Node* part : {damageChar, maxHealthChar, damageLabel, maxHealthLabel})
        part->SetActive(type == IslandType::Start);
    UpdateDeveloper();
}

// He comes to one island only, once the player has reached the level at which interstitials begin.
void PlayerTeleportPoint::UpdateDeveloper() {
    // The method is static and may be called when no island is loaded.
    if (!instance) return;
    PlayerBalance& balance = Core::Player->Balance();
    const bool visits = !balance.DeveloperMessageRecieved && !balance.NoAds &&
                        balance.Level >= Core::GameSettings->Ads.ShowInstertialOnIslandFromLevel;
    instance->developerAgressiveChar->SetActive(visits);
    instance->developerGeneralChar->SetActive(false);
    // Showing him uses up his one visit. The next call finds the flag set and hides him, even on
    // the same island, so extra calls are not harmless.
    if (visits) balance.DeveloperMessageRecieved = true;
}

}  // namespace Zorvane
