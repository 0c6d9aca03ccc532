#pragma once
// The battle's own panels: the title bar with both fleets' names and totals, the win panel with the
// drops and its two ways out, and the lose panel with the losses that stick. The scene manager
// drives them; the panels live on the panel stack, this singleton only holds handles.
#include <cstdint>
#include <string>

#include "data/rows/Cells.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class EndBattleBtn;

class BattleSceneUI : public SingletonBase<BattleSceneUI> {
public:
    static constexpr const char* kTitlePanel = "Battle/TitleUI";
    static constexpr const char* kWinPanel = "Battle/Win";
    static constexpr const char* kLosePanel = "Battle/Lose";
    static constexpr int kGoodSlots = 7;
    static constexpr int kFleetRows = 9;

    eng::Ref<eng::GameObject> TitleUI, Win, Lose;
    DecendantsBag TitleUIDecendantsBag, WinDecendantsBag, LoseDecendantsBag;
    rows::Dict<int32_t> DropList;
    eng::Ref<EndBattleBtn> endbattle;

    void InitTitleUI();
    void refreshTitleUI();
    void InitWin();
    void InitLose();
    // Rolls the drops of the won battle and shows them.
    void UpdateWinUI();
    void UpdateDrop();
    void UpdateLoseUI();
    // The rows of the player's ships on a result panel.
    void ContentUIHelp(const DecendantsBag& bag, const std::string& panel);
    void HiddenWinContent();
    void HiddenLoseContent();
    bool LosePanelIsShow() const;
    // The bonus button: every drop three times (a sailor once), then back to the sea.
    void _Get3timeRwd();

    // "{0}{1}{2}": current, "/", maximum.
    static std::string TitleText(int64_t current, int64_t maximum);
    // current / maximum x 100, 0 when the maximum is 0.
    static float Percent(int64_t current, int64_t maximum);
    // Grants a drop map: a "1" is one sailor of the id in its count, every other id `times` its count.
    static void Grant(const rows::Dict<int32_t>& drops, int times);

private:
    bool rewarded_ = false;
};
