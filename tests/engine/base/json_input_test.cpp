#include "engine/base/json_input.h"

#include <chrono>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/colliding_keys.h"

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
        EXPECT_LE(JsonDepth(text), kDeepestJson) << text;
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
        EXPECT_GT(JsonDepth(text), kDeepestJson) << text.substr(0, 80);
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

TEST(JsonInput, ANumberPastTheRangeOfADoubleIsTheLargestOfItsSignAndTold) {
    constexpr double kMost = std::numeric_limits<double>::max();
    const std::string many(400, '9');
    struct Case {
        std::string text;
        std::vector<double> values;
        size_t huge = 0;
        std::string first = "";
    };
    const Case cases[] = {
        {"[1e400, -1E+400, 1.8e308, 1.7e308, 1e-400, 0.5e309, 123]",
         {kMost, -kMost, kMost, 1.7e308, 0, kMost, 123},
         4,
         "1e400"},
        {"[1e99999999999, 0e99999999999, 1e-99999999999, 0.00001e313]", {kMost, 0, 0, 1e308}, 1, "1e99999999999"},
        {fmt::format("[{}, -{}.5]", many, many), {kMost, -kMost}, 2, many.substr(0, 40)},
        // Past 2^64 but within a double: the parser's own affair.
        {"[100000000000000000000]", {1e20}},
        // In texts, and so in keys, a number is letters.
        {R"({"1e400": ["1e400 \" 1e400", 2]})", {}},
    };
    for (const Case& c : cases) {
        HugeNumbers huge;
        const nlohmann::json parsed = ParseJson(c.text, &huge);
        if (parsed.is_array()) {
            EXPECT_EQ(parsed.get<std::vector<double>>(), c.values) << c.text;
        }
        EXPECT_EQ(huge.count, c.huge) << c.text;
        EXPECT_EQ(huge.first, c.first) << c.text;
        EXPECT_EQ(ParseOrderedJson(c.text).dump(), nlohmann::ordered_json(ParseJson(c.text)).dump());
    }
    EXPECT_EQ(ParseOrderedJson(R"({"1e400": ["1e400 \" 1e400", 2]})").dump(), R"({"1e400":["1e400 \" 1e400",2]})");
    // What is no number of JSON stays no JSON.
    for (const char* text : {"[-.5e400]", "[1e400e5]", "[01e400]", "[1.e400]", "[+1e400]"}) {
        EXPECT_THROW(ParseJson(text), JsonError) << text;
    }
}

TEST(JsonInput, AnyNumberIsTakenAsTheNearestWholeOneOfItsType) {
    using nlohmann::json;
    struct Case {
        json number;
        int asInt;
        bool intRepaired;
        int64_t asLong;
        bool longRepaired;
    };
    constexpr int kLeastInt = std::numeric_limits<int>::min(), kMostInt = std::numeric_limits<int>::max();
    constexpr int64_t kLeastLong = std::numeric_limits<int64_t>::min(), kMostLong = std::numeric_limits<int64_t>::max();
    const Case cases[] = {
        {-5, -5, false, -5, false},
        {5.0, 5, true, 5, true},
        {1.9, 1, true, 1, true},
        {-1.9, -1, true, -1, true},
        {4294967301, kMostInt, true, 4294967301, false},
        {18446744073709551615u, kMostInt, true, kMostLong, true},
        {9223372036854775807, kMostInt, true, kMostLong, false},
        {9223372036854775808.0, kMostInt, true, kMostLong, true},
        {-9223372036854775808.0, kLeastInt, true, kLeastLong, true},
        {-1e300, kLeastInt, true, kLeastLong, true},
        {std::numeric_limits<double>::max(), kMostInt, true, kMostLong, true},
    };
    for (const Case& c : cases) {
        bool repaired = false;
        EXPECT_EQ(WholeNumber<int>(c.number, repaired), c.asInt) << c.number;
        EXPECT_EQ(repaired, c.intRepaired) << c.number;
        EXPECT_EQ(WholeNumber<int64_t>(c.number, repaired), c.asLong) << c.number;
        EXPECT_EQ(repaired, c.longRepaired) << c.number;
    }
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

// Keys that fall into one bucket of a table hashed by the standard library cost no more to read, and to find, than
// others: a table would make each cost as many steps as there are keys. Each is timed against keys of the same length
// that do not collide, so that a slow build or a busy machine slows both alike.
TEST(JsonInput, KeysChosenToCollideCostNoMoreThanOthers) {
    using Clock = std::chrono::steady_clock;
    constexpr size_t kKeys = 1 << 15;
    const std::vector<std::string> colliding = CollidingKeys(kKeys);
    const auto secondsToReadAndFind = [](const std::vector<std::string>& keys) {
        nlohmann::json object;
        for (size_t key = 0; key < keys.size(); ++key) object[keys[key]] = key;
        object[keys.front()] = "twice";  // and one that comes again, which the reader settles once the object is read
        std::string text = object.dump();
        text.insert(text.size() - 1, fmt::format(R"(,{}:"again")", nlohmann::json(keys.front()).dump()));
        double fastest = 1e9;
        for (int run = 0; run < 3; ++run) {
            const auto start = Clock::now();
            const nlohmann::ordered_json read = ParseOrderedJson(text);
            const JsonKeyIndex index(read);
            size_t found = 0;
            for (const std::string& key : keys) found += index.Find(key).has_value();
            fastest = std::min(fastest, std::chrono::duration<double>(Clock::now() - start).count());
            EXPECT_EQ(found, keys.size());
            EXPECT_EQ(read.size(), keys.size());
            EXPECT_EQ(read.at(keys.front()), "again");
        }
        return fastest;
    };
    std::vector<std::string> ordinary = colliding;
    for (size_t key = 0; key < ordinary.size(); ++key) {
        const std::string number = fmt::format("{:08}", key);
        ordinary[key].replace(0, number.size(), number);
    }
    const double collidingSeconds = secondsToReadAndFind(colliding), ordinarySeconds = secondsToReadAndFind(ordinary);
    EXPECT_LT(collidingSeconds, 4 * ordinarySeconds + 0.1) << "against " << ordinarySeconds << " s for ordinary keys";
    EXPECT_FALSE(JsonKeyIndex(ParseOrderedJson(R"({"a": 1})")).Find("b"));
}

}  // namespace
}  // namespace Zorvane
