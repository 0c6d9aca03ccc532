/*
 * Runs the officer panel of the pub: shows the sailors on offer, and lets the player talk to one,
 * buy him a drink or invite him. InitRecruitCrew opens the panel and binds its buttons; a click on
 * a slot goes to InitNpcChat, which sets PubManager::sailorChoose and reads that sailor's row into
 * recruitCrewManager.sailor. Treat and Invite work on that row and first ask Live whether it still
 * matches the lists. Invite ends in a refusal, a possible card duel or RecruitSuc, which shows the
 * joining window before the manager removes the sailor from the lists.
 */
#include "governance/pub/RecruitCrewUI.h"

#include "cards/PrepareCardSailorUI.h"

#include <cstdlib>

#include "data/player/UserData.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "governance/pub/PubManager.h"
#include "port/CommonUI.h"
#include "port/EnterPub.h"
#include "port/PortSenceUI.h"
#include "shell/audio/AudioUtil.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "shell/util/MathUtil.h"
#include "shell/util/StringUtil.h"

namespace {
void SetIcon(eng::GameObject* g, const std::string& icon) {
    if (!g) return;
    if (auto* img = g->GetComponent<eng::Image>())
        if (auto sprite = SpritesDataManager::getSprite("icon/roleIcon/" + icon)) img->SetSprite(sprite);
}
void SetText(eng::GameObject* g, const std::string& text) {
    if (!g) return;
    if (auto* t = g->GetComponent<eng::Text>()) t->SetText(text);
}
void OnClick(eng::GameObject* g, std::function<void()> f) {
    if (!g) return;
    if (auto* b = g->GetComponent<eng::Button>()) b->onClick.Add(std::move(f));
}
std::string SailorIcon(int index) {
    if (index < 0 || index >= static_cast<int>(PubManager::sailorsFree.size())) return "";
    std::optional<SailorConf> s = SailorConf::ById(PubManager::sailorsFree[index]);
    return s ? s->icon : "";
}
}  // namespace

void RecruitCrewUI::InitRecruitCrew() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath);
    PreRecruitCrew = panel;
    if (panel) {
        InitPreRecruitCrew();
        if (eng::GameObject* back = PortSenceUI::GetInstance()->InitBackBtn()) {
            // The back button leads to the pub again through the EnterPub component.
            if (eng::GameObject* b = back->FindDeep("backBtn")) b->AddComponent<EnterPub>();
        }
        for (int i = 0; i < static_cast<int>(Items.size()); ++i)
            OnClick(Items[i].get(), [i] { GetInstance()->InitNpcChat(i); });
    }
    RefreshPreRecruitCrew();
    RefreshSailorInfo();
    // Passing the current choice leaves the remembered talk alone, since the index does not
    // change.
    InitNpcChat(PubManager::sailorChoose);
}

void RecruitCrewUI::InitPreRecruitCrew() {
    eng::GameObject* panel = PreRecruitCrew.get();
    // Cleared before the null test, so a panel that failed to open leaves no parts of an earlier
    // one behind.
    PreRecruitCrewChild.clear();
    Items.clear();
    if (!panel) return;
    for (const std::string& name : PreRecruitCrewChildNames) {
        eng::GameObject* child = panel->FindChild(kFrame + name);
        if (!child) tLog::LogError("UI resource " + PanelPath + " has no part \"" + kFrame + name + "\"", "");
        // A missing part is stored as null. The text and icon helpers accept null, so the rest of
        // the panel still works.
        PreRecruitCrewChild[name] = child;
    }
    // Null slots are added too, so that Items keeps four entries and a position still equals the
    // offer index.
    for (int i = 0; i < 4; ++i) Items.emplace_back(PreRecruitCrewGetChild("item" + std::to_string(i)));
    // Runs before the texts below are set, so the general replacement cannot overwrite them.
    UIHelper::ReplaceTextByTid(UIHelper::BuildDecendantsBag(panel, nullptr, true));
    SetChildText("title_text_1", LanguageUtil::get("Tid_419"));
    SetChildText("Text_1", LanguageUtil::get("Tid_420"));
    SetChildText("Text_3", LanguageUtil::get("Tid_421"));
    SetChildText("Text_5", LanguageUtil::get("Tid_422"));
    if (eng::GameObject* b1 = PreRecruitCrewGetChild("Button_1")) {
        SetText(b1->FindChild("Text"), LanguageUtil::get("Tid_423"));
        SetText(b1->FindChild("Text_1"), std::to_string(Global::drinkCost));
        OnClick(b1, [] { GetInstance()->Treat(); });
    }
    if (eng::GameObject* b2 = PreRecruitCrewGetChild("Button_2")) {
        SetText(b2->FindChild("Text"), LanguageUtil::get("Tid_424"));
        OnClick(b2, [] { GetInstance()->Invite(); });
    }
}

