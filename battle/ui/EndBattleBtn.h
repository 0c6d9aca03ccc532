#pragma once
// The "Yes_Btn" of a result panel: grants the drops of a win once (the lose panel's has none) and
// leaves the battle.
#include <optional>

#include "data/rows/Cells.h"
#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"

class EndBattleBtn : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(EndBattleBtn)
public:
    std::optional<rows::Dict<int32_t>> DropList;

    void Start() override;
    void OnClick();

    // Set once the battle is being left through this panel (by either of its buttons).
    bool used = false;
};
