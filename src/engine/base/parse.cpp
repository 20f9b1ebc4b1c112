/*
 * Turns authored text into typed values, and throws a ContentError that quotes the text when it
 * doesn't fit. Numbers go through ReadNumber; vectors hand each word to the overload for their
 * component, and a rotation is read as a Vec3 of angles in degrees.
 */
#include "engine/base/parse.h"

#include <charconv>

namespace Zorvane {
namespace {

template <class Number, class... Base>
bool ReadNumber(std::string_view text, Number& value, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // The number must take up the whole text: "12px" fails, as does "12.5" for an int, where
    // reading stops at the point. Empty text and values out of range fail by the error code.
    return error == std::errc() && end == text.data() + text.size();
}

template <class Vector>
void ParseVector(std::string_view text, Vector& value) {
    const auto words = Words(text);
    // A single word fills every component, so "2" as a Vec3 is (2, 2, 2).
    const bool uniform = words.size() == 1;
    if (!uniform && std::ssize(words) != Vector::length()) {
        ThrowExpected(fmt::format("{} numbers", Vector::length()), text);
    }
    for (int i = 0; i < Vector::length(); ++i) Parse(words[uniform ? 0 : i], value[i]);
}

}  // namespace

void ThrowExpected(std::string_view expected, std::string_view text) {
    throw ContentError(fmt::format("expected {}, found \"{}\"", expected, text));
}

void Parse(std::string_view text, std::string& value) { value = text; }

void Parse(std::string_view text, bool& value) {
    if (text != "true" && text != "false") ThrowExpected("true or false", text);
    value = text == "true";
}

void Parse(std::string_view text, int& value) {
    if (!ReadNumber(text, value)) ThrowExpected("a whole number", text);
}

void Parse(std::string_view text, int64_t& value) {
    if (!ReadNumber(text, value)) ThrowExpected("a whole number", text);
}

void Parse(std::string_view text, float& value) {
    if (!ReadNumber(text, value)) ThrowExpected("a number", text);
}

void Parse(std::string_view text, Vec2& value) { ParseVector(text, value); }
void Parse(std::string_view text, Vec3& value) { ParseVector(text, value); }
void Parse(std::string_view text, Vec4& value) { ParseVector(text, value); }
void Parse(std::string_view text, Quat& value) { value = FromEuler(Parsed<Vec3>(text)); }

void Parse(std::string_view text, Color& value) {
    // Empty text wraps this to a huge count, but starts_with then fails and the loop never runs.
    const size_t digits = text.size() - 1;
    const size_t width = digits <= 4 ? 1 : 2;
    bool valid = text.starts_with('#') && (digits == 3 || digits == 4 || digits == 6 || digits == 8);
    // Alpha stays at 255 when the text has only three channels.
    int channels[4] = {255, 255, 255, 255};
    for (size_t i = 0; valid && i < digits / width; ++i) {
        valid = ReadNumber(text.substr(1 + i * width, width), channels[i], 16);
        // Doubles the digit, as #f80 stands for #ff8800: 15 * 17 = 255 and 8 * 17 = 136.
        if (width == 1) channels[i] *= 0x11;
    }
    if (!valid) ThrowExpected("a colour like #rrggbb", text);
    value = Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace Zorvane
