/*
 * Builds the port's main screen and works off results waiting for it. InitUI pushes the panel,
 * gathers its named parts in PortMainBag and takes the port from PortSceneManager, so it must run
 * before the title, buttons and checks can find their parts. UpdateProtTitleUI writes the title
 * bar and, through ButtonState, decides which buttons show; it is called again after Win has
 * changed the owner. The gate and duel checks use up flags left by earlier scenes. The wharf and
 * the archives room share one back button panel, bound by BindBack.
 */
#include "port/PortSenceUI.h"

#include <algorithm>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "data/rows/cards/Npcdeck.h"
#include "data/rows/npc/NpcchatConf.h"
#include "data/rows/trade/goodsConf.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "fleet/ShipYardMainUI.h"
#include "governance/FortMainUI.h"
#include "governance/GovtMainUI.h"
#include "governance/PalaceMainUI.h"
#include "governance/SchoolMainUI.h"
#include "port/BackPortMainBtn.h"
#include "port/CommonUI.h"
#include "port/EnterPortwharf.h"
#include "port/EnterPub.h"
#include "port/street/PortBuildingUI.h"
#include "port/PortSceneManager.h"
#include "port/wharf/PortwharfUI.h"
#include "port/gate/TransmitDoor.h"
#include "port/market/MarketMainUI.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/scene/CardSceneInitData.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/slots/ArchivesroomUI.h"
#include "shell/ui/UIManager.h"
#include "story/SideStory.h"
#include "story/TaskBag.h"
#include "world/PortInfo.h"
#include "world/PortUtil.h"
#include "world/Rank.h"

namespace {
// A language key, looked up like a goods name; it stands in the title bar where there are no
// special goods or no cargo to name.
const std::string kNone = "chatId_22";
}  // namespace

const std::array<PortSenceUI::BuildingButton, 11>& PortSenceUI::Buttons() {
    // CheckSideStory matches these numbers against the third entry of a side story's "type", and
    // the names must be those of parts in the panel. Number 4 is not in the table, so a story
    // naming it lights no marker.
    static const std::array<BuildingButton, 11> buttons = {{{"portwharf_image", 1},
                                                            {"market_image", 2},
                                                            {"pub_image", 3},
                                                            {"school_image", 5},
                                                            {"shipyard_image", 6},
                                                            {"govt_image", 7},
                                                            {"palace_image", 8},
                                                            {"filekeep_image", 9},
                                                            {"buildBtn", 10},
                                                            {"fort_image", 11},
                                                            {"transferBtn", -1}}};
    return buttons;
}

eng::GameObject* PortSenceUI::Part(const std::string& name) const { return DialogParts::Find(PortMainBag, MainPath, name); }

void PortSenceUI::InitUI() {
    eng::GameObject* panel = UIManager::PushUI(MainPath);
    if (!panel) return;
    PortMain = panel;
    // Filled before anything else, because Part and SetTitle look up their targets in this bag.
    PortMainBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    if (PortSceneManager* port = PortSceneManager::Find()) {
        // The row is a copy, but portInfo points to the same object as the manager's, so changes
        // made by Win are seen by both.
        portConf = port->portConf;
        portInfo = port->portInfo;
    } else {
        tLog::LogError("PortSenceUI::InitUI: no port scene manager; the main screen is empty", "");
    }
    schoolBtn = Part("school_image");
    AddMainBtnScripts();
    UpdateProtTitleUI();
    CheckTransmit();
    // Comes before the side-story check because a won duel can begin a new side story, and the
    // marker is then looked up with that story already begun.
    CheckCardTaskData();
    CheckSideStory();
}

