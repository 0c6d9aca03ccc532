/*
 * Plays a card run's NPC chat line by line and can end it with one or two choice buttons.
 * InitNpcChat opens the box with its data and sets the title before the refresh, and InitUI draws
 * the current line into the numbered part the data names for it. The button methods work on an
 * open box that has the matching row, and close the box when that row is absent.
 */
#include "cards/CardEventChatUI.h"

#include "engine/core/Utf8.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/CardEventChatControl.h"
#include "shell/chat/ChatLines.h"
#include "shell/dialogue/Role.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
// The constant exists for its initialiser's side effect: Role reaches this panel through the hook,
// and the chat data is moved along, not copied again.
const bool kOpener = [] {
    Role::cardOpener = [](CardNpcChatData d) { return CardEventChatUI::GetInstance()->InitNpcChat(std::move(d)); };
    return true;
}();
}  // namespace

bool CardEventChatUI::InitNpcChat(CardNpcChatData data) {
    if (!OpenBox(std::move(data), true)) return false;
    SetPartText("title", LanguageUtil::get(npcChatData->title));
    Refresh();
    return true;
}

void CardEventChatUI::InitUI(const std::string& message) {
    // The part, name and icon lists are read at the same index, so they must be at least as long
    // as messageList.
    if (!npcChatData || currentIndex >= static_cast<int>(npcChatData->messageList.size())) return;
    const CardNpcChatData& d = *npcChatData;
    // The number picks a matching set of parts: 2 selects t_2, name_2 and npc_2.
    const std::string p = std::to_string(d.partList[currentIndex]);
    Show(Part("arrow_1"), false);
    Show(Part("arrow_2"), false);
    Show(Part("t_" + p), true);
    SetPartText("name_" + p, d.nameList[currentIndex]);
    // Without a sprite the portrait stays as it was and the line is still drawn.
    if (auto sprite = SpritesDataManager::getSprite("icon/roleIcon/" + d.iconList[currentIndex]))
        if (eng::GameObject* portrait = Part("npc_" + p)) {
            if (auto* img = portrait->GetComponent<eng::Image>()) img->SetSprite(sprite);
            portrait->SetActive(true);
        }
    DrawLineText(p, message);
}

void CardEventChatUI::DestroyNpcChat() {
    if (eng::GameObject* box = NpcChat.get()) UIManager::PopSpecifiedUI(box);
}

// No gift: the card run's event panels hand out their own rewards.
void CardEventChatUI::Destroy() { ResetBox(); }

namespace {
// A box whose resource lacks a row cannot offer the choice; it closes rather than hold the player.
bool RowOrClose(CardEventChatUI& ui, const std::string& row) {
    if (UIHelper::Get(ui.NpcChatDecendantsBag, row)) return true;
    tLog::LogError("UI resource Prefabs/UI/" + CardEventChatUI::PanelPath + " has no part \"" + row + "\"; the box closes", "");
    ui.DestroyNpcChat();
    return false;
}

void Wire(eng::GameObject* g, Global::CallBack cb) {
    if (!g) return;
    if (auto* b = g->GetComponent<eng::Button>()) {
        // Cleared first so that a reused button runs only its newest action.
        b->onClick.Clear();
        b->onClick.Add([cb = std::move(cb)] {
            if (cb) cb();
        });
    }
}

void Label(eng::GameObject* g, const std::string& txt) {
    if (!g) return;
    // The label is a language key, translated here, so callers pass keys and not finished text.
    if (auto* t = g->GetComponent<eng::Text>()) t->SetText(LanguageUtil::get(txt));
}
}  // namespace

void CardEventChatUI::ShowTwoButton(const std::string& leftTxt, Global::CallBack leftCallBack,
                                    const std::string& rightTxt, Global::CallBack rightCallBack) {
    // The row check has to pass before the part is used, because the next line dereferences it
    // without a null test.
    if (!NpcChat || !RowOrClose(*this, "2_Button")) return;
    Part("2_Button")->SetActive(true);
    Label(Part("Button_1_Text"), leftTxt);
    Label(Part("Button_2_Text"), rightTxt);
    Wire(Part("Button_1"), std::move(leftCallBack));
    Wire(Part("Button_2"), std::move(rightCallBack));
}

void CardEventChatUI::ShowOneButton(const std::string& btnTxt, Global::CallBack callBack) {
    if (!NpcChat || !RowOrClose(*this, "1_Button")) return;
    Part("1_Button")->SetActive(true);
    Label(Part("Button_3_Text"), btnTxt);
    Wire(Part("Button_3"), std::move(callBack));
}
