/*
 * Moves a war fleet's record through route, port, chase and return, and settles the talk once the
 * fleet reaches the player. UpdateAIStatic needs only the record and advances it one step per
 * call, while UpdateAI lets a fleet that is under way start a chase through JudgeChase. They share
 * the chase counter, the spot where the chase began and the global chase count. ShowDiag picks the
 * talk by standing, GiveMoney takes the bribe and EndDiag removes the fleet.
 */
#include "explore/fleets/Warship.h"

#include <cmath>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/rows/npc/Wfleet.h"
#include "explore/fleets/FleetHeading.h"
#include "explore/fleets/IntelligentlyNpcMove1.h"
#include "explore/fleets/NpcGuard.h"
#include "explore/map/TileMapUtil.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "world/sections/PathFleetData.h"

REGISTER_COMPONENT(Warship);

void Warship::Init(const JsonDataManager::Table& fleetJD, std::shared_ptr<PathFleetData> mData) {
    PathMoveObject::Init(fleetJD, mData);
    fleetType = NpcTypeName_TypeId::warFleet;
    shipType = ShipType::Warship;
    if (!mData) return;
    saveState = mData->merchantSaveState;
    const JsonDataManager::Json* row = RowOf(fleetJD, mData->id);
    // The row is read before the saved chase is looked at, because Hostile needs its nation.
    // Without a readable row Hostile is false, so a record saved in a chase turns back.
    if (auto f = row ? Wfleet::ByRow(*row) : std::nullopt) {
        fleet = std::make_shared<Wfleet>(std::move(*f));
        if (saveState) saveState->logoid = fleet->logoid;
    } else {
        tLog::LogError("Warship: fleet " + mData->key + " names no readable \"wfleet\" row \"" + mData->id + "\"", "");
    }
    if (!saveState || saveState->merchantFleetState != MoveState::chase) return;
    if (Hostile(-999)) {
        ++BattleSceneInitData::chaseNumber;
        saveState->firstOutScreen = false;
    } else {
        saveState->merchantFleetState = MoveState::back;
    }
}

bool Warship::Hostile(int32_t threshold) const {
    return fleet && TileMapUtil::JudgeHostile(fleet->nation, threshold);
}

bool Warship::JudgeFight() { return Hostile(-999) && CanAttack(Global::judgeFight); }

void Warship::UpdateAIStatic(PathFleetData& fleetData) {
    // Nothing changes while time is paused, so neither the port stay nor the chase counter runs
    // on.
    if (Grid::timePause || !fleetData.merchantSaveState) return;
    auto player = PlayerPoint();
    if (!player) return;
    MerchantSaveState& s = *fleetData.merchantSaveState;
    const eng::Vec3 at{s.x, s.y, 0};
    const eng::Vec3 origin{s.originPos[0], s.originPos[1], 0};
    switch (s.merchantFleetState) {
        case MoveState::chase: {
            s.frame = FleetHeading::Toward(at, *player);
            const eng::Vec2 off = NpcGuard::Scaled(at, *player);
            // Two limits end the chase: the fleet's distance from where the chase began, and the
            // player's distance from the fleet. Passing either is enough.
            if (NpcGuard::Scaled(origin, at).magnitude() > Global::PirateMaxMoveRange ||
                off.magnitude() > Global::PirateChaseViewRange) {
                s.merchantFleetState = MoveState::back;
                --BattleSceneInitData::chaseNumber;
            } else {
                IntelligentlyNpcMove1::IntelligentlyMoveBy(fleetData, off.x, off.y);
            }
            break;
        }
        case MoveState::back: {
            s.frame = FleetHeading::Toward(at, origin);
            const eng::Vec2 home = NpcGuard::Scaled(at, origin);
            // Within 0.01 of the start the position is set to it exactly, so no small remainder
            // shifts the route.
            if (home.magnitude() > 0.01f) {
                IntelligentlyNpcMove1::IntelligentlyMoveBy(fleetData, home.x, home.y);
            } else {
                s.x = origin.x;
                s.y = origin.y;
                // The route resumes at the point it was heading for.
                s.merchantFleetState = s.oldFleetState;
            }
            break;
        }
        case MoveState::inPort:
            ++s.m_chaseCounter;
            // A stay of 2 lasts three frames: 2 to 1, 1 to 0, and the third sets sail.
            if (s.m_stayInPortCounter > 0) --s.m_stayInPortCounter;
            else s.merchantFleetState = MoveState::onTheWay;
            break;
        case MoveState::onTheWay:
            ++s.m_chaseCounter;
            MoveOnPath(fleetData);
            break;
        case MoveState::guard: break;
    }
    // A chaser gone off screen no longer counts.
    if (!s.inScreen && !s.firstOutScreen && s.merchantFleetState == MoveState::chase) {
        s.firstOutScreen = true;
        --BattleSceneInitData::chaseNumber;
    }
}

void Warship::UpdateAI(PathFleetData& fleetData) {
    if (!fleetData.merchantSaveState) return;
    MerchantSaveState& s = *fleetData.merchantSaveState;
    if (s.merchantFleetState != MoveState::onTheWay) return;
    auto player = PlayerPoint();
    if (!player) return;
    const eng::Vec2 off = NpcGuard::Scaled({s.x, s.y, 0}, *player);
    JudgeChase(s, off.x, off.y);
}

bool Warship::JudgeChase(MerchantSaveState& s, float offX, float offY) {
    if (!Hostile(-999)) return false;
    if (!(std::fabs(offX) <= Global::PirateGuardViewRange && std::fabs(offY) <= Global::PirateGuardViewRange &&
          s.m_chaseCounter > 30))
        return false;
    // The counter is spent before the exact distance is known. With a range of 300, a ship at
    // offset (250, 250) passes the box but is about 354 away, so no chase starts and the next try
    // waits for the counter to pass 30 again.
    s.m_chaseCounter = 0;
    if (std::sqrt(offX * offX + offY * offY) > Global::PirateGuardViewRange) return false;
    // The way back steers to this point and then restores this state, so both are stored before
    // the state changes.
    s.originPos = {s.x, s.y, 0};
    s.oldFleetState = s.merchantFleetState;
    ShowChaseDiag();
    ++BattleSceneInitData::chaseNumber;
    s.merchantFleetState = MoveState::chase;
    return true;
}

void Warship::ShowDiag() {
    if (!fleet || !Grid::userData) return;
    const int32_t c = Grid::userData->rank.GetContribution(fleet->nation);
    if (c < -3000) BeginFight("wfleet_5");
    else if (c <= -1501) Bribery("wfleet_2");
    else Beg("wfleet_1");
}

void Warship::EndDiag() {
    --BattleSceneInitData::chaseNumber;
    if (saveState) saveState->battle = true;
    tLog::Log("chaseNumber2:" + std::to_string(BattleSceneInitData::chaseNumber), "", 1);
    eng::Object::Destroy(gameObject());
    TimePause::Reduce();
}

void Warship::GiveMoney() {
    UserData* u = Grid::userData.get();
    if (!u) return;
    const int64_t bribe = u->team.totalFightNum;
    // Exact money is enough: 800 against a fight number of 800 pays and leaves 0. When short, the
    // method returns before the chat is closed.
    if (u->money < bribe) {
        ReminderUI::GetInstance()->InitReminderUI("Tid_648", "", nullptr);
        return;
    }
    u->ChangeMoney(-bribe, true);
    UIManager::PopSpecifiedUI("NpcChat");
    GiveMoneySuccess("wfleet_4");
}