void PortSenceUI::AddMainBtnScripts() {
    PortSceneInitData::noTip = false;
    const DecendantsBag& bag = PortMainBag;
    // The wharf and the pub get components of their own, the other buttons a click handler. Every
    // button in the table is bound here, including those that ButtonState hides afterwards, so a
    // later change of visibility needs no new binding.
    if (eng::GameObject* g = Part("portwharf_image")) g->AddComponent<EnterPortwharf>();
    DialogParts::OnClick(bag, MainPath, "market_image", [] { MarketMainUI::ShowMarket(); });
    if (eng::GameObject* g = Part("pub_image")) g->AddComponent<EnterPub>();
    DialogParts::OnClick(bag, MainPath, "school_image", [] { SchoolMainUI::InitShoolPanel(); });
    DialogParts::OnClick(bag, MainPath, "shipyard_image", [] { ShipYardMainUI::InitShipYard(); });
    DialogParts::OnClick(bag, MainPath, "govt_image", [] { GovtMainUI::InitGovtPanel(); });
    DialogParts::OnClick(bag, MainPath, "palace_image", [] { PalaceMainUI::InitPalacePanel(); });
    DialogParts::OnClick(bag, MainPath, "fort_image", [] { FortMainUI::InitFortPanel(); });
    // The singleton is fetched at the click, so the handler holds no pointer to this object.
    DialogParts::OnClick(bag, MainPath, "filekeep_image", [] { PortSenceUI::GetInstance()->InitArchivesroom(); });
    DialogParts::OnClick(bag, MainPath, "buildBtn", [] { PortSenceUI::GetInstance()->BuildBtnFun(); });
    DialogParts::OnClick(bag, MainPath, "transferBtn", [] { TransmitDoor::InitTransmitDoorPanel(nullptr, true); });
}

void PortSenceUI::InitPortLittleShip() { PortLittleShip = UIManager::PushUI(LittleShipPath); }

eng::GameObject* PortSenceUI::InitBackBtn() {
    eng::GameObject* panel = UIManager::PushUI(BackBtnPath);
    // Stored even when null, so that a failed push does not leave BackBtn on an earlier panel.
    BackBtn = panel;
    if (panel) UIHelper::BuildDecendantsBag(panel, nullptr, true);
    return panel;
}

namespace {
void BindBack(eng::GameObject* panel) {
    // A null panel means that the push failed and there is nothing to bind; a panel without the
    // part is logged instead.
    if (!panel) return;
    eng::GameObject* back = panel->FindDeep("backBtn");
    if (!back) {
        tLog::LogError("UI resource " + PortSenceUI::BackBtnPath + " has no part \"backBtn\"", "");
        return;
    }
    back->AddComponent<BackPortMainBtn>();
}
}  // namespace

void PortSenceUI::InitPortwharf() {
    PortwharfUI::InitPortwharfUI();
    CommonUI::InitPortInsideUI();
    // The back button is pushed last, after the wharf panel and the inside bar.
    BindBack(InitBackBtn());
}

void PortSenceUI::InitArchivesroom() {
    UIManager::Clear();
    ArchivesroomUI::GetInstance()->InitArchivesUI();
    CommonUI::InitPortInsideUI();
    BindBack(InitBackBtn());
    // "9" is the building number that Buttons gives to filekeep_image. The visit is reported only
    // after the room has been built.
    TaskBag::CheckStory("2", portConf.id, "9", nullptr, CountryType::Country_None, true);
}

void PortSenceUI::BuildBtnFun() {
    PortSceneManager* port = PortSceneManager::Find();
    // The manager's portInfo is preferred; the one kept since InitUI serves only when no manager
    // is found.
    PortBuildingUI::PortBuildPanel(port ? port->portInfo : portInfo, true);
}

void PortSenceUI::SetTitle(const std::string& part, const std::string& text) {
    DialogParts::SetText(PortMainBag, MainPath, part, text);
}

void PortSenceUI::UpdateProtTitleUI() {
    // PortMain is empty before InitUI has pushed a panel, and then there is nothing to write on.
    if (!PortMain) return;
    SetTitle("prottitleText_1", LanguageUtil::get(portConf.name));
    SetTitle("prottitleText_8", LanguageUtil::get(portConf.iinfo));
    SetTitle("prottitleText_9", LanguageUtil::get(portConf.industrial));
    SetTitle("prottitleText_10", LanguageUtil::get(portConf.classInfo));
    SetTitle("prottitleText_14", LanguageUtil::get(portConf.info));
    // A port without saved state is shown as unowned and, below, as at peace.
    const CountryType owner = portInfo ? portInfo->countryType : CountryType::Country_None;
    SetTitle("prottitleText_11", LanguageUtil::get(Rank::GetCountryName(owner)));
    SetTitle("StatusText", LanguageUtil::get(PortUtil::GetStatusName(portInfo ? portInfo->portState : PortState::Peace)));
    std::optional<std::string> special;
    // Only the first entry counts. An empty list, an empty text, "0" and "null" all mean no
    // special goods, and an id for which no name is found ends at kNone too. The list is tested
    // for emptiness first because front() on an empty one is undefined.
    if (!portConf.sgoods.empty() && !portConf.sgoods.front().empty() && portConf.sgoods.front() != "0" &&
        portConf.sgoods.front() != "null")
        special = goodsConf::GetGoodName(portConf.sgoods.front());
    SetTitle("prottitleText_12", LanguageUtil::get(special.value_or(kNone)));
    ButtonState(portConf);
    SetTitle("prottitleText_13", LanguageUtil::get(GetMaxGoodss()));
}