eng::GameObject* RecruitCrewUI::PreRecruitCrewGetChild(const std::string& name) {
    auto it = PreRecruitCrewChild.find(name);
    return it == PreRecruitCrewChild.end() ? nullptr : it->second.get();
}

void RecruitCrewUI::SetChildText(const std::string& name, const std::string& text) { SetText(PreRecruitCrewGetChild(name), text); }

void RecruitCrewUI::RefreshPreRecruitCrew() {
    for (size_t i = 0; i < Items.size(); ++i) {
        eng::GameObject* item = Items[i].get();
        if (!item) continue;
        // With two sailors offered and index 1 chosen, slots 0 and 1 are shown, slot 1 is lit, and
        // slots 2 and 3 are hidden.
        const bool offered = i < PubManager::sailorsFree.size();
        item->SetActive(offered);
        if (eng::GameObject* light = item->FindChild("light")) light->SetActive(offered && static_cast<int>(i) == PubManager::sailorChoose);
        if (offered) SetIcon(item->FindChild("icon"), SailorIcon(static_cast<int>(i)));
    }
}

void RecruitCrewUI::RefreshSailorInfo() {
    const int at = PubManager::sailorChoose;
    if (at < 0 || at >= static_cast<int>(PubManager::sailorsFree.size())) return;
    SailorConf& s = recruitCrewManager.sailor;
    // Besides filling the labels, this loads the row that Treat, Invite and the talk use later. If
    // it fails, the labels keep their old text.
    if (!s.InitSailorConf(PubManager::sailorsFree[at])) return;
    SetIcon(PreRecruitCrewGetChild("npc"), s.icon);
    SetChildText("npc_text", LanguageUtil::get(s.name));
    SetChildText("Text", LanguageUtil::get(s.info));
    SetChildText("Text_2", RecruitCrewManager::getJob(s));
    const bool won = at < static_cast<int>(PubManager::prestige.size()) && PubManager::prestige[at] == 1;
    // The sailor's best growth is revealed after a treat has won him over; until then a fixed text
    // stands in its place.
    SetChildText("Text_4", won ? RecruitCrewManager::getMaxSpec(s) : LanguageUtil::get("Tid_802"));
    SetChildText("Text_6", s.skill ? LanguageUtil::get(s.skill->name) : LanguageUtil::get("Tid_751"));
    SetChildText("Text_7", s.autoskill ? LanguageUtil::get(s.autoskill->name) : LanguageUtil::get("Tid_751"));
}

void RecruitCrewUI::InitNpcChat(int curNum) {
    // The remembered talk belongs to the previous speaker, so it is dropped for a new one.
    // Clicking the same sailor again keeps it, and he avoids repeating himself.
    if (curNum != PubManager::sailorChoose) {
        recruitCrewManager.chatId.reset();
        recruitCrewManager.messageDesc.reset();
    }
    PubManager::sailorChoose = curNum;
    RefreshPreRecruitCrew();
    RefreshSailorInfo();
    if (curNum < 0 || curNum >= static_cast<int>(PubManager::sailorsFree.size())) return;
    // A greeting, action 1. Friendliness and honour are both passed as 2 because neither is tested
    // here.
    SetChildText("npc_talk", recruitCrewManager.GetNpcChat(recruitCrewManager.sailor, 1, 2, 2));
}

bool RecruitCrewUI::Live(const char* op) {
    const int at = PubManager::sailorChoose;
    // The id comparison catches lists that were rebuilt or shortened while the panel stayed: the
    // index may still be in range but name a different sailor. The prestige test lets callers
    // index that list directly.
    if (PreRecruitCrew && at >= 0 && at < static_cast<int>(PubManager::sailorsFree.size()) &&
        at < static_cast<int>(PubManager::prestige.size()) && recruitCrewManager.sailor.id == PubManager::sailorsFree[at])
        return true;
    eng::Log::Warning(std::string("RecruitCrewUI::") + op + ": the officer panel is no longer open; nothing done");
    return false;
}

void RecruitCrewUI::Treat() {
    if (!Live("Treat") || !Grid::userData) return;
    // Tested ahead of the manager's own check so that a poor player gets a reminder instead of an
    // error line.
    if (Grid::userData->money < RecruitCrewManager::kDrinkCost) {
        CommonUI::ReminderUIShow("Tid_648");
        return;
    }
    if (!recruitCrewManager.Treat()) return;
    // Prestige is read after the treat, so a sailor won over by this very drink already answers as
    // a friend.
    SetChildText("npc_talk", recruitCrewManager.GetNpcChat(recruitCrewManager.sailor, 2,
                                                           PubManager::prestige[PubManager::sailorChoose], 2));
    // Shows the best growth if the drink has just won him over.
    RefreshSailorInfo();
}

