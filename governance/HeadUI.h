#pragma once
// The head bar "Common/HeadUI" over the sea map, the port and the ship interior: the fleet's tile,
// the date and the money, the mark of a learnable captain skill, and "information", which opens the
// captain's window and holds one pause level until its back button closes it.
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
    // Pushes the bar, binds "information", draws it and its marks.
    static void InitHeadUI();
    // The per-frame refresh of the head bar: location, date and money; nothing while no bar is shown.
    static void Refresh();
    static void UpdateLocationUI();
    static void UpdateTimeUI();
    // Writes the player's money into the head bar; nothing while no head bar is shown.
    static void UpdateMoneyUI();
    // Sets Global::HasNewSkill from the captain's skills (its only writer) and redraws both marks:
    // the bar's and the captain window's.
    static void RefreshSkillState();
    // "skill_sign" follows Global::HasNewSkill; nothing while no bar is shown.
    static void RefreshSkillSign();
    // Hides the upload marks; nothing while no bar is shown.
    static void RefreshUpLoadState();
    // Opens the captain window, unless a street chat or the fishing panel is open.
    static void ShowInfo();
    // Closes it: "information" bound again, the window and all above it popped, the pause given back.
    static void ClearLeadInfo();
    // The money as the bar writes it: in full below 99,999,999, else whole ten-millions and "chatId_243".
    static std::string MoneyText(int64_t money);

private:
    // The open bar's parts, or null when no bar is shown.
    static HeadUI* Open();
};
