// The end of a battle: the test on both flagships, the win and the loss with their panels, talks and
// music, the lasting damage written back into the player's fleet, and the arrest relief after
// beating pirates.
#include <cmath>

#include "battle/BattleSceneManager.h"
#include "battle/talk/BattleTalkControler.h"
#include "battle/ui/BattleSceneUI.h"
#include "battle/ui/GameOverUI.h"
#include "battle/ui/ZoomingUI.h"
#include "data/TimePause.h"
#include "data/fleet/Ship.h"
#include "data/fleet/Team.h"
#include "data/player/UserData.h"
#include "data/rows/npc/Npcfleet.h"
#include "engine/time/Time.h"
#include "explore/map/TileMapUtil.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/PopBox.h"
#include "shell/log/tLog.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/ui/UIManager.h"
#include "shell/util/StringUtil.h"
#include "story/TaskBag.h"

namespace {
// A flagship is lost when its crew is below 1 or its hull is at 0 or less; either is enough. An
// empty reference counts as not fallen, so a missing captain doesn't end the battle.
bool Fallen(const eng::Ref<BattleShipController>& captain) {
    const BattleShipController* c = captain.get();
    return c && (c->m_sailorNum < 1 || c->m_hp <= 0);
}

// The speed goes back to 1 at the end; the stored choice stays for the next battle.
void EndSpeed() {
    eng::Time::SetTimeScale(1);
    ZoomingUI::GetInstance()->isTimeScale = false;
}

// Used as the callback of the prologue talks, so the exit hook and the scene change wait for the
// talk instead of cutting it off.
void LeavePrologue(const char* scene) {
    BattleSceneInitData::OnExitBattleScene();
    LoadingSceneManager::LoadingScene(scene);
}

// Win and Lose both call this, so the first prologue battle goes on to the same talk and scene
// whichever way it ends.
void GoOnAfterFirstPrologueBattle() {
    NpcChatControl::PlayNpcChat("pre_3", 275, "", "", [] { LeavePrologue("Foreword_2"); }, false, 0);
}

void GoOnAfterSecondPrologueBattle() {
    AudioUtil::PlayMusic("m_pre_1", false);
    NpcChatControl::PlayNpcChat("pre_7", 275, "", "", [] { LeavePrologue("Foreword_4"); }, false, 0);
}

// The story hook wants a country even when no fleet was set for the battle; 0 stands in then, and
// the callers cast the number back to CountryType.
int CountryOf() {
    const auto& fleet = BattleSceneInitData::npcFleet;
    return fleet ? static_cast<int>(fleet->nation) : 0;
}

std::string Place() { return ExploreSceneInitData::mapNum.value_or(""); }
}  // namespace

// What beating a pirate fleet takes off the arrest number: 2000 at rank C and 2000 more for each
// step up to SS. Another rank, or an empty one, gives 0.
int32_t BattleSceneManager::ArrestRelief(const std::string& rank) {
    if (rank == "C") return 2000;
    if (rank == "B") return 4000;
    if (rank == "A") return 6000;
    if (rank == "S") return 8000;
    if (rank == "SS") return 10000;
    return 0;
}

// Turns the damage of one fight into the part that stays. A loss up to minFinishBattle of the
// maximum counts in full; of what lies above it, overFinishBattle is added. If the factors were
// 0.2 and 0.5, a ship of maximum 1000 going from 900 to 500 would have m = 200 and a lasting loss
// of 200 + 0.5 * 200 = 300. No loss, or a gain, gives 0.
float BattleSceneManager::LastingLoss(int64_t before, int64_t after, int64_t maximum) {
    const int64_t L = before - after;
    if (L < 1) return 0;
    const float m = Global::minFinishBattle * static_cast<float>(maximum);
    const float lost = static_cast<float>(L);
    const float c = lost <= m ? lost : m + Global::overFinishBattle * (lost - m);
    return c;
}

// battleOver is set before Win or Lose runs, so the end is played once however often this is
// called, even from within itself. The enemy is tested first: if both flagships fall together, the
// player wins.
void BattleSceneManager::JudgeFinished() {
    if (battleOver) return;
    if (Fallen(enemyCaptain)) {
        battleOver = true;
        Win();
    } else if (Fallen(myCaptain)) {
        battleOver = true;
        // With mustWin set, even the loss of the player's own flagship takes the whole winning
        // path.
        if (BattleSceneInitData::mustWin) Win();
        else Lose();
    } else {
        return;
    }
    // A lost fight clears the fleet from the sea too; a test battle has no sea to clear.
    if (!BattleSceneInitData::testFlag) TileMapUtil::EnemyClear();
}

