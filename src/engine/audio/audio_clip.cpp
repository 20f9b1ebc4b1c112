/*
 * Looks up sounds by name among the recipes, which are all read at the first request. A clip is a
 * pointer to its recipe with the length worked out beforehand, so two clips are equal when they
 * share a recipe.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>

#include "engine/audio/recipe.h"
#include "engine/base/parse.h"
#include "engine/base/shutdown.h"

namespace Zorvane {
namespace {

std::vector<Recipe> recipes;

const AtShutdown forgetRecipes([] { recipes.clear(); });

const std::vector<Recipe>& Recipes() {
    // Clips point at elements of this vector, so it must not change once it is filled.
    if (recipes.empty()) recipes = Recipe::ReadAll();
    return recipes;
}

}  // namespace

AudioClip::AudioClip(const Recipe& recipe) : recipe(&recipe), length(recipe.Length()) {}

AudioClip AudioClip::Named(std::string_view name) {
    const auto found = std::ranges::find(Recipes(), name, &Recipe::name);
    if (found == Recipes().end()) ThrowExpected("the name of a sound", name);
    return AudioClip(*found);
}

std::vector<AudioClip> AudioClip::All() {
    std::vector<AudioClip> clips;
    for (const Recipe& recipe : Recipes()) clips.push_back(AudioClip(recipe));
    return clips;
}

const std::string& AudioClip::Name() const {
    // Static, so that the reference returned for an empty clip outlives the call.
    static const std::string none;
    return recipe ? recipe->name : none;
}

}  // namespace Zorvane
