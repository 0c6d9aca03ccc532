#include "shell/ui/SingletonClearUtil.h"
#include "engine/scene/Engine.h"

#include "shell/scene/LoadingSceneInitData.h"

void SingletonClearUtil::AddMumber(Global::CallBack c) { destroylist.push_back(std::move(c)); }

void SingletonClearUtil::Clear() {
    for (const std::string* n : {&LoadingSceneInitData::preSceneName, &LoadingSceneInitData::nextSceneName})
        if (*n == "Card" || *n == "TryTrainScene") return;
    ResetAll();
}

// A fresh engine resets every singleton, whatever the last scene names were.
static const bool kSingletonReset = (eng::Engine::AddResetHook([] { SingletonClearUtil::ResetAll(); }), true);

// A reset may make a new singleton (and register it): run the old list, keep what it adds.
void SingletonClearUtil::ResetAll() {
    auto list = std::move(destroylist);
    destroylist.clear();
    for (auto& c : list)
        if (c) c();
}
