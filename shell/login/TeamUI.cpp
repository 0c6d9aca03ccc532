/*
 * Opens the team page, starts its music and wires two buttons: one brings the title's music back
 * and closes the page, the other calls GiveStar. ShowTeamPanel has to fill the bag before
 * AddListeners, which looks the buttons up in it.
 */
#include "shell/login/TeamUI.h"

#include "shell/LoginSceneManager.h"
#include "shell/audio/AudioUtil.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "shell/util/GiveStar.h"

void TeamUI::ShowTeamPanel() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<TeamUI>::DestroyInstance);
    if (!panel) {
        tLog::LogError("TeamUI: no UI resource Prefabs/UI/" + PanelPath, "");
        return;
    }
    LoginTeamPanel = panel;
    LoginTeamPanelBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    AddListeners();
    AudioUtil::PlayMusic(Music, true);
}

void TeamUI::AddListeners() {
    // The click handler keeps a Ref and tests it, so a panel that is already gone is not popped
    // again.
    eng::Ref<eng::GameObject> panel = LoginTeamPanel;
    std::shared_ptr<TeamUI> self = shared_from_this();
    DialogParts::OnClick(LoginTeamPanelBag, PanelPath, "Button_1", [panel] {
        // The title's music again, on the scene's own source.
        if (LoginSceneManager* m = Grid::loginSceneManager.get()) AudioUtil::PlayGameMusic(m->gameObject(), "default");
        if (eng::GameObject* p = panel.get()) UIManager::PopSpecifiedUI(p);
    });
    DialogParts::OnClick(LoginTeamPanelBag, PanelPath, "Button_2", [self] { self->CareOur(); });
}

void TeamUI::CareOur() { GiveStar::Do(); }
