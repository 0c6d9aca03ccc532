/*
 * Lets the player take equipment off a ship's room or fit another item from the bag. ReplaceEquip
 * checks that there is something to do and opens the popup; the popup's Replace clears the UI
 * stack and passes its candidates to the paged list, where a tap fits an item and a second button
 * destroys one. Both panels are singletons that keep the room and the candidates between clicks,
 * so these must be set before the buttons are wired. The candidates are a separate vector from the
 * player's bag, and a destroyed item has to leave both. Fitting and taking off also update the
 * team's data and redraw the ship's interior.
 */
#include "fleet/equip/EquipDetailUI.h"

#include <algorithm>

#include "data/fleet/FleetHooks.h"
#include "data/fleet/Room.h"
#include "data/fleet/Ship.h"
#include "data/fleet/Team.h"
#include "data/player/UserData.h"
#include "data/rows/fleet/EquipConf.h"
#include "engine/ui/Selectable.h"
#include "fleet/ShipBodyManager.h"
#include "port/CommonUI.h"
#include "fleet/rooms/RoomPanelParts.h"
#include "fleet/scene/ShipBodySceneUI.h"
#include "fleet/shipyard/NumberText.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "shell/util/MathUtil.h"

namespace {
// Null without a manager or without a ship on view, so callers check before touching rooms. The
// pointer is borrowed from the manager and must not be kept.
Ship* ShipOnView() {
    ShipBodyManager* m = Grid::shipBodyManager.get();
    return m ? m->ship.get() : nullptr;
}
// An empty room counts as not default, so callers that care about empty rooms test for null as
// well.
bool IsDefault(const EquipPtr& e) { return e && e->equipId == Equip::DefaultCannonId; }

// The whole text must be a number: "12" gives 12, while "12a" stops after two of three characters
// and is refused. Empty or overflowing text makes stoi throw and ends in the same error line, with
// no level returned.
std::optional<int> Level(const EquipConf& c) {
    try {
        size_t used = 0;
        const int v = std::stoi(c.e_level, &used);
        if (used == c.e_level.size()) return v;
    } catch (const std::exception&) {
    }
    tLog::LogError("ReplaceEquipUI: equipment " + c.id + " has the level \"" + c.e_level + "\"", "");
    return std::nullopt;
}
}  // namespace

// ---- the entry ----
bool ShipBodyManager::ReplaceEquip(Room& room) {
    roomStore = roomui::OwnedRoom(room);
    UserData* ud = Grid::userData.get();
    if (!ud) return false;
    std::vector<EquipPtr> candidates = ud->GetEquipBagByType(room.roomTypeId);
    // With no candidates the popup still opens if a non-default item is fitted, because that item
    // can be taken off. Only when there is nothing to choose and nothing to remove does the player
    // get the message instead.
    if (candidates.empty() && (!room.equip || IsDefault(room.equip))) {
        NpcChatControl::ShowNpcChat("chatId_316");
        return false;
    }
    if (room.roomTypeId == RoomTypeId::ancestorEquip && !ud->characterSkill.GetLearnSkillState(8)) {
        NpcChatControl::ShowNpcChat("Tid_740");
        return false;
    }
    EquipDetailUI::GetInstance()->Init(roomStore, std::move(candidates));
    return false;
}

// ---- the popup ----
void EquipDetailUI::Init(const std::shared_ptr<Room>& r, std::vector<EquipPtr> candidates) {
    // The room and candidates are stored before the panel is built, because SetScripts reads the
    // room and Replace later reads both.
    room = r;
    allEquip = std::make_shared<std::vector<EquipPtr>>(std::move(candidates));
    ui = UIManager::PushUI(PanelPath);
    uiBag = ui ? UIHelper::BuildDecendantsBagAndReplaceTextByTid(ui.get(), nullptr, true) : DecendantsBag{};
    if (ui) SetScripts();
}

