#include "shell/dialogs/LittleLoadingUI.h"

#include "engine/res/Resources.h"
#include "engine/ui/Graphic.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/log/tLog.h"

void LittleLoadingUI::Init(const std::string& str) {
    // An overlay left up would cover the screen for the rest of the scene, since only the newest
    // one can be taken down.
    PopAndDestroy();
    eng::GameObject* overlay = eng::Resources::Instantiate(ResourcePath);
    if (!overlay) return;
    littleLoadingUI = overlay;
    eng::GameObject* label = overlay->FindDeep("scenechange_text");
    eng::Text* text = label ? label->GetComponent<eng::Text>() : nullptr;
    LoadingText = text;
    if (!text) {
        tLog::LogError("UI resource " + ResourcePath + " has no text part \"scenechange_text\"", "");
        return;
    }
    text->SetText(LanguageUtil::get(str.empty() ? text->text() : str));
}

void LittleLoadingUI::PopAndDestroy() {
    if (eng::GameObject* overlay = littleLoadingUI.get()) eng::Object::Destroy(overlay);
    littleLoadingUI.reset();
    LoadingText.reset();
}
