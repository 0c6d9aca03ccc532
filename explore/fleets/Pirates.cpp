/*
 * Runs a pirate that guards its placement, chases and fights on contact. init binds the saved
 * record and its row and has to come before Start, which hands picture and speed to the mover. In
 * each unpaused frame with a ship at sea, Update steers, tests contact and then writes position
 * and state back to the record. The steering is NpcGuard::HunterStep, given the state, the timer
 * and two callbacks: whether a chase may begin, and what happens when it does.
 */
#include "explore/fleets/Pirates.h"

#include <cmath>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "engine/core/Transform.h"
#include "explore/fleets/IntelligentlyNpcMove.h"
#include "explore/fleets/NpcBattleStart.h"
#include "explore/fleets/NpcGuard.h"
#include "explore/fleets/PathMoveObject.h"
#include "explore/map/TileMapUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/display/OrderInLayerUtil.h"
#include "shell/log/tLog.h"
#include "shell/scene/BattleSceneInitData.h"

REGISTER_COMPONENT(Pirates);

void Pirates::init(std::shared_ptr<MapPirate> mapPirate) {
    if (!pfleetJD) pfleetJD = JsonDataManager::getData(Pfleet::kTable);
    priateData = std::move(mapPirate);
    // Without a placement no row is bound, and Update does nothing for a pirate without a row.
    if (!priateData) return;
    x = priateData->row;
    y = priateData->col;
    key = std::to_string(x) + "_" + std::to_string(y);
    m_state = priateData->state;
    const JsonDataManager::Json* row = PathMoveObject::RowOf(pfleetJD, priateData->id);
    if (auto f = row ? Pfleet::ByRow(*row) : std::nullopt) {
        pfleet = std::make_shared<Pfleet>(std::move(*f));
        logoid = pfleet->logoid;
    } else {
        tLog::LogError("Pirates: pirate " + key + " names no readable \"pfleet\" row \"" + priateData->id +
                           "\"; it stands still",
                       "");
    }
    // The counter otherwise grows in the callback that opens a chase; a pirate restored in
    // mid-chase does not pass through that, so it is counted here.
    if (m_state == MoveState::chase) ++BattleSceneInitData::chaseNumber;
}

void Pirates::Start() {
    const eng::Vec3 p = transform()->position();
    m_originalPos = {p.x, p.y, 0};
    npcMove = gameObject()->AddComponent<IntelligentlyNpcMove>();
    npcMove->logoid = logoid;
    npcMove->sp = pfleet ? pfleet->sp : 0;
}

void Pirates::Update() {
    if (Grid::timePause || !pfleet || !npcMove) return;
    if (Grid::player) {
        UpdateAI();
        JudgeFight();
        SaveTempData();
    }
    OrderInLayerUtil::ChangeOrder(gameObject());
}

void Pirates::UpdateAI() {
    auto player = PathMoveObject::PlayerPoint();
    if (!player || !npcMove) return;
    NpcGuard::HunterStep(
        {*npcMove, wave, m_state, durationTime, m_originalPos,
         [this](float c) { return NpcGuard::Explored(x, y) && c <= Global::PirateGuardViewRange && IsCanFight(); },
         [this] {
             ShowDiag();
             ++BattleSceneInitData::chaseNumber;
         }},
        *player);
}

// The state is not looked at, so a guarding pirate also fights when touched. The order in Update
// means the distance is taken after this frame's step.
void Pirates::JudgeFight() {
    auto player = PathMoveObject::PlayerPoint();
    if (!player || NpcGuard::Scaled(transform()->position(), *player).magnitude() >= Global::judgeFight) return;
    std::string error;
    if (NpcBattleStart::Start(NpcTypeName_TypeId::pirateFleet, pfleet, key, std::nullopt, error)) return;
    if (!battleErrorShown_) tLog::LogError("Pirates: " + error + "; no battle", "");
    battleErrorShown_ = true;
}

void Pirates::SaveTempData() {
    if (!priateData) return;
    const eng::Vec3 p = transform()->position();
    // Kept in hundredths, cut toward zero: 3.456 becomes 345. An int16_t ends at 32767, so the
    // position must stay within about 327.
    priateData->x = static_cast<int16_t>(static_cast<int32_t>(p.x * 100));
    priateData->y = static_cast<int16_t>(static_cast<int32_t>(p.y * 100));
    priateData->state = m_state;
}

// Multiplying before dividing keeps the fraction: 180 against 200 gives 90 and is enough, 179
// gives 89 and is not. A player's number of 0 gives 0, so no chase begins.
int64_t Pirates::StrengthRatio(int64_t enemy, int64_t player) { return player == 0 ? 0 : enemy * 100 / player; }

bool Pirates::IsCanFight() {
    const int64_t e = pfleet ? TileMapUtil::GetEnemyFightNum(*pfleet) : 0;
    const int64_t p = Grid::userData ? Grid::userData->team.totalFightNum : 0;
    tLog::Log("瞭望敌人战斗力：" + std::to_string(e), "", 1);
    tLog::Log("瞭望自己方战斗力：" + std::to_string(p), "", 1);
    return StrengthRatio(e, p) >= 90;
}

void Pirates::JudgeFrame(const std::string& frame) {
    if (npcMove) NpcGuard::JudgeFrame(*npcMove, wave, frame);
}

void Pirates::CreatWave(const std::string& frame) {
    if (npcMove) NpcGuard::CreatWave(*npcMove, wave, frame);
}

// The callback captures nothing and only returns the chat's pause level, so it works even if the
// pirate is gone by then.
void Pirates::ShowDiag() { NpcChatControl::PlayNpcChat("pursuit_1", 420, "", "", [] { ShowDiagCallBack(); }, false, 0); }

void Pirates::ShowDiagCallBack() { TimePause::Reduce(); }
