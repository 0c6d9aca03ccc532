#pragma once
// The cat panel of the HUD. So far only its rank-task sign.
#include <string>

class CatUI {
public:
    inline static const std::string PanelName = "CatUI";

    // Shows "black_sign" while Global::NewBlackStroy is set, hides it otherwise; nothing while the
    // cat panel is not open.
    static void RefreshBlackSign();
};
