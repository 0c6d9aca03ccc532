/*
 * Opens the card trial's menu panel and turns its buttons into a fresh run, a download of slot "6"
 * or a return to the title. SLGameManager::miniSaveData6 steers it: its inherit flag enables
 * continuing and makes a new run ask first, while its mere presence sends a new run through the
 * download. InitCardMainInterfaceUI has to come first, as it fills the panel reference and the bag
 * that RefreshUI needs.
 */
#include "cardrun/CardMainInterfaceUI.h"

#include "cardrun/RoadTrialInitData.h"
#include "cardrun/RoadTrialSceneManager.h"
#include "cards/TryTrainbag.h"
#include "data/save/SLGameManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Selectable.h"
#include "shell/audio/AudioUtil.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/dialogs/LittleLoadingUI.h"
#include "shell/net/NetMessager.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/slots/DataSLController.h"
#include "shell/ui/UIManager.h"

namespace {
bool SavedRun() { return SLGameManager::miniSaveData6 && SLGameManager::miniSaveData6->inherit; }
}  // namespace

void CardMainInterfaceUI::InitCardMainInterfaceUI() {
    // The result is stored even when null, so a failed opening leaves no older panel behind. The
    // bag is filled before RefreshUI and the click handlers, which find their buttons in it.
    eng::GameObject* panel = UIManager::PushUI(PanelPath);
    gameObject = panel;
    if (!panel) return;
    cardMainInterfaceBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    RefreshUI();
    DialogParts::OnClick(cardMainInterfaceBag, PanelPath, "Button_1", [] { GetInstance()->NewRunButton(); });
    DialogParts::OnClick(cardMainInterfaceBag, PanelPath, "Button_2", [] { GetInstance()->ContinueButton(); });
    DialogParts::OnClick(cardMainInterfaceBag, PanelPath, "Button_4", [] { GetInstance()->BackButton(); });
    PlayMusic();
}

void CardMainInterfaceUI::RefreshUI() {
    // Does nothing before the menu is opened or after Destroy. A button that is missing or has no
    // Selectable is skipped.
    if (cardMainInterfaceBag.empty() || !gameObject) return;
    auto set = [&](const char* name, bool on) {
        if (eng::GameObject* b = DialogParts::Find(cardMainInterfaceBag, PanelPath, name))
            if (auto* s = b->GetComponent<eng::Selectable>()) s->interactable = on;
    };
    set("Button_2", SavedRun());
    set("Button_1", true);
}

void CardMainInterfaceUI::NewRunButton() {
    if (SavedRun()) {
        JudgeUI::GetInstance()->InitJudgeUI(
            [] {
                // Only the flag is cleared. The summary itself stays, so NewGameStart takes its
                // download branch and earlier unlocks can carry over.
                SLGameManager::miniSaveData6->inherit = false;
                GetInstance()->NewGameStart();
            },
            kRestartAsk, "");
        return;
    }
    NewGameStart();
}

void CardMainInterfaceUI::NewGameStart() {
    if (SLGameManager::miniSaveData6) {
        // Only the confirmation closes here: the menu stays until the download has come in, so a
        // failed download leaves it usable.
        if (JudgeUI::HasInstance() && JudgeUI::GetInstance()->GetJudgeUI()) JudgeUI::GetInstance()->DestroyJudgeUI();
        DownloadTrial();
        return;
    }
    // With no summary there is nothing to fetch, so the run starts locally with an empty bag and a
    // default summary. The hub is refreshed last, once these and the map id are set.
    Grid::tryTrainbag = std::make_shared<TryTrainbag>();
    SLGameManager::miniSaveData6 = CardMiniSave{};
    RoadTrialInitData::RoadTrialId = RoadTrialId::map;
    if (RoadTrialSceneManager* trial = RoadTrialSceneManager::Find()) trial->RefreshUI(true);
}

void CardMainInterfaceUI::ContinueButton() { DownloadTrial(); }

void CardMainInterfaceUI::BackButton() { LoadingSceneManager::LoadingScene("Login"); }

void CardMainInterfaceUI::DownloadTrial() {
    NetMessager* net = Global::netMsger.get();
    // Checked before the busy overlay goes up: without a request no reply would follow it.
    if (!net) {
        eng::Log::Error("trial: slot \"6\" not asked for (no server client)");
        return;
    }
    LittleLoadingUI::GetInstance()->Init("");
    net->DownloadSave("6", DataSLController::DownloadCardSaveCallback);
}

void CardMainInterfaceUI::PlayMusic() {
    if (RoadTrialSceneManager* trial = RoadTrialSceneManager::Find()) AudioUtil::initAudio(trial->gameObject());
    AudioUtil::PlayMusic("m_mainUIMusic", true);
}

void CardMainInterfaceUI::Destroy() {
    // A panel already gone is not popped, but the reference and the bag are cleared either way, so
    // a second call is harmless.
    if (eng::GameObject* panel = gameObject.get()) UIManager::PopSpecifiedUI(panel);
    gameObject = nullptr;
    cardMainInterfaceBag.clear();
}
