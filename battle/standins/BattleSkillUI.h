#pragma once
// The battle's skill bar. Stands in until the skills are built.
class SkillController;

class BattleSkillUI {
public:
    BattleSkillUI() = delete;
    static void InitBattleSkillUI(SkillController* controller);
};
