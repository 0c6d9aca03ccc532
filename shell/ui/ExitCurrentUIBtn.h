#pragma once
// Buttons that close their panel. They close the stacked panel that holds them, which is the top
// one whenever the panel is on top; a listed panel drawn above a later, unlisted one is not the top.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Selectable.h"

// Binds the button on `self`'s object to self->OnClick(), for as long as the component lives; for
// button components that attach their click when they start.
template <class B> void ListenToOwnButton(B* self) {
    auto* button = self->gameObject()->template GetComponent<eng::Button>();
    if (!button) return;
    eng::Ref<B> me(self);
    button->onClick.Add([me] {
        if (B* b = me.get()) b->OnClick();
    });
}

class ExitCurrentUIBtn : public eng::Behaviour {
    ENG_COMPONENT(ExitCurrentUIBtn)
public:
    void Start() override;
    void OnClick();
    // Closes the panel holding `button` (or the top panel when none holds it).
    static void CloseOwnPanel(eng::GameObject* button);
};

class JudgeBtnNo : public eng::Behaviour {
    ENG_COMPONENT(JudgeBtnNo)
public:
    void Start() override;
    // As ExitCurrentUIBtn, then one game-time pause level is released.
    void OnClick();
};
