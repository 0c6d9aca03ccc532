#pragma once
// Which run a card-run result or talk belongs to, and that run's state: the street run lives in the
// player state, the trial run in the trial state. The result panels and the chat pick the mode
// each their own way, so both ways are here.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class RogueLikeCardBag;
class Roguelikecardbattleconf;
class CardIconManager;

enum class CardRunMode { Street, Trial, None };

// The training counters and unlock lists of one mode; all null when that mode's owner is missing.
struct CardRunProgress {
    int32_t* trainNum = nullptr;
    int32_t* topTrainNum = nullptr;
    int32_t* tryTrainNum = nullptr;
    std::vector<std::string>* lockCardIdList = nullptr;
    std::vector<std::string>* lockSecretWeaponIdList = nullptr;
    explicit operator bool() const { return trainNum != nullptr; }
};

namespace cardrunmode {

std::string ActiveScene();
// By the last battle's mode alone.
CardRunMode ByBattle();
// The chat's: "Port" street, "TryTrainScene" trial, any other scene by the battle's mode.
CardRunMode ForChat();
// The run-over panel's: "Port" street; trial in the trial scene or after a trial battle; else street.
CardRunMode ForRunOver();

// The mode's run; none without one.
std::shared_ptr<RogueLikeCardBag> Run(CardRunMode mode);
// Drops the mode's run (the run is over).
void DropRun(CardRunMode mode);
CardRunProgress Progress(CardRunMode mode);

// The battle row last fought: the live battle's, else the copy kept after its scene closed.
const Roguelikecardbattleconf* LastBattleRow();
// The card atlas of the scene: on the main camera, else on the battle's manager; null without one.
CardIconManager* CardAtlas();
// "recoverlife" read as a float; 0 (with an error line) for a cell that is no number.
float ParseRecoverLife(const std::string& cell);

}  // namespace cardrunmode
