/*
 * Keeps one waiting list per template, with objectPrefabs, amountToBuffer and pooledObjects
 * sharing the same index. Start fills the lists, GetObjectForType takes the oldest waiting copy or
 * builds a new one, and PoolObject finds the list again through the copy's name. Because of that,
 * a copy renamed while in use no longer finds its way back.
 */
#include "battle/pool/ObjectPool.h"

#include "engine/res/PropertyReader.h"
#include "engine/res/Resources.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(ObjectPool);

void ObjectPool::Awake() { instance = this; }

void ObjectPool::Start() {
    containerObject = eng::GameObject::Create("ObjectPool");
    // The lists are sized even when pooling is off, so the indices match the templates.
    pooledObjects.assign(objectPrefabs.size(), {});
    if (!usePool) return;
    for (size_t i = 0; i < objectPrefabs.size(); ++i) {
        // Templates beyond the end of amountToBuffer get the default: with amounts {5} and three
        // templates, the buffers are 5, 3 and 3.
        const int n = i < amountToBuffer.size() ? amountToBuffer[i] : defaultBufferAmount;
        for (int k = 0; k < n; ++k)
            if (eng::GameObject* copy = NewCopy(i, nullptr)) {
                copy->SetActive(false);
                PoolObject(copy, 0);
            }
    }
}

std::string ObjectPool::KeyOf(const eng::Prefab& prefab) {
    // The name in the template's root data comes first; the prefab's own name is the fallback when
    // that is absent or not a string.
    if (prefab.root.is_object() && prefab.root.contains("name") && prefab.root["name"].is_string())
        return prefab.root["name"].get<std::string>();
    return prefab.name();
}

int ObjectPool::TemplateIndex(const std::string& name) const {
    // With two templates of the same key, the first one answers for both.
    for (size_t i = 0; i < objectPrefabs.size(); ++i)
        if (objectPrefabs[i] && KeyOf(*objectPrefabs[i]) == name) return static_cast<int>(i);
    return -1;
}

size_t ObjectPool::Waiting(const std::string& name) const {
    const int i = TemplateIndex(name);
    if (i < 0 || static_cast<size_t>(i) >= pooledObjects.size()) return 0;
    size_t n = 0;
    // References whose copy was destroyed while waiting stay in the list until they are taken out,
    // so they are not counted.
    for (const auto& r : pooledObjects[static_cast<size_t>(i)])
        if (r) ++n;
    return n;
}

eng::GameObject* ObjectPool::NewCopy(size_t index, eng::Transform* parent) {
    eng::GameObject* copy = objectPrefabs[index]->Instantiate(parent);
    // Sets the name to the key, since PoolObject looks up the list by it.
    if (copy) copy->name = KeyOf(*objectPrefabs[index]);
    return copy;
}

eng::GameObject* ObjectPool::GetObjectForType(const std::string& name, eng::Transform* parent) {
    const int found = TemplateIndex(name);
    if (found < 0) return nullptr;
    const size_t i = static_cast<size_t>(found);
    if (usePool && i < pooledObjects.size()) {
        auto& list = pooledObjects[i];
        while (!list.empty()) {
            eng::GameObject* copy = list.front().get();
            list.erase(list.begin());
            // A copy destroyed while it waited (a scene change) is simply dropped.
            if (!copy) continue;
            copy->SetParent(parent ? parent->gameObject() : nullptr, false);
            copy->SetActive(true);
            return copy;
        }
    }
    // An empty list is no limit: a fresh copy is built, and it joins the list when it is given
    // back.
    return NewCopy(i, parent);
}

void ObjectPool::PutAway(eng::GameObject* obj, size_t index) {
    obj->SetActive(false);
    obj->SetParent(containerObject.get(), false);
    // Covers a copy that comes back while the lists are shorter than the template index.
    if (index >= pooledObjects.size()) pooledObjects.resize(objectPrefabs.size());
    pooledObjects[index].emplace_back(obj);
}

eng::Coroutine ObjectPool::PutAwayLater(eng::Ref<eng::GameObject> obj, size_t index, float delay) {
    co_await eng::WaitForSeconds(delay);
    // The copy stays in use during the delay and may have been destroyed by then, so it is checked
    // again.
    if (eng::GameObject* go = obj.get(); go && go->alive()) PutAway(go, index);
}

void ObjectPool::PoolObject(eng::GameObject* obj, float delay) {
    if (!obj) return;
    if (!usePool) {
        // Without pooling, a copy handed back is destroyed; a negative delay counts as none.
        eng::Object::Destroy(obj, delay > 0 ? delay : 0);
        return;
    }
    const int found = TemplateIndex(obj->name);
    if (found < 0) return;
    if (delay > 0) StartCoroutine(PutAwayLater(obj, static_cast<size_t>(found), delay));
    else PutAway(obj, static_cast<size_t>(found));
}

void ObjectPool::ReadProperties(eng::PropertyReader& r) {
    std::vector<std::string> paths;
    if (r.Read("objectPrefabs", paths)) {
        objectPrefabs.clear();
        for (const std::string& p : paths) {
            auto prefab = eng::Resources::LoadPrefab("Prefabs/" + p);
            if (!prefab) {
                tLog::LogError("ObjectPool: no template \"Prefabs/" + p + "\"", "");
                continue;
            }
            objectPrefabs.push_back(prefab);
        }
    }
    std::vector<float> amounts;
    if (r.Read("amountToBuffer", amounts)) {
        amountToBuffer.clear();
        for (float a : amounts) amountToBuffer.push_back(static_cast<int>(a));
    }
    r.Read("defaultBufferAmount", defaultBufferAmount);
    r.Read("usePool", usePool);
}
