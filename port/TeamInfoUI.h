#pragma once
// The fleet bar "Common/TeamInfo": food, water, crew, ships, the supply share, strength, speed and
// hull, with sliders, three warnings and, at sea, the chase and hunger marks. Every change to the
// fleet redraws it through FleetHooks::refreshTeamInfo; with no bar shown that does nothing.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class TeamInfoUI : public SingletonBase<TeamInfoUI> {
public:
    inline static const std::string PanelPath = "Common/TeamInfo";

    eng::Ref<eng::GameObject> teamInfoUI;
    DecendantsBag TeamInfoUIDecendantsBag;

    void InitTeamInfoUI();
    // In the ship interior the bar's "chinese" caption is hidden.
    void InitData();
    // Redraws the bar; nothing while it is not shown.
    void Refresh();
    // The chase and hunger marks; only while the player's ship is on the sea map.
    void ShowPirateAnimation();
    void ShowChickenAnimation();

    // A share as the bar writes it: the float times 100 in its general form and "%" (0.375 is "37.5%", 0.3 is "30%").
    static std::string PercentText(float share);
    // part / whole × 100 for a slider; 0 when the whole is 0 (no ships, no storage).
    static float SliderValue(double part, double whole);

private:
    eng::GameObject* Part(const std::string& name) const;
    void SetCount(const std::string& name, int64_t n, bool redAtZero);
    void SetSlider(const std::string& name, float value);
    void Show(const std::string& name, bool on);
};