// Three kinds of battle part ways after the panel is set up: prologue battles 1 and 3 chain to
// their next talk, a story battle that isn't real only reports to the story hook, and the rest
// write their losses into the fleet.
void BattleSceneManager::Win() {
    EndSpeed();
    TimePause::Add();
    UIManager::Clear();
    std::shared_ptr<BattleSceneUI> ui = BattleSceneUI::GetInstance();
    ui->InitWin();
    ui->InitTitleUI();
    ui->refreshTitleUI();

    if (BattleSceneInitData::isForeword) {
        ui->HiddenWinContent();
        if (BattleSceneInitData::forewordNum == 1) {
            GoOnAfterFirstPrologueBattle();
            return;
        }
        // The prologue's second battle is to be lost; a win goes on as that loss would, since the
        // story hook and the sea have no player state to run on yet.
        if (BattleSceneInitData::forewordNum == 3) {
            GoOnAfterSecondPrologueBattle();
            return;
        }
    }
    AudioUtil::PlayMusic("m_win", false);
    if (BattleSceneInitData::isStoryBattle && !BattleSceneInitData::isReal) {
        ui->HiddenWinContent();
        TaskBag::CheckStory("3", Place(), std::to_string(static_cast<int>(BattleSceneInitData::enemyShipType)),
                            [] {
                                TimePause::Add();
                                TileMapUtil::EndBattleScene();
                            },
                            static_cast<CountryType>(CountryOf()), true);
        return;
    }
    // The order counts: the write-back sets the loss totals before the panel is refreshed, and it
    // pairs ships by index, so it must see the fleet as it fought, before UpdateData works on it.
    dealHpAndSailorLoss();
    ui->UpdateWinUI();
    if (!Grid::userData) return;
    Team& team = Grid::userData->team;
    team.UpdateData(false);
    // A won battle can still leave the player without ships; it then ends as game over.
    if (team.ships.empty()) {
        ui->HiddenLoseContent();
        GameOverUI::ShowGameOverPanel();
        return;
    }
    // Losing the flagship in the write-back has ended the game already: the beaten fleet's talk
    // and the relief belong to a voyage that goes on, not over the game-over panel.
    if (GameOverUI::HasInstance() && GameOverUI::GetInstance()->GameOverPanel) return;
    // k is a local copy: a gift fleet counts as pirates for the story hook and the relief below,
    // while enemyShipType itself keeps its value.
    NpcTypeName_TypeId k = BattleSceneInitData::enemyShipType;
    if (k == NpcTypeName_TypeId::gift) k = NpcTypeName_TypeId::pirateFleet;
    // The result is kept because the call clears the bribery flag. After a bribery talk,
    // CheckStory gets false as its last argument.
    const bool bribed = ShowRoaylDiag();
    TaskBag::CheckStory("3", Place(), std::to_string(static_cast<int>(k)), [] { TimePause::Add(); },
                        static_cast<CountryType>(CountryOf()), !bribed);
    // Relief needs a pirate fight outside story and prologue and an arrest number of at least 1.
    // Without a fleet the rank is empty, which makes the relief 0.
    if (k == NpcTypeName_TypeId::pirateFleet && !BattleSceneInitData::isStoryBattle && !BattleSceneInitData::isForeword &&
        Grid::userData->rank.arrestNumber >= 1) {
        const auto& fleet = BattleSceneInitData::npcFleet;
        ShowDiag(ArrestRelief(fleet ? fleet->rank : std::string()));
    }
}

void BattleSceneManager::Lose() {
    BattleSceneInitData::isLose = true;
    EndSpeed();
    TimePause::Add();
    UIManager::Clear();
    std::shared_ptr<BattleSceneUI> ui = BattleSceneUI::GetInstance();
    ui->InitLose();
    ui->InitTitleUI();
    ui->refreshTitleUI();
    // A pending bribery is dropped with the loss, or its talk would turn up after some later win.
    BattleSceneInitData::isBribery = false;

    // Prologue losses return from here and never reach the write-back, so the player's fleet keeps
    // its hull and crew.
    if (BattleSceneInitData::isForeword) {
        ui->HiddenLoseContent();
        if (BattleSceneInitData::forewordNum == 5) {
            NpcChatControl::PlayNpcChat("end_4", 275, "", "", [] { LeavePrologue("End_2"); }, false, 0);
        } else if (BattleSceneInitData::forewordNum == 3) {
            GoOnAfterSecondPrologueBattle();
        } else if (BattleSceneInitData::forewordNum == 1) {
            // The first prologue battle is to be won; a loss goes on as that win would, or the
            // player would wait behind the hidden panel for ever.
            GoOnAfterFirstPrologueBattle();
        }
        return;
    }
    AudioUtil::PlayMusic("m_loss", false);
    dealHpAndSailorLoss();
    ui->UpdateLoseUI();
    if (Grid::userData) Grid::userData->team.UpdateData(false);
    // With the lose panel not on screen, neither the lose talk nor the game-over panel is added.
    if (!ui->LosePanelIsShow()) return;
    const NpcTypeName_TypeId k = BattleSceneInitData::enemyShipType;
    // Outside story battles, a loss to pirates, a war fleet or a gift fleet leads to the lose
    // talk; against other enemies it is game over.
    if (!BattleSceneInitData::isStoryBattle &&
        (k == NpcTypeName_TypeId::pirateFleet || k == NpcTypeName_TypeId::warFleet || k == NpcTypeName_TypeId::gift)) {
        BattleTalkControler::ShowLoseTalk();
        return;
    }
    ui->HiddenLoseContent();
    GameOverUI::ShowGameOverPanel();
}

