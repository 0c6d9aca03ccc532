/*
 * Closes the stacked panel around a clicked button, and for JudgeBtnNo then lowers the pause
 * count.
 */
#include "shell/ui/ExitCurrentUIBtn.h"

#include "data/TimePause.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/UIManager.h"

REGISTER_COMPONENT(ExitCurrentUIBtn);
REGISTER_COMPONENT(JudgeBtnNo);

void ExitCurrentUIBtn::CloseOwnPanel(eng::GameObject* button) {
    if (eng::GameObject* panel = UIManager::PanelContaining(button)) {
        UIManager::PopSpecifiedUI(panel);
        return;
    }
    // PopUI only takes the panel off the stack, whereas PopSpecifiedUI also destroys it, so this
    // branch destroys it itself.
    if (eng::GameObject* top = UIManager::PopUI()) eng::Object::Destroy(top);
}

void ExitCurrentUIBtn::Start() { ListenToOwnButton(this); }
void ExitCurrentUIBtn::OnClick() { CloseOwnPanel(gameObject()); }

void JudgeBtnNo::Start() { ListenToOwnButton(this); }
void JudgeBtnNo::OnClick() {
    ExitCurrentUIBtn::CloseOwnPanel(gameObject());
    TimePause::Reduce();
}
