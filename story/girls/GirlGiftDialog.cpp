/*
 * Runs the menu box for talking to a girl, sharing discoveries and giving presents. Show opens the
 * panel, fills uiBag and binds the three menu buttons; OpenDiscovery and OpenGift then check her
 * affection and the player's stock before revealing their box. The singleton holds the open panel
 * and its part bag, while the girl herself comes from GirlUI. Every refusal ends in
 * BackToGreeting, and DestoryDialog must clear the panel and bag before another is opened.
 */
#include "story/girls/GirlGiftDialog.h"

#include "data/player/UserData.h"
#include "engine/ui/Selectable.h"
#include "governance/reports/ReportDiscoverUI.h"
#include "shell/chat/StreetNpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/ui/UIManager.h"
#include "story/Girl.h"
#include "story/GirlUI.h"
#include "story/girls/SaiKnowledgeUI.h"
#include "story/girls/SendGirlGift.h"

namespace {

// Affection at which a topic is closed: 99 still opens the box, 100 gets her "no more" line.
constexpr int kFull = 100;

// Members reach this helper as ::Show, because a plain Show inside the class finds the member
// function instead. Without an instance, or without the part, it does nothing.
void Show(const char* part, bool on) {
    if (!GirlGiftDialog::HasInstance()) return;
    if (eng::GameObject* g = GirlGiftDialog::GetInstance()->Part(part)) g->SetActive(on);
}

void Bind(const char* part, std::function<void()> handler) {
    eng::GameObject* g = GirlGiftDialog::GetInstance()->Part(part);
    if (!g) return;
    if (auto* b = g->GetComponent<eng::Button>()) {
        // Clearing first keeps one handler per button; "cancelBtn" is bound again each time a box
        // opens and would otherwise fire once for every earlier opening.
        b->onClick.Clear();
        b->onClick.Add(std::move(handler));
    }
}

// The girl's one line (box stays open) and the mate's (box closes); both wait for a tap.
void GirlSays(const Girl& g, const std::string& tid, Global::CallBack then) {
    // Without a readable row her id stands in for her name.
    StreetNpcChatControl::ShowNpcChat(tid, g.id, g.GetConf() ? g.GetConf()->name : g.id, 1, std::move(then), true);
}
void MateSays(const std::string& tid, Global::CallBack then) {
    StreetNpcChatControl::ShowNpcChat(tid, "6001", "cmsg_chat_name_6001", 2, std::move(then), false);
}

void BackToGreeting() {
    GirlUI::ClearGirlUpUI();
    GirlUI::SeeChat(true);
}

// Her "no more" line, when that affection is full.
void Full(const std::string& chatid) {
    GirlUI::ClearGirlUpUI();
    GirlUI::Say(chatid, 420, false, 0, false, [] { BackToGreeting(); }, [] { BackToGreeting(); });
}

}  // namespace

eng::GameObject* GirlGiftDialog::Part(const std::string& name) const { return DialogParts::Find(uiBag, PanelPath, name); }

void GirlGiftDialog::Show() {
    // Any earlier panel goes first, so at most one is tracked. If the push fails, the instance is
    // left with no panel and an empty bag.
    DestoryDialog();
    eng::GameObject* panel = UIManager::PushUIIntoStackInside(PanelPath, GirlUI::BoxName);
    if (!panel) return;
    auto ui = GetInstance();
    ui->girlGiftDialog = panel;
    // The bag has to be filled before the Bind calls, which look their buttons up through it.
    ui->uiBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    Bind("chat", [] { GirlGiftDialog::OpenChat(); });
    Bind("discovery", [] { GirlGiftDialog::OpenDiscovery(); });
    Bind("gift", [] { GirlGiftDialog::OpenGift(); });
    if (eng::GameObject* box = ui->Part("discoveryBox")) box->AddComponent<SaiKnowledgeUI>();
}

void GirlGiftDialog::ShowBtn() { ::Show("buttons", true); }

void GirlGiftDialog::HideBtn() { ::Show("buttons", false); }

// Undoes HideStartButtons: the menu buttons return, and the cancel button's group and both boxes
// are hidden.
void GirlGiftDialog::Cancel() {
    ::Show("buttons", true);
    for (const char* p : {"buttons1", "discoveryBox", "giftBox"}) ::Show(p, false);
}

// Hides both boxes as well as the menu, so a caller must show its own box after this call, not
// before.
void GirlGiftDialog::HideStartButtons() {
    for (const char* p : {"discoveryBox", "giftBox", "buttons"}) ::Show(p, false);
    ::Show("buttons1", true);
    Bind("cancelBtn", [] { BackToGreeting(); });
}

