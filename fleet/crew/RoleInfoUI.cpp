/*
 * Shows one sailor on a card and carries out two actions on him: raising his star and dismissing
 * him. ShowRoleInfo stores the sailor before InitUI builds the panel, because InitUI ends in
 * Refresh, which draws nothing unless both are there. A star-up goes from StarUP to StarLvUpUI,
 * which checks and takes the payment, and then back to Refresh with the changed sailor. A
 * dismissal passes through a yes/no box and a chat line before FireSailor removes him and empties
 * the panel stack. The callbacks of the box and the chat look the card up again, since it can be
 * gone by the time they run.
 */
#include "fleet/crew/RoleInfoUI.h"

#include "data/fleet/FleetHooks.h"
#include "data/rows/fleet/SailorConf.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "fleet/ShowSailorUI.h"
#include "fleet/rooms/RoomPanelParts.h"
#include "fleet/scene/ShipBodySceneUI.h"
#include "fleet/shipyard/NumberText.h"
#include "governance/HeadUI.h"
#include "port/CommonUI.h"
#include "port/PortSenceUI.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "shell/util/StringUtil.h"
#include "world/PortUtil.h"

namespace {
// Item id under which a requirement list can itself ask for money; StarUp adds such amounts to the
// price when it checks the balance.
const char* kMoneyId = "6093";

// A cell of a table row as text; none (with one error line) when the row or cell is missing.
std::optional<std::string> Cell(const std::string& table, int row, const char* column) {
    auto found = JsonDataManager::getDataById(table, std::to_string(row));
    if (!found || !found->is_object() || !found->contains(column)) {
        tLog::LogError("RoleInfoUI: table \"" + table + "\" has no \"" + column + "\" in row " + std::to_string(row), "");
        return std::nullopt;
    }
    const auto& v = (*found)[column];
    // A JSON string is returned bare, while dump would keep its quotes. Other values come out as
    // JSON text, so the number 30 becomes "30".
    return v.is_string() ? v.get<std::string>() : v.dump();
}

// Passes a missing cell on without a log line because Cell has already written one. Text that does
// not parse or overflows gives none and an error line.
std::optional<int64_t> Number(const std::optional<std::string>& cell) {
    if (!cell) return std::nullopt;
    try {
        size_t used = 0;
        const long long v = std::stoll(*cell, &used);
        // stoll stops at the first character that is no digit: "12a" gives 12 with used at 2
        // against a size of 3, and is turned down here.
        if (used == cell->size()) return v;
    } catch (const std::exception&) {
    }
    tLog::LogError("RoleInfoUI: \"" + *cell + "\" is no whole number", "");
    return std::nullopt;
}

// "" is no materials; none when the text cannot be read.
std::optional<std::vector<StringUtil::ItemEntry>> Entries(const std::string& requirement) {
    if (requirement.empty() || requirement == "0") return std::vector<StringUtil::ItemEntry>{};
    auto items = StringUtil::StringToItems(requirement);
    if (!items) tLog::LogError("RoleInfoUI: the requirement \"" + requirement + "\" cannot be read", "");
    return items;
}

// Does nothing when the object is missing or has no Button, so the result of a lookup can be
// passed straight in.
void SetInteractable(eng::GameObject* g, bool on) {
    if (auto* b = g ? g->GetComponent<eng::Button>() : nullptr) b->interactable = on;
}

void Say(const Sailor& s, const std::string& shown, Global::CallBack callBack) {
    NpcChatControl::PlayNpcChat(std::vector<std::string>{s.sailorConf.icon}, std::vector<int>{1},
                                std::vector<std::string>{s.sailorConf.name}, std::vector<std::string>{shown}, 420, "0",
                                "", std::move(callBack), false, 0);
}
}  // namespace

void RoleInfoUI::ShowRoleInfo(const SailorPtr& s) {
    auto self = GetInstance();
    self->sailor = s;
    self->InitUI();
}

