/*
 * Drives the event popup that its subclasses fill in. `PushPanel` comes first, as it sets the
 * panel, the parts and the press counter that the other methods work on. The face and the hidden
 * picture and closing text follow, and `Press` then reveals them one press at a time, with the
 * counter recording how far the popup has got.
 */
#include "explore/events/EventPopupBase.h"

#include <utility>

#include "engine/res/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIHelper.h"
#include "shell/ui/UIManager.h"

std::shared_ptr<eng::Sprite> EventPopupBase::EventPicture(const std::string& icon) {
    return eng::Resources::LoadSprite("Sprites/sailevent/" + icon);
}

bool EventPopupBase::PushPanel(Global::CallBack onDestroy) {
    eng::GameObject* go = UIManager::PushUI(PanelPath, std::move(onDestroy));
    if (!go) return false;
    panel = go;
    bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(go, nullptr, true);
    // A count left from an earlier panel would make the first press skip the picture.
    counter = 0;
    return true;
}

void EventPopupBase::SetText(const std::string& part, const std::string& text) {
    DialogParts::SetText(bag, PanelPath, part, text);
}

void EventPopupBase::SetActive(const std::string& part, bool on) { DialogParts::SetActive(bag, PanelPath, part, on); }

void EventPopupBase::SetImage(const std::string& part, std::shared_ptr<eng::Sprite> sprite) {
    eng::GameObject* g = DialogParts::Find(bag, PanelPath, part);
    if (!g) return;
    if (auto* image = g->GetComponent<eng::Image>())
        image->SetSprite(std::move(sprite));
    else
        tLog::LogError("UI resource " + PanelPath + ": part \"" + part + "\" has no Image", "");
}

void EventPopupBase::OneButtonFace(const std::string& title, const std::string& opening, std::function<void()> press) {
    SetActive("button_1", false);
    SetActive("button_2", false);
    SetActive("button_3", true);
    SetActive("Text_5", false);
    SetText("btnText3", LanguageUtil::get("Tid_172"));
    // Listeners already on the button are dropped first, so one press runs `press` once and
    // nothing else.
    if (eng::GameObject* b = DialogParts::Find(bag, PanelPath, "button_3"))
        if (auto* button = b->GetComponent<eng::Button>()) button->onClick.Clear();
    DialogParts::OnClick(bag, PanelPath, "button_3", std::move(press));
    SetText("Text_1", title);
    SetText("Text_2", opening);
}

void EventPopupBase::PictureAndClosing(std::shared_ptr<eng::Sprite> picture, const std::string& closing) {
    SetImage("back_7", std::move(picture));
    SetActive("back_6", false);
    SetText("Text_6", closing);
    SetActive("Text_6", false);
}

void EventPopupBase::Press(const std::function<void()>& beforePicture, const std::function<void()>& beforeClosing,
                           const std::function<void()>& end) {
    switch (counter) {
        // Each hook runs before its part is shown, so a subclass can fill the part in first, as
        // the sea event does with its picture.
        case 0:
            if (beforePicture) beforePicture();
            SetActive("back_7", true);
            counter = 1;
            break;
        case 1:
            if (beforeClosing) beforeClosing();
            SetActive("Text_6", true);
            SetActive("back_8", true);
            counter = 2;
            SetText("btnText3", LanguageUtil::get("Tid_314"));
            break;
        default:
            // The counter is reset and the panel popped before `end` runs, because `end` may start
            // a dialogue or push another panel. `end` belongs to the caller's frame, so it
            // outlives the button.
            counter = 0;
            if (eng::GameObject* go = panel.get()) UIManager::PopSpecifiedUI(go);
            if (end) end();
            break;
    }
}