void EquipDetailUI::SetScripts() {
    PanelWriter w{uiBag, PanelPath};
    w.OnClick("Button_close", [] { EquipDetailUI::GetInstance()->Close(); });
    w.OnClick("Button_discharge", [] { EquipDetailUI::GetInstance()->Discharge(); });
    w.OnClick("Button_replace", [] { EquipDetailUI::GetInstance()->Replace(); });
    // An empty room has nothing to take off, so the button is greyed out. A default cannon leaves
    // it active, and Discharge answers that case with a message.
    if (!room || !room->equip)
        if (eng::GameObject* g = w.Find("Button_discharge"))
            if (auto* b = g->GetComponent<eng::Button>()) b->interactable = false;
}

// By object: a panel opened above the popup stays.
void EquipDetailUI::Close() {
    if (ui) UIManager::PopSpecifiedUI(ui.get());
}

void EquipDetailUI::Discharge() {
    UserData* ud = Grid::userData.get();
    Ship* ship = ShipOnView();
    if (!room || !ud || !ship) return;
    // The default cannon cannot be taken off: it is what a cannon room falls back to, so removing
    // it would change nothing.
    if (!room->equip || room->equip->equipId == id) {
        NpcChatControl::ShowNpcChat("chatId_316");
        return;
    }
    if (room->roomTypeId == RoomTypeId::cannonroom) {
        // One press strips all cannon rooms, not just the one on view, to keep them on the same
        // cannon. GetNumByType returns indices of existing rooms only, which is why the
        // dereference below needs no null check.
        for (int at : GetNumByType(RoomTypeId::cannonroom)) {
            Room& r = *ship->rooms[static_cast<size_t>(at)];
            // The default cannon and an empty room give nothing back.
            if (r.equip && !IsDefault(r.equip)) ud->equipBag.push_back(r.equip);
            // Each room gets its own default cannon object, and a cannon room is never left empty
            // here.
            r.equip = std::make_shared<Equip>(id);
        }
        Close();
        RefreshInfo();
        InitRoomUI(room);
        return;
    }
    // The other room kinds have no default item: the same object goes back to the bag and the room
    // becomes empty.
    ud->equipBag.push_back(room->equip);
    room->equip = nullptr;
    Close();
    ShipBodySceneUI::GetInstance()->InitShipBodySceneUI();
    RefreshInfo();
}

void EquipDetailUI::Replace() {
    // Reached when the popup was opened only because something could be taken off.
    if (!allEquip || allEquip->empty()) {
        NpcChatControl::ShowNpcChat("chatId_316");
        return;
    }
    // The whole UI stack goes, the popup included. The room and candidates survive because this
    // singleton holds them, not the panel.
    UIManager::Clear();
    InitReplaceEquipUI(allEquip, room);
}

void EquipDetailUI::InitReplaceEquipUI(const std::shared_ptr<std::vector<EquipPtr>>& list, const std::shared_ptr<Room>& r) {
    ReplaceEquipUI::GetInstance()->InitReplaceEquipUI(list, r);
    InitCommonUI(r);
}

void EquipDetailUI::InitCommonUI(const std::shared_ptr<Room>& r) {
    // Back to the cannon room's view; the other kinds back to the main view.
    const bool cannon = r && r->roomTypeId == RoomTypeId::cannonroom;
    ShipBodySceneUI::GetInstance()->InitCommonUI(cannon ? r : nullptr);
    InitCoverUIData();
}

void EquipDetailUI::InitRoomUI(const std::shared_ptr<Room>& r) {
    ShipBodySceneUI::GetInstance()->InitRoomUI(r);
    InitCoverUIData();
}

// Runs after the scene has drawn, as InitCommonUI and InitRoomUI both do; called earlier it would
// pick up the previous cover.
void EquipDetailUI::InitCoverUIData() {
    // The interior's own frame drew the cover; this keeps a hold of it.
    auto scene = ShipBodySceneUI::GetInstance();
    CoverUI = scene->CoverUI;
    CoverUIDecendantsBag = scene->CoverUIDecendantsBag;
    scene->RefreshCoverUIShow();
}

void EquipDetailUI::RefreshInfo() {
    // The team's data is updated first, so the two hooks below refresh their views from the new
    // values.
    if (Grid::userData) Grid::userData->team.UpdateData(true);
    FleetHooks::RefreshShipMain();
    FleetHooks::RefreshTeamInfo();
}