void PortSenceUI::ButtonState(const PortConf& conf) {
    // "null" is a text in the row here, not a missing value.
    if (eng::GameObject* school = Part("school_image")) school->SetActive(conf.tskill != "null");
    if (eng::GameObject* street = Part("buildBtn")) street->SetActive(!conf.builds.empty());
    for (const char* label : {"govt_text", "palace_text"})
        if (eng::Text* t = DialogParts::FindText(PortMainBag, MainPath, label)) t->SetText(LanguageUtil::get(t->text()));
    const char* authority[] = {"govt_image", "palace_image", "fort_image"};
    // All three are hidden first, so one call leaves at most one showing whatever stood there
    // before: "0" gives govt_image, "1" palace_image and "2" fort_image. With any other value none
    // is shown.
    for (const char* name : authority)
        if (eng::GameObject* g = Part(name)) g->SetActive(false);
    int which = -1;
    if (conf.palace == "0") which = 0;
    else if (conf.palace == "1") which = 1;
    else if (conf.palace == "2") which = 2;
    if (which >= 0)
        if (eng::GameObject* g = Part(authority[which])) g->SetActive(true);
    // The gate needs main "1" and no fort. Main "1" with palace "0" shows it; main "1" with palace
    // "2" shows the fort button and no gate.
    if (eng::GameObject* gate = Part("transferBtn")) gate->SetActive(conf.main == "1" && conf.palace != "2");
}

std::string PortSenceUI::GetMaxGoodss() {
    if (!Grid::userData) return kNone;
    // Points into the team's own list, which the loop does not change. With stacks of 5, 8 and 8
    // the third is kept, because an equal number replaces the earlier one. kNone comes back when
    // there is no game, no stack, or no name for the goods.
    const GoodStuct* most = nullptr;
    for (const GoodStuct& stack : Grid::userData->team.remainStorageNum)
        if (!most || stack.num >= most->num) most = &stack;
    if (!most) return kNone;
    return goodsConf::GetGoodName(most->id).value_or(kNone);
}

void PortSenceUI::CheckTransmit() {
    if (!PortSceneInitData::isTransmit) return;
    // Cleared before the row is looked up, so one passage through the gate gives one attempt at a
    // greeting even if row "61" is missing.
    PortSceneInitData::isTransmit = false;
    std::optional<NpcchatConf> row = NpcchatConf::ById("61");
    if (!row) return;
    NpcChatControl::ShowNpcChat(LanguageUtil::getRandomMessage(row->message));
}

void PortSenceUI::CheckCardTaskData() {
    // Both conditions must hold. A duel's result that arrives with another location stays
    // untouched until the main screen is built for PortBuildId::main.
    if (PortSceneInitData::portLocationType != PortBuildId::main ||
        CardSceneInitData::cardBattleType != CardBattleType::sideTask)
        return;
    const std::shared_ptr<Npcdeck> deck = CardSceneInitData::npcdeck;
    // Handed to each talk below as its end callback, where it gives back one pause level.
    const auto release = [] { TimePause::Reduce(); };
    if (!deck) {
        tLog::LogError("PortSenceUI::CheckCardTaskData: a side-task duel with no deck; no talk", "");
    } else {
        switch (PortSceneInitData::cardResult) {
            case CardResult::win: {
                const rows::Dict<std::string> gift = deck->GetGift();
                // A gift without a "card" entry adds nothing, but the talk still follows.
                if (auto card = gift.find("card"); card != gift.end() && Grid::userData) Grid::userData->AddCard(card->second, true);
                if (const std::shared_ptr<SideStory> side = PortSceneInitData::sideStory) {
                    std::optional<SideStoryConf> conf = side->GetConf();
                    // A side story whose stype is "1" is not begun here, nor is one without a row.
                    if (conf && conf->stype != "1") TaskBag::BeginNewSideStory(*side);
                }
                NpcChatControl::PlayNpcChat(deck->win, 400, "", "", release, false, 0);
                break;
            }
            case CardResult::pin:
                // A draw has no talk of its own in the deck, so a single line is put together from
                // the deck's icon and name. The four lists run in parallel and must have the same
                // length.
                NpcChatControl::PlayNpcChat(std::vector<std::string>{deck->icon}, std::vector<int>{1},
                                            std::vector<std::string>{deck->name},
                                            std::vector<std::string>{"newmessage_1"}, 400, "", "", release, false, 0);
                break;
            case CardResult::lose: NpcChatControl::PlayNpcChat(deck->lose, 400, "", "", release, false, 0); break;
            default: break;
        }
    }
    // Reached after every outcome, a missing deck included. Without this reset the next rebuild of
    // the screen would add the card and play the talk again.
    PortSceneInitData::sideStory = nullptr;
    CardSceneInitData::cardBattleType = CardBattleType::NULL_;
}

