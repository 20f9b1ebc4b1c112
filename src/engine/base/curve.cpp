/*
 * Evaluates a smooth curve through timed keys and parses one from text. Evaluate finds the span
 * around the time and bends its straight line by the slopes SlopeAt gives for both ends. It needs
 * at least one key, in rising order, which Parse checks before it assigns.
 */
#include "engine/base/curve.h"

#include <algorithm>

#include "engine/base/parse.h"

namespace Zorvane {

float Curve::Evaluate(float time) const {
    // Written as a negation so that NaN also lands on the first value.
    if (!(time > keys.front().x)) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;

    // Ends with from.x <= time < keys[next].x, so span.x is above zero even where keys share a
    // time; of those, the last one counts.
    size_t next = 1;
    while (keys[next].x <= time) ++next;
    const Vec2 from = keys[next - 1];
    const Vec2 span = keys[next] - from;
    const float t = (time - from.x) / span.x;
    // The bend vanishes at both keys. For "0 0, 0.3 1, 1 0" at 0.15, t is 0.5 and the bend 0.5,
    // which gives 0.5 + 0.5 * 0.25 = 0.625.
    const float bend = (SlopeAt(next - 1) * span.x - span.y) * (1 - t) - (SlopeAt(next) * span.x - span.y) * t;
    return from.y + span.y * t + bend * t * (1 - t);
}

float Curve::SlopeAt(size_t key) const {
    const auto chord = [&](size_t from) {
        const Vec2 span = keys[from + 1] - keys[from];
        return span.x > 0 ? span.y / span.x : 0;
    };
    if (key == 0) return chord(0);
    if (key == keys.size() - 1) return chord(key - 1);
    // The harmonic mean is level at a peak and keeps the line between its keys.
    const float before = chord(key - 1);
    const float after = chord(key);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void Parse(std::string_view text, Curve& curve) {
    if (text.find(',') == std::string_view::npos) {
        curve = Parsed<float>(text);
        return;
    }
    auto keys = Parsed<std::vector<Vec2>>(text);
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, [](Vec2 key) { return key.x; })) {
        ThrowExpected("keys in rising order of time", text);
    }
    curve = Curve(std::move(keys));
}

}  // namespace Zorvane
