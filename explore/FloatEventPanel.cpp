/*
 * Shows one event on a shared panel and continues with the caller's callback when its button is
 * pressed. Open reports whether the panel stands with a working button; OpenOrGoOn turns a failure
 * into an immediate press, so a chain of callbacks does not stall.
 */
#include "explore/FloatEventPanel.h"

#include <utility>

#include "engine/ui/Graphic.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIHelper.h"
#include "shell/ui/UIManager.h"

bool FloatEventPanel::Open(const std::string& name, const std::string& begin, const std::string& end,
                           const std::string& picture, Global::CallBack onPress) {
    eng::GameObject* panel = UIManager::PushUI(PanelPath);
    if (!panel) return false;
    DecendantsBag bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    DialogParts::SetText(bag, PanelPath, "Text_1", LanguageUtil::get(name));
    DialogParts::SetText(bag, PanelPath, "Text_2", LanguageUtil::get(begin));
    DialogParts::SetText(bag, PanelPath, "Text_6", LanguageUtil::get(end));
    if (eng::GameObject* back = DialogParts::Find(bag, PanelPath, "back_7")) {
        // No picture path, or no sprite for it, hides the picture part instead of showing an empty
        // image.
        std::shared_ptr<eng::Sprite> sprite = picture.empty() ? nullptr : SpritesDataManager::getSprite(picture);
        back->SetActive(sprite != nullptr);
        if (auto* image = back->GetComponent<eng::Image>(); image && sprite) image->SetSprite(sprite);
    }
    eng::Ref<eng::GameObject> self = panel;
    // The callback is copied to a local before the pop, so it does not depend on the handler that
    // holds it surviving the panel.
    const bool wired = DialogParts::OnClick(bag, PanelPath, "button_3", [self, onPress] {
        // Off the stack first, so what follows may open the next panel or chat.
        Global::CallBack then = onPress;
        if (eng::GameObject* go = self.get()) UIManager::PopSpecifiedUI(go);
        if (then) then();
    });
    // A panel without its button could not be closed by the player, so it is removed and counted
    // as not opened.
    if (!wired) {
        UIManager::PopSpecifiedUI(panel);
        return false;
    }
    return true;
}

void FloatEventPanel::OpenOrGoOn(const std::string& name, const std::string& begin, const std::string& end,
                                 const std::string& picture, Global::CallBack onPress) {
    if (!Open(name, begin, end, picture, onPress) && onPress) onPress();
}
