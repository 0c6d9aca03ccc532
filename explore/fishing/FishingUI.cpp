/*
 * Opens the picture panel and the fishing panel together, ties their managers to each other, and
 * closes both again. Init either keeps both panels or leaves neither, and stores them in the
 * singleton. IsOpen answers from the fishingUI reference there, which Exit clears.
 */
#include "explore/fishing/FishingUI.h"

#include "explore/DetailUI.h"
#include "explore/fishing/FishingAnimManager.h"
#include "explore/fishing/FishingManager.h"
#include "explore/hud/ExploreUnfoldUI.h"
#include "explore/ship/ExplorePlayer.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "port/CommonUI.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "story/TaskBag.h"

namespace {
ExplorePlayer* Ship() {
    eng::GameObject* g = Grid::player.get();
    return g ? g->GetComponent<ExplorePlayer>() : nullptr;
}

// Falls back to adding the component when the prefab lacks it, and logs that, so the panel still
// works with a faulty resource.
template <class T> T* Own(eng::GameObject* panel, const char* type) {
    if (T* c = panel->GetComponent<T>()) return c;
    tLog::LogError(std::string("FishingUI: the panel ") + panel->name + " carries no " + type + "; one added", "");
    return panel->AddComponent<T>();
}
}  // namespace

void FishingUI::Init(int fishingRank, const std::vector<std::string>& fishid) {
    // The pictures are pushed first so that the fishing panel lies above them.
    eng::GameObject* anim = UIManager::PushUI(FishingAnimManager::PanelPath);
    eng::GameObject* panel = UIManager::PushUI(FishingManager::PanelPath);
    if (!anim || !panel) {
        tLog::LogError("FishingUI::Init: the fishing panels do not open", "");
        // One panel without the other is of no use, so whichever did open is closed before
        // returning, and the stored references stay untouched.
        if (panel) UIManager::PopSpecifiedUI(panel);
        if (anim) UIManager::PopSpecifiedUI(anim);
        return;
    }
    fishingAnimUI = anim;
    fishingUI = panel;
    fishingAnimManager = Own<FishingAnimManager>(anim, "FishingAnimManager");
    FishingManager* manager = Own<FishingManager>(panel, "FishingManager");
    fishingManager = manager;
    // The cast checks no range: the caller must pass a number that FishingRank defines. This and
    // the fields below are set after the push, so nothing the panel runs while it is being pushed
    // can rely on them.
    manager->fishingRank = static_cast<FishingRank>(fishingRank);
    manager->fishid = fishid;
    manager->fishingAnimManager = fishingAnimManager;
    // The hook stays installed after Exit and then simply answers false.
    CommonUI::fishingOpen = [] { return IsOpen(); };
    TaskBag::CheckStory("6", "", "", nullptr, CountryType::Country_None, true);
    DetailUI::ClearHint();
    if (ExplorePlayer* ship = Ship())
        if (eng::GameObject* hint = ship->HintEffect.get()) eng::Object::Destroy(hint);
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
    // The spot under the fleet asks again only after the ship's usual wait.
    if (ExplorePlayer* ship = Ship()) ship->fishCounter = Global::fishCounter;
}

bool FishingUI::IsOpen() { return HasInstance() && GetInstance()->fishingUI.get() != nullptr; }
