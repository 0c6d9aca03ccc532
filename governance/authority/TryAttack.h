#pragma once
// An attack on the visited port from its government: the governor's talk, yes or no in the chat
// box, and for a knight or higher a real-time battle against a defending fleet of table "rfleet"
// drawn for the port's class, the current sea area and the port's owner.
#include <functional>
#include <optional>
#include <string>

#include "data/rows/Enums.h"
#include "shell/ui/SingletonBase.h"

class PortSceneManager;

class TryAttack : public SingletonBase<TryAttack> {
public:
    PortSceneManager* port = nullptr;

    static void Init(PortSceneManager* port);
    // Row `talkId` of "elsetalk" with "{%n}" made the player's nation, at 350; the box stays open
    // after its last line exactly when there is a callback.
    static void GovernorSay(const std::string& talkId, CountryType nation, std::function<void()> callback);
    void ShowBtn();
    void StartBattle();
    // The defending fleet's id; none when no row matches.
    std::optional<std::string> InitBattle();
    static std::optional<std::string> GetFleet(const std::string& portClass, CountryType owner);
    // False, with an error line and no scene change, when a row the battle needs is missing.
    static bool IntoBattle(const std::string& fleetId);
};
