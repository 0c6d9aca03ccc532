/*
 * Gives a spot fleet its mover and passes heading changes to NpcGuard. AddMover copies picture and
 * speed once, so both must be set before it runs.
 */
#include "explore/fleets/SpotFleet.h"

#include "engine/core/GameObject.h"
#include "explore/fleets/IntelligentlyNpcMove.h"
#include "explore/fleets/NpcGuard.h"

void SpotFleet::AddMover() {
    npcMove = gameObject()->AddComponent<IntelligentlyNpcMove>();
    npcMove->logoid = logoid;
    npcMove->sp = fleet ? fleet->sp : 0;
}

void SpotFleet::JudgeFrame(const std::string& frame) {
    if (npcMove) NpcGuard::JudgeFrame(*npcMove, wave, frame);
}

void SpotFleet::CreatWave(const std::string& frame) {
    if (npcMove) NpcGuard::CreatWave(*npcMove, wave, frame);
}
