#pragma once
// Toggle: a switch that flips on click; its `graphic` (the check mark) shows while it is on.
// ToggleGroup: at most one toggle of the group is on; with allowSwitchOff off, clicking the one that
// is on leaves it on, and the group switches its first toggle on when it starts with none.
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace eng {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
    ENG_COMPONENT(Toggle)
public:
    Ref<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void ReadProperties(PropertyReader& r) override;
    void OnPrefabLinked() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::string DumpInfo() const override;

protected:
    void OnBeforeLayout() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    std::string groupPath_, graphicPath_;
};

class ToggleGroup : public UIBehaviour {
    ENG_COMPONENT(ToggleGroup)
public:
    ToggleGroup() : UIBehaviour(0) {}
    bool allowSwitchOff = false;

    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // One toggle on when switching off is not allowed; never more than one.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }
    void ReadProperties(PropertyReader& r) override;

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace eng
