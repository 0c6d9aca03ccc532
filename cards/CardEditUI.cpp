#include "cards/CardEditUI.h"

#include "data/player/UserData.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/log/NotBuiltYet.h"

void CardEditUI::InitMarkCardEditor() {
    if (!Grid::userData) return;
    if (Grid::userData->cardPlayBag.size() < 10) {
        NpcChatControl::ShowNpcChat("cmsg_nocard_1");
        return;
    }
    NotBuiltYet("CardEditUI::InitMarkCardEditor");
}
