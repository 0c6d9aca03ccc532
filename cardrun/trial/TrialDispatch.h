#pragma once
// What the trial map and menu reach of the card run's other panels: the chat box's button rows, the
// run-over panel, the deck and weapon viewers and the trial's event dispatcher.
#include <memory>
#include <string>
#include <vector>

#include "shell/core/Global.h"

class RogueLikeCard;
class SecretWeapon;

class TrialDispatch {
public:
    TrialDispatch() = delete;

    // No trial event is in progress (the run-over panel reads it).
    static void ClearEvent();
    // The open card chat's two-button row.
    static void ShowTwoButton(const std::string& leftTxt, Global::CallBack left, const std::string& rightTxt,
                              Global::CallBack right);
    // The run-over panel.
    static void Lose();
    static void ShowDeck(const std::vector<std::shared_ptr<RogueLikeCard>>& cards);
    static void ShowWeapons(const std::vector<std::shared_ptr<SecretWeapon>>& weapons);
    // The event of kind `kind` at trial port `port`.
    static void Open(int kind, const std::string& port);
};