void GirlGiftDialog::DestoryDialog() {
    if (!HasInstance()) return;
    auto ui = GetInstance();
    // Popped only while UIManager still reports this panel as its own container. The reference and
    // the bag are cleared in either case, so later lookups do not reach parts of a closed panel.
    if (eng::GameObject* open = ui->girlGiftDialog.get())
        if (UIManager::PanelContaining(open) == open) UIManager::PopSpecifiedUI(open);
    ui->girlGiftDialog = nullptr;
    ui->uiBag.clear();
}

void GirlGiftDialog::OpenChat() {
    GirlUI::ClearGirlUpUI();
    GirlUI::Gossip();
}

void GirlGiftDialog::OpenDiscovery() {
    Girl* g = GirlUI::GetInstance()->girl();
    if (!g || !g->GetConf()) return;
    // Full affection is tested before the stock, so her "no more" line wins even when there is
    // nothing to share.
    if (g->GetKnowledgeFriendly() >= kFull) return Full(g->GetConf()->noD);
    GirlUI::ClearGirlUpUI();
    // With nothing to share, the mate speaks in her place and the greeting returns after the tap.
    if (ReportDiscoverUI::GetNotData().empty()) return MateSays("Tid_1024", [] { BackToGreeting(); });
    // The box appears only after her line has been tapped away. ShowThreeBtn comes first, then
    // HideStartButtons swaps the menu for the cancel button, and the box is revealed last.
    GirlSays(*g, "Tid_1036", [] {
        GirlUI::ShowThreeBtn();
        HideStartButtons();
        ::Show("discoveryBox", true);
    });
}

void GirlGiftDialog::OpenGift() {
    Girl* g = GirlUI::GetInstance()->girl();
    if (!g || !g->GetConf() || !Grid::userData) return;
    if (g->GetGiftFriendly() >= kFull) return Full(g->GetConf()->noG);
    GirlUI::ClearGirlUpUI();
    if (Grid::userData->backpack.treasureBag.empty()) return MateSays("Tid_1027", [] { BackToGreeting(); });
    GirlSays(*g, "Tid_1037", [] {
        GirlUI::ShowThreeBtn();
        HideStartButtons();
        ::Show("giftBox", true);
        // The same panel can open this box several times; the check keeps a second SendGirlGift
        // from being added. SaiKnowledgeUI needs no such check, as Show adds it once to each new
        // panel.
        if (eng::GameObject* box = GetInstance()->Part("giftBox"))
            if (!box->GetComponent<SendGirlGift>()) box->AddComponent<SendGirlGift>();
    });
}

const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& GirlGiftDialog::RequiredParts() {
    using K = DialogParts::Part::Kind;
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const auto parts = [] {
        std::vector<std::pair<std::string, std::vector<DialogParts::Part>>> out;
        std::vector<DialogParts::Part> menu{{"buttons", K::Object},   {"chat", K::Button},     {"discovery", K::Button},
                                            {"gift", K::Button},      {"buttons1", K::Object}, {"cancelBtn", K::Button},
                                            {"discoveryBox", K::Object}, {"giftBox", K::Object}};
        // Discovery slots count from 1 and gift cells from 0. Slot 1 gives the button "bg3_1" and
        // the texts "bg3_1_Text_1" to "bg3_1_Text_3"; cell 0 gives "cell0" and
        // "giftBox/cell0/icon".
        for (int n = 1; n <= kDiscoverySlots; ++n) {
            const std::string slot = "bg3_" + std::to_string(n);
            menu.push_back({slot, K::Button});
            for (const char* t : {"_Text_1", "_Text_2", "_Text_3"}) menu.push_back({slot + t, K::Text});
        }
        menu.push_back({"bg3_l", K::Button});
        menu.push_back({"bg3_r", K::Button});
        menu.push_back({"bg3_Text1", K::Text});
        // The gift cells share their children's names ("icon", "select"): the bag holds only the
        // first of each, so their children are found by path.
        for (int i = 0; i < kGiftCells; ++i) {
            const std::string cell = "cell" + std::to_string(i);
            menu.push_back({cell, K::Button});
            menu.push_back({"giftBox/" + cell + "/icon", K::Object});
            menu.push_back({"giftBox/" + cell + "/select", K::Object});
        }
        menu.push_back({"leftBtn", K::Button});
        menu.push_back({"rightBtn", K::Button});
        menu.push_back({"pageText", K::Text});
        out.emplace_back(PanelPath, menu);
        // Listed under its own path because names repeat between the panels: "cancelBtn" exists in
        // both.
        out.emplace_back(GiftPath, std::vector<DialogParts::Part>{{"Image0", K::Object},
                                                                  {"icon", K::Object},
                                                                  {"nameTxt", K::Text},
                                                                  {"descTxt", K::Text},
                                                                  {"rareTxt", K::Text},
                                                                  {"Tid_001", K::Text},
                                                                  {"Tid_002", K::Text},
                                                                  {"cancelBtn", K::Button},
                                                                  {"reportBtn", K::Button}});
        return out;
    }();
    return parts;
}
