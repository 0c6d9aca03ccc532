/*
 * Runs the pub screen: it builds the panel, offers the free sailors, and starts a card wager when
 * money and deck allow it. Duels take place elsewhere, so their results come back through the
 * static records PortSceneInitData and CardSceneInitData, which InitPubMainUI consumes after the
 * panel is filled. The recruit duel is handled first, then the wager's line, and each record is
 * cleared once used so that it is not told twice. Chats started here end in Release, which gives
 * back their pause level.
 */
#include "governance/PubMainUI.h"

#include "cards/PrepareCardUI.h"
#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/rows/cards/Npcdeck.h"
#include "data/rows/fleet/SailorConf.h"
#include "engine/ui/Graphic.h"
#include "governance/pub/PubManager.h"
#include "governance/pub/RecruitCrewUI.h"
#include "governance/pub/RecruitSailorsUI.h"
#include "port/BackPortMainBtn.h"
#include "port/CommonUI.h"
#include "port/EnterPub.h"
#include "port/PortSenceUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/scene/CardSceneInitData.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/ui/UIManager.h"
#include "shell/util/StringUtil.h"
#include "story/Girl.h"
#include "story/GirlUI.h"
#include "data/rows/story/GirlConf.h"
#include "world/PortUtil.h"

namespace {
// Every chat box takes a pause level its last callback gives back.
void Release() { TimePause::Reduce(); }

// Leaves the image already shown in place when the part, its Image or the sprite is missing.
void SetRoleIcon(eng::GameObject* g, const std::string& icon) {
    if (!g) return;
    if (auto* img = g->GetComponent<eng::Image>())
        if (auto sprite = SpritesDataManager::getSprite("icon/roleIcon/" + icon)) img->SetSprite(sprite);
}

// The wager screen's back button gets EnterPub, where the pub's own gets BackPortMainBtn.
void BindEnterPub(eng::GameObject* panel) {
    if (!panel) return;
    if (eng::GameObject* back = panel->FindDeep("backBtn")) back->AddComponent<EnterPub>();
    else tLog::LogError("UI resource " + PortSenceUI::BackBtnPath + " has no part \"backBtn\"", "");
}
}  // namespace

void PubMainUI::InitPubMainUI() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<PubMainUI>::DestroyInstance);
    if (!panel) return;
    // Holding the shared pointer keeps the instance alive until the opening is finished, even if a
    // step below drops the singleton.
    std::shared_ptr<PubMainUI> ui = GetInstance();
    ui->PubMain = panel;
    ui->PubMainUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    ui->pubManager = panel->AddComponent<PubManager>();
    // Needs the bag and the PubManager component from the lines above: it looks parts up in the
    // one and reads the bartender from the other.
    ui->InitPubMainData();
    CommonUI::InitPortInsideUI();
    PortSenceUI::GetInstance()->InitPortLittleShip();
    if (eng::GameObject* back = PortSenceUI::GetInstance()->InitBackBtn()) {
        if (eng::GameObject* b = back->FindDeep("backBtn")) b->AddComponent<BackPortMainBtn>();
    }
    ui->CheckShowSailorCard();
    ui->CheckPubCard();
    if (std::optional<PortConf> conf = PubManager::CurrentPort()) ui->conf = *conf;
    // PortUtil::IsAppear is asked only with a loaded port row; without one conf.id is empty and
    // the girl's button stays hidden.
    Girl* girl = ui->conf.id.empty() ? nullptr : PortUtil::IsAppear(ui->conf, PortBuildId::pub);
    // A girl without her rows (error line said) is kept but not offered.
    if (girl && !girl->GetConf()) girl = nullptr;
    const DecendantsBag& bag = ui->PubMainUIDecendantsBag;
    DialogParts::SetActive(bag, PanelPath, "GirlBtn", girl != nullptr);
    if (girl) {
        if (const GirlConf* gc = girl->GetConf()) SetRoleIcon(DialogParts::Find(bag, PanelPath, "GirlBtn"), gc->icon + "_button");
        // The id is captured, not the pointer, so the click finds her in allGirls as it stands at
        // that moment.
        const std::string girlId = girl->id;
        DialogParts::OnClick(bag, PanelPath, "GirlBtn", [girlId] {
            if (!Grid::userData) return;
            for (Girl& g : Grid::userData->allGirls)
                if (g.id == girlId) return GirlUI::InitGirlUI(g);
        });
    }
}

