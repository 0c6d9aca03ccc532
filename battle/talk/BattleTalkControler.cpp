/*
 * Decides whether the player gets away from a fleet, plays the talk for the outcome and starts the
 * fight. EscapeBtn draws a number, Escape checks it against the threshold, and ShowTalk plays the
 * matching row, whose close action leaves the battle or calls BattleBegin. TimePause is the shared
 * state: the ways into a fight shown here, BattleBtn and a failed escape, each give back two
 * levels, one for the talk box and one inside BattleBegin.
 */
#include "battle/talk/BattleTalkControler.h"

#include <string>
#include <vector>

#include "battle/BattleSceneManager.h"
#include "battle/ui/ZoomingUI.h"
#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/rows/npc/Npcfleet.h"
#include "engine/time/Time.h"
#include "explore/map/TileMapUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/util/MathUtil.h"

namespace {
// Two lines, the player first, then the enemy captain.
void PlayTwoLines(const char* first, const char* second, Global::CallBack close) {
    // With no enemy fleet set, the captain's id and name are passed as empty strings.
    const auto& fleet = BattleSceneInitData::npcFleet;
    const std::string captain = fleet ? fleet->captain : std::string();
    const std::string captainName = fleet ? fleet->captainname : std::string();
    NpcChatControl::PlayNpcChat(std::vector<std::string>{"6001", captain}, std::vector<int>{1, 2},
                                std::vector<std::string>{"cmsg_chat_name_6001", captainName},
                                std::vector<std::string>{first, second}, 400, "", "", std::move(close), false, 0);
}
}  // namespace

void BattleTalkControler::ShowTalk(int idx, Global::CallBack callback) {
    // Rows count from 1, so ShowTalk(2) reads arr[1]. A bad index returns before the open talk is
    // closed, and its callback is never run.
    if (idx < 1 || idx > static_cast<int>(arr.size())) {
        tLog::LogError("BattleTalkControler::ShowTalk: no talk row " + std::to_string(idx), "");
        return;
    }
    const auto& lines = arr[static_cast<size_t>(idx - 1)];
    NpcChatUI::GetInstance()->DestroyNpcChat();
    PlayTwoLines(lines[0], lines[1], [callback] {
        if (callback) callback();
        TimePause::Reduce();
    });
}

void BattleTalkControler::BattleBtn() {
    NpcChatUI::GetInstance()->DestroyNpcChat();
    TimePause::Reduce();
    BattleBegin();
}

void BattleTalkControler::BattleBegin() {
    // A close action that outlived its battle (the scene was left meanwhile) has nothing to begin.
    if (!Grid::battleSceneManager) return;
    std::shared_ptr<ZoomingUI> zoom = ZoomingUI::GetInstance();
    if (eng::GameObject* panel = zoom->zoomingUI.get()) panel->SetActive(true);
    TimePause::Reduce();
    if (zoom->isTimeScale) eng::Time::SetTimeScale(2);
    tLog::Log("BattleTalkControler::BattleBegin: the battle starts", "", 1);
}

void BattleTalkControler::EscapeBtn() {
    const int r = MathUtil::GetIntRandom(0, 10000, true);
    tLog::Log("逃跑取到的随机数为:" + std::to_string(r), "", 1);
    Escape(r);
}

void BattleTalkControler::Escape(int r) {
    // A draw of 6000 fails without the licence (6000 < 5000 is false) but succeeds with it (6000 <
    // 8000).
    if (Escapes(r, HasTreasure7())) {
        TileMapUtil::EnemyClear();
        // A run is no win: the sea's kill counts and the after-battle rules read this.
        BattleSceneInitData::isLose = true;
        ShowTalk(1, [] { TileMapUtil::EndBattleScene(); });
    } else {
        ShowTalk(2, [] { BattleBegin(); });
    }
}

bool BattleTalkControler::HasTreasure7() {
    return Grid::userData && Grid::userData->backpack.HasLicence("treasure_7");
}

void BattleTalkControler::ShowLoseTalk() { PlayTwoLines("chatId_200", "chatId_201", nullptr); }