// Returns indices into the ship's rooms, not a count; the list's method of the same name returns
// the count. Null rooms are skipped, and without a ship the result is empty.
std::vector<int> EquipDetailUI::GetNumByType(RoomTypeId kind) {
    std::vector<int> out;
    if (Ship* ship = ShipOnView())
        for (size_t i = 0; i < ship->rooms.size(); ++i)
            if (ship->rooms[i] && ship->rooms[i]->roomTypeId == kind) out.push_back(static_cast<int>(i));
    return out;
}

// ---- the list ----
std::string ReplaceEquipUI::PanelPathFor(RoomTypeId kind) {
    switch (kind) {
        case RoomTypeId::cannonroom: return "ShipBody/Equip/ChangeequipUI";
        case RoomTypeId::figurehead: return "ShipBody/Equip/ChangeheadUI";
        case RoomTypeId::desk: return "ShipBody/Equip/ChangeboardUI";
        case RoomTypeId::ancestorEquip: return "ShipBody/Equip/AncestorEquip";
        default: return "";
    }
}

std::string ReplaceEquipUI::Path() const { return room ? PanelPathFor(room->roomTypeId) : ""; }

void ReplaceEquipUI::InitReplaceEquipUI(const std::shared_ptr<std::vector<EquipPtr>>& list, const std::shared_ptr<Room>& r) {
    room = r;
    // The vector is shared, not copied, so an item erased by DestroyEquip also disappears from the
    // popup's candidates. A null list becomes an empty one, which later paging can read.
    equipBag = list ? list : std::make_shared<std::vector<EquipPtr>>();
    ReplaceequipUI = UIManager::PushUI(Path());
    ReplaceEquipUIDecendantsBag =
        ReplaceequipUI ? UIHelper::BuildDecendantsBagAndReplaceTextByTid(ReplaceequipUI.get(), nullptr, true) : DecendantsBag{};
    // The singleton keeps its page from the last time it was open, so it has to start again at the
    // first.
    pageNum = 0;
    equipBagPageList = PagedList<EquipPtr>(*equipBag, 0, kPageSize);
    if (!ReplaceequipUI) return;
    InitPageItems();
    PanelWriter w{ReplaceEquipUIDecendantsBag, Path()};
    w.OnClick("Image_9", [] { ReplaceEquipUI::GetInstance()->PagePre(); });
    w.OnClick("Image_8", [] { ReplaceEquipUI::GetInstance()->PageNext(); });
    InitPageChangeButton();
}

void ReplaceEquipUI::InitPageItems() {
    // The panel numbers its five entries 3 to 7, which map to positions 0 to 4 on the page. With
    // seven items the second page holds two: entries 3 and 4 are filled, and 5 to 7 get null and
    // are hidden.
    for (int n = 3; n <= 7; ++n) {
        const size_t at = static_cast<size_t>(n - 3);
        ItemBuild(n, at < equipBagPageList.size() ? equipBagPageList[at] : nullptr);
    }
}

void ReplaceEquipUI::InitPageChangeButton() {
    PanelWriter w{ReplaceEquipUIDecendantsBag, Path()};
    w.Show("Image_9", pageNum != 0);
    // Forward shows only if items remain after this page. With ten items, page 0 compares 5 < 10
    // and shows it; page 1 compares 10 < 10 and hides it.
    w.Show("Image_8", static_cast<size_t>(pageNum + 1) * kPageSize < (equipBag ? equipBag->size() : 0));
}

// Has no upper bound of its own: it relies on InitPageChangeButton hiding the forward button on
// the last page.
void ReplaceEquipUI::PageNext() {
    ++pageNum;
    equipBagPageList = PagedList<EquipPtr>(*equipBag, pageNum, kPageSize);
    InitPageItems();
    InitPageChangeButton();
}

void ReplaceEquipUI::PagePre() {
    if (pageNum <= 0) return;
    --pageNum;
    equipBagPageList = PagedList<EquipPtr>(*equipBag, pageNum, kPageSize);
    InitPageItems();
    InitPageChangeButton();
}

