#include "engine/base/json_input.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Zorvane {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

std::string Nested(int depth, std::string_view open = "[", std::string_view close = "]", std::string_view inside = "") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inside;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(JsonInput, NestingPastTheBoundIsRefusedWhateverHoldsIt) {
    const std::string fine[] = {
        Nested(kDeepestJson),
        Nested(kDeepestJson, R"({"a":)", "}", "1"),
        // Brackets inside a text are letters, however many and however they are escaped.
        fmt::format(R"([["\"{}\\", "{}"]])", Nested(kDeepestJson * 10), std::string(kDeepestJson * 10, '{')),
    };
    for (const std::string& text : fine) {
        EXPECT_NO_THROW(ParseJson(text)) << text;
        EXPECT_NO_THROW(ParseOrderedJson(text)) << text;
    }
    const std::string deep[] = {
        Nested(kDeepestJson + 1),
        Nested(kDeepestJson + 1, R"({"a":)", "}", "1"),
        fmt::format(R"({{"x": 1, "y": {}}})", Nested(kDeepestJson / 2, R"([{"z":)", "}]", "2")),
        Nested(1'000'000),
        Nested(1'000'000).substr(0, 1'000'000),  // never closed
    };
    for (const std::string& text : deep) {
        const auto tooDeep = ThrowsMessage<JsonError>(HasSubstr(fmt::format("deeper than {}", kDeepestJson)));
        EXPECT_THAT([&] { ParseJson(text); }, tooDeep) << text.substr(0, 80);
        EXPECT_THAT([&] { ParseOrderedJson(text); }, tooDeep) << text.substr(0, 80);
    }
}

// What was read last may be a whole file of text that never ends; the message names the place instead.
TEST(JsonInput, TextThatIsNoJsonNamesThePlaceButNotTheText) {
    const std::string unclosed = "[\"" + std::string(100'000, 'x');
    EXPECT_THAT([&] { ParseJson(unclosed); },
                ThrowsMessage<JsonError>(AllOf(HasSubstr("is not valid JSON"), HasSubstr("column"),
                                               Not(HasSubstr("xxxx")), Not(HasSubstr("json.exception")))));
    EXPECT_THROW(ParseOrderedJson("{\"a\": 1,}"), JsonError);
    EXPECT_THROW(ParseJson(""), JsonError);
}

// An ordered object keeps the order of the text, and a key that comes twice keeps its first place and its last value,
// however wide the object: the wide one finds its keys another way.
TEST(JsonInput, AKeyThatComesTwiceKeepsItsPlaceAndTakesTheLastValue) {
    for (const int width : {3, 40}) {
        std::string text = "{";
        std::vector<std::string> keys;
        for (int key = width; key > 0; --key) {
            keys.push_back(fmt::format("k{}", key));
            text += fmt::format(R"("k{}": {}, )", key, key);
        }
        text += R"("k1": "last", ")" + keys.front() + R"(": {"k1": 1, "k1": 2}})";

        const nlohmann::ordered_json ordered = ParseOrderedJson(text);
        std::vector<std::string> order;
        for (const auto& [key, value] : ordered.items()) order.push_back(key);
        EXPECT_EQ(order, keys) << width;
        EXPECT_EQ(ordered["k1"], "last");
        EXPECT_EQ(ordered[keys.front()], nlohmann::ordered_json({{"k1", 2}}));
        EXPECT_EQ(ParseJson(text), nlohmann::json::parse(text)) << width;
    }
}

}  // namespace
}  // namespace Zorvane
