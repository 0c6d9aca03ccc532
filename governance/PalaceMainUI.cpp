#include "governance/PalaceMainUI.h"

#include <vector>

#include "shell/chat/NpcChatControl.h"
#include "shell/log/NotBuiltYet.h"

void PalaceMainUI::ShowRejectDiag() {
    if (speakerIcon.empty()) return;
    NpcChatControl::PlayNpcChat(std::vector<std::string>{speakerIcon}, std::vector<int>{1},
                                std::vector<std::string>{speakerName}, std::vector<std::string>{"chatId_446"}, 400, "",
                                "", nullptr, false, 0);
}

void PalaceMainUI::InitPalacePanel() { NotBuiltYet("PalaceMainUI::InitPalacePanel"); }
