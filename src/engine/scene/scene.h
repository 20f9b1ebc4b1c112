#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace Zorvane {

// The one scene tree. A scene called Lobby is the file Lobby.xml anywhere below content/scenes/.
class Scene {
public:
    static const std::string& Name() { return name; }
    static bool CanLoad(std::string_view sceneName);

    // At the end of this frame, destroys all that is not persistent and then creates the scene. Of several requests in
    // one frame the last holds. An unknown name is logged and changes nothing.
    static void Load(std::string_view sceneName);
    // Loads one frame later, so that a loading screen is seen, and ends once the new scene's components have started.
    static Routine LoadAsync(std::string sceneName);
    // Raised after the new scene's OnCreate hooks.
    static inline Event<> onLoaded;

    // The top-level nodes, persistent ones included.
    static const std::vector<Node*>& Roots() { return roots; }

    // The searches walk the whole tree and see only nodes that are active in the hierarchy.
    static Node* FindWithTag(std::string_view tag);
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> matches;
        for (const Node* root : roots) {
            if (root->IsActive()) root->Collect(matches);
        }
        std::erase_if(matches, [](const T* match) { return !match->node->IsActiveInHierarchy(); });
        return matches;
    }
    template <class T>
    static T* Find() {
        const std::vector<T*> matches = FindAll<T>();
        return matches.empty() ? nullptr : matches.front();
    }

private:
    friend class Engine;
    friend class Node;

    static void EndFrame();
    static void DestroyEverything();
    static void DestroyDoomed();
    static void Dismantle(Node& node, std::vector<Node*>& dead);

    static inline std::string name;
    static inline std::optional<std::string> requested;
    static inline std::vector<Node*> roots;
    static inline std::vector<Ref<Node>> doomed;
};

}  // namespace Zorvane
