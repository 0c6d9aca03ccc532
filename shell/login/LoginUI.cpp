/*
 * Opens the title menu, wires its buttons and carries out what they ask for. ShowLoginPanel has to
 * run first, as it fills the panel and the bag of children that AddListeners works on.
 * AddListeners can run again at any time while the menu is up, because it first strips what an
 * earlier run attached. Load, new game, continue and the card trial each ask the age check before
 * anything else and stop if it says no.
 */
#include "shell/login/LoginUI.h"

#include "cardrun/RoadTrialInitData.h"
#include "data/save/SLGameManager.h"
#include "engine/platform/StoreSdk.h"
#include "engine/res/Resources.h"
#include "engine/scene/Application.h"
#include "engine/ui/Selectable.h"
#include "shell/age/AgeNotice.h"
#include "shell/age/DetecAddiction.h"
#include "shell/core/Global.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/login/TeamUI.h"
#include "shell/net/NetMessager.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/slots/DataSLController.h"
#include "shell/slots/DoadSavaDataUI.h"
#include "shell/slots/ShowLoading.h"
#include "shell/ui/UIManager.h"
#include "shell/util/GiveStar.h"

// RemoveListeners walks this list, so a button wired in AddListeners but absent here would keep
// its old handlers. The names must also fill all kButtonCount places: a gap would be a null
// pointer, which RemoveListeners turns into a string.
const char* const LoginUI::kButtons[LoginUI::kButtonCount] = {"button_1", "button_2", "button_3", "button_4",
                                                              "button_5", "button_6", "Age"};

// A version of 1.4 and a sub-channel of 7, say, give "V:1.4.7".
std::string LoginUI::VersionText() { return "V:" + eng::Application::version() + "." + NetMessager::SUB_CHANNEL; }

void LoginUI::ShowLoginPanel() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<LoginUI>::DestroyInstance);
    if (!panel) {
        tLog::LogError("LoginUI: no UI resource Prefabs/UI/" + PanelPath, "");
        return;
    }
    LoginPanel = panel;
    LoginPanelBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    // Skipped when an earlier opening has loaded it. A failed load is logged but the menu still
    // opens, and the next opening tries again.
    if (!loadingImage) {
        loadingImage = eng::Resources::LoadPrefab(LoadingImagePath);
        if (!loadingImage) tLog::LogError("LoginUI: no UI resource " + LoadingImagePath, "");
    }
    dataSLController = panel->AddComponent<DataSLController>();
    // Comes after the panel and bag are stored; without them it returns and wires nothing.
    AddListeners();
    DialogParts::SetText(LoginPanelBag, PanelPath, "BBHext", VersionText());
}

void LoginUI::RemoveListeners() {
    for (const char* name : kButtons) {
        eng::GameObject* go = UIHelper::Get(LoginPanelBag, name);
        auto* b = go ? go->GetComponent<eng::Button>() : nullptr;
        if (!b) continue;
        b->onClick.Clear();
        // AddListeners may have switched the continue button off for want of a save, so it is put
        // back to its enabled state here.
        if (std::string(name) == "button_1") b->interactable = true;
    }
}

void LoginUI::AddListeners() {
    if (!LoginPanel || LoginPanelBag.empty()) return;
    RemoveListeners();
    const DecendantsBag& bag = LoginPanelBag;
    // The handlers below hold this shared pointer, which keeps the LoginUI alive for as long as
    // they stay attached.
    std::shared_ptr<LoginUI> self = shared_from_this();
    if (eng::GameObject* cont = DialogParts::Find(bag, PanelPath, "button_1")) {
        auto* button = cont->GetComponent<eng::Button>();
        // Whether this save loads decides if the continue button takes taps. It is tried on each
        // run, so calling AddListeners again brings the button up to date.
        if (SLGameManager::LoadMiniSave(-1)) {
            tLog::Log("有继续游戏存档！", "", 1);
            if (button) button->interactable = true;
            ShowLoading* loading = cont->GetComponent<ShowLoading>();
            // Added only when absent, so repeated runs don't pile up components on the button.
            if (!loading) loading = cont->AddComponent<ShowLoading>();
            loading->OnlyClick();
        } else {
            tLog::Log("没继续游戏存档！", "", 1);
            if (button) button->interactable = false;
        }
    }
    DialogParts::OnClick(bag, PanelPath, "button_2", [] {
        if (!DetecAddiction::MayPlay("读取存档")) return;
        DoadSavaDataUI::GetInstance()->ShowDoadSavaDataPanel();
    });
    DialogParts::OnClick(bag, PanelPath, "button_4", [] { TeamUI::GetInstance()->ShowTeamPanel(); });
    DialogParts::OnClick(bag, PanelPath, "button_3", [self] { self->NewGame(); });
    DialogParts::OnClick(bag, PanelPath, "button_5", [self] { self->CareOur(); });
    DialogParts::OnClick(bag, PanelPath, "button_6", [] {
        if (!DetecAddiction::MayPlay("卡牌试炼")) return;
        // Set before the scene change, so the choice is already in place when the new scene
        // starts.
        RoadTrialInitData::RoadTrialId = RoadTrialId::main;
        LoadingSceneManager::LoadingScene("TryTrainScene");
    });
    DialogParts::OnClick(bag, PanelPath, "Age", [self] { self->_ShowAgeNotice(); });
}

void LoginUI::NewGame() {
    if (!DetecAddiction::MayPlay("新游戏")) return;
    eng::StoreSdk::AnalyticsEvent("newGame", Global::uid + " " + Global::username);
    LoadingSceneManager::LoadingScene("Foreword_1");
}

void LoginUI::ContinueGame() {
    // The continue button's loading picture is up by now: whatever stops here takes it down.
    if (!DetecAddiction::MayPlay("继续游戏")) {
        DataSLController::DestroyLoadingPicture();
        return;
    }
    NetMessager* net = Global::netMsger.get();
    if (!net) {
        tLog::LogError("LoginUI::ContinueGame: no server client", "");
        DataSLController::DestroyLoadingPicture();
        return;
    }
    // The reply goes to DownloadSaveCallback, so this method takes the loading picture down only
    // on the two early exits above.
    net->DownloadSave("5", DataSLController::DownloadSaveCallback);
    eng::StoreSdk::AnalyticsEvent("continueGame", Global::uid + " " + Global::username);
}

void LoginUI::CareOur() { GiveStar::Do(); }

void LoginUI::_ShowAgeNotice() {
    tLog::Log("点击年龄", "", 1);
    AgeNotice::CreateMe();
}
