/*
 * Answers the choices of the talk before a battle: both ways into the fight give back a pause
 * level and log the start, while an escape attempt compares a random draw with a threshold and
 * logs the outcome.
 */
#include "battle/BattleTalkControler.h"

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "shell/core/Grid.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/log/tLog.h"
#include "shell/util/MathUtil.h"

void BattleTalkControler::BattleBtn() {
    NpcChatUI::GetInstance()->DestroyNpcChat();
    TimePause::Reduce();
    tLog::Log("BattleTalkControler::BattleBtn: the battle starts", "", 1);
}

void BattleTalkControler::BattleBegin() {
    TimePause::Reduce();
    tLog::Log("BattleTalkControler::BattleBegin: the battle starts", "", 1);
}

void BattleTalkControler::EscapeBtn() {
    // A draw of 6500 is caught without the licence but escapes with it.
    const int draw = MathUtil::GetIntRandom(0, 10000, true);
    tLog::Log(std::string("BattleTalkControler::EscapeBtn: ") + (Escapes(draw, HasTreasure7()) ? "escaped" : "caught") +
                  " (draw " + std::to_string(draw) + ")",
              "", 1);
}

bool BattleTalkControler::HasTreasure7() {
    return Grid::userData && Grid::userData->backpack.HasLicence("treasure_7");
}
