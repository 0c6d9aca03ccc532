#pragma once
// The battle's title bar with both fleets' totals. Stands in until the battle HUD is built.
class BattleSceneUI {
public:
    BattleSceneUI() = delete;
    static void InitTitleUI();
    static void refreshTitleUI();
};
