/*
 * Starts the view choice at the main menu and puts it back on engine reset.
 */
#include "cardrun/RoadTrialInitData.h"

#include "engine/scene/Engine.h"

::RoadTrialId RoadTrialInitData::RoadTrialId = ::RoadTrialId::main;

namespace {
const bool kResetHooked = [] {
    eng::Engine::AddResetHook([] { RoadTrialInitData::RoadTrialId = ::RoadTrialId::main; });
    return true;
}();
}  // namespace
