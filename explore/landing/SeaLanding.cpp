#include "explore/landing/SeaLanding.h"

#include "data/TimePause.h"
#include "engine/scene/Engine.h"
#include "explore/DetailUI.h"
#include "explore/ExploreSceneUI.h"
#include "port/CommonUI.h"
#include "port/PortSenceUI.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIManager.h"

namespace {
bool g_holding = false;
// A new run (or test) holds no landing.
const bool kReset = (eng::Engine::AddResetHook([] { g_holding = false; }), true);
}  // namespace

bool SeaLanding::Holding() { return g_holding; }

void SeaLanding::Open(const std::function<bool()>& open) {
    // The offer's level is the screen's now; the Clear that destroys the offer releases nothing.
    g_holding = true;
    UIManager::Clear();
    if (!open()) {
        BackToSea();
        return;
    }
    CommonUI::InitPortInsideUI();
    auto port = PortSenceUI::GetInstance();
    port->InitPortLittleShip();
    if (eng::GameObject* back = port->InitBackBtn()) {
        DecendantsBag bag = UIHelper::BuildDecendantsBag(back, nullptr, false);
        DialogParts::OnClick(bag, PortSenceUI::BackBtnPath, "backBtn", [] { BackToSea(); });
    }
}

void SeaLanding::BackToSea() {
    if (g_holding) TimePause::Reduce();
    g_holding = false;
    UIManager::Clear();
    CommonUI::InitMainUI();
    ExploreSceneUI::InitUI();
    DetailUI::InitDetailUI();
}
