#pragma once
// Ready-made, inactive copies of the battle's projectiles and hit effects, so that firing does not
// build and destroy objects all the time. The templates, buffer amounts and the on/off switch are
// scene data on the pool's object. A copy keeps its template's name: the name is its key when it
// comes back. Lists are first in, first out.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"

namespace eng {
class Prefab;
}

class ObjectPool : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(ObjectPool)
public:
    // The live pool; the battle scene clears it when it goes.
    inline static eng::Ref<ObjectPool> instance;

    std::vector<std::shared_ptr<eng::Prefab>> objectPrefabs;
    std::vector<std::vector<eng::Ref<eng::GameObject>>> pooledObjects;
    std::vector<int> amountToBuffer;
    int defaultBufferAmount = 3;
    eng::Ref<eng::GameObject> containerObject;
    bool usePool = true;

    void Awake() override;
    void Start() override;

    // A copy for use, under `parent` (a root when none); none for a key with no template.
    eng::GameObject* GetObjectForType(const std::string& name, eng::Transform* parent);
    // Gives a copy back, at once or after `delay` seconds; one of no template's name is left alone.
    void PoolObject(eng::GameObject* obj, float delay);

    // The template of a key, or -1.
    int TemplateIndex(const std::string& name) const;
    // The key a template answers to.
    static std::string KeyOf(const eng::Prefab& prefab);
    // Waiting copies of a key (tests and the battle read-out).
    size_t Waiting(const std::string& name) const;

    // Scene data: "objectPrefabs" (paths below "Prefabs/"), "amountToBuffer", "defaultBufferAmount", "usePool".
    void ReadProperties(eng::PropertyReader& r) override;

private:
    eng::GameObject* NewCopy(size_t index, eng::Transform* parent);
    void PutAway(eng::GameObject* obj, size_t index);
    eng::Coroutine PutAwayLater(eng::Ref<eng::GameObject> obj, size_t index, float delay);
};
