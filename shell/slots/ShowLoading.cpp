/*
 * Runs a load started from a button: DoLoad puts up a loading picture with a random tip, and
 * LoadLater then downloads slot num or has LoginUI continue the game. SetNumAndClick or OnlyClick
 * must be called first, as they connect the click and set isload, which picks the path. The
 * picture is kept in obj so a network loss can remove it; after a download reply, DataSLController
 * removes it by name.
 */
#include "shell/slots/ShowLoading.h"

#include "engine/res/Resources.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Global.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/log/MessageCenter.h"
#include "shell/log/tLog.h"
#include "shell/login/LoginUI.h"
#include "shell/net/NetMessager.h"
#include "shell/slots/DataSLController.h"
#include "shell/ui/UIHelper.h"
#include "shell/ui/UIManager.h"
#include "world/PortUtil.h"

// DoLoad picks an index with a literal 12, so the two must change together.
const std::array<std::string, 12> ShowLoading::chatArr{"chatId_299", "chatId_300", "chatId_301", "chatId_302",
                                                       "chatId_303", "chatId_305", "chatId_306", "chatId_307",
                                                       "chatId_308", "Tid_1223",   "Tid_1224",   "Tid_1225"};

// Registered under the name that Start gives to the message centre; Awake runs before Start, so
// the name is known by then.
void ShowLoading::Awake() { RegisterMethod("OnNetworkLoss", &ShowLoading::OnNetworkLoss); }

void ShowLoading::Start() {
    dataSLController = gameObject()->AddComponent<DataSLController>();
    Brenmoor::MessageCenter::Add(this, NetMessager::NetworkLossNotice, "OnNetworkLoss");
}

// Ends the subscription made in Start, so no notice is sent to a destroyed component.
void ShowLoading::OnDestroy() { Brenmoor::MessageCenter::Remove(this); }

void ShowLoading::SetNumAndClick(int n) {
    num = n;
    isload = true;
    auto* button = gameObject()->GetComponent<eng::Button>();
    if (!button) {
        tLog::LogError("ShowLoading: " + gameObject()->path() + " has no Button", "");
        return;
    }
    // The confirmation can still be open when this component is gone, so both the click and the
    // answer check the handle before using it.
    eng::Ref<ShowLoading> self = this;
    button->onClick.Add([self] {
        if (!self) return;
        // No closes the slot window this button sits in, then the confirmation closes itself.
        eng::Ref<eng::GameObject> window = UIManager::PanelContaining(self->gameObject());
        JudgeUI::GetInstance()->InitJudgeUI(
            [self] {
                if (self) self->DoLoad();
            },
            "Tid_1220", "",
            [window] {
                if (window) UIManager::PopSpecifiedUI(window.get());
            });
    });
}

void ShowLoading::OnlyClick() {
    isload = false;
    auto* button = gameObject()->GetComponent<eng::Button>();
    if (!button) {
        tLog::LogError("ShowLoading: " + gameObject()->path() + " has no Button", "");
        return;
    }
    // Handlers already on the button are removed, so the click goes straight to DoLoad without a
    // confirmation.
    button->onClick.Clear();
    eng::Ref<ShowLoading> self = this;
    button->onClick.Add([self] {
        if (self) self->DoLoad();
    });
}

void ShowLoading::DoLoad() {
    const std::string tip = LanguageUtil::get(chatArr[static_cast<size_t>(PortUtil::GetRandIndex(12))]);
    std::shared_ptr<eng::Prefab> picture = Picture();
    eng::GameObject* made = picture ? picture->Instantiate() : nullptr;
    if (made) {
        // Kept so that OnNetworkLoss can take the picture down if the load fails.
        obj = made;
        // Above every panel, the confirmation it leaves behind included.
        if (auto* canvas = made->GetComponent<eng::Canvas>()) {
            canvas->overrideSorting = true;
            canvas->sortingOrder = 10066;
        }
        DecendantsBag bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(made, nullptr, false);
        if (eng::GameObject* text = UIHelper::Get(bag, "scenechange_text"))
            if (auto* t = text->GetComponent<eng::Text>()) t->SetText(tip);
    } else {
        tLog::LogError("ShowLoading: no loading picture; the load goes on without it", "");
    }
    StartCoroutine(LoadLater());
}

eng::Coroutine ShowLoading::LoadLater() {
    co_await eng::WaitForSeconds(0.2f);
    // isload is read after the wait, so the value at that moment decides the path.
    if (isload) LoadData();
    else ContinueData();
}

void ShowLoading::LoadData() {
    NetMessager* net = Global::netMsger.get();
    if (!net) {
        tLog::LogError("ShowLoading: no server client; slot " + std::to_string(num) + " is not downloaded", "");
        // Without a request no reply will come to remove the picture, so the handler for a lost
        // connection is called directly.
        OnNetworkLoss();
        return;
    }
    // The callback is static, so the reply is handled even if this button and its window are gone
    // by then.
    net->DownloadSave(std::to_string(num), DataSLController::DownloadSaveCallback);
}

void ShowLoading::ContinueData() { LoginUI::GetInstance()->ContinueGame(); }

void ShowLoading::OnNetworkLoss() {
    // obj is empty when no picture could be made or it is already gone. Clearing it makes a second
    // notice harmless.
    if (eng::GameObject* picture = obj.get()) eng::Object::Destroy(picture);
    obj = nullptr;
}

std::shared_ptr<eng::Prefab> ShowLoading::Picture() {
    // Prefers the prefab LoginUI already holds and loads it by path when there is no instance or
    // it holds none. The result may still be null, which DoLoad accepts.
    if (LoginUI::HasInstance())
        if (std::shared_ptr<eng::Prefab> kept = LoginUI::GetInstance()->loadingImage) return kept;
    return eng::Resources::LoadPrefab(LoginUI::LoadingImagePath);
}

REGISTER_COMPONENT(ShowLoading);
