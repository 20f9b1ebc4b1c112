#include "engine/base/json_input.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Zorvane {
namespace {

template <class Json>
Json Parse(std::string_view text) {
    // The parser itself keeps its place without recursion; it tells how many lists and objects enclose the one that
    // begins, so that the one past the bound stops it.
    const auto bounded = [](int enclosing, nlohmann::json::parse_event_t event, Json&) {
        const bool begins =
            event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start;
        if (begins && enclosing >= kDeepestJson)
            throw JsonError(fmt::format("nests deeper than {} levels", kDeepestJson));
        return true;
    };
    try {
        return Json::parse(text, bounded);
    } catch (const nlohmann::json::parse_error& error) {
        // Past the position comes what was read last, which may be any part of the text, however long.
        std::string_view problem = error.what();
        if (const size_t tag = problem.find("] "); tag != problem.npos) problem.remove_prefix(tag + 2);
        problem = problem.substr(0, problem.find("; last read"));
        throw JsonError(fmt::format("is not valid JSON: {}", problem));
    }
}

}  // namespace

nlohmann::json ParseJson(std::string_view text) { return Parse<nlohmann::json>(text); }
nlohmann::ordered_json ParseOrderedJson(std::string_view text) { return Parse<nlohmann::ordered_json>(text); }

}  // namespace Zorvane
