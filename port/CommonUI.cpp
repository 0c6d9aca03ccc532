/*
 * Assembles the on-screen panels for each kind of place and runs the card duel's result popup. The
 * three Init...UI entry points differ in which parts they push, and panels needed later are kept
 * in the singleton. For a duel, FinishCardGame and MarketResult push the popup, settle and paint
 * the result, then bind the button, in that order, since the later steps look the popup up through
 * the singleton.
 */
#include "port/CommonUI.h"

#include "cards/CardResultStep.h"
#include "cards/CardSceneManager.h"
#include "cards/duel/CardSceneUI.h"
#include "data/rows/cards/Card.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/scene/CardSceneInitData.h"
#include "explore/map/EarthUI.h"
#include "governance/HeadUI.h"
#include "port/PortSenceUI.h"
#include "port/TeamInfoUI.h"
#include "port/gate/TransmitDoor.h"
#include "shell/chat/StreetNpcChatUI.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/log/tLog.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/ui/UIManager.h"
#include "story/CatUI.h"

void CommonUI::InitMainUI() {
    TransmitDoor::InstallEntry();  // the secret treasure opens the gate from any HUD
    InitEarth();
    HeadUI::InitHeadUI();
    CatUI::InitCatUI();
    TeamInfoUI::GetInstance()->InitTeamInfoUI();
    InitTeamAnim();
}

// Unlike the main screen, this has no earth button and no cat prompt, but adds the little ship.
void CommonUI::InitPortInsideUI() {
    TransmitDoor::InstallEntry();  // the secret treasure opens the gate from any HUD
    HeadUI::InitHeadUI();
    PortSenceUI::GetInstance()->InitPortLittleShip();
    TeamInfoUI::GetInstance()->InitTeamInfoUI();
    InitTeamAnim();
}

// The fleet picture is left out: its button loads "ShipBody", the scene this HUD belongs to.
void CommonUI::InitShipBodyInsideUI() {
    TransmitDoor::InstallEntry();  // the secret treasure opens the gate from any HUD
    HeadUI::InitHeadUI();
    TeamInfoUI::GetInstance()->InitTeamInfoUI();
}

void CommonUI::InitEarth() {
    eng::GameObject* panel = UIManager::PushUI(EarthPath);
    if (!panel) return;
    CommonUI& ui = *GetInstance();
    ui.Earth = panel;
    ui.EarthBag = UIHelper::BuildDecendantsBag(panel, nullptr, true);
    // Attached last, so that the panel and its bag are already stored whenever the component
    // starts.
    panel->AddComponent<EarthUI>();
}

void CommonUI::InitTeamAnim() {
    eng::GameObject* panel = UIManager::PushUI(TeamAnimPath);
    if (!panel) return;
    GetInstance()->TeamAnim = panel;
    // The bag is needed just for binding the click, so it isn't kept; OnTeamManager searches the
    // panel again.
    DecendantsBag bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    DialogParts::OnClick(bag, TeamAnimPath, "team_manager", [] { CommonUI::OnTeamManager(); });
}

bool CommonUI::TeamManagerBlocked() {
    // HasInstance is asked first so that a mere check doesn't create the chat singleton. The
    // fishing hook is likewise tested before the call, as it stays empty until that panel installs
    // it.
    const bool streetChat = StreetNpcChatUI::HasInstance() && StreetNpcChatUI::GetInstance()->NpcChat;
    return streetChat || (fishingOpen && fishingOpen());
}

void CommonUI::OnTeamManager() {
    // A blocked tap returns before the handlers are cleared, so the button still works once the
    // chat or fishing panel is gone.
    if (TeamManagerBlocked()) return;
    // Once per panel: the scene is about to change.
    if (HasInstance())
        if (eng::GameObject* panel = GetInstance()->TeamAnim.get())
            if (eng::GameObject* b = panel->FindDeep("team_manager"))
                if (auto* button = b->GetComponent<eng::Button>()) button->onClick.Clear();
    // The location is stored before the scene change is requested, while the current scene still
    // holds it.
    ExploreSceneInitData::StorePlayerLocation();
    LoadingSceneManager::LoadingScene("ShipBody");
}

void CommonUI::ReminderUIShow(const std::string& textId) { ReminderUI::GetInstance()->InitReminderUI(textId, "", nullptr); }

// Callers must handle null, which comes back both when a panel named "JudgeUI" is open and when
// the push fails.
eng::GameObject* CommonUI::InitJudgeUI() {
    if (UIManager::GetSpecifiedUI("JudgeUI")) {
        tLog::Log("CommonUI::InitJudgeUI: a yes/no panel is open already; none opened", "", 1);
        return nullptr;
    }
    // The callback drops the stored reference, and its HasInstance test keeps it from creating the
    // singleton merely to clear a field.
    eng::GameObject* panel = UIManager::PushUI(JudgePath, [] {
        if (CommonUI::HasInstance()) CommonUI::GetInstance()->JudgeUI = nullptr;
    });
    if (panel) GetInstance()->JudgeUI = panel;
    return panel;
}

