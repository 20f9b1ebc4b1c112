#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/json_input.h"
#include "profile/player_balance.h"
#include "profile/profile_json.h"

namespace Zorvane {
namespace {

// A balance with that many keys that this version does not know, as a newer one might write it, as text.
std::string WideBalance(int64_t keys) {
    nlohmann::ordered_json balance = {{"v", 7}, {"sm", 4321}};
    for (int64_t key = 0; key < keys; ++key) balance[fmt::format("w{}", key)] = key;
    return balance.dump();
}

void WideJsonParse(benchmark::State& state) {
    const std::string text = WideBalance(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ParseOrderedJson(text));
}

// What the backend's copy costs the main thread: it is read into a record, and written back at the next save.
void WideBalanceRead(benchmark::State& state) {
    const std::string text = WideBalance(state.range(0));
    for (auto _ : state) {
        PlayerBalance balance;
        ProfileJson::Read(text, balance);
        benchmark::DoNotOptimize(balance);
    }
}

void WideBalanceWrite(benchmark::State& state) {
    PlayerBalance balance;
    ProfileJson::Read(WideBalance(state.range(0)), balance);
    for (auto _ : state) benchmark::DoNotOptimize(ProfileJson::Write(balance));
}

BENCHMARK(WideJsonParse)->Arg(20'000)->Arg(40'000)->Arg(76'000)->Unit(benchmark::kMillisecond);
BENCHMARK(WideBalanceRead)->Arg(20'000)->Arg(40'000)->Arg(76'000)->Unit(benchmark::kMillisecond);
BENCHMARK(WideBalanceWrite)->Arg(20'000)->Arg(40'000)->Arg(76'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Zorvane
