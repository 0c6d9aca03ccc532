#include "battle/ui/EndBattleBtn.h"

#include "battle/ui/BattleSceneUI.h"
#include "engine/ui/Selectable.h"
#include "explore/map/TileMapUtil.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(EndBattleBtn);

void EndBattleBtn::Start() {
    auto* button = GetComponent<eng::Button>();
    if (!button) {
        tLog::LogError("EndBattleBtn: \"" + gameObject()->name + "\" has no button; the battle cannot be left by it", "");
        return;
    }
    button->onClick.Add([this] { OnClick(); });
}

void EndBattleBtn::OnClick() {
    // A second tap while the next scene loads must not pay the drops again.
    if (used) return;
    used = true;
    if (DropList) BattleSceneUI::Grant(*DropList, 1);
    TileMapUtil::EndBattleScene();
}
