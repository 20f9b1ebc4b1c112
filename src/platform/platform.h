#pragma once

namespace Zorvane::Platform {

class AdNetwork;
class Attribution;
class Backend;
class ConsentPlatform;
class EventAnalytics;
class RevenueAnalytics;
class Review;
class Social;
class Store;
class VibratorService;

// The outside services. The application provides them before the first scene; their answers come in later frames.
struct ServiceSet {
    AdNetwork* ads = nullptr;
    Store* store = nullptr;
    Backend* backend = nullptr;
    EventAnalytics* events = nullptr;
    RevenueAnalytics* revenue = nullptr;
    Attribution* attribution = nullptr;
    ConsentPlatform* consent = nullptr;
    Social* social = nullptr;
    Review* review = nullptr;
    VibratorService* vibrator = nullptr;
};

inline ServiceSet Services;

}  // namespace Zorvane::Platform
