/*
 * Runs the common entry of a scene and its two kinds of preloading. Start clears the time pause,
 * queues a background prefab and starts Preload, which loads the files named by InitPreloadFiles
 * into the prefab cache and ends in PreloadOver. Update separately takes paths from
 * preloadInUpdate, whether or not the foreground preload is still running.
 */
#include "shell/scene/SceneManagerWithLoading.h"

#include "data/TimePause.h"
#include "engine/res/Resources.h"
#include "engine/ui/Graphic.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/PrefabDataManager.h"
#include "shell/ui/UIManager.h"
#include "shell/util/MathUtil.h"

const std::array<const char*, 17> SceneManagerWithLoading::chatArr = {
    "chatId_299", "chatId_300", "chatId_301", "chatId_302", "chatId_303", "chatId_305",
    "chatId_306", "chatId_307", "chatId_308", "chatId_471", "chatId_472", "chatId_473",
    "chatId_474", "chatId_475", "Tid_1223",   "Tid_1224",   "Tid_1225",
};

void SceneManagerWithLoading::Start() {
    TimePause::Clear();
    preloadInUpdate.push_back("Common/NpcChat");
    StartCoroutine(Preload());
}

eng::Coroutine SceneManagerWithLoading::Preload() {
    std::vector<std::string> files = InitPreloadFiles();
    if (files.empty()) {
        PreloadOver();
        co_return;
    }
    TimePause::Add();
    ShowPreloader();
    inPreloading = true;
    for (const std::string& path : files) {
        // One resource a frame, so the loading panel keeps drawing.
        co_await eng::NextFrame{};
        auto prefab = eng::Resources::LoadPrefab(PrefabDataManager::prefabsPath + path);
        // A prefab that does not load is skipped without stopping the rest, and a path already in
        // the cache keeps its existing entry.
        if (prefab && !PrefabDataManager::Has(path)) PrefabDataManager::Put(path, prefab);
    }
    PreloadOver();
}

void SceneManagerWithLoading::PreloadOver() {
    inPreloading = false;
    if (eng::GameObject* g = loading.get()) eng::Object::Destroy(g);
    TimePause::Reduce();
}

void SceneManagerWithLoading::ShowPreloader() {
    // The bound 17 repeats the size of chatArr, so the two have to change together.
    std::string tip = LanguageUtil::get(chatArr[static_cast<size_t>(MathUtil::GetIntRandom(0, 17, true))]);
    loading = UIManager::PushUI("SceneLoading");
    if (eng::GameObject* panel = loading.get())
        for (auto& child : panel->children())
            if (child->name == "scenechange_text")
                if (auto* t = child->GetComponent<eng::Text>()) t->SetText(tip);
}

void SceneManagerWithLoading::PreloadResourcesBackend() {
    if (preloadInUpdate.empty()) return;
    // The path is copied because erasing the front element would invalidate a reference to it. It
    // leaves the queue before the preload, so a path that fails is not tried again.
    std::string path = preloadInUpdate.front();
    preloadInUpdate.erase(preloadInUpdate.begin());
    PrefabDataManager::PreloadPrefab(path);
}

void SceneManagerWithLoading::Update() { PreloadResourcesBackend(); }
