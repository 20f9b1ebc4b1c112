/*
 * Describes the running game as JSON and gives each control within reach a path that a command can
 * name. Each row of kSources ties a key to the function that reads it: State gathers the rows
 * marked for it, while Read runs a single one and follows the dots inside its value. Controls
 * builds its paths with PathOf and numbers those that still coincide. Nothing is kept between
 * calls, so a path holds only as long as the screen stays as it is.
 */
#include "drive/observer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/core.h"
#include "data/worlds_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/scene.h"
#include "engine/system/log.h"
#include "fighter/character.h"
#include "match/arena/arena_manager.h"
#include "match/game_core.h"
#include "match/game_states.h"
#include "match/modes/game_mode_base.h"
#include "profile/profile_json.h"
#include "ui/ui_base.h"
#include "ui/ui_core.h"

namespace Zorvane::Observer {
namespace {

using nlohmann::json;

// The node itself counts too, so a name that is unique below a screen gives 1.
int CountNamed(const Node& node, const std::string& name) {
    int count = node.name == name ? 1 : 0;
    for (const Node* child : node.Children()) count += CountNamed(*child, name);
    return count;
}

// A screen's node bears its class's name.
std::string PathOf(const Node& control) {
    // Ends at the nearest node with a UIBase, or at the root if there is none.
    const Node* screen = &control;
    while (screen->Parent() && !screen->Get<UIBase>()) screen = screen->Parent();

    // Starts at the control, so a unique name needs no middle part. With several btnTake under a
    // unique "list", it climbs to "list".
    const Node* unique = &control;
    while (unique != screen && (unique->name.empty() || CountNamed(*screen, unique->name) > 1))
        unique = unique->Parent();

    std::string path = screen->name;
    if (unique != screen && unique != &control) path += "/" + unique->name;
    path += "/" + (control.name.empty() ? "button" : control.name);
    // A blank would split the path into two words of a command.
    return ReplaceAll(path, " ", "_");
}

json Buttons() {
    json paths = json::array();
    for (const Control& control : Controls()) paths.push_back(control.path);
    return paths;
}

json Screens() {
    json names = json::array();
    // Without a UI the answer is an empty list rather than null.
    if (!Core::UI) return names;
    for (const UIBase* screen : Core::UI->Screens()) {
        if (screen->Active() && screen->node->IsActiveInHierarchy()) names.push_back(screen->node->name);
    }
    return names;
}

// Goes through the profile's own writer, so its keys are the ones found here.
json Profile() { return Core::Player ? json::parse(ProfileJson::Write(*Core::Player)) : json(); }

json Fighter(const Character& fighter) {
    const PerksProgress& progress = *fighter.perksProgress;
    return {{"x", fighter.Position().x},       {"z", fighter.Position().z},    {"health", progress.health},
            {"maxHealth", progress.maxHealth}, {"level", progress.gameLevel},  {"kills", fighter.Kills},
            {"mine", fighter.isMine()},        {"summon", fighter.IsSummon()}, {"spawned", fighter.Spawned}};
}

json Match() {
    if (!GameCore::IsHere()) return {};
    json fighters = json::array();
    for (const Character* fighter : GameCore::PlayersInRoom) fighters.push_back(Fighter(*fighter));
    const ArenaData* arena = GameCore::ArenaManager->arenaData;
    return {{"mode", EnumName(GameCore::GameMode->Type())},
            {"state", EnumName(GameCore::States->state)},
            {"arenaId", arena ? json(arena->id) : json()},
            {"fighters", fighters}};
}

// Rows with inState false are left out of State but can still be asked for by Read.
struct Source {
    std::string_view key;
    json (*read)();
    bool inState = true;
};

const Source kSources[] = {
    {"scene", [] { return json(Scene::Name()); }},
    {"uiState", [] { return json(EnumName(Core::UI ? Core::UI->state() : UIState::Loading)); }},
    {"screens", Screens},
    {"errors", [] { return json(Log::ErrorCount()); }},
    {"profile", Profile},
    {"match", Match},
    {"buttons", Buttons, false},
    {"texts", [] { return json(Canvases::VisibleTexts()); }, false},
};

}  // namespace

std::vector<Control> Controls() {
    std::vector<Control> controls;
    StringMap<int> timesSeen;
    for (const auto& [node, center] : Canvases::ReachableControls()) {
        std::string path = PathOf(*node);
        // The first keeps its bare path; the next ones alike get #2, #3 and so on, in the order of
        // ReachableControls.
        if (const int number = ++timesSeen[path]; number > 1) path += fmt::format("#{}", number);
        const HoldButton* hold = node->Get<HoldButton>();
        controls.push_back({path, hold ? hold->buttonName : "", center});
    }
    return controls;
}

json State() {
    json state;
    for (const Source& source : kSources) {
        if (source.inState) state[std::string(source.key)] = source.read();
    }
    return state;
}

json Read(std::string_view key) {
    const auto steps = Split(key, '.');
    const Source* source = std::ranges::find(kSources, steps.front(), &Source::key);
    // An unknown first step is an error, whereas an unknown step further in gives null.
    if (source == std::end(kSources)) throw std::runtime_error(fmt::format("the state has no key {}", steps.front()));
    const json value = source->read();
    // "match.fighters.0.health" reads match and leaves "/fighters/0/health" as the pointer. A key
    // without dots leaves an empty pointer, which stands for the whole value.
    const json::json_pointer inside(ReplaceAll(std::string(key.substr(steps.front().size())), ".", "/"));
    return value.contains(inside) ? value[inside] : json();
}

}  // namespace Zorvane::Observer
