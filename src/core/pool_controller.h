#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace Zorvane {

// Keeps the copies of one template. It grows by one whenever it runs dry, and never shrinks.
class PoolController : public Component {
public:
    void Init(Template prefab, int number);

    // The free copy that was made last, activated under `parent`.
    Node* Get(Node* parent);
    template <class T>
    T* Get(Node* parent) {
        return Get(parent)->Get<T>();
    }
    // Ignores a node that is not one of its copies.
    void Return(Node* copy);

    int GetTotal() const { return static_cast<int>(instanses.size()); }
    int GetFree() const;
    std::string GetNumbers() const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Fill();
    Node* MakeCopy() const;

    Template prefab;
    int objectsNumber = 0;
    std::vector<Ref<Node>> instanses;
    std::vector<bool> isFree;
};

}  // namespace Zorvane
