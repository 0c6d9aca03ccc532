/*
 * Opens the wharf panel from the main screen and then runs the story check for it. Start binds the
 * click, or logs when the object has no Button.
 */
#include "port/EnterPortwharf.h"

#include "engine/ui/Selectable.h"
#include "port/PortSenceUI.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "story/TaskBag.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(EnterPortwharf);

void EnterPortwharf::Start() {
    auto* button = gameObject()->GetComponent<eng::Button>();
    if (!button) {
        tLog::LogError("EnterPortwharf: " + gameObject()->name + " has no Button", "");
        return;
    }
    button->onClick.Add([this] { OnClick(); });
}

void EnterPortwharf::OnClick() {
    UIManager::Clear();
    PortSenceUI::GetInstance()->InitPortwharf();
    if (!PortSceneInitData::noTip)
        TaskBag::CheckStory("2", PortSceneInitData::portTypeId.value_or(""), "1", nullptr, CountryType::Country_None, true);
    // Lowered last, since the greeter and the story check both read the flag; one raise therefore
    // covers one entry.
    PortSceneInitData::noTip = false;
}
