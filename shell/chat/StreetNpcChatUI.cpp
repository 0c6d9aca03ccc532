/*
 * Shows a queued street conversation and the choices offered with it. Role hands a record over
 * through streetOpener; InitNpcChat opens the box and either starts the line-by-line run or draws
 * the closing lines at once, with InitUI placing each line in its slot. The option panels are then
 * switched on over the open box, and their methods do nothing when there is no box. Closing has
 * two halves: DestroyNpcChat pops the panel, while Destroy grants the gift and resets the state.
 */
#include "shell/chat/StreetNpcChatUI.h"

#include "engine/core/Utf8.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "data/player/UserData.h"
#include "explore/DetailUI.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/ChatLines.h"
#include "shell/chat/StreetNpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/dialogue/Role.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "story/GirlUI.h"
#include "story/TaskBag.h"

namespace {
// Set during static initialisation, so Role can open this box through a function object without
// calling the class by name.
const bool kOpener = [] {
    Role::streetOpener = [](StreetNpcChatData d) { return StreetNpcChatUI::GetInstance()->InitNpcChat(std::move(d)); };
    return true;
}();
}  // namespace

// Icon "Girl_2" with part 1 gives 3, and "6054" with part 2 gives 2. An icon shorter than four
// characters is compared whole, so it simply falls through to part.
int StreetNpcChatUI::SlotOf(const std::string& icon, int part) {
    const std::string head = icon.substr(0, 4);
    return head == "Girl" || head == "6053" ? 3 : part;
}

bool StreetNpcChatUI::InitNpcChat(StreetNpcChatData data) {
    DetailUI::UpdateMoveUI();
    // Read before data is moved into OpenBox; afterwards the record's fields can no longer be
    // relied on.
    const bool schedule = data.isSchedule;
    if (!OpenBox(std::move(data), !schedule)) return false;
    if (schedule) RefreshUINoRepeating();
    else Refresh();
    return true;
}

// Draws the line at currentIndex, which the caller must have set; message is only the text to
// show. With no record, or an index past the last message, nothing changes.
void StreetNpcChatUI::InitUI(const std::string& message) {
    if (!npcChatData || currentIndex >= static_cast<int>(npcChatData->messageList.size())) return;
    const StreetNpcChatData& d = *npcChatData;
    const std::string& icon = d.iconList[currentIndex];
    const int slot = SlotOf(icon, d.partList[currentIndex]);
    const std::string p = std::to_string(slot);
    for (const char* a : {"arrow_1", "arrow_2", "arrow_3"}) Show(Part(a), false);
    // t_1 and t_3 exclude each other, while t_2 may stay up beside either. Starting with all three
    // hidden, lines in slots 1, 2 and 3 leave t_1, then t_1 with t_2, then t_2 with t_3.
    if (slot == 3) {
        Show(Part("t_1"), false);
        Show(Part("t_3"), true);
    } else if (slot == 2) {
        Show(Part("t_2"), true);
    } else {
        Show(Part("t_1"), true);
        Show(Part("t_3"), false);
    }
    SetPartText("name_" + p, LanguageUtil::get(d.nameList[currentIndex]));
    if (eng::GameObject* portrait = Part("npc_" + p)) {
        auto sprite = SpritesDataManager::getSprite("icon/roleIcon/" + icon);
        // Without a sprite the image would draw as a blank box: keep it hidden instead.
        portrait->SetActive(sprite != nullptr);
        if (auto* img = portrait->GetComponent<eng::Image>()) img->SetSprite(std::move(sprite));
    }
    DrawLineText(p, message);
}

// Shows the end of the conversation without typing through it. Five lines give k = 2, so indexes 3
// and 4 are drawn; a single line gives k = 1 and draws index 0.
void StreetNpcChatUI::RefreshUINoRepeating() {
    if (!npcChatData) return;
    const int lines = static_cast<int>(npcChatData->messageList.size());
    const int k = std::min(2, lines);
    // The member itself is the loop counter because InitUI takes the icon, slot and name from
    // currentIndex, not from an argument.
    for (currentIndex = lines - k; currentIndex < lines; ++currentIndex) InitUI(npcChatData->messageList[currentIndex]);
    currentIndex = lines;
    // Called with currentIndex already past the last line, so no line is left to draw.
    Next();
}

void StreetNpcChatUI::DestroyNpcChat() {
    if (eng::GameObject* box = NpcChat.get()) UIManager::PopSpecifiedUI(box);
}

void StreetNpcChatUI::Destroy() {
    // The grant comes before the reset, so it works on the state the box had when it closed.
    GrantGiftUnlessOptions();
    ResetBox();
}

void StreetNpcChatUI::InitTitlePanel(const std::string& title) {
    if (!NpcChat) return;
    Show(UIHelper::Get(NpcChatDecendantsBag, "titleBg"), true);
    if (auto* t = TextOf(UIHelper::Get(NpcChatDecendantsBag, "title"))) t->SetText(title);
}

