/*
 * Draws the fleet bar from the current team and keeps it up to date. InitTeamInfoUI pushes the
 * panel, collects its parts, hooks the redraw into FleetHooks and draws once; after that the hook
 * calls Refresh, which reads everything afresh from Grid::userData. The small helpers look parts
 * up by name and leave a missing one alone, so a panel lacking a part still shows the rest.
 * Nothing about the fleet is cached here.
 */
#include "port/TeamInfoUI.h"

#include <cstdio>
#include <cmath>

#include "data/fleet/FleetHooks.h"
#include "data/player/UserData.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "explore/WindUtil.h"
#include "fleet/shipyard/NumberText.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/ui/UIManager.h"

namespace {
// An empty name stands for no active scene, so comparisons with a scene name simply fail.
std::string SceneName() {
    eng::Scene* s = eng::SceneManager::GetActiveScene();
    return s ? s->name : "";
}
}  // namespace

void TeamInfoUI::InitTeamInfoUI() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<TeamInfoUI>::DestroyInstance);
    if (!panel) return;
    // Must be set before Refresh, which returns at once while this reference is empty.
    teamInfoUI = panel;
    TeamInfoUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, false);
    // The fleet model redraws the bar through this; the instance check keeps it harmless once the
    // bar is gone.
    FleetHooks::refreshTeamInfo = [] {
        if (TeamInfoUI::HasInstance()) TeamInfoUI::GetInstance()->Refresh();
    };
    InitData();
    Refresh();
}

void TeamInfoUI::InitData() {
    if (SceneName() == "ShipBody") Show("chinese", false);
}

eng::GameObject* TeamInfoUI::Part(const std::string& name) const {
    return DialogParts::Find(TeamInfoUIDecendantsBag, PanelPath, name);
}

void TeamInfoUI::Show(const std::string& name, bool on) {
    if (eng::GameObject* g = Part(name)) g->SetActive(on);
}

void TeamInfoUI::SetCount(const std::string& name, int64_t n, bool redAtZero) {
    eng::Text* t = DialogParts::FindText(TeamInfoUIDecendantsBag, PanelPath, name);
    if (!t) return;
    t->SetText(std::to_string(n));
    // Both branches set the colour, so a count that rises from zero again loses its red.
    if (redAtZero) t->color = n == 0 ? eng::Color{1, 0, 0, 1} : eng::Color::white();
}

void TeamInfoUI::SetSlider(const std::string& name, float value) {
    eng::GameObject* g = Part(name);
    if (!g) return;
    // The value is set without a notification, so a redraw does not fire the slider's change
    // handlers.
    if (auto* s = g->GetComponent<eng::Slider>()) s->SetValueWithoutNotify(value);
    else tLog::LogError("UI resource " + PanelPath + ": part \"" + name + "\" has no Slider", "");
}

std::string TeamInfoUI::PercentText(float share) {
    // The general form of a single: seven significant digits, no trailing zeros (0.3 is "30").
    return NumberText::Plain(share * 100.0f) + "%";
}

// The result is on a scale of 0 to 100 and is not clamped: 30 of 40 gives 75, 50 of 40 gives 125.
float TeamInfoUI::SliderValue(double part, double whole) {
    if (whole == 0) return 0;
    const double v = part / whole * 100.0;
    // A NaN or infinite operand, or a quotient too large for a double, ends here as an empty
    // slider.
    return std::isfinite(v) ? static_cast<float>(v) : 0.0f;
}

void TeamInfoUI::ShowPirateAnimation() {
    // The correction is written back to the shared counter, so other readers see 0 too.
    if (BattleSceneInitData::chaseNumber < 0) BattleSceneInitData::chaseNumber = 0;
    const bool chased = BattleSceneInitData::chaseNumber > 0;
    Show("little_sea_Red", chased);
    Show("little_sea", !chased);
    // During a chase the hunger mark is not updated and keeps its last state.
    if (!chased) ShowChickenAnimation();
}

void TeamInfoUI::ShowChickenAnimation() {
    if (!Grid::userData) return;
    const Team& team = Grid::userData->team;
    // The mark goes on below 6: a result of 5 shows it, 6 hides it.
    Show("Chicken_Pop", team.getLossDay(team.totalFood, team.totalWater) < 6);
}

void TeamInfoUI::Refresh() {
    if (!teamInfoUI || !Grid::userData) return;
    if (Grid::player) ShowPirateAnimation();
    const Team& team = Grid::userData->team;
    SetCount("_food_text", team.totalFood, true);
    SetCount("_water_text", team.totalWater, true);
    SetCount("_sailornum_text", team.totalSailorNum, true);
    SetCount("_shipnum_text", static_cast<int64_t>(team.ships.size()), false);
    DialogParts::SetText(TeamInfoUIDecendantsBag, PanelPath, "_storagesnum_text", PercentText(team.maxSupplyPercent));
    SetCount("_fightnum_text", team.totalFightNum, false);
    // In the "Main" scene the speed comes from WindUtil, elsewhere straight from the team.
    const int64_t speed = SceneName() == "Main" ? WindUtil::buffspeed() : team.speed;
    DialogParts::SetText(TeamInfoUIDecendantsBag, PanelPath, "_speed_text",
                         std::to_string(speed) + LanguageUtil::get("chatId_87"));
    SetCount("_hp_text", team.totalHP, false);

    const float share = team.maxSupplyPercent;
    SetSlider("sailornum_slider", SliderValue(static_cast<double>(team.totalSailorNum), static_cast<double>(team.totalMaxSailorNum)));
    SetSlider("foodnum_slider", SliderValue(static_cast<double>(team.totalFood), static_cast<double>(team.getMaxFoodNum(share))));
    SetSlider("water_slider", SliderValue(static_cast<double>(team.totalWater), static_cast<double>(team.getMaxWaterNum(share))));
    // The share is already a ratio, so it skips SliderValue and needs its own finite check; 0.375
    // puts the slider at 37.5.
    SetSlider("store_slider", std::isfinite(share) ? share * 100.0f : 0.0f);
    SetSlider("hp_slider", SliderValue(static_cast<double>(team.totalHP), static_cast<double>(team.totalMaxHP)));

    Show("adequate_1", team.SailorNumIsTooLow());
    Show("adequate_2", team.ExistRoomNotHaveSailor());
    Show("adequate_3", team.HpIsNotEnough());
}
