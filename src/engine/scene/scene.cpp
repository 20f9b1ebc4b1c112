#include "engine/scene/scene.h"

#include <filesystem>

#include "engine/base/shutdown.h"
#include "engine/base/strings.h"
#include "engine/scene/builder.h"
#include "engine/scene/markup.h"
#include "engine/scene/scheduler.h"
#include "engine/system/log.h"
#include "engine/system/resources.h"

namespace Zorvane {
namespace {

std::map<std::string, std::string, std::less<>> pathsByName;

const AtShutdown forgetPaths([] { pathsByName.clear(); });

const auto& ScenePaths() {
    if (pathsByName.empty()) {
        for (std::filesystem::path file : Resources::List("scenes", ".xml")) {
            const std::string name = file.stem();
            pathsByName[name] = file.replace_extension();
        }
    }
    return pathsByName;
}

Node* FindTagged(const std::vector<Node*>& nodes, std::string_view tag) {
    for (Node* node : nodes) {
        if (!node->IsActiveInHierarchy()) continue;
        if (node->tag == tag) return node;
        if (Node* below = FindTagged(node->Children(), tag)) return below;
    }
    return nullptr;
}

}  // namespace

bool Scene::CanLoad(std::string_view sceneName) { return ScenePaths().contains(sceneName); }

void Scene::Load(std::string_view sceneName) {
    if (CanLoad(sceneName)) {
        requested = sceneName;
    } else {
        Log::Error("There is no scene called \"{}\"", sceneName);
    }
}

Routine Scene::LoadAsync(std::string sceneName) {
    co_await NextFrame();
    Load(sceneName);
    co_await NextFrame();  // created
    co_await NextFrame();  // started
}

Node* Scene::FindWithTag(std::string_view tag) { return FindTagged(roots, tag); }

void Scene::EndFrame() {
    DestroyDoomed();
    if (!requested) return;

    const std::string next = *std::exchange(requested, std::nullopt);
    for (Node* root : roots) {
        if (!root->persistent) root->Destroy();
    }
    DestroyDoomed();
    name = next;
    Builder::BuildScene(Markup::Load(ScenePaths().at(name)));
    onLoaded.Raise();
}

// The scene goes first, since its nodes hand things back to the persistent ones.
void Scene::DestroyEverything() {
    for (const bool persistent : {false, true}) {
        for (Node* root : roots) {
            if (root->persistent == persistent) root->Destroy();
        }
        DestroyDoomed();
    }
    name.clear();
    requested.reset();
    onLoaded.Clear();
}

// Every hook runs before any memory goes, so the hooks may still use whatever is destroyed along with them.
void Scene::DestroyDoomed() {
    if (doomed.empty()) return;
    std::vector<Node*> dead;
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (Node* node = doomed[i]) Dismantle(*node, dead);
    }
    doomed.clear();
    // A hook may have put something new under a node that was already taken apart.
    for (size_t i = 0; i < dead.size(); ++i) {
        for (Node* child : std::vector(dead[i]->children)) Dismantle(*child, dead);
    }

    for (Node* node : dead) {
        if (!node->parent || !node->parent->destroyed) std::erase(node->Siblings(), node);
    }
    for (Node* node : dead) delete node;
    Scheduler::DropFinishedRoutines();
}

// Parents first: a hook can still rescue a child by moving it elsewhere, as the owners of pooled objects do.
void Scene::Dismantle(Node& node, std::vector<Node*>& dead) {
    if (node.destroyed) return;
    node.destroyed = true;
    node.activeInHierarchy = false;
    dead.push_back(&node);
    for (size_t i = 0; i < node.components.size(); ++i) node.components[i]->Shutdown();
    for (Node* child : std::vector(node.children)) {
        if (child->parent == &node) Dismantle(*child, dead);
    }
}

}  // namespace Zorvane
