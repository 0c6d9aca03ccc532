// The harness's view of the UI: where a UI object is on the screen (the middle of its rect, with
// layout brought up to date first) and typing into input fields. Taps then go through the event
// system like a player's, so whatever covers an object takes the tap.
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace eng {

namespace {
bool LocateUI(const GameObject* go, Vec2& out) {
    RectTransform* rt = go ? go->rectTransform() : nullptr;
    if (!rt || !go->GetComponentInParent<Canvas>()) return false;
    Canvas::ForceUpdateCanvases();
    out = Canvas::WorldToScreen(go, rt->worldRect().center());
    return true;
}

bool TypeInto(GameObject* go, const std::string& text) {
    if (!go) return false;
    InputField* field = go->GetComponent<InputField>();
    if (!field) field = go->GetComponentInChildren<InputField>();
    if (!field || !field->IsActive() || !field->IsInteractable()) return false;
    EventSystem::SetSelectedGameObject(field->gameObject());
    return field->ProcessTyping(text);
}

const bool g_installed = [] {
    auto& locator = testing::Harness::screenPointLocator();
    auto previous = locator;
    locator = [previous](const GameObject* go, Vec2& out) {
        if (LocateUI(go, out)) return true;
        return previous && previous(go, out);
    };
    auto& typer = testing::Harness::typer();
    auto previousTyper = typer;
    typer = [previousTyper](GameObject* go, const std::string& text) {
        if (TypeInto(go, text)) return true;
        return previousTyper && previousTyper(go, text);
    };
    return true;
}();
}  // namespace

}  // namespace eng
