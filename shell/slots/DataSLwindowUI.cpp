/*
 * Shows one slot in a window whose main button saves to it or loads it. Init builds the window and
 * picks the button's action from isSave and from whether the slot is filled; loading is handed to
 * a ShowLoading component on the button. A confirmed save runs through the static Save, which
 * closes the dialogs and uploads, and DataSLController handles the reply.
 */
#include "shell/slots/DataSLwindowUI.h"

#include <nlohmann/json.hpp>

#include "data/save/SLGameManager.h"
#include "data/save/SaveText.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Global.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/dialogs/LittleLoadingUI.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/log/tLog.h"
#include "shell/net/NetMessager.h"
#include "shell/slots/DataSLController.h"
#include "shell/slots/ShowLoading.h"
#include "shell/slots/SlotItems.h"
#include "shell/ui/UIManager.h"

void DataSLwindowUI::Init(bool isSave, int num) {
    eng::GameObject* window = UIManager::PushUI(PanelPath, &SingletonBase<DataSLwindowUI>::DestroyInstance);
    if (!window) return;
    dataSLwindowUI = window;
    DataSLwindowUIBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(window, nullptr, true);
    dataSLController = window->AddComponent<DataSLController>();
    const DecendantsBag& bag = DataSLwindowUIBag;
    if (isSave) DialogParts::SetText(bag, PanelPath, "button_text_4", LanguageUtil::get("Tid_1219"));
    // Slots count from 1 here and from 0 in SLGameManager: slot 1 is index 0.
    RefreshItemMiniData(num, SLGameManager::LoadMiniSave(num - 1));

    // Captured in place of the raw pointer, so a click or confirmation that comes after the window
    // is gone finds an empty handle.
    eng::Ref<eng::GameObject> self = window;
    DialogParts::OnClick(bag, PanelPath, "button_exit", [self] {
        if (self) UIManager::PopSpecifiedUI(self.get());
    });
    if (isSave) {
        DialogParts::OnClick(bag, PanelPath, "button_4", [num, self] {
            JudgeUI::GetInstance()->InitJudgeUI([num, self] { Save(num, self); }, "Tid_1221", "chatId_129", nullptr);
        });
    } else if (SLGameManager::CheckData(num - 1)) {
        // CheckData returns true for an empty slot, so this button only shows a message and gets
        // no ShowLoading.
        DialogParts::OnClick(bag, PanelPath, "button_4",
                             [] { ReminderUI::GetInstance()->InitReminderUI("当前存档位置为空", "", nullptr); });
    } else if (eng::GameObject* button = DialogParts::Find(bag, PanelPath, "button_4")) {
        // ShowLoading connects the click itself and keeps num for the download, so no OnClick is
        // set here.
        button->AddComponent<ShowLoading>()->SetNumAndClick(num);
    }
}

void DataSLwindowUI::RefreshItemMiniData(int num, const std::optional<MiniSave>& miniSave) {
    const DecendantsBag& bag = DataSLwindowUIBag;
    DialogParts::SetText(bag, PanelPath, "text_2", std::to_string(num));
    // An empty slot hides three labels and leaves text_10 alone; a filled one hides text_10 and
    // fills the values. Nothing here switches a label back on, so call it on a freshly built
    // window.
    if (!miniSave) {
        for (const char* label : {"text_5", "text_4", "text_3"}) DialogParts::SetActive(bag, PanelPath, label, false);
        return;
    }
    DialogParts::SetActive(bag, PanelPath, "text_10", false);
    DialogParts::SetText(bag, PanelPath, "text_7", SlotItems::PortName(*miniSave));
    DialogParts::SetText(bag, PanelPath, "text_8", SlotItems::AreaName(*miniSave));
    DialogParts::SetText(bag, PanelPath, "text_9", SlotItems::FightCount(*miniSave));
    DialogParts::SetText(bag, PanelPath, "text_6", SlotItems::Date(*miniSave));
}

// Static, with both arguments taken by value: closing the dialogs may destroy the singleton and
// the callback that led here, and the rest must still run.
void DataSLwindowUI::Save(int num, eng::Ref<eng::GameObject> window) {
    std::optional<std::string> save = SLGameManager::GetDataStr();
    // The summary uses index num - 1 while the upload names the slot by num: slot 3 is index 2
    // here and "3" in the request.
    std::optional<MiniSave> mini = SLGameManager::SaveMiniSave(num - 1);
    std::optional<std::string> miniText;
    if (mini) {
        std::string error;
        miniText = SaveText::WriteRecord(*mini, error);
        if (!miniText) tLog::LogError("DataSLwindowUI: the slot summary was not written: " + error, "");
    }
    // The confirmation, then the window; the list below stays.
    JudgeUI::GetInstance()->DestroyJudgeUI();
    if (window) UIManager::PopSpecifiedUI(window.get());
    NetMessager* net = Global::netMsger.get();
    // A missing save text, summary text or client ends the same way, with one message and no
    // request.
    if (!save || !miniText || !net) {
        if (!net) tLog::LogError("DataSLwindowUI: no server client; nothing uploaded", "");
        ReminderUI::GetInstance()->InitReminderUI("error_25", "", nullptr);
        return;
    }
    // Up before the request goes: a request that cannot be sent takes it down at once.
    LittleLoadingUI::GetInstance()->Init("");
    // The local summary is not stored here; UpdateSaveCallback does that once the server has
    // accepted the upload.
    net->UpdateSave(*miniText, *save, std::to_string(num), DataSLController::UpdateSaveCallback);
}