void StreetNpcChatUI::InitTwoBtn(Global::CallBack no, const std::string& noTxt, Global::CallBack yes,
                                 const std::string& yesTxt, bool destoryUI) {
    if (!NpcChat) return;
    eng::GameObject* panel = Part("yesornotalk");
    eng::GameObject* yesBtn = Part("YesBtn");
    eng::GameObject* noBtn = Part("NoBtn");
    // All three parts are found before anything is changed; if one is missing, the panel stays as
    // it was.
    if (!panel || !yesBtn || !noBtn) return;
    // An empty text keeps the caption the button already has. Both texts go through LanguageUtil,
    // whereas InitOneBtn shows its name as given.
    if (!noTxt.empty())
        if (auto* t = TextOf(Part("NoBtn_Text"))) t->SetText(LanguageUtil::get(noTxt));
    if (!yesTxt.empty())
        if (auto* t = TextOf(Part("YesBtn_Text"))) t->SetText(LanguageUtil::get(yesTxt));
    panel->SetActive(true);
    auto wire = [destoryUI](eng::GameObject* btn, Global::CallBack cb) {
        if (auto* b = btn->GetComponent<eng::Button>())
            b->onClick.Add([destoryUI, cb] {
                // The box goes first, so a conversation opened by the callback is not the one
                // closed here.
                if (destoryUI) StreetNpcChatUI::GetInstance()->DestroyNpcChat();
                if (cb) cb();
            });
    };
    wire(yesBtn, std::move(yes));
    wire(noBtn, std::move(no));
}

void StreetNpcChatUI::InitOneBtn(const std::string& btnName, Global::CallBack callback) {
    if (!NpcChat) return;
    eng::GameObject* back = Part("exitBtnback");
    eng::GameObject* btn = Part("exitBtn");
    if (!back || !btn) return;
    back->SetActive(true);
    if (!btnName.empty())
        if (auto* t = TextOf(Part("Btn_text_2"))) t->SetText(btnName);
    if (auto* b = btn->GetComponent<eng::Button>())
        b->onClick.Add([callback] {
            StreetNpcChatUI::GetInstance()->DestroyNpcChat();
            if (callback) callback();
        });
}

void StreetNpcChatUI::SetYesBtnIsInteractableFalse() {
    if (!NpcChat) return;
    if (eng::GameObject* y = UIHelper::Get(NpcChatDecendantsBag, "YesBtn"))
        if (auto* b = y->GetComponent<eng::Button>()) b->interactable = false;
}

void StreetNpcChatUI::InitGoodsPanel(const std::string& txt, std::shared_ptr<eng::Sprite> icon,
                                     const std::string& title) {
    if (!NpcChat) return;
    eng::GameObject* panel = Part("good");
    if (!panel) return;
    panel->SetActive(true);
    if (eng::GameObject* i = Part("icon"))
        if (auto* img = i->GetComponent<eng::Image>()) img->SetSprite(std::move(icon));
    SetPartText("Text4", LanguageUtil::get(txt));
    if (!title.empty()) SetPartText("Text3", LanguageUtil::get(title));
}

// Unlike the other button panels, these handlers leave the box open; closing it is up to the
// callbacks. A missing button is skipped and the rest are still wired.
void StreetNpcChatUI::ShowThreeBtn(Global::CallBack gift, Global::CallBack discovery, Global::CallBack chat) {
    if (!NpcChat) return;
    eng::GameObject* panel = Part("ThreeBtn");
    if (!panel) return;
    panel->SetActive(true);
    for (const auto& entry : {std::pair{"gift", gift}, std::pair{"discovery", discovery}, std::pair{"chat", chat}}) {
        // A named copy: clang before 16 cannot capture a structured binding.
        Global::CallBack cb = entry.second;
        if (eng::Button* button = ButtonOf(entry.first))
            button->onClick.Add([cb] {
                if (cb) cb();
            });
    }
}

void StreetNpcChatUI::ShowShare() {
    if (!NpcChat) return;
    auto shown = [this](const char* part) {
        eng::GameObject* g = UIHelper::Get(NpcChatDecendantsBag, part);
        return g && g->activeSelf();
    };
    std::string n;
    // Slots 1 and 2 share the "2" panel, and they are tested first: with t_2 and t_3 both up,
    // share_2 is used.
    if (shown("t_2") || shown("t_1")) n = "2";
    else if (shown("t_3")) n = "3";
    if (n.empty()) {
        DestroyNpcChat();
        GirlUI::SeeChat(true);
        return;
    }
    eng::GameObject* panel = Part("share_" + n);
    eng::Button* yesB = ButtonOf("YesBtn_share_" + n);
    eng::Button* shareB = ButtonOf("SBtn_share_" + n);
    // Checked before the panel is shown, so it never appears without both of its buttons.
    if (!panel || !yesB || !shareB) return;
    panel->SetActive(true);
    yesB->onClick.Add([] {
        StreetNpcChatUI::GetInstance()->DestroyNpcChat();
        GirlUI::SeeChat(true);
    });
    // Opens a reminder on top and leaves the box open; the box closes once the second reminder,
    // from OnShareSuccess, is answered.
    shareB->onClick.Add([] {
        ReminderUI::GetInstance()->InitReminderUI("你默默的掏出小本本，写下【要向朋友推荐Tidefarer】这几个字！", "确定",
                                                  [] { StreetNpcChatUI::GetInstance()->OnShareSuccess(); });
    });
}

void StreetNpcChatUI::OnShareSuccess() {
    ReminderUI::GetInstance()->InitReminderUI("Tid_1112", "", [] {
        // The money is added when this reminder is answered, not when it opens. Without a player
        // state the box still closes and the menu returns.
        if (Grid::userData) Grid::userData->ChangeMoney(100000, false);
        StreetNpcChatUI::GetInstance()->DestroyNpcChat();
        GirlUI::SeeChat(true);
    });
}