void ReplaceEquipUI::ReplaceButton(const EquipPtr& tapped) {
    // Held here: the bag below may move while the old item goes back into it.
    const EquipPtr equip = tapped;
    UserData* ud = Grid::userData.get();
    Ship* ship = ShipOnView();
    const EquipConf* conf = equip ? equip->GetConf() : nullptr;
    if (!ud || !ship || !room || !conf) return;
    const auto level = Level(*conf);
    // A level that cannot be read blocks the fitting; Level has already logged the row.
    if (!level) return;
    if (ship->lv < *level) return CommonUI::ReminderUIShow("Tid_658");
    if (room->roomTypeId == RoomTypeId::cannonroom) {
        const int n = GetNumByType(RoomTypeId::cannonroom);
        // Every cannon room needs its own copy, so with three cannon rooms the bag must hold at
        // least three of the chosen cannon. This is checked before the first room changes, so the
        // player is not left with a mixed set.
        if (GetNumByBag(equip->equipId) < n) return CommonUI::ReminderUIShow("Tid_1102");
        const std::string chosen = equip->equipId;
        for (int at : EquipDetailUI::GetNumByType(RoomTypeId::cannonroom)) {
            Room& r = *ship->rooms[static_cast<size_t>(at)];
            // The default cannon is dropped rather than returned, which keeps it out of the bag.
            if (r.equip && r.equip->GetConf() && !IsDefault(r.equip)) ud->AddEquip(r.equip->equipId);
            // Looked up afresh for each room, since the previous copy has just left the bag.
            // Copies with the same row id are interchangeable here.
            EquipPtr fitted = GetEquipById(chosen);
            if (!fitted) break;
            r.equip = fitted;
            ud->DeleteEquip(*fitted);
        }
    } else {
        // Checked before anything moves, so a refused pendant leaves both the room and the bag as
        // they were.
        if (JudegSameAncestorEquip(equip)) return CommonUI::ReminderUIShow("Tid_1087");
        if (room->equip) ud->equipBag.push_back(room->equip);
        room->equip = equip;
        // The fitted item must leave the bag, or it would be both worn and still available.
        ud->DeleteEquip(*equip);
    }
    ud->team.UpdateData(true);
    // A cannon change returns to the view of that room, other kinds to the main view, the same
    // split as in Discharge.
    if (room->roomTypeId == RoomTypeId::cannonroom) ShipBodySceneUI::GetInstance()->InitRoomUI(room);
    else ShipBodySceneUI::GetInstance()->InitShipBodySceneUI();
    RefreshInfo();
}

// True when another room already carries a pendant with the same m_type. Items of other types
// never clash.
bool ReplaceEquipUI::JudegSameAncestorEquip(const EquipPtr& equip) {
    const EquipConf* conf = equip ? equip->GetConf() : nullptr;
    Ship* ship = ShipOnView();
    if (!conf || conf->e_type != "2611" || !ship) return false;
    for (const RoomPtr& r : ship->rooms) {
        // The room being fitted is skipped, so its own pendant may be swapped for one with the
        // same m_type.
        if (!r || r == room || !r->equip) continue;
        const EquipConf* other = r->equip->GetConf();
        if (other && other->m_type == conf->m_type) return true;
    }
    return false;
}

int ReplaceEquipUI::GetNumByType(RoomTypeId kind) { return static_cast<int>(EquipDetailUI::GetNumByType(kind).size()); }

// Counts copies by row id in the player's whole bag, not in the list's candidates.
int ReplaceEquipUI::GetNumByBag(const std::string& rowId) {
    if (!Grid::userData) return 0;
    const auto& bag = Grid::userData->equipBag;
    return static_cast<int>(std::count_if(bag.begin(), bag.end(), [&](const EquipPtr& e) { return e && e->equipId == rowId; }));
}

EquipPtr ReplaceEquipUI::GetEquipById(const std::string& rowId) {
    if (!Grid::userData) return nullptr;
    for (const EquipPtr& e : Grid::userData->equipBag)
        if (e && e->equipId == rowId) return e;
    return nullptr;
}

