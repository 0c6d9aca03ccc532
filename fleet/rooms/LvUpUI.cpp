/*
 * Shows what the next level of one room costs and carries out the purchase. InitLvUpUI stores the
 * room, pushes the strip and indexes its children; InitData then draws it and binds the button. A
 * click runs ShipBodyManager::LvUpButton, which checks level, table row, gold and materials, takes
 * the cost, raises the room and redraws an open strip before the ship, team and room are updated.
 */
#include "fleet/rooms/LvUpUI.h"

#include "data/fleet/Room.h"
#include "data/fleet/Ship.h"
#include "data/fleet/Team.h"
#include "data/player/UserData.h"
#include "fleet/ShipBodyManager.h"
#include "fleet/rooms/RoomPanelParts.h"
#include "port/CommonUI.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "shell/util/MathUtil.h"

// The room is stored before InitData, whose Refresh and click handler both read it. When the panel
// cannot be pushed, the bag stays empty and later Refresh calls return at once.
void LvUpUI::InitLvUpUI(const std::shared_ptr<Room>& r) {
    room = r;
    LvupUI = UIManager::PushUI(PanelPath, [] { LvUpUI::DestroyInstance(); });
    LvUpUIDecendantsBag = LvupUI ? UIHelper::BuildDecendantsBagAndReplaceTextByTid(LvupUI.get(), nullptr, true)
                                 : DecendantsBag{};
    if (LvupUI) InitData();
}

void LvUpUI::InitData() {
    Refresh();
    PanelWriter w{LvUpUIDecendantsBag, PanelPath};
    // The handler holds its own shared pointer, so a click levels the room that was bound and
    // keeps it alive, while the manager and its ship are looked up anew at each click.
    std::shared_ptr<Room> r = room;
    w.OnClick("Button_1", [r] {
        ShipBodyManager* m = Grid::shipBodyManager.get();
        if (!r || !m || !m->ship) return;
        ShipBodyManager::LvUpButton(*m->ship, *r);
    });
}

void LvUpUI::Refresh() {
    if (!LvupUI || !room) return;
    PanelWriter w{LvUpUIDecendantsBag, PanelPath};
    w.Text("Text_25", room->upmessage);
    // Every draw writes this row's gold and hides what the previous row left in the slots.
    w.Text("Button_1_Text_2", std::to_string(room->upgradegold));
    w.Show("content", !room->material.empty());
    int i = 0;
    for (const auto& [id, amount] : room->material) {
        const std::string item = "Item_" + std::to_string(++i);
        // Slots count from Item_1, and the loop ends at the first slot the panel lacks, so further
        // materials are not drawn.
        if (!w.Find(item)) break;
        w.Show(item, true);
        w.Sprite(item, "icon/materialIcon/" + id);
        w.Text(item + "_Text1", std::to_string(amount));
        const int32_t held = Grid::userData ? Grid::userData->GetMaterialNum(id) : 0;
        w.Text(item + "_Text2", "/" + MathUtil::IntToSimplifyString(held));
        // An exact match counts as enough: with a cost of 20, holding 15 turns the cost red and
        // holding 20 turns it green.
        w.Color(item + "_Text1", held < amount ? Global::InsufficentRed : roomui::kGreen);
    }
    // Continues after the last slot used: two materials leave i at 2, so hiding starts at Item_3.
    // Slot numbers must have no gaps, because the first missing one ends the loop.
    for (++i;; ++i) {
        const std::string item = "Item_" + std::to_string(i);
        eng::GameObject* g = UIHelper::Get(LvUpUIDecendantsBag, item);
        if (!g) break;
        g->SetActive(false);
    }
}

// Both stocks are checked before either is touched, so a shortage of one costs nothing of the
// other.
void ShipBodyManager::LvUpButton(Ship& ship, Room& room) {
    // A room may reach its ship's level but not pass it: on a level 3 ship, a level 2 room can
    // rise and a level 3 room is refused.
    if (room.lv >= ship.lv) return CommonUI::ReminderUIShow("Tid_831");
    // A room whose next row is missing (past level 8) would be paid for and stay as it is.
    const std::string table = RoomTableName(room.roomTypeId);
    if (room.lv >= Room::MaxLevel || table.empty() || !JsonDataManager::getDataById(table, std::to_string(room.lv + 1))) {
        tLog::LogError("LvUpUI: table \"" + table + "\" has no level row " + std::to_string(room.lv + 1), "");
        return CommonUI::ReminderUIShow("Tid_831");
    }
    UserData* ud = Grid::userData.get();
    if (!ud) return;
    if (ud->money < room.upgradegold) return CommonUI::ReminderUIShow("Tid_648");
    if (!ud->CheckMericalEnough(room.material)) return CommonUI::ReminderUIShow("Tid_649");
    if (!ud->ChangeMaterialByList(room.material)) {
        tLog::LogError("LvUpUI: the materials of level " + std::to_string(room.lv) + " could not be taken", "");
        return;
    }
    // The cast comes before the minus sign, so the negation is done in 64 bits whatever the width
    // of upgradegold.
    if (!ud->ChangeMoney(-static_cast<int64_t>(room.upgradegold), true)) {
        tLog::LogError("LvUpUI: the gold of level " + std::to_string(room.lv) + " could not be taken", "");
        return;
    }
    // The level changes before the redraws below, since they read the room's fields.
    room.InitLv(room.lv + 1);
    if (LvUpUI::HasInstance()) LvUpUI::GetInstance()->Refresh();
    ship.RefreshParameters();
    ud->team.UpdateData(true);
    room.Refresh();
    ShowDiag();
}

void ShipBodyManager::ShowDiag() { NpcChatControl::ShowNpcChat("Tid_857", nullptr, false); }