void PubMainUI::InitPubMainData() {
    const DecendantsBag& bag = PubMainUIDecendantsBag;
    DialogParts::OnClick(bag, PanelPath, "Button_3", [] {
        // The check comes before Clear because it reads the bartender through the pub's instance,
        // which goes with the panel. The two calls after it are static and need no instance.
        if (!CheckShowPrepareCard()) return;
        UIManager::Clear();
        InitPrepareCard();
    });
    DialogParts::OnClick(bag, PanelPath, "Button_2", [] { RecruitSailorsUI::GetInstance()->InitRecruitSailorsUI(); });
    PubManager* m = pubManager.get();
    if (m && m->baseInfo) {
        DialogParts::SetText(bag, PanelPath, "npc_talk", m->baseInfo->str);
        SetRoleIcon(DialogParts::Find(bag, PanelPath, "npc"), m->baseInfo->iconId);
        DialogParts::SetText(bag, PanelPath, "npc_text", m->baseInfo->name);
    }
    // Shows one item per free sailor, up to kMaxOffers; two sailors switch on item0 and item1 and
    // leave the rest as the panel has them. An id without a row still gets its clickable item, but
    // no icon of its own.
    for (size_t i = 0; i < PubManager::sailorsFree.size() && i < PubManager::kMaxOffers; ++i) {
        const std::string n = std::to_string(i);
        DialogParts::SetActive(bag, PanelPath, "item" + n, true);
        if (std::optional<SailorConf> s = SailorConf::ById(PubManager::sailorsFree[i]))
            SetRoleIcon(DialogParts::Find(bag, PanelPath, "icon_" + n), s->icon);
        const int index = static_cast<int>(i);
        DialogParts::OnClick(bag, PanelPath, "item" + n, [index] {
            // ChooseSailorToTalk takes no argument, so the choice must be stored before the call.
            PubManager::sailorChoose = index;
            PubManager::ChooseSailorToTalk();
        });
    }
}

// Acts only if three records agree: the pub was the location, the duel was for recruiting, and a
// sailor was chosen (-1 means none). The stored index points into sailorsFree, so it is valid only
// while the pub offers the same list as before the duel.
void PubMainUI::CheckShowSailorCard() {
    if (PortSceneInitData::portLocationType == PortBuildId::pub &&
        CardSceneInitData::cardBattleType == CardBattleType::recruitSailor && PortSceneInitData::sailorChoose != -1) {
        const int index = PortSceneInitData::sailorChoose;
        const std::shared_ptr<Npcdeck> deck = CardSceneInitData::npcdeck;
        // With three sailors on offer, indexes 0 to 2 pass and 3 is logged without a result.
        if (index < 0 || index >= static_cast<int>(PubManager::sailorsFree.size())) {
            tLog::LogError("PubMainUI: the recruit duel was fought for sailor " + std::to_string(index) + ", but the pub offers " +
                               std::to_string(PubManager::sailorsFree.size()) + "; no result",
                           "");
        } else if (!deck) {
            tLog::LogError("PubMainUI: back from a recruit duel without its deck; no result", "");
        } else {
            // The choice and the sailor's icon and name are restored before the talk starts, so
            // they are in place when the win callback goes on to the hiring.
            PubManager::sailorChoose = index;
            if (std::optional<SailorConf> s = SailorConf::ById(PubManager::sailorsFree[index]))
                Global::PortBuildPeople = {s->icon, s->name};
            if (PortSceneInitData::cardResult == CardResult::win) {
                PortSceneInitData::portLocationType = PortBuildId::main;
                // The chat's pause level is given back before the hiring screen opens. A lost duel
                // gives it back too but hires nobody.
                NpcChatControl::PlayNpcChat(deck->win, 400, "", "", [] {
                    Release();
                    RecruitSailor();
                }, false, 0);
            } else {
                NpcChatControl::PlayNpcChat(deck->lose, 400, "", "", Release, false, 0);
            }
        }
    }
    // Reached on each path, including the error lines, so opening the pub again does not replay
    // the same duel.
    PortSceneInitData::sailorChoose = -1;
    CardSceneInitData::cardBattleType = CardBattleType::NULL_;
    PortSceneInitData::portLocationType = PortBuildId::main;
}

