/*
 * Shows the age notice on a pushed panel and closes it from its button. CreateMe adds the
 * component, Awake finds the parts and hooks the button, and _Init then writes the texts, so it
 * depends on the content Awake has found.
 */
#include "shell/age/AgeNotice.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

REGISTER_COMPONENT(AgeNotice);

namespace {
// A missing object and a missing component both give null and a logged error. Callers test the
// result, so an incomplete panel still shows the parts it has.
template <class C> C* Part(eng::GameObject* root, const std::string& path) {
    eng::GameObject* go = root->FindChild(path);
    C* c = go ? go->GetComponent<C>() : nullptr;
    if (!c) tLog::LogError("UI resource " + AgeNotice::PanelPath + " has no part \"" + path + "\"", "");
    return c;
}
}  // namespace

AgeNotice* AgeNotice::CreateMe() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath);
    if (!panel) {
        tLog::LogError("AgeNotice: no UI resource Prefabs/UI/" + PanelPath, "");
        return nullptr;
    }
    AgeNotice* notice = panel->AddComponent<AgeNotice>();
    notice->_Init();
    return notice;
}

void AgeNotice::Awake() {
    eng::GameObject* root = gameObject();
    okBtn = Part<eng::Button>(root, "Button");
    content = Part<eng::Text>(root, "Scroll View/Viewport/Content");
    if (eng::Button* b = okBtn.get()) {
        eng::Ref<AgeNotice> me(this);
        b->onClick.Add([me] {
            if (AgeNotice* n = me.get()) n->_OnClick();
        });
    }
}

void AgeNotice::_Init() {
    if (eng::Text* title = Part<eng::Text>(gameObject(), "Image5/Text")) title->SetText("适龄提示");
    if (eng::Text* t = content.get()) t->SetText(LanguageUtil::get(ContentId));
}

// A notice that no stacked panel contains is destroyed directly, so the button closes it either
// way.
void AgeNotice::_OnClick() {
    // The panel holding the button, wherever it stands on the stack; the top one may be another.
    if (eng::GameObject* panel = UIManager::PanelContaining(gameObject())) UIManager::PopSpecifiedUI(panel);
    else eng::Object::Destroy(gameObject());
}