void CommonUI::InitPopUpWindows() {
    eng::GameObject* panel = UIManager::PushUI(PopUpWindowsPath);
    if (!panel) return;
    CommonUI& ui = *GetInstance();
    ui.PopUpWindows = panel;
    ui.PopUpWindowsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
}

void CommonUI::RefreshCardResult() {
    CardSceneManager* m = CardSceneManager::Find();
    const CardResult verdict = m ? CardResultStep::ResultOf(m->playerHp, m->enemyHp) : CardResult::none;
    // Settled before the popup is looked up, so the result counts even if there is no panel to
    // show it. Each call settles again, so call this once per duel.
    const CardResultStep::Report report = CardResultStep::Settle(verdict);
    eng::GameObject* panel = HasInstance() ? GetInstance()->PopUpWindows.get() : nullptr;
    if (!panel) return;
    struct Texts {
        const char* title;
        const char* line;
        const char* caption;
    };
    // The default texts serve every result other than lose and pin. The choice follows the settled
    // report, not the verdict worked out from the hit points.
    Texts t{"chatId_282", "chatId_284", "chatId_283"};
    if (report.result == CardResult::lose) t = {"chatId_285", "chatId_287", "chatId_286"};
    else if (report.result == CardResult::pin) t = {"chatId_288", "chatId_290", "chatId_289"};
    // A null root counts as a missing text: it is logged and the rest of the popup is still
    // filled.
    const auto set = [](eng::GameObject* root, const char* name, const std::string& v) {
        eng::GameObject* c = root ? root->FindDeep(name) : nullptr;
        if (auto* text = c ? c->GetComponent<eng::Text>() : nullptr) text->SetText(v);
        else tLog::LogError(std::string("CommonUI::RefreshCardResult: the popup has no text \"") + name + "\"", "");
    };
    eng::GameObject* back = panel->FindDeep("back");
    set(panel, "Text_1", LanguageUtil::get(t.title));  // the popup's own texts come before "back"
    set(panel, "Text_2", LanguageUtil::get(t.line));
    set(back, "Text_1", LanguageUtil::get(t.caption));
    set(back, "Text_2", report.result == CardResult::pin ? "0" : std::to_string(CardSceneInitData::money));
    if (eng::GameObject* b = back ? back->FindDeep("Button_1") : nullptr) set(b, "Text", LanguageUtil::get("Tid_192"));
    eng::GameObject* gift = panel->FindDeep("GiftCard");
    eng::GameObject* caption = panel->FindDeep("Text_3");
    // Card and caption are hidden first and shown again only if the report names a card whose row
    // exists, so an unknown id leaves no blank card on screen.
    if (gift) gift->SetActive(false);
    if (caption) caption->SetActive(false);
    if (report.shownCard && gift) {
        if (std::optional<Card> card = Card::ById(*report.shownCard)) {
            gift->SetActive(true);
            if (caption) caption->SetActive(true);
            CardSceneUI::PaintFace(gift, *card);
            if (eng::GameObject* cost = gift->FindDeep("edit_text"))
                if (auto* text = cost->GetComponent<eng::Text>()) text->SetText(std::to_string(card->cost));
        }
    }
}

namespace {
// Adds a handler without removing earlier ones, so a second call on the same popup would make one
// click run both actions.
void PopUpButton(void (*action)()) {
    eng::GameObject* panel = CommonUI::HasInstance() ? CommonUI::GetInstance()->PopUpWindows.get() : nullptr;
    eng::GameObject* back = panel ? panel->FindDeep("back") : nullptr;
    eng::GameObject* b = back ? back->FindDeep("Button_1") : nullptr;
    if (auto* btn = b ? b->GetComponent<eng::Button>() : nullptr) btn->onClick.Add([action] { action(); });
    else tLog::LogError("CommonUI: the result popup has no \"back/Button_1\"", "");
}
}  // namespace

void CommonUI::FinishCardGame() {
    InitPopUpWindows();
    RefreshCardResult();
    PopUpButton(&CardResultStep::FinishGameBtn);
}

// Same steps as FinishCardGame; only the button's action differs.
void CommonUI::MarketResult() {
    InitPopUpWindows();
    RefreshCardResult();
    PopUpButton(&CommonUI::BackMarket);
}

void CommonUI::BackMarket() { LoadingSceneManager::LoadingScene("Port"); }
