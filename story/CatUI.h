#pragma once
// The cat panel of the HUD. So far only its rank-task sign; the prompts come with the story.
#include <string>

class CatUI {
public:
    inline static const std::string PanelName = "CatUI";

    // Pushes the cat and black-man prompts of the HUD.
    static void InitCatUI();

    // Shows "black_sign" while Global::NewBlackStroy is set, hides it otherwise; nothing while the
    // cat panel is not open.
    static void RefreshBlackSign();
};