// Only remembers the item and asks; DestroyEquip does the work from the dialog's callback. A later
// press overwrites the remembered item.
void ReplaceEquipUI::DestroyButton(const EquipPtr& equip) {
    equipToDestroy = equip;
    JudgeUI::GetInstance()->InitJudgeUI([] { ReplaceEquipUI::GetInstance()->DestroyEquip(); }, "chatId_131", "Tid_22");
}

void ReplaceEquipUI::DestroyEquip() {
    if (equipToDestroy && Grid::userData) {
        Grid::userData->DeleteEquip(*equipToDestroy);
        // The candidates are a vector of their own, so the item is removed there too, or it would
        // stay listed. At most one entry goes, even if several are equal.
        if (equipBag) {
            auto it = std::find_if(equipBag->begin(), equipBag->end(),
                                   [&](const EquipPtr& e) { return e && e->Equals(*equipToDestroy); });
            if (it != equipBag->end()) equipBag->erase(it);
        }
    }
    // Cleared only after the search above has used it; with nothing remembered, a second call
    // deletes nothing and just redraws.
    equipToDestroy = nullptr;
    // The page is cut again from the shortened list, so later items move up: after a deletion on
    // the first of two pages, the sixth item becomes the fifth.
    equipBagPageList = PagedList<EquipPtr>(*equipBag, pageNum, kPageSize);
    InitPageItems();
    InitPageChangeButton();
    // The dialog itself, wherever it stands.
    JudgeUI::GetInstance()->DestroyJudgeUI();
}

// Unlike the popup's version it leaves the team's data alone, because ReplaceButton updates it
// before redrawing the scene.
void ReplaceEquipUI::RefreshInfo() {
    FleetHooks::RefreshShipMain();
    FleetHooks::RefreshTeamInfo();
}

// ---- one entry ----
std::string ReplaceEquipUI::DealFloat(float value) { return NumberText::Plain(value * 100.0f) + "%"; }

void ReplaceEquipUI::ItemBuild(int slot, const EquipPtr& equip) {
    PanelWriter w{ReplaceEquipUIDecendantsBag, Path()};
    const std::string n = std::to_string(slot);
    const std::string entry = "Image_" + n;
    const EquipConf* c = equip ? equip->GetConf() : nullptr;
    // A slot without an item, or whose item has no row, is hidden whole, and its texts are left
    // untouched.
    w.Show(entry, c != nullptr);
    if (!c) return;
    // Text widgets are named by slot and position, so position 9 in slot 3 is "Text_3_9".
    auto T = [&](int k) { return "Text_" + n + "_" + std::to_string(k); };
    // A status the row lacks is written "0", with one error line.
    auto status = [&](const char* key) -> std::optional<float> {
        auto it = c->e_status.find(key);
        if (it != c->e_status.end()) return it->second;
        tLog::LogError("ReplaceEquipUI: equipment " + c->id + " has no status \"" + key + "\"", "");
        return std::nullopt;
    };
    auto plain = [&](const char* key) {
        auto v = status(key);
        return v ? NumberText::Plain(*v) : std::string("0");
    };
    // A missing "c_sp" is passed on as no value and, unlike the other statuses, is not logged
    // here.
    auto shots = [&] {
        auto it = c->e_status.find("c_sp");
        return roomui::Shots(it == c->e_status.end() ? std::nullopt : std::optional<float>(it->second));
    };
    w.Text(T(1), LanguageUtil::get(c->e_name));
    w.Text(T(3), ": " + c->e_level);
    w.Text(T(4), LanguageUtil::get("chatId_238") + ":" + c->e_rank);
    const bool pendantRoom = room && room->roomTypeId == RoomTypeId::ancestorEquip;
    // The icon folder follows the room kind, and the pendant folder is keyed by the row's icon
    // instead of its id.
    w.Sprite(entry + "_2", pendantRoom ? "icon/AncestorsPendant/" + c->icon : "icon/equipIcon/" + c->id);
    if (c->e_type == "2611") {
        const int labels[] = {356, 357, 358, 445};
        for (int i = 0; i < 4; ++i) w.Text(T(5 + i), LanguageUtil::get("chatId_" + std::to_string(labels[i])) + ":");
        w.Text(T(9), plain("c_atk"));
        w.Text(T(10), shots());
        w.Text(T(11), plain("c_rog"));
        w.Text(T(12), plain("c_des"));
        // Must come last: depending on m_type it overwrites or hides some of the labels and values
        // just written.
        DealAncestorEquipShow(slot, equip);
    } else if (c->e_type == "2605") {
        w.Text(T(9), plain("c_atk"));
        // Shots go to 11 and c_rog to 10, the reverse of the branch above, so the two blocks
        // cannot simply be merged.
        w.Text(T(11), shots());
        w.Text(T(10), plain("c_rog"));
        auto kill = status("k_per");
        w.Text(T(12), kill ? MathUtil::DecimalsToPercent(*kill) : "0");
    } else if (c->e_type == "2610") {
        w.Text(T(9), plain("e_arm"));
        w.Text(T(11), plain("e_edc"));
    } else if (c->e_type == "2609") {
        // Whichever status the row carries decides both the label and the value. A row with
        // neither takes the second label, logs an error and shows "0".
        const bool cannon = c->e_status.count("h_can_atk") > 0;
        w.Tid(T(5), cannon ? "Tid_587" : "Tid_136");
        auto v = status(cannon ? "h_can_atk" : "h_fgt_atk");
        w.Text(T(9), v ? MathUtil::DecimalsToPercent(*v) : "0");
    }
    // The handlers hold the item itself rather than its slot number, so they do not depend on the
    // current page when clicked.
    EquipPtr e = equip;
    w.OnClick("Button_" + n + "_1", [e] { ReplaceEquipUI::GetInstance()->DestroyButton(e); });
    w.OnClick(entry, [e] { ReplaceEquipUI::GetInstance()->ReplaceButton(e); });
}

