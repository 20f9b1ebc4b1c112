/*
 * Fills the global `Services` while this object exists and, on each engine event, delivers the
 * mailbox before updating ads and store, so both see the new answers in the same pass.
 */
#include "platform/embedded/embedded_services.h"

#include "engine/engine.h"
#include "platform/platform.h"

namespace Zorvane::Platform {

EmbeddedServices::EmbeddedServices(Engine& engine) : ads(engine, mailbox), store(engine, mailbox) {
    Services = {&ads, &store, &backend, &events, &revenue, &attribution, &device, &device, &device, &device};
    engine.onOutsideAnswers.Subscribe(this, [this](float dt) {
        mailbox.Deliver(dt);
        ads.Update(dt);
        store.Update();
    });
}

EmbeddedServices::~EmbeddedServices() { Services = {}; }

}  // namespace Zorvane::Platform
