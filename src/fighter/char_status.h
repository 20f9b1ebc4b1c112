#pragma once

#include <cstdint>

#include "engine/base/object.h"

namespace Zorvane {

class Character;

enum class CharStatus { None, Poison, HealOverTime, Frost, FireDot, Dirt, Stun };

// A timed effect that one fighter holds and advances.
class BaseCharStatus {
public:
    // A status that is built with at least this much time never ends.
    static constexpr float kEndless = 999;

    virtual ~BaseCharStatus() = default;

    virtual void build(Character* newOwner, float seconds, float tickPeriod);
    virtual CharStatus getType() const = 0;
    // Statuses of one type merge unless they stack.
    virtual bool isStuckable() const { return false; }
    // Takes the newer one's timing, and keeps its own damage and attacker.
    virtual void addOver(const BaseCharStatus& newStatus);
    virtual void update(float deltatime);
    virtual void onTick() {}
    virtual void onFinish() { isFinished = true; }

    bool isFinished = false;

protected:
    Character* owner = nullptr;
    float totalTime = 0;
    float period = 0;

private:
    bool isInfined = false;
    float timer = 0;
    float lastTickTime = 0;
};

// What poison and fire have in common.
class CharStatusDamage : public BaseCharStatus {
public:
    // Their usual timing.
    static constexpr float kSeconds = 2;
    static constexpr float kPeriod = 0.25f;

    using BaseCharStatus::build;
    void build(Character* newOwner, float seconds, float tickPeriod, int64_t amount, Character* from);
    void onFinish() override;

protected:
    void hurt(int64_t amount) const;

    int64_t damage = 0;

private:
    Ref<Character> attacker;
};

// Every tick deals a quarter of the damage.
class CharStatusPoison : public CharStatusDamage {
    CharStatus getType() const override { return CharStatus::Poison; }
    void onTick() override;
};

// The damage is spread over the ticks.
class CharStatusFireDot : public CharStatusDamage {
    CharStatus getType() const override { return CharStatus::FireDot; }
    void onTick() override;
};

class CharStatusHealOverTime : public BaseCharStatus {
    CharStatus getType() const override { return CharStatus::HealOverTime; }
    bool isStuckable() const override { return true; }
    void onTick() override;
};

// Holds one of the fighter's flags, from the moment that it is built.
class CharStatusFlag : public BaseCharStatus {
public:
    void build(Character* newOwner, float seconds, float tickPeriod) override;
    void onFinish() override;

private:
    void setFlag(bool on) const;
};

class CharStatusFrost : public CharStatusFlag {
    CharStatus getType() const override { return CharStatus::Frost; }
};

class CharStatusDirt : public CharStatusFlag {
    CharStatus getType() const override { return CharStatus::Dirt; }
};

class CharStatusStun : public CharStatusFlag {
    CharStatus getType() const override { return CharStatus::Stun; }
};

}  // namespace Zorvane
