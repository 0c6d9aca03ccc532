#pragma once
// The duel's rules pages, opened from the pub's wager panel.
class CardRoleUI {
public:
    CardRoleUI() = delete;
    // Not built yet: the pages' pictures are still to be drawn; the wager panel stays as it was.
    static void InitCareExplainUI();
};
