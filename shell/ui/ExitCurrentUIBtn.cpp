#include "shell/ui/ExitCurrentUIBtn.h"

#include "data/TimePause.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/UIManager.h"

REGISTER_COMPONENT(ExitCurrentUIBtn);
REGISTER_COMPONENT(JudgeBtnNo);

namespace {
template <class B> void Listen(B* self) {
    auto* button = self->gameObject()->template GetComponent<eng::Button>();
    if (!button) return;
    eng::Ref<B> me(self);
    button->onClick.Add([me] {
        if (B* b = me.get()) b->OnClick();
    });
}
}  // namespace

void ExitCurrentUIBtn::CloseOwnPanel(eng::GameObject* button) {
    if (eng::GameObject* panel = UIManager::PanelContaining(button)) {
        UIManager::PopSpecifiedUI(panel);
        return;
    }
    if (eng::GameObject* top = UIManager::PopUI()) eng::Object::Destroy(top);
}

void ExitCurrentUIBtn::Start() { Listen(this); }
void ExitCurrentUIBtn::OnClick() { CloseOwnPanel(gameObject()); }

void JudgeBtnNo::Start() { Listen(this); }
void JudgeBtnNo::OnClick() {
    ExitCurrentUIBtn::CloseOwnPanel(gameObject());
    TimePause::Reduce();
}