void RoleInfoUI::InitUI() {
    // The instance lives only as long as its panel, since the callback given here destroys it.
    infoUI = UIManager::PushUI(PanelPath, [] { RoleInfoUI::DestroyInstance(); });
    if (!infoUI) return;
    if (auto* canvas = infoUI->GetComponent<eng::Canvas>()) canvas->sortingOrder = kSortingOrder;
    eng::GameObject* back = PortSenceUI::GetInstance()->InitBackBtn();
    backBtn = back;
    if (eng::GameObject* b = back ? back->FindDeep("backBtn") : nullptr) {
        if (auto* button = b->GetComponent<eng::Button>()) {
            // The handler captures its own handles instead of reading the card's fields: closing
            // the card can destroy the instance before the back panel is closed.
            eng::Ref<eng::GameObject> card = infoUI, backPanel = backBtn;
            // Listeners already on the button are removed, so that a click runs just the handler
            // added next.
            button->onClick.Clear();
            button->onClick.Add([card, backPanel] {
                // By object: whatever else is open above stays.
                if (card) UIManager::PopSpecifiedUI(card.get());
                if (backPanel) UIManager::PopSpecifiedUI(backPanel.get());
                if (ShowSailorUI::HasInstance()) ShowSailorUI::GetInstance()->Refresh();
            });
        }
    }
    // Has to come before the writer and Refresh, which find the panel's parts by name in this bag.
    infoUIBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(infoUI.get(), nullptr, true);
    PanelWriter w{infoUIBag, PanelPath};
    w.OnClick("Button_1", [] { RoleInfoUI::GetInstance()->StarUP(); });
    w.OnClick("Button_2", [] { RoleInfoUI::GetInstance()->JudgeFire(); });
    Refresh();
}

void RoleInfoUI::Refresh() {
    if (!infoUI || !sailor) return;
    PanelWriter w{infoUIBag, PanelPath};
    const Sailor& s = *sailor;
    const SailorConf& c = s.sailorConf;
    // Star-up is offered at the level cap for stars up to 5. At level 30 of 30 a sailor with five
    // stars gets an active button, one with six a disabled one.
    SetInteractable(w.Find("Button_1"), s.lv == s.lvMax && s.star <= 5);
    // For other values of fire the button keeps the state the panel came with.
    if (c.fire == 1) SetInteractable(w.Find("Button_2"), true);
    w.Sprite("Image_3_1", "icon/roleIcon/" + c.icon);
    w.Text("nameTxt", LanguageUtil::get(c.name));
    w.Text("Text_1", "lv." + std::to_string(s.lv));
    w.Text("lvTopTxt", Cell("sailorrankup", s.star, "maxlevel").value_or("0"));
    w.Text("lpTxt", std::to_string(s.GetSailSkill("lp")));
    w.Text("klTxt", std::to_string(s.GetSailSkill("kl")));
    w.Text("fpTxt", std::to_string(s.GetSailSkill("fp")));
    w.Text("saTxt", std::to_string(s.GetSailSkill("sa")));
    ShowSkillInfo();
    w.Text("expTxt", std::to_string(s.exp) + "/" + Cell("sailorlvup", s.lv, "expneed").value_or("0"));
    // Every star is drawn, six at the top star too.
    for (int k = 9; k <= 14; ++k) w.Show("Image_3_" + std::to_string(k), k - 9 < s.star);
    // Below six stars there is a next step to show. With three stars its level cap comes from row
    // 4 but its price and materials from row 3, as the cost is stored with the star being left.
    if (s.star < 6) {
        w.Text("lpTxt1", std::to_string(s.GetNextStarSkill("lp")));
        w.Text("klTxt1", std::to_string(s.GetNextStarSkill("kl")));
        w.Text("fpTxt1", std::to_string(s.GetNextStarSkill("fp")));
        w.Text("saTxt1", std::to_string(s.GetNextStarSkill("sa")));
        w.Show("nextStarLvTxt", true);
        w.Text("nextStarLvTxt", Cell("sailorrankup", s.star + 1, "maxlevel").value_or("0"));
        w.Text("priceTxt", Cell("sailorrankup", s.star, "goldneed").value_or(""));
        initRequirement(Cell("sailorrankup", s.star, "requirement").value_or(""));
    } else {
        // initRequirement does not run in this branch, so its four slots are hidden here; after
        // the step from five to six stars the old materials would otherwise stay on view.
        for (int i = 1; i <= 4; ++i) w.Show("icon_" + std::to_string(i), false);
        w.Show("nextStarLvTxt", false);
        w.Tid("maxStarTxt", "Tid_1086");
        // No step left to price.
        w.Text("priceTxt", "");
    }
    w.Show("maxStarTxt", s.star > 5);
}

