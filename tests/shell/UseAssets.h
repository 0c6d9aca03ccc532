#pragma once
// Pointing the game at another assets folder. The table, prefab, resource and text caches keep what
// they read from the folder before (the text dictionary even across engine shutdowns), so they are
// emptied with every change and after every test that made one.
#include <string>

#include "engine/res/Resources.h"
#include "engine/scene/Application.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/PrefabDataManager.h"

inline void ForgetReadAssets() {
    eng::Resources::ClearCache();
    JsonDataManager::Clear();
    PrefabDataManager::Clear();
    LanguageUtil::ResetForTest();
}

inline void UseAssetsAt(const std::string& dir) {
    eng::Application::SetDataPath(dir);
    ForgetReadAssets();
}
