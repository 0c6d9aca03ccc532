/*
 * Opens the pub from the main screen, then runs the story check for it. Start needs a Button on
 * the same object and otherwise only logs.
 */
#include "port/EnterPub.h"

#include "engine/ui/Selectable.h"
#include "governance/PubMainUI.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "story/TaskBag.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(EnterPub);

void EnterPub::Start() {
    auto* button = gameObject()->GetComponent<eng::Button>();
    if (!button) {
        tLog::LogError("EnterPub: " + gameObject()->name + " has no Button", "");
        return;
    }
    button->onClick.Add([this] { OnClick(); });
}

void EnterPub::OnClick() {
    // Decided at compile time: the stack is emptied only if a pub panel will replace it.
    if constexpr (PubMainUI::kOpensPanel) UIManager::Clear();
    PubMainUI::InitPubMainUI();
    TaskBag::CheckStory("2", PortSceneInitData::portTypeId.value_or(""), "3", nullptr, CountryType::Country_None, true);
}