// Uses the sailor without a null check. Refresh has made that check before it calls this; another
// caller must do the same.
void RoleInfoUI::ShowSkillInfo() {
    PanelWriter w{infoUIBag, PanelPath};
    const SailorConf& c = sailor->sailorConf;
    const std::string none = LanguageUtil::get("cmsg_portiinfo_01");
    if (c.skill) {
        w.Text("skill0", LanguageUtil::get(c.skill->name));
        w.Text("skillName", LanguageUtil::get(c.skill->info));
    } else {
        w.Text("skill0", none);
    }
    if (c.autoskill) {
        w.Text("skill1", LanguageUtil::get(c.autoskill->name));
        w.Text("AutoSkillName", LanguageUtil::get(c.autoskill->info));
    } else {
        w.Text("skill1", none);
    }
}

// Fills the four material slots. Text that cannot be read hides them all, just as an empty
// requirement does. Entries after the fourth get no slot, though StarUP still passes them on for
// payment.
void RoleInfoUI::initRequirement(const std::string& requirement) {
    PanelWriter w{infoUIBag, PanelPath};
    auto entries = Entries(requirement);
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        const bool has = entries && static_cast<size_t>(i) <= entries->size();
        w.Show("icon_" + n, has);
        if (!has) continue;
        const StringUtil::ItemEntry& e = (*entries)[static_cast<size_t>(i - 1)];
        // Without player data the amount held counts as 0. Holding exactly what is needed is
        // enough below: 5 of 5 is green, 4 of 5 red.
        const int64_t held = Grid::userData ? Grid::userData->GetMaterialNum(e.itemId) : 0;
        w.Sprite("icon_" + n, "icon/materialIcon/" + e.itemId);
        w.Text("numTxt_" + n, "/" + NumberText::ShowK(held));
        w.Text("needNumTxt_" + n, std::to_string(e.num));
        w.Color("needNumTxt_" + n, held < e.num ? Global::InsufficentRed : roomui::kGreen);
    }
}

// Checks that the step is possible, collects its cost from the row of the current star and lets
// StarLvUpUI take it, then updates the views that depend on the outcome.
void RoleInfoUI::StarUP() {
    if (!sailor || !Grid::userData) return;
    Sailor& s = *sailor;
    // Tested again here, so the rule does not depend on the button state left by the last Refresh.
    if (s.lv < s.lvMax) return CommonUI::ReminderUIShow("error");
    // The row of the coming star must exist before anything is paid, because the sailor's new
    // level cap is shown from it.
    if (s.star >= Sailor::starMax || !Cell("sailorrankup", s.star + 1, "maxlevel")) return;
    auto requirement = Cell("sailorrankup", s.star, "requirement");
    auto price = Number(Cell("sailorrankup", s.star, "goldneed"));
    auto entries = requirement ? Entries(*requirement) : std::nullopt;
    // None and an empty list differ here: an unreadable cost ends the attempt before payment,
    // while an empty list is a star-up that costs only money.
    if (!entries || !price) return;
    std::vector<UserData::ItemTable> list;
    // The table holds text, so the amounts are written as strings and StarUp turns them back into
    // numbers.
    for (const auto& e : *entries) list.push_back({{"itemId", e.itemId}, {"num", std::to_string(e.num)}});
    const int answer = StarLvUpUI().StarUp(list, *price, s);
    if (answer == 1) return CommonUI::ReminderUIShow("Tid_649");
    if (answer == 2) return CommonUI::ReminderUIShow("Tid_648");
    if (answer != 0) return;
    // Runs after the star has risen and before Refresh, which reads lvMax to decide whether the
    // star-up button is active.
    s.RefreshLimit();
    Refresh();
    HeadUI::UpdateMoneyUI();
    FleetHooks::RefreshTeamInfo();
    ShowSuccessDiag(s);
}

