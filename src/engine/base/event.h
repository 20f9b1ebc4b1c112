#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/object.h"

namespace Zorvane {

// A list of handlers, each tied to an owner and dropped with it. A raise calls the handlers that the event had when it
// began, in order of subscription, so a handler may subscribe, unsubscribe or even destroy the event.
template <class... Args>
class Event {
public:
    // A null owner keeps the handler for as long as the event lives.
    void Subscribe(const Object* owner, std::function<void(Args...)> handler) {
        Editable().push_back({owner ? owner->GetHandle() : Handle(), std::move(handler)});
    }

    template <class Owner, class Base, class... Params>
    void Subscribe(Owner* owner, void (Base::*method)(Params...)) {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    // Removes every handler of that owner.
    void Unsubscribe(const Object* owner) {
        std::erase_if(Editable(), [&](const Entry& entry) { return entry.owner == owner->GetHandle(); });
    }

    void Clear() { entries.reset(); }
    size_t HandlerCount() const { return entries ? entries->size() : 0; }

    void Raise(Args... args) const {
        const std::shared_ptr<const Entries> snapshot = entries;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (!entry.IsOrphan()) entry.handler(args...);
        }
    }

private:
    struct Entry {
        Handle owner;
        std::function<void(Args...)> handler;

        bool IsOrphan() const { return owner != Handle() && !owner.IsAlive(); }
    };
    using Entries = std::vector<Entry>;

    // Copies the list first when a raise is walking it.
    Entries& Editable() {
        if (!entries) entries = std::make_shared<Entries>();
        if (entries.use_count() > 1) entries = std::make_shared<Entries>(*entries);
        std::erase_if(*entries, [](const Entry& entry) { return entry.IsOrphan(); });
        return *entries;
    }

    std::shared_ptr<Entries> entries;
};

}  // namespace Zorvane
