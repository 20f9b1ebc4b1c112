/*
 * Compares this step's touches with those of the step before and calls the trigger and collision
 * hooks. Running colliders are gathered with the space they swept, pairs are examined, and only
 * then do handlers run: stays and exits first, then new touches in the order in which they began.
 * Pairs are known by their serials, lower first, and both lists stay sorted by them for binary
 * search. Because handlers can stop colliders, a touch is checked again just before it is
 * reported.
 */
#include "engine/physics/contacts.h"

#include <algorithm>

#include "engine/physics/layer_matrix.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace Zorvane {
namespace {

// Solids part later than they meet, so that leaning on a wall is one collision and not many.
constexpr float kMeetingGap = 0.01f;
constexpr float kPartingGap = 0.04f;

// The argument's type is deduced from the hook alone, so callers can pass a braced list. When the
// body sits on another node, that node's components hear of it after the collider's own.
template <class Argument>
void Tell(const Collider& collider, void (Component::*hook)(Argument&), std::type_identity_t<Argument>& argument) {
    const RigidBody* body = collider.Body();
    for (const Node* node : {collider.node, body && body->node != collider.node ? body->node : nullptr}) {
        // The size is read again on every pass, because a handler may add or remove components.
        for (size_t i = 0; node && i < node->Components().size(); ++i) {
            Component& component = *node->Components()[i];
            if (component.IsRunning()) (component.*hook)(argument);
        }
    }
}

void TellBoth(Collider& first, Collider& second, void (Component::*hook)(Collider&)) {
    Tell(first, hook, second);
    Tell(second, hook, first);
}

}  // namespace

bool Contacts::Touch::Holds() const {
    return first && second && serials == std::pair(first->Serial(), second->Serial());
}

void Contacts::Update() {
    // Last step's touches must be in place before the search, which looks them up to tell new from
    // lasting.
    std::swap(touches, earlierTouches);
    GatherParties();
    FindTouches();
    ReportLasting();
    ReportNew();
}

void Contacts::GatherParties() {
    parties.clear();
    for (Collider* collider : Collider::AllRunning()) {
        RigidBody* body = collider->Body();
        const Vec3 travel = body ? body->Travel() : Vec3(0);
        // The bounds are those at the end of the step, so sweeping them back by the travel covers
        // the whole path. The margin is the wider gap, or a lasting collision would be lost here
        // before it had parted.
        const Extent reach = collider->WorldBounds().Swept(-travel).Grown(kPartingGap);
        parties.push_back({collider, body, collider->node->layer, travel, reach});
    }
}

// An arena has a few hundred colliders, and for so few a flat scan beats keeping a tree up to date.
void Contacts::FindTouches() {
    touches.clear();
    for (const Party& party : parties) {
        if (!party.body) continue;
        const LayerMask met = LayerMatrix::MetBy(party.layer);
        for (const Party& other : parties) {
            // The comparison of bodies also rules out a party meeting itself.
            if (!met.Contains(other.layer) || !party.reach.Overlaps(other.reach) || other.body == party.body) continue;
            // Parties lie in one vector in serial order, so a lower address means a lower serial.
            // If a wall has serial 3 and a body's collider 5, the pair is found from the body's
            // side but still examined as (3, 5), which next step's lookup needs.
            const bool otherIsEarlier = &other < &party;
            if (otherIsEarlier && other.body) continue;  // found from its side
            if (const auto touch = otherIsEarlier ? Examine(other, party) : Examine(party, other)) {
                touches.push_back(*touch);
            }
        }
    }
    std::ranges::sort(touches, {}, &Touch::serials);
}

std::optional<Contacts::Touch> Contacts::Examine(const Party& first, const Party& second) const {
    Collider &a = *first.collider, &b = *second.collider;
    Touch touch{{a.Serial(), b.Serial()}, &a, &b, a.IsTrigger() || b.IsTrigger()};
    if (!touch.isTrigger && !Collide(first.body, second.body)) return std::nullopt;
    touch.isNew = !WasTouching(touch);

    if (touch.isTrigger && touch.isNew) {
        // The motion is taken relative to the second collider, which stays at its final place. If
        // the first moved 4 and the second 1 the same way, the first is put back by 3 and swept
        // forward by 3.
        const Vec3 travel = first.travel - second.travel;
        const auto impact = Sweep(a.WorldVolume().Moved(-travel), travel, b.WorldVolume());
        if (!impact) return std::nullopt;
        touch.fraction = impact->fraction;
        // A touch counts even if the two have parted again by the end of the step; the next step
        // then finds a gap and reports the exit.
        return touch;
    }
    touch.gap = GapBetween(a.WorldVolume(), b.WorldVolume());
    touch.fraction = 1;
    // A gap of 0.02 is too wide to begin a collision but keeps an existing one going.
    const float widest = touch.isTrigger ? 0 : touch.isNew ? kMeetingGap : kPartingGap;
    return touch.gap.distance <= widest ? std::optional(touch) : std::nullopt;
}