// Uses the player data without a null check, which the caller must have made, as StarUP does.
// Materials and money are both checked before either is taken, so a shortage found by these checks
// leaves the player's state untouched.
int StarLvUpUI::StarUp(const std::vector<UserData::ItemTable>& requirementData, int64_t money, Sailor& sailor) {
    UserData& ud = *Grid::userData;
    if (!ud.checkMericalEnough(requirementData)) return 1;
    // Counts the price plus any money in the list, for the comparison alone. ChangeMoney later
    // takes just the price, because the money entry stays in the list handed to
    // ChangeMaterialByList.
    int64_t needed = money;
    for (const auto& e : requirementData)
        if (e.at("itemId") == kMoneyId) needed += std::stoll(e.at("num"));
    // An equal balance is refused. With a price of 1000 and a listed 500, a balance of 1500
    // returns 2 and 1501 goes on.
    if (needed >= ud.money) return 2;
    if (!ud.ChangeMaterialByList(requirementData, false)) {
        tLog::LogError("StarLvUpUI: the star-up materials could not be taken", "");
        return 1;
    }
    if (!ud.ChangeMoney(-money)) {
        tLog::LogError("StarLvUpUI: the star-up price could not be taken", "");
        return 2;
    }
    // Limits and display are left to the caller, which refreshes them on answer 0.
    sailor.star += 1;
    return 0;
}

void RoleInfoUI::ShowSuccessDiag(const Sailor& s) {
    static const char* kLines[] = {"cmsg_npcchatmessage_109", "cmsg_npcchatmessage_110", "cmsg_npcchatmessage_111",
                                   "cmsg_npcchatmessage_112", "cmsg_npcchatmessage_113"};
    const int at = PortUtil::GetRandIndex(5);
    // An index outside the five lines falls back to the first, so the array is not read out of
    // bounds.
    Say(s, LanguageUtil::get(kLines[at >= 0 && at < 5 ? at : 0]), nullptr);
}

// Only asks for confirmation. The sailor stays until "yes" has led through ShowDiag to FireSailor.
void RoleInfoUI::JudgeFire() {
    if (!sailor) return;
    eng::GameObject* box = CommonUI::InitJudgeUI();
    if (!box) return;
    DecendantsBag bag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(box, nullptr, true);
    PanelWriter w{bag, CommonUI::JudgePath};
    std::string message = LanguageUtil::get("Tid_816");
    StringUtil::ReplaceAll(message, "{name}", LanguageUtil::get(sailor->sailorConf.name));
    w.Text("judge_box_text", message);
    eng::Ref<eng::GameObject> panel = box;
    w.OnClick("judge_button_no", [panel] {
        if (panel) UIManager::PopSpecifiedUI(panel.get());
    });
    // The box is closed before the chat starts, and the captured handle is tested first in case
    // the box has already gone.
    w.OnClick("judge_button_yes", [panel] {
        if (panel) UIManager::PopSpecifiedUI(panel.get());
        if (RoleInfoUI::HasInstance()) RoleInfoUI::GetInstance()->ShowDiag();
    });
}

// Plays one message and dismisses the sailor from the chat's callback. When the table row is
// unusable the chat is skipped and the dismissal goes ahead at once.
void RoleInfoUI::ShowDiag() {
    if (!sailor) return;
    auto row = JsonDataManager::getDataById("npcchat", "48");
    const bool ok = row && row->is_object() && row->contains("message") && (*row)["message"].is_array() &&
                    (*row)["message"].size() >= 3;
    if (!ok) {
        tLog::LogError("RoleInfoUI: table \"npcchat\" row \"48\" has fewer than three messages", "");
        return FireSailor();
    }
    const auto& messages = (*row)["message"];
    // The argument is two less than the number of messages, so five messages pass 3, and the size
    // check above keeps it at 1 or more. A negative result is raised to 0 below.
    const int at = PortUtil::GetRandIndex(static_cast<int>(messages.size()) - 2);
    const auto& m = messages[static_cast<size_t>(std::max(at, 0))];
    Say(*sailor, m.is_string() ? m.get<std::string>() : m.dump(), [] {
        if (RoleInfoUI::HasInstance()) RoleInfoUI::GetInstance()->FireSailor();
    });
}

void RoleInfoUI::FireSailor() {
    // The card may go with the stack below; keep it until the end of this call.
    std::shared_ptr<RoleInfoUI> keep = shared_from_this();
    // Moving the pointer out empties the field, so a second call finds no sailor to remove, while
    // the local copy keeps him alive through both removals.
    SailorPtr s = std::move(sailor);
    if (s && Grid::userData) {
        Grid::userData->RemoveSailorFromRoom(s->UUID);
        Grid::userData->RemoveSailor(*s);
    }
    // The stack is emptied first, so that the ship scene is rebuilt without the card or the panels
    // beneath it.
    UIManager::Clear();
    ShipBodySceneUI::GetInstance()->InitShipBodySceneUI();
}