void ReplaceEquipUI::DealAncestorEquipShow(int slot, const EquipPtr& equip) {
    PanelWriter w{ReplaceEquipUIDecendantsBag, Path()};
    const EquipConf* c = equip ? equip->GetConf() : nullptr;
    if (!c) return;
    const std::string n = std::to_string(slot);
    auto T = [&](int k) { return "Text_" + n + "_" + std::to_string(k); };
    // Slots are reused from page to page, so visibility is reset first. Otherwise an entry
    // following a pendant of m_type "5" would keep its lines hidden. An m_type not handled below
    // keeps the four plain status lines.
    for (int k = 6; k <= 12; ++k) w.Show(T(k), true);
    w.Show(T(13), false);
    const std::string x = DealFloat(c->extraeffectnum);
    const std::string& m = c->m_type;
    // The extra effect replaces the fourth line, label 8 and value 12, where ItemBuild had put
    // c_des.
    if (m == "1" || m == "2" || m == "4") {
        w.Tid(T(8), m == "1" ? "chatId_538" : m == "2" ? "chatId_539" : "chatId_542");
        w.Text(T(12), x);
    } else if (m == "3") {
        // Same line as above, but its value is a fixed text instead of a percentage.
        w.Tid(T(8), "chatId_540");
        w.Tid(T(12), "chatId_541");
    } else if (m == "5") {
        // This kind shows no statuses: one text in 5 and the effect in 13, with everything between
        // hidden.
        w.Tid(T(5), "chatId_543");
        w.Show(T(13), true);
        w.Text(T(13), x);
        for (int k = 6; k <= 12; ++k) w.Show(T(k), false);
    } else if (m == "6" || m == "7") {
        // Two lines remain: c_des moves up to label 5 and value 9, and the effect takes label 7
        // and value 11. The four even widgets are hidden.
        w.Text(T(5), LanguageUtil::get("chatId_445") + ":");
        auto it = c->e_status.find("c_des");
        if (it == c->e_status.end()) tLog::LogError("ReplaceEquipUI: pendant " + c->id + " has no status \"c_des\"", "");
        w.Text(T(9), it == c->e_status.end() ? "0" : NumberText::Plain(it->second));
        w.Tid(T(7), m == "6" ? "chatId_544" : "chatId_545");
        w.Text(T(11), x);
        for (int k : {6, 8, 10, 12}) w.Show(T(k), false);
    }
}