void RecruitCrewUI::Invite() {
    if (!Live("Invite") || !Grid::userData) return;
    UserData& user = *Grid::userData;
    const SailorConf& s = recruitCrewManager.sailor;
    const int won = PubManager::prestige[PubManager::sailorChoose];
    // A full crew ends the invitation first, before the sailor's own conditions count.
    if (static_cast<int>(user.sailorBag.size()) >= user.GetMaxSeaMan()) {
        NpcChatControl::ShowNpcChat("chatId_225");
        return;
    }
    if (won != 1) {
        // Not won over yet: he declines with honour passed as 2, since it has not been compared.
        SetChildText("npc_talk", recruitCrewManager.GetNpcChat(s, 3, won, 2));
        return;
    }
    const int honour = user.GetTotalHonor();
    // atoi gives 0 for text that is no number, so such a row asks for no honour beyond 0.
    const int pop = std::atoi(s.pop.c_str());
    if (honour < pop) {
        std::string line = recruitCrewManager.GetNpcChat(s, 3, 1, 0);
        StringUtil::ReplaceAll(line, "{%p}", s.pop);
        SetChildText("npc_talk", line);
        // Too little honour can still lead to a duel. With pop 50 and minpop 30, a player at 40
        // gets one in 30 of 100 draws, while one at 20 is just refused.
        if (honour >= s.minpop && MathUtil::GetIntRandom(0, 100, true) < 30) cardBattle(s.deck, s.icon);
        return;
    }
    RecruitSuc();
}

void RecruitCrewUI::cardBattle(const std::string& battleID, const std::string& sailorIcon) {
    // A deck id of "0" means no duel, and the player needs at least ten cards in play; otherwise
    // the refusal line stands alone.
    if (battleID == "0" || !Grid::userData || Grid::userData->cardPlayBag.size() < 10) return;
    PrepareCardSailorUI::InitPrepareCardUI(
        {{"iconId", sailorIcon}, {"name", recruitCrewManager.sailor.name}, {"battleID", battleID}}, true);
}

void RecruitCrewUI::RecruitSuc() {
    const int at = PubManager::sailorChoose;
    if (at < 0 || at >= static_cast<int>(PubManager::sailorsFree.size())) {
        tLog::LogError("RecruitCrewUI::RecruitSuc: no sailor " + std::to_string(at) + " in this pub", "");
        return;
    }
    // Back from a duel the pub has set the challenger's index; his row is read again from it.
    SailorConf& s = recruitCrewManager.sailor;
    // Coming from Invite the ids already match and nothing is read. If the row cannot be read, the
    // method leaves before anything is hired.
    if (s.id != PubManager::sailorsFree[at] && !s.InitSailorConf(PubManager::sailorsFree[at])) return;
    // Taken while the sailor is still at this index; after the removal it would belong to the next
    // one.
    const std::string icon = SailorIcon(at);
    eng::GameObject* panel = UIManager::PushUI(GotPath);
    GetSailor = panel;
    AudioUtil::PlaySound("card_win");
    if (panel) {
        const DecendantsBag bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
        DialogParts::SetText(bag, GotPath, "SeaManName", LanguageUtil::get(s.name));
        DialogParts::SetText(bag, GotPath, "TalkMSG", recruitCrewManager.GetNpcChat(s, 3, 1, 1));
        if (eng::GameObject* b = DialogParts::Find(bag, GotPath, "Button")) b->AddComponent<EnterPub>();
        SetIcon(DialogParts::Find(bag, GotPath, "SeaMan"), icon);
    }
    // Comes after the window is filled, because it erases the sailor and sets the choice to 0. The
    // row in s is a separate copy and still describes him. Since it holds the hired id, Live turns
    // down Treat and Invite until another sailor is read in.
    recruitCrewManager.RecruitSuc();
    // The joining line was drawn from this sailor's talks, so the memory starts afresh for the
    // next conversation.
    recruitCrewManager.chatId.reset();
    recruitCrewManager.messageDesc.reset();
    if (panel)
        if (auto* anim = panel->GetComponent<eng::Animator>()) anim->SetTrigger("over");
    // The officer panel may be gone, for instance after a duel. If it is still there, the sailor
    // just hired speaks a greeting in it.
    if (PreRecruitCrew && PreRecruitCrewGetChild("npc_talk"))
        SetChildText("npc_talk", recruitCrewManager.GetNpcChat(s, 1, 2, 2));
}
