#pragma once
// The head bar. Until it is built there is no money text or new-skill sign to refresh.
#include <string>

class HeadUI {
public:
    // The head bar's short number: below 2000 as it is, below 20000 whole thousands and "K",
    // otherwise whole ten-thousands and "W" (15500 is "15K", 120000 is "12W").
    static std::string GetNumText(int num);
    // Writes the player's money into the head bar; nothing while no head bar is shown.
    static void UpdateMoneyUI();
    // Sets Global::HasNewSkill from the captain's skills and refreshes the new-skill sign.
    static void RefreshSkillState();
    // The per-frame refresh of the head bar: location, date and money.
    static void Refresh();
};
