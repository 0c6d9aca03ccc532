#pragma once
// The skill bar of the battle HUD: the player's gauge as a slider with its whole value, one button
// per ship of the battle line that has a skill (numbered in line order; a sunk ship keeps its
// number) and a tenth for the missile barrage. A button is lit while its skill is affordable and
// usable; a tap tests both again, pays and starts the use. Redrawn every unpaused frame by the skill
// controller; empty of buttons while a skill is in use.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/core/Global.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class BattleShipController;
class SkillController;

class BattleSkillUI : public SingletonBase<BattleSkillUI> {
public:
    inline static const std::string kPanel = "Battle/SkillUI";

    eng::Ref<eng::GameObject> battleSkillUI;
    DecendantsBag BattleSkillUIDecendantsBag;
    eng::Ref<SkillController> skillController;
    int showSkillNum = 0;
    bool hide = false;

    static void InitBattleSkillUI(SkillController* skillController);
    void Init();
    void Refresh(float num);
    void Hide();
    void SetSkillBlueActive();
    // The captain's line; the callback runs when it closes (at once, with the pause it would have
    // held, when the line cannot be queued).
    void SkillTalk(BattleShipController* ship, Global::CallBack callback, bool isBarrageSkill);

private:
    eng::GameObject* Part(const std::string& name) const;
    void ClearButtons();
    void OnSkillButton(const eng::Ref<BattleShipController>& ship, const std::string& button, bool isBarrageSkill);
};
