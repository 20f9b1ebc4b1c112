#pragma once

#include "engine/base/object.h"
#include "platform/embedded/embedded_ads.h"
#include "platform/embedded/embedded_backend.h"
#include "platform/embedded/embedded_store.h"
#include "platform/embedded/recorders.h"

namespace Zorvane::Platform {

// Provides every outside service on this device, without a network, for as long as it exists.
class EmbeddedServices : public Object {
    Mailbox mailbox;

public:
    explicit EmbeddedServices(Engine& engine);
    ~EmbeddedServices() override;

    EmbeddedAds ads;
    EmbeddedStore store;
    EmbeddedBackend backend{mailbox};
    EmbeddedEventAnalytics events;
    EmbeddedRevenueAnalytics revenue{mailbox};
    EmbeddedAttribution attribution;
    EmbeddedDeviceServices device{mailbox};
};

}  // namespace Zorvane::Platform