void PortSenceUI::CheckSideStory() {
    std::shared_ptr<SideStory> side = TaskBag::CheckSideStory(portConf.id);
    if (!side) return;
    JsonDataManager::Table row = JsonDataManager::getDataById("sidestory", side->id);
    const auto type = row && row->is_object() ? row->find("type") : JsonDataManager::Json::const_iterator{};
    // The order of these tests matters: `type` is a default iterator when the row is no object,
    // and it is compared with end() only once the row has passed. Three entries are required
    // because the third is read next.
    if (!row || !row->is_object() || type == row->end() || !type->is_array() || type->size() < 3) return;
    const auto& third = (*type)[2];
    // The building may be written as text or as a number: "6" and 6 both lead to shipyard_image.
    std::optional<int32_t> building = third.is_string() ? rows::ReadInt(third.get<std::string>()) : std::nullopt;
    if (third.is_number_integer()) building = third.get<int32_t>();
    if (!building) {
        tLog::Log("PortSenceUI::CheckSideStory: side story " + side->id + " names building \"" + third.dump() +
                      "\", not a number; no marker",
                  "", 1);
        return;
    }
    // A number that is not in the table lights nothing and is not logged.
    for (const BuildingButton& b : Buttons())
        if (b.building == *building)
            if (eng::GameObject* button = Part(b.name))
                if (eng::GameObject* icon = button->FindDeep("icon")) icon->SetActive(true);
}

void PortSenceUI::Win() {
    if (!Grid::userData || !portInfo) return;
    Rank& rank = Grid::userData->rank;
    const int32_t n = portConf.capturehonor;
    rank.ChangeContribution(n);
    // The former owner is read here, before ChangePortCountry below replaces it. With a
    // capturehonor of 30 the player's nation gets 30 and the former owner's is lowered by 30; for
    // an unowned port only the first change is made. Each call books everything anew, so the
    // caller clears defeatedPort after it.
    if (portInfo->countryType != CountryType::Country_None) rank.ChangeContribution(-n, portInfo->countryType);
    rank.AddOccupyPort();
    portInfo->portState = PortState::Confusion;
    portInfo->ChangePortCountry(rank.countryType);
}

void PortSenceUI::ShowDiag() {
    std::optional<rows::FoundRow> found = rows::FindRow("elsetalk", "else_4");
    if (!found) return;
    rows::RowReader r("elsetalk", *found->row, "else_4");
    std::vector<std::string> message, icon, name, partText;
    // If one of the four lists cannot be read, there is no talk at all.
    if (!r.Array("message", message, true) || !r.Array("icon", icon, true) || !r.Array("name", name, true) ||
        !r.Array("part", partText, true))
        return;
    const std::string nation = Grid::userData ? LanguageUtil::get(Grid::userData->rank.GetCountryName()) : "";
    std::vector<int> part;
    std::vector<std::string> lines, icons, names;
    for (size_t i = 0; i < message.size(); ++i) {
        std::string line = LanguageUtil::get(message[i]);
        // The 6 used below is the length of "{name}". The search goes on behind the inserted
        // nation, so inserted text is not searched again: with a name of 4 letters put in at
        // position 0, it resumes at 4. An empty nation just cuts the mark out, and the loop still
        // ends because the line gets shorter.
        for (size_t at = line.find("{name}"); at != std::string::npos; at = line.find("{name}", at + nation.size()))
            line.replace(at, 6, nation);
        lines.push_back(line);
        // The messages set the length and shorter lists are filled up. With 3 messages and 2 parts
        // the third line gets part 1, as does a part that is not a number.
        icons.push_back(i < icon.size() ? icon[i] : "");
        names.push_back(i < name.size() ? name[i] : "");
        part.push_back(i < partText.size() ? rows::ReadInt(partText[i]).value_or(1) : 1);
    }
    NpcChatControl::PlayNpcChat(icons, part, names, lines, 420, "0", "", [] { TimePause::Reduce(); }, false, 0);
}