// Walkers and tumbling bodies pass through each other.
bool Contacts::Collide(const RigidBody* first, const RigidBody* second) {
    // A missing body means a collider that only its node moves. At least one side has to be
    // dynamic.
    if (!(first && first->IsDynamic()) && !(second && second->IsDynamic())) return false;
    return !first || !second || first->Walks() == second->Walks();
}

bool Contacts::WasTouching(const Touch& touch) const {
    return std::ranges::binary_search(earlierTouches, touch.serials, {}, &Touch::serials);
}

void Contacts::ReportLasting() const {
    for (const Touch& touch : earlierTouches) {
        // Solids get no message on parting. A trigger pair is skipped silently if either collider
        // has stopped.
        if (!touch.isTrigger || !touch.Holds()) continue;
        const bool lasts = std::ranges::binary_search(touches, touch.serials, {}, &Touch::serials);
        TellBoth(*touch.first, *touch.second, lasts ? &Component::OnTriggerStay : &Component::OnTriggerExit);
    }
}

void Contacts::ReportNew() {
    std::vector<Touch*> begun;
    for (Touch& touch : touches) {
        if (touch.isNew) begun.push_back(&touch);
    }
    // Solids have a fraction of 1 and so come after triggers touched during the step. Equal
    // fractions stay in serial order.
    std::ranges::stable_sort(begun, {}, &Touch::fraction);

    turnedAside.clear();
    for (Touch* touch : begun) {
        if (!touch->Holds()) continue;
        if (touch->isTrigger) {
            // Emptying the reference makes Holds fail, so the touch is dropped below and can count
            // as new next step. Erasing it here would upset the pointers in `begun`.
            if (!EnterTrigger(*touch)) touch->first = nullptr;
        } else {
            Collider &first = *touch->first, &second = *touch->second;
            Tell(first, &Component::OnCollisionEnter, {second, {{touch->gap.point, touch->gap.normal}}});
            Tell(second, &Component::OnCollisionEnter, {first, {{touch->gap.point, -touch->gap.normal}}});
        }
    }
    std::erase_if(touches, [](const Touch& touch) { return !touch.Holds(); });
}

// A flying body is taken back to the moment of the touch. It ends the step there if a handler changes its course.
bool Contacts::EnterTrigger(const Touch& touch) {
    struct Flight {
        RigidBody* body;
        uint64_t serial;
        Vec3 velocity, end, atTouch;
    };
    std::vector<Flight> flights;
    for (RigidBody* body : {touch.first->Body(), touch.second->Body()}) {
        // Nothing has been moved yet, so there is nothing to put back.
        if (std::ranges::count(turnedAside, body) > 0) return false;
        if (!body || !body->solids.empty() || body->Travel() == Vec3(0) || body->NodeWasPlaced()) continue;
        // From 0 with a travel of 4, a fraction of 0.25 gives 1.
        const Vec3 atTouch = body->previous.position + body->Travel() * touch.fraction;
        flights.push_back({body, body->serial, body->Velocity(), body->pose.position, atTouch});
    }
    const auto put = [](RigidBody& body, Vec3 position) {
        body.FollowNode();
        body.pose.position = position;
        body.Show(body.pose);
    };

    for (const Flight& flight : flights) put(*flight.body, flight.atTouch);
    TellBoth(*touch.first, *touch.second, &Component::OnTriggerEnter);
    for (const auto& [body, serial, velocity, end, atTouch] : flights) {
        // Exact comparison works because the values are unchanged unless a handler altered them. A
        // body deflected at 0.25 stays there, and its touch with a wall at 0.6 is refused.
        if (body->serial == serial && body->Velocity() == velocity && body->Position() == atTouch) {
            put(*body, end);
        } else {
            turnedAside.push_back(body);
        }
    }
    return true;
}

}  // namespace Zorvane
