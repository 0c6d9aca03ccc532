#include "explore/fishing/FishingUI.h"

#include "explore/DetailUI.h"
#include "explore/fishing/FishingAnimManager.h"
#include "explore/fishing/FishingManager.h"
#include "explore/hud/ExploreUnfoldUI.h"
#include "port/CommonUI.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "story/TaskBag.h"

namespace {
template <class T> T* Own(eng::GameObject* panel, const char* type) {
    if (T* c = panel->GetComponent<T>()) return c;
    tLog::LogError(std::string("FishingUI: the panel ") + panel->name + " carries no " + type + "; one added", "");
    return panel->AddComponent<T>();
}
}  // namespace

void FishingUI::Init(int fishingRank, const std::vector<std::string>& fishid) {
    eng::GameObject* anim = UIManager::PushUI(FishingAnimManager::PanelPath);
    eng::GameObject* panel = UIManager::PushUI(FishingManager::PanelPath);
    if (!anim || !panel) {
        tLog::LogError("FishingUI::Init: the fishing panels do not open", "");
        if (panel) UIManager::PopSpecifiedUI(panel);
        if (anim) UIManager::PopSpecifiedUI(anim);
        return;
    }
    fishingAnimUI = anim;
    fishingUI = panel;
    fishingAnimManager = Own<FishingAnimManager>(anim, "FishingAnimManager");
    FishingManager* manager = Own<FishingManager>(panel, "FishingManager");
    fishingManager = manager;
    manager->fishingRank = static_cast<FishingRank>(fishingRank);
    manager->fishid = fishid;
    manager->fishingAnimManager = fishingAnimManager;
    CommonUI::fishingOpen = [] { return IsOpen(); };
    TaskBag::CheckStory("6", "", "", nullptr, CountryType::Country_None, true);
    DetailUI::ClearHint();
    DetailUI::RefreshNavigation();
}

void FishingUI::Exit() {
    UIManager::PopSpecifiedUI("FishingAnimUI");
    UIManager::PopSpecifiedUI("FishingUI");
    if (HasInstance()) {
        FishingUI& ui = *GetInstance();
        ui.fishingAnimUI = nullptr;
        ui.fishingUI = nullptr;
        ui.fishingManager = nullptr;
        ui.fishingAnimManager = nullptr;
    }
    ExploreUnfoldUI::GetInstance()->RefreshExploreUnfoldUI(false);
}

bool FishingUI::IsOpen() { return HasInstance() && GetInstance()->fishingUI.get() != nullptr; }
