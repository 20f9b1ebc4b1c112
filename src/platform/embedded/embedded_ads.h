/*
 * Holds what an ad needs between calls: the units loaded, the ad in front and its card. Update has
 * to run regularly, since it alone moves the countdown and listens for Escape.
 */
#pragma once

#include <optional>
#include <set>

#include "platform/ad_network.h"
#include "platform/embedded/mailbox.h"
#include "platform/embedded/sheet.h"

namespace Zorvane::Platform {

// Every ad is a placeholder card with a countdown. Closing it early earns no reward.
class EmbeddedAds : public AdNetwork {
public:
    EmbeddedAds(Engine& engine, Mailbox& mailbox) : engine(engine), mailbox(mailbox) {}

    void SetHasUserConsent(bool consent) override { hasUserConsent = consent; }
    void SetDoNotSell(bool) override {}
    void Initialize(std::string_view sdkKey) override;
    void Load(Format format, const std::string& unit) override;
    // A silent network reports nothing as ready, but the loaded units are kept and count again
    // once it recovers.
    bool IsReady(const std::string& unit) const override { return health != Health::silent && loaded.contains(unit); }
    void Show(Format format, const std::string& unit) override;
    void CreateBanner(const std::string& unit) override { SetBannerVisible(unit, true); }
    void SetBannerVisible(const std::string& unit, bool visible) override;

    void Update(float dt);

    // Public, so the network can be made to fail or fall silent from outside.
    Health health = Health::ok;

private:
    struct Showing {
        Format format;
        std::string unit;
        // Falls below zero while a finished card stays open; zero or less is what earns the
        // reward.
        float secondsLeft;
    };

    Callbacks& CallbacksOf(Format format) { return format == Format::Rewarded ? rewarded : interstitial; }
    void WhenAnswering(std::function<void()> answer);
    void Open(Format format, const std::string& unit);
    void Close();

    Engine& engine;
    Mailbox& mailbox;
    bool hasUserConsent = false;
    std::set<std::string> loaded;
    std::optional<Showing> showing;
    // Filled and emptied together with `showing`, which is why Update uses it without a check.
    std::optional<Sheet> card;
};

}  // namespace Zorvane::Platform
