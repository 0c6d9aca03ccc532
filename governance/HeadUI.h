#pragma once
// The head bar "Common/HeadUI" over the sea map, the port and the ship interior: the fleet's tile,
// the date and the money. The captain window behind "information" and the new-skill sign come
// with the captain's window.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class HeadUI : public SingletonBase<HeadUI> {
public:
    inline static const std::string PanelPath = "Common/HeadUI";

    eng::Ref<eng::GameObject> headUI;
    DecendantsBag HeadUIDecendantsBag;

    // The head bar's short number (StringUtil::ShortNumText, which model code calls).
    static std::string GetNumText(int64_t num);
    // Pushes the bar, hides the upload marks and draws it.
    static void InitHeadUI();
    // The per-frame refresh of the head bar: location, date and money; nothing while no bar is shown.
    static void Refresh();
    static void UpdateLocationUI();
    static void UpdateTimeUI();
    // Writes the player's money into the head bar; nothing while no head bar is shown.
    static void UpdateMoneyUI();
    // Sets Global::HasNewSkill from the captain's skills and refreshes the new-skill sign.
    static void RefreshSkillState();
    // The money as the bar writes it: in full below 99,999,999, else whole ten-millions and "chatId_243".
    static std::string MoneyText(int64_t money);

private:
    // The open bar's parts, or null when no bar is shown.
    static HeadUI* Open();
};
