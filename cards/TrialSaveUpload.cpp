// The upload of slot "6" when a trial run ends: the busy overlay, then the request, whose reply
// the trial hub's save handler takes (it also shows a failure).
#include "cards/TrialHooks.h"
#include "cards/TryTrainbag.h"
#include "data/save/SLGameManager.h"
#include "engine/core/Log.h"
#include "shell/core/Global.h"
#include "shell/dialogs/LittleLoadingUI.h"
#include "shell/net/NetMessager.h"
#include "shell/slots/DataSLController.h"

namespace {

void Upload(const CardMiniSave& mini) {
    LittleLoadingUI::GetInstance()->Init("Tid_1228");
    auto mini6 = SLGameManager::GetTryTrainCardMiniDataStr(&mini);
    auto state = SLGameManager::GetTryTrainCardDataStr();
    NetMessager* net = Global::netMsger.get();
    if (!mini6 || !state || !net) {
        eng::Log::Error("trial: slot \"6\" not sent (", !net ? "no server client" : "the state did not write", ")");
        LittleLoadingUI::GetInstance()->PopAndDestroy();
        return;
    }
    net->UpdateSave(*mini6, *state, "6", DataSLController::UpdateCardSaveCallback);
}

const StandInInstall kInstall([] { TrialHooks::uploadTrial = Upload; });

}  // namespace
