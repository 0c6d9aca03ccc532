#pragma once
// The gem bag tab of the captain window: 24 slots over the gems held (one slot per gem, in the
// order they were got), the selected gem's picture, name, kind and description, and its
// throw-away after a confirmation.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class LeadKnapsackUI : public SingletonBase<LeadKnapsackUI> {
public:
    inline static const std::string PanelPath = "Common/Leadinformation/LeadKnapsack";
    static constexpr int kFirstSlot = 3;
    static constexpr int kLastSlot = 26;

    eng::Ref<eng::GameObject> leadKnapsackUI;
    DecendantsBag LeadKnapsackUIDecendantsBag;

    static void InitLeadKnapsackUI();
    // Fills the 24 slots and selects "Bth_3".
    void Refresh();
    // Slot `grid` ("Bth_" + n) shows gem `id`, or nothing for "".
    void InitItem(eng::GameObject* grid, const std::string& id);
    void SelectItem(eng::GameObject* grid);

private:
    // "Bth_7" -> "icon_7" with `part` "icon".
    static std::string Partner(const std::string& slot, const std::string& part);
    // The position in the held list of slot "Bth_" + n: n - 3; -1 for a name that is no slot.
    static int Position(const std::string& slot);
    void ThrowAway(int position);
};
