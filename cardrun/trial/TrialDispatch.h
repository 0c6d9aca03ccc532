#pragma once
// What the trial map opens of the card run's viewers: the deck's card list and the held weapons.
#include <memory>
#include <vector>

class RogueLikeCard;
class SecretWeapon;

class TrialDispatch {
public:
    TrialDispatch() = delete;

    static void ShowDeck(const std::vector<std::shared_ptr<RogueLikeCard>>& cards);
    static void ShowWeapons(const std::vector<std::shared_ptr<SecretWeapon>>& weapons);
};
