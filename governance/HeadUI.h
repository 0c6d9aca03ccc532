#pragma once
// The head bar. Until it is built there is no money text or new-skill sign to refresh.
class HeadUI {
public:
    // Writes the player's money into the head bar; nothing while no head bar is shown.
    static void UpdateMoneyUI();
    // Sets Global::HasNewSkill from the captain's skills and refreshes the new-skill sign.
    static void RefreshSkillState();
};