// Each value is read before its reset. When both are set, the talk row is played and the plain
// chat stays stored for a later opening.
void PubMainUI::CheckPubCard() {
    if (CardSceneInitData::talkIdOnPort) {
        // A row the tables lack has said so in its error line; the pub goes on without it.
        NpcChatControl::PlayNpcChat(*CardSceneInitData::talkIdOnPort, 400, "", "", Release, false, 0);
        CardSceneInitData::talkIdOnPort.reset();
    } else if (CardSceneInitData::chatIdOnPort) {
        PubManager* m = pubManager.get();
        const std::string name = m && m->baseInfo ? m->baseInfo->name : "";
        const std::string icon = m && m->baseInfo ? m->baseInfo->iconId : "";
        ShowNpcChat(*CardSceneInitData::chatIdOnPort, name, icon, nullptr);
        CardSceneInitData::chatIdOnPort.reset();
    }
}

// Plays a single line by one speaker. The pause level is released before callBack runs, so
// callBack starts without this chat's pause; an empty callBack is allowed.
void PubMainUI::ShowNpcChat(const std::string& message, const std::string& name, const std::string& icon,
                            Global::CallBack callBack) {
    NpcChatControl::PlayNpcChat(std::vector<std::string>{icon}, std::vector<int>{1}, std::vector<std::string>{name},
                                std::vector<std::string>{message}, 420, "0", "",
                                [callBack] {
                                    Release();
                                    if (callBack) callBack();
                                },
                                false, 0);
}

void PubMainUI::RecruitSailor() { RecruitCrewUI::GetInstance()->RecruitSuc(); }

// Checks run in order and the first failure ends them: no stakes gives an error line, no saved
// game gives a silent refusal, too little money or too few cards gives a chat. It has no effect on
// money or cards.
bool PubMainUI::CheckShowPrepareCard() {
    if (PubManager::wagerList.empty()) {
        tLog::LogError("PubMainUI: this pub has no stakes; no wager", "");
        return false;
    }
    if (!Grid::userData) return false;
    // The last stake in the list is the one tested, and having exactly that much is enough: for a
    // stake of 500, 499 is refused and 500 passes.
    const int32_t stake = PubManager::wagerList.back().money;
    if (Grid::userData->money < stake) {
        std::string last = LanguageUtil::get("chatId_78");
        // The amount is put into the translated text here, so this entry is finished text while
        // the two before it are still text ids.
        StringUtil::ReplaceAll(last, "{money}", std::to_string(stake));
        // The four lists run in parallel: entry i of each gives the speaker, slot, name and text
        // of line i. They must keep the same length when a line is added.
        NpcChatControl::PlayNpcChat(std::vector<std::string>{"6001", "6005", "6001"}, std::vector<int>{2, 1, 2},
                                    std::vector<std::string>{"cmsg_chat_name_6001", "cmsg_chat_name_6005", "cmsg_chat_name_6001"},
                                    std::vector<std::string>{"chatId_76", "chatId_77", last}, 400, "0", "", Release, false, 0);
        return false;
    }
    // Nine cards are refused, ten are enough.
    if (Grid::userData->cardPlayBag.size() <= 9) {
        PubManager* m = GetInstance()->pubManager.get();
        const std::string name = m && m->baseInfo ? m->baseInfo->name : "";
        const std::string icon = m && m->baseInfo ? m->baseInfo->iconId : "";
        NpcChatControl::PlayNpcChat(std::vector<std::string>{icon}, std::vector<int>{1}, std::vector<std::string>{name},
                                    std::vector<std::string>{"cmsg_nocard_1"}, 400, "0", "", Release, false, 0);
        return false;
    }
    return true;
}

// Expects an emptied panel stack, as the wager button leaves it, and then adds the port display
// and a back button to the card screen.
void PubMainUI::InitPrepareCard() {
    PrepareCardUI::InitPrepareCardUI();
    CommonUI::InitPortInsideUI();
    PortSenceUI::GetInstance()->InitPortLittleShip();
    BindEnterPub(PortSenceUI::GetInstance()->InitBackBtn());
}
