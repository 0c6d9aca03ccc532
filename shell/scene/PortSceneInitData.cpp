/*
 * Puts the port's static start values back: InitData picks the home port and its main screen,
 * while Refresh clears results and flags but keeps that choice, which is why the reset hook sets
 * both fields itself.
 */
#include "shell/scene/PortSceneInitData.h"

#include "engine/scene/Engine.h"
#include "shell/scene/BattleSceneInitData.h"
#include "story/SideStory.h"
#include "world/GoodStuct.h"

namespace {
// Each test and each run starts from the process-start values.
const bool kResetHooked = [] {
    eng::Engine::AddResetHook([] {
        PortSceneInitData::Refresh();
        PortSceneInitData::portTypeId.reset();
        PortSceneInitData::portLocationType = PortBuildId::main;
    });
    return true;
}();
}  // namespace

void PortSceneInitData::InitData() {
    portTypeId = kHomePort;
    portLocationType = PortBuildId::main;
}

void PortSceneInitData::Refresh() {
    sailorChoose = 0;
    // Resetting gives up only this class's share; an object still held elsewhere lives on.
    BuyGoods.reset();
    sideStory.reset();
    cardResult = CardResult::none;
    defeatedPort = false;
    battleEvent = false;
    isTransmit = false;
    noTip = false;
    NewCardEnd = false;
    NewCardWin = false;
    BattleSceneInitData::chaseNumber = 0;
}
