#include "explore/map/WaveUtil.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "shell/cache/PrefabDataManager.h"
#include "shell/log/tLog.h"

void WaveUtil::creatWave(eng::GameObject* player, const std::string& shipNum, const std::string& num,
                         eng::GameObject*& wave) {
    wave = nullptr;
    if (!player) return;
    const std::string path = "Wave/" + shipNum + "/wave_" + num;
    auto prefab = PrefabDataManager::getPrefab(path);
    eng::GameObject* go = prefab ? prefab->Instantiate(nullptr) : nullptr;
    if (!go) {
        static std::set<std::string> reported;
        if (reported.insert(path).second) tLog::LogError("WaveUtil: no wake \"Prefabs/" + path + "\"", "");
        return;
    }
    const eng::Vec3 offset = go->transform()->localPosition();
    go->SetParent(player, false);
    go->transform()->SetLocalPosition(offset);
    if (auto* sr = go->GetComponent<eng::SpriteRenderer>()) sr->sortingOrder = 2;
    wave = go;
}