// Writes the lasting part of each ship's losses into the player's fleet and adds them up for the
// panels. Fleet ship i is paired with ourShips[i], so both lists must keep the same order. A story
// battle that isn't real returns before anything is touched, the totals included.
void BattleSceneManager::dealHpAndSailorLoss() {
    if (BattleSceneInitData::isStoryBattle && !BattleSceneInitData::isReal) return;
    totallossHp = 0;
    totallossSailor = 0;
    if (!Grid::userData) return;
    std::vector<ShipPtr>& ships = Grid::userData->team.ships;
    for (size_t i = 0; i < ships.size(); ++i) {
        Ship& ship = *ships[i];
        BattleShipController* c = i < ourShips.size() ? BattleShipController::Of(ourShips[i].get()) : nullptr;
        if (!c) {
            tLog::LogError("BattleSceneManager::dealHpAndSailorLoss: fleet ship " + std::to_string(i) +
                               " fought in no battle slot; nothing written back",
                           "");
            continue;
        }
        // A dying ship counts as hull 0 whatever its m_hp still says, so all the hull it brought
        // into the battle enters the loss.
        const int64_t hpAfter = c->m_state == ShipState::dying ? 0 : c->m_hp;
        if (const float lost = LastingLoss(ship.hp, hpAfter, ship.maxHP); lost > 0) {
            // Hull and crew round differently. Here the remainder is truncated: 100 less 30.5
            // leaves 69.5, stored as 69, while the total grows by 30. The controller gets the
            // stored value too, so both agree.
            const float left = static_cast<float>(ship.hp) - lost;
            ship.hp = left > 0 ? static_cast<int64_t>(left) : 0;
            c->m_hp = ship.hp;
            totallossHp += static_cast<int32_t>(lost);
        }
        if (const float lost = LastingLoss(ship.sailorNum, c->m_sailorNum, ship.maxSailorNum); lost > 0) {
            // The crew loss is truncated before it is subtracted: 2.7 costs 2 sailors, and the
            // total shows the same 2.
            const int64_t cut = static_cast<int64_t>(lost);
            ship.sailorNum = std::max<int64_t>(0, ship.sailorNum - cut);
            c->m_sailorNum = ship.sailorNum;
            totallossSailor += static_cast<int32_t>(cut);
        }
        if (ship.hp < 1) ship.hp = 0;
    }
}

// Plays the bribery talk at most once for each time the flag is set, and tells the caller whether
// it did. Enemies other than a royal fleet use the "wfleet_3" talk.
bool BattleSceneManager::ShowRoaylDiag() {
    if (!BattleSceneInitData::isBribery) return false;
    BattleSceneInitData::isBribery = false;
    const char* talk = BattleSceneInitData::enemyShipType == NpcTypeName_TypeId::royalFleet ? "kfleet_3" : "wfleet_3";
    NpcChatControl::PlayNpcChat(talk, 400, "", "", nullptr, false, 0);
    return true;
}

// The relief is tied to the talk: ReduceArrestNumber goes along as its callback. Without a usable
// row there is no talk to wait for, so the amount is taken off at once.
void BattleSceneManager::ShowDiag(int reduce) {
    JsonDataManager::Table row = JsonDataManager::getDataById("elsetalk", std::string("else_15"));
    if (!row || !row->is_object() || !row->contains("message") || !(*row)["message"].is_array()) {
        tLog::LogError("BattleSceneManager::ShowDiag: no \"elsetalk\" row \"else_15\" with a message list; the relief "
                       "is given without its talk",
                       "");
        ReduceArrestNumber(reduce);
        return;
    }
    std::vector<std::string> lines;
    for (const auto& entry : (*row)["message"]) {
        // The text is looked up before the replacement, because the placeholder stands in the
        // looked-up line: a relief of 4000 puts "4000" where it reads {a%}.
        std::string line = LanguageUtil::get(entry.is_string() ? entry.get<std::string>() : std::string());
        StringUtil::ReplaceAll(line, "{a%}", std::to_string(reduce));
        lines.push_back(std::move(line));
    }
    // Static because cell returns a reference: a column the row lacks yields this empty list,
    // which must outlive the lambda call.
    static const JsonDataManager::Json none = JsonDataManager::Json::array();
    auto cell = [&](const char* column) -> const JsonDataManager::Json& {
        return row->contains(column) ? (*row)[column] : none;
    };
    NpcChatControl::PlayNpcChat(cell("icon"), cell("part"), cell("name"), lines, 400, "", "",
                                [reduce] { ReduceArrestNumber(reduce); }, false, 0);
}

// The message gets the full amount, negated, even when less was left. The stored number stops at
// 0: 3000 less 4000 leaves 0, not -1000.
void BattleSceneManager::ReduceArrestNumber(int num) {
    PopBox::GetInstance()->PopMessage("4", "4", -int64_t{num});
    if (!Grid::userData) return;
    int32_t& arrest = Grid::userData->rank.arrestNumber;
    arrest = std::max(0, arrest - num);
}
