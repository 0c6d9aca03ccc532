/*
 * Keeps a switch's on state in step with its group, its listeners and the alpha of its check mark.
 * Run-time changes go through Toggle::Set, which may call ToggleGroup::NotifyToggleOn, and that
 * calls Set again on the other members; the recursion ends because Set returns when the value does
 * not change. Toggles join the group's toggles_ list when enabled and leave it when disabled, so
 * the group acts on registered members.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/PropertyReader.h"
#include "engine/ui/Graphic.h"

namespace eng {

// ---- Toggle -------------------------------------------------------------------

ToggleGroup* Toggle::group() const { return group_.get(); }

// Moves a live toggle from the old group's list to the new one; if it is on, it wins and the
// others in the new group go off. While inactive it just stores the link, and OnEnable registers
// it later.
void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get(); old && isActiveAndEnabled()) old->UnregisterToggle(this);
    group_ = g;
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    isOn_ = value;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // isOn_ is already written, so AnyTogglesOn sees the new state. Clicking the single lit
        // toggle with allowSwitchOff false: isOn_ goes false, none is on, so it is put back to
        // true and listeners receive true. A member switched off by NotifyToggleOn stays off,
        // since the newly lit one counts.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.get()) g->RegisterToggle(this);
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::OnBeforeLayout() {
    Selectable::OnBeforeLayout();
    if (Graphic* g = graphic.get()) {
        Color c = g->rendererColor();
        // Hiding goes through the renderer colour's alpha, so the graphic's own color is kept.
        c.a = isOn_ ? 1.0f : 0.0f;
        g->SetRendererColor(c);
    }
}

void Toggle::ReadProperties(PropertyReader& r) {
    Selectable::ReadProperties(r);
    r.Read("isOn", isOn_);
    r.Read("group", groupPath_);
    r.Read("graphic", graphicPath_);
}

void Toggle::OnPrefabLinked() {
    Selectable::OnPrefabLinked();
    if (GameObject* go = ResolveLink("group", groupPath_)) {
        group_ = go->GetComponent<ToggleGroup>();
        if (!group_) Log::Error(Where(), ": property \"group\": ", go->path(), " has no ToggleGroup");
    }
    if (GameObject* go = ResolveLink("graphic", graphicPath_)) {
        graphic = go->GetComponent<Graphic>();
        if (!graphic) Log::Error(Where(), ": property \"graphic\": ", go->path(), " has no image or text");
    }
}

std::string Toggle::DumpInfo() const { return std::string(isOn_ ? "on" : "off") + (IsInteractable() ? "" : ", not interactable"); }

// ---- ToggleGroup --------------------------------------------------------------

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(t)) == toggles_.end()) toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(), [t](const Ref<Toggle>& r) { return !r || r.get() == t; }),
                   toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Loops over a copy because listeners run by SetIsOn may register or unregister toggles, which
    // would invalidate iterators into toggles_.
    auto copy = toggles_;
    for (auto& r : copy) {
        Toggle* t = r.get();
        if (!t || t == toggle) continue;
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (r && r->isOn()) out.push_back(r.get());
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff;
    // Without this, Set would switch the last lit toggle straight back on.
    allowSwitchOff = true;
    auto copy = toggles_;
    for (auto& r : copy)
        if (Toggle* t = r.get()) sendCallback ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty())
        if (Toggle* first = toggles_.front().get()) first->SetIsOn(true);
    auto on = ActiveToggles();
    // Keeps the earliest registered lit toggle: with A and C on, C goes off and A stays.
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

void ToggleGroup::ReadProperties(PropertyReader& r) {
    RememberSource(r);
    r.Read("allowSwitchOff", allowSwitchOff);
}

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

}  // namespace eng

