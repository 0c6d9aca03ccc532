/*
 * Draws the eight room panels and connects them to the fleet model through the FleetHooks
 * callbacks. A hook finds the room's concrete type and passes it to the matching singleton panel,
 * whose Init method opens the resource, stops if there is none, binds the level-up strip and
 * buttons, and then draws. Refresh can be called again at any time, as it returns early without a
 * panel or room and otherwise rereads the room. Shared steps live in Open and Bind, so a panel
 * differs mainly in the fields and child names its Refresh uses.
 */
#include "fleet/rooms/RoomPanels.h"

#include "data/fleet/Cannonroom.h"
#include "data/fleet/Captain.h"
#include "data/fleet/CheckedInt.h"
#include "data/fleet/Engineroom.h"
#include "data/fleet/FleetHooks.h"
#include "data/fleet/Kitchen.h"
#include "data/fleet/Sailorroom.h"
#include "data/fleet/Ship.h"
#include "data/fleet/Team.h"
#include "data/fleet/Trainingroom.h"
#include "data/fleet/Warehouse.h"
#include "data/fleet/Warroom.h"
#include "data/player/UserData.h"
#include "data/rows/fleet/EquipConf.h"
#include "fleet/ShipBodyManager.h"
#include "fleet/rooms/LvUpUI.h"
#include "fleet/rooms/RoomPanelParts.h"
#include "fleet/scene/ShipBodySceneUI.h"
#include "fleet/shipyard/NumberText.h"
#include "shell/cache/AnimUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/util/MathUtil.h"

namespace {
using roomui::Bonus;
using roomui::LevelText;

// Children for lp, fp, sa and kl, in the order SailorBlock expects.
const std::array<std::string, 4> kStatsInOrder = {"Text_13", "Text_14", "Text_15", "Text_16"};
// The sailor and training room layouts swap the ends: lp goes to Text_16 and kl to Text_13, while
// fp and sa stay in place.
const std::array<std::string, 4> kStatsCrewOrder = {"Text_16", "Text_14", "Text_15", "Text_13"};

// Steps 1 to 6 of every panel but the drawing itself.
template <class Panel, class Kind>
void Open(Panel& panel, eng::Ref<eng::GameObject>& ui, DecendantsBag& bag, std::shared_ptr<Kind>& field, Kind& room) {
    // The static cast holds because OwnedRoom returns a pointer to the very object passed in,
    // which is already a Kind. The cast pointer shares ownership with the one it came from.
    field = std::static_pointer_cast<Kind>(roomui::OwnedRoom(room));
    // Closing the panel destroys its singleton, so the next open starts with a new instance and an
    // empty bag.
    ui = roomui::OpenPanel(Panel::PanelPath, [] { Panel::DestroyInstance(); }, bag);
}

// Step 5: the strip above, then the buttons.
void Bind(const DecendantsBag& bag, const std::string& path, const std::shared_ptr<Room>& room, bool takesSailor,
          bool fitsCannon) {
    if (!room) return;
    // Runs after Open has pushed the room panel, so the strip is pushed second and lies above it.
    // Binding first would reverse that order.
    LvUpUI::GetInstance()->InitLvUpUI(room);
    PanelWriter w{bag, path};
    // Each handler captures the shared pointer by value, so it stays tied to this room and does
    // not depend on the panel's field. The flags keep OnClick from looking for buttons that a
    // panel is not meant to use.
    if (takesSailor) w.OnClick("Button_2", [room] { ShipBodySceneUI::GetInstance()->InitReplaceSailorUI(room, true); });
    if (fitsCannon) w.OnClick("Button_3", [room] { FleetHooks::ReplaceEquip(*room); });
}

// For totals, which carry no sign; the share a sailor brings goes through Bonus, which puts a plus
// in front.
std::string Pc(double v) { return MathUtil::DecimalsToPercent(v); }

// Tests the room's dynamic type and opens the panel only on a match, creating the singleton if
// needed. The method pointer lets one template serve panels whose Init methods have different
// names. The result tells the caller whether to try the next type.
template <class Kind, class Panel, class Method>
bool TryOpen(Room& r, Method open) {
    auto* kind = dynamic_cast<Kind*>(&r);
    if (!kind) return false;
    (Panel::GetInstance().get()->*open)(*kind);
    return true;
}

// Returns true on a type match even if the panel is closed: the room has been recognised, so no
// other type needs testing. HasInstance keeps a redraw from creating a panel nobody opened.
template <class Kind, class Panel>
bool TryRefresh(Room& r) {
    if (!dynamic_cast<Kind*>(&r)) return false;
    if (Panel::HasInstance()) Panel::GetInstance()->Refresh();
    return true;
}
}  // namespace

// The hooks are plain assignments without captured state, so installing them again on a later
// scene entry replaces them and does not stack them.
void RoomPanels::InstallHooks() {
    FleetHooks::openRoomPanel = [](Room& r) {
        // The chain of || works as a type switch: it stops at the first match, and a room of no
        // listed type opens nothing. A new room kind needs an entry here and in the refresh chain
        // below.
        TryOpen<Captain, CaptainroomUI>(r, &CaptainroomUI::InitCaptainroomUI) ||
            TryOpen<Warehouse, WarehouseUI>(r, &WarehouseUI::InitWarehouseUI) ||
            TryOpen<Sailorroom, SailorRoomUI>(r, &SailorRoomUI::InitSailorRoomUI) ||
            TryOpen<Engineroom, EngineroomUI>(r, &EngineroomUI::InitEngineroomUI) ||
            TryOpen<Cannonroom, CannonroomUI>(r, &CannonroomUI::InitCannonUI) ||
            TryOpen<Kitchen, KitchenUI>(r, &KitchenUI::InitKitchenUI) ||
            TryOpen<Warroom, StaffroomUI>(r, &StaffroomUI::InitStaffroomUI) ||
            TryOpen<Trainingroom, TrainingroomUI>(r, &TrainingroomUI::InitTrainingroomUI);
    };
    FleetHooks::refreshRoomPanel = [](Room& r) {
        TryRefresh<Captain, CaptainroomUI>(r) || TryRefresh<Warehouse, WarehouseUI>(r) ||
            TryRefresh<Sailorroom, SailorRoomUI>(r) || TryRefresh<Engineroom, EngineroomUI>(r) ||
            TryRefresh<Cannonroom, CannonroomUI>(r) || TryRefresh<Kitchen, KitchenUI>(r) ||
            TryRefresh<Warroom, StaffroomUI>(r) || TryRefresh<Trainingroom, TrainingroomUI>(r);
    };
    // Reports false when no ship body manager exists; otherwise the manager's own result is passed
    // on.
    FleetHooks::replaceEquip = [](Room& r) {
        ShipBodyManager* m = Grid::shipBodyManager.get();
        return m && m->ReplaceEquip(r);
    };
}

// ---- captain room ----
void CaptainroomUI::InitCaptainroomUI(Captain& room) {
    Open(*this, CaptainUI, CaptainroomUIDecendantsBag, captain, room);
    // Without a panel there is nothing to bind or draw, and going on to Bind would push the
    // level-up strip with no room panel beneath it.
    if (!CaptainUI) return;
    InitCaptainroomUIData();
    Refresh();
}
// The flags mean that a sailor can be seated here but no equipment can be chosen.
void CaptainroomUI::InitCaptainroomUIData() { Bind(CaptainroomUIDecendantsBag, PanelPath, captain, true, false); }
void CaptainroomUI::Refresh() {
    if (!CaptainUI || !captain) return;
    AnimUtil::ReplaceRoomAnim(CaptainroomUIDecendantsBag, *captain);
    PanelWriter w{CaptainroomUIDecendantsBag, PanelPath};
    const Captain& c = *captain;
    SailorPtr s = roomui::SailorOf(c, "CaptainroomUI");
    w.Text("Text_4", LevelText(c));
    if (s) {
        w.Text("Text_5", Pc(c.cannonAtkAdd));
        // The sailor's share is what remains after 0.4 of the room's own value is taken from the
        // total. With cannonAtkAdd at 0.30 and ccatk at 0.5, that is 0.30 - 0.20 = 0.10, shown as
        // a bonus of ten percent. The fight line does the same with cratk.
        w.Text("Text_5_2", Bonus(c.cannonAtkAdd - 0.4f * c.ccatk));
        w.Text("Text_6", Pc(c.fightAtkAdd));
        w.Text("Text_6_2", Bonus(c.fightAtkAdd - 0.4f * c.cratk));
        // Both lines are turned on again because earlier draws may have hidden them: Text_18 when
        // no sailor was seated, Text_19 then or when the sailor had no skill.
        w.Show("Text_18", true);
        w.Show("Text_19", true);
        if (const auto& skill = s->sailorConf.skill) {
            w.Text("Text_18", LanguageUtil::get(skill->name));
            w.Text("Text_19", LanguageUtil::get(skill->info));
        } else {
            w.Tid("Text_18", "chatId_22");
            w.Show("Text_19", false);
        }
    } else {
        w.Tid("Text_5", "chatId_58");
        w.Tid("Text_6", "chatId_58");
        w.Show("Text_18", false);
        // Text_19 does double duty: it holds the skill's description with a captain seated and
        // this fixed text without one, so it must be visible here even if a captain without a
        // skill had it hidden.
        w.Show("Text_19", true);
        w.Tid("Text_19", "Tid_579");
    }
    // The stats come from the room's own fields instead of the sailor's skills. They must be
    // listed as lp, fp, sa, kl to match the child order; without a sailor they are ignored and
    // zeros appear.
    roomui::SailorBlock(w, s.get(), RoomTypeId::captain, kStatsInOrder, std::array<float, 4>{c.lp, c.fp, c.sa, c.kl});
}

// ---- warehouse ----
void WarehouseUI::InitWarehouseUI(Warehouse& room) {
    Open(*this, warehouseUI, WarehouseUIDecendantsBag, warehouse, room);
    if (!warehouseUI) return;
    InitWarehouseUIData();
    Refresh();
}
// Neither button is bound, since this room takes no sailor and no equipment; only the level-up
// strip is added.
void WarehouseUI::InitWarehouseUIData() { Bind(WarehouseUIDecendantsBag, PanelPath, warehouse, false, false); }
void WarehouseUI::Refresh() {
    if (!warehouseUI || !warehouse) return;
    AnimUtil::ReplaceRoomAnim(WarehouseUIDecendantsBag, *warehouse);
    PanelWriter w{WarehouseUIDecendantsBag, PanelPath};
    w.Text("Text_4", LevelText(*warehouse));
    w.Text("Text_5", std::to_string(warehouse->GetStorage()));
    // The supply figures belong to the whole team, not to this warehouse, and fall back to zero
    // when no user data is loaded.
    const Team* team = Grid::userData ? &Grid::userData->team : nullptr;
    w.Text("Text_19", Pc(team ? team->maxSupplyPercent : 0.0f));
    w.Text("Text_21", std::to_string(team ? team->totalFood : 0));
    w.Text("Text_23", std::to_string(team ? team->totalWater : 0));
    // The panel has three goods rows, numbered from 0. With two goods in stock, rows 0 and 1 are
    // shown and row 2 is hidden; goods after the third are not listed.
    for (size_t i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        const bool has = team && i < team->remainStorageNum.size();
        for (const char* part : {"goodName", "goodNum", "goodPrice"}) w.Show(part + n, has);
        // Leaves before indexing, as remainStorageNum has no entry for this row or there is no
        // team to read.
        if (!has) continue;
        const GoodStuct& g = team->remainStorageNum[i];
        w.Text("goodName" + n, LanguageUtil::get(g.name));
        w.Text("goodNum" + n, std::to_string(g.num));
        w.Text("goodPrice" + n, std::to_string(g.price));
    }
}

// ---- sailor room ----
void SailorRoomUI::InitSailorRoomUI(Sailorroom& room) {
    Open(*this, sailorRoomUI, SailorRoomUIDecendantsBag, sailorRoom, room);
    if (!sailorRoomUI) return;
    InitSailorRoomUIData();
    Refresh();
}
void SailorRoomUI::InitSailorRoomUIData() { Bind(SailorRoomUIDecendantsBag, PanelPath, sailorRoom, true, false); }
void SailorRoomUI::Refresh() {
    if (!sailorRoomUI || !sailorRoom) return;
    AnimUtil::ReplaceRoomAnim(SailorRoomUIDecendantsBag, *sailorRoom);
    PanelWriter w{SailorRoomUIDecendantsBag, PanelPath};
    const Sailorroom& r = *sailorRoom;
    SailorPtr s = roomui::SailorOf(r, "SailorRoomUI");
    w.Text("Text_4", LevelText(r));
    if (s) {
        // Truncated first, then six hands to a figure.
        const int64_t fight = fleetnum::Trunc<int32_t>(r.fightAtk, "the sailor room's fight figure");
        // The order matters: 12.9 is cut to 12 and gives 72, while multiplying first would give
        // 77. The figure is widened to 64 bits, so six times the largest 32-bit value still fits.
        w.Text("Text_5", std::to_string(fight * 6));
        w.Text("Text_5_2", Bonus(r.fightUIAdd));
    } else {
        w.Tid("Text_5", "chatId_58");
    }
    // Written outside the branch above because maxsa belongs to the room and is shown with or
    // without a sailor.
    w.Text("Text_6", std::to_string(r.maxsa));
    roomui::SailorBlock(w, s.get(), RoomTypeId::sailorroom, kStatsCrewOrder);
}

// ---- engine room ----
void EngineroomUI::InitEngineroomUI(Engineroom& room) {
    Open(*this, engineroomUI, EngineroomUIDecendantsBag, engineRoom, room);
    if (!engineroomUI) return;
    InitEngineroomUIData();
    Refresh();
}
void EngineroomUI::InitEngineroomUIData() { Bind(EngineroomUIDecendantsBag, PanelPath, engineRoom, true, false); }
void EngineroomUI::Refresh() {
    if (!engineroomUI || !engineRoom) return;
    PanelWriter w{EngineroomUIDecendantsBag, PanelPath};
    Engineroom& r = *engineRoom;
    SailorPtr s = roomui::SailorOf(r, "EngineroomUI");
    ShipBodyManager* m = Grid::shipBodyManager.get();
    // The ship comes from the scene's manager, not from the room, and can be null. The crew lines
    // then show a need of 0 and the text used for a full crew.
    const Ship* ship = m ? m->ship.get() : nullptr;
    // A missing item or status is logged once here and becomes 0, so the base speed and the item
    // line below are also 0.
    const float eSp = roomui::Status(r.equip.get(), "e_sp", "EngineroomUI").value_or(0);
    w.Text("Text_5", LevelText(r));
    if (s) w.Text("Text_6", std::to_string(fleetnum::Trunc<int64_t>(r.speed, "the engine room's speed")));
    else w.Tid("Text_6", "chatId_61");
    // Only a crew below the need gives chatId_60; exactly enough already counts as full.
    w.Tid("Text_7", ship && ship->sailorNum < ship->sailorNeed ? "chatId_60" : "chatId_59");
    w.Text("Text_8", std::to_string(ship ? ship->sailorNeed : 0));
    if (s) {
        roomui::Portrait(w, *s);
        // The base the room's speed is compared with, as the speed rule computes it.
        const int64_t t = fleetnum::Trunc<int64_t>(static_cast<double>(eSp) * 0.6 * (r.rsp + 1), "the engine's base speed");
        // With e_sp 100 and rsp 0.5 the base is 100 * 0.6 * 1.5 = 90. A room speed of 97.8 leaves
        // 7.8, cut to a bonus of 7. The base is truncated before the subtraction, so the two steps
        // cannot be merged without changing some results.
        const int64_t b = fleetnum::Trunc<int64_t>(r.speed - static_cast<double>(t), "the engine room's speed bonus");
        // A plus and green need a whole point of gain: 7 shows as +7, while a gain of 0.5 is cut
        // to 0 and shows as a red 0. Negative numbers bring their own sign.
        w.Text("Text_6_2", b >= 1 ? "+" + std::to_string(b) : std::to_string(b));
        w.Color("Text_6_2", b >= 1 ? roomui::kGreen : roomui::kRed);
        w.Text("Text_13", std::to_string(s->lv));
        w.Text("Text_14", std::to_string(s->GetSailSkill("sa")));
        // This panel fills its own sailor lines because its children differ from the shared block:
        // Text_13 is the level and sa is the only stat. Text_19 is hidden first, then shown only
        // for an autoskill meant for engine rooms.
        w.Show("Text_19", false);
        if (const auto& auto_ = s->sailorConf.autoskill) {
            w.Text("Text_16", LanguageUtil::get(auto_->name));
            if (auto_->roomtype == RoomTypeId::engineroom) w.Show("Text_19", true);
        } else {
            w.Tid("Text_16", "chatId_22");
        }
    } else {
        w.Text("Text_13", "0");
        w.Text("Text_14", "0");
        w.Text("Text_16", "");
        w.Show("Text_19", false);
    }
    // The item lines stand outside the sailor branch, so the engine is described even when nobody
    // is seated.
    w.Text("Text_20", NumberText::Plain(eSp));
    const EquipConf* conf = r.equip ? r.equip->GetConf() : nullptr;
    w.Text("Text_17", conf ? LanguageUtil::get(conf->e_name) : "");
    if (conf) {
        w.Sprite("Image_11", "icon/equipIcon/" + conf->id);
        w.Sprite("background_1", "CabinNobody/" + conf->id);
    }
    AnimUtil::ReplaceRoomAnim(EngineroomUIDecendantsBag, r);
}

// ---- cannon room ----
void CannonroomUI::InitCannonUI(Cannonroom& room) {
    Open(*this, CannonUI, CannonroomUIDecendantsBag, cannonroom, room);
    if (!CannonUI) return;
    InitCannonUIData();
    Refresh();
}
void CannonroomUI::InitCannonUIData() { Bind(CannonroomUIDecendantsBag, PanelPath, cannonroom, true, true); }
void CannonroomUI::Refresh() {
    if (!CannonUI || !cannonroom) return;
    PanelWriter w{CannonroomUIDecendantsBag, PanelPath};
    Cannonroom& r = *cannonroom;
    SailorPtr s = roomui::SailorOf(r, "CannonroomUI");
    const EquipConf* conf = r.equip ? r.equip->GetConf() : nullptr;
    // Binds the item and panel name, so the three reads below differ only in their key. They stay
    // optional, which lets Shots tell a missing value from a number; each failed read writes its
    // own error line.
    auto status = [&](const char* key) { return roomui::Status(r.equip.get(), key, "CannonroomUI"); };
    const auto rog = status("c_rog");
    const auto sp = status("c_sp");
    const auto atk = status("c_atk");
    w.Text("Text_5", LevelText(r));
    if (conf) w.Sprite("background_1", "CabinNobody/" + conf->id);
    AnimUtil::ReplaceRoomAnim(CannonroomUIDecendantsBag, r);
    if (s) {
        w.Text("Text_6", std::to_string(fleetnum::Trunc<int64_t>(r.cannonAtk, "the cannon room's attack")));
        w.Text("Text_6_2", Bonus(r.cannonUIAdd));
        roomui::Portrait(w, *s);
        w.Text("Text_17", std::to_string(s->lv));
        // Taken from the room's cannonSkill field, not from the sailor's stats as in the shared
        // block.
        w.Text("Text_19", NumberText::Plain(r.cannonSkill));
        if (const auto& auto_ = s->sailorConf.autoskill) {
            w.Text("Text_23", LanguageUtil::get(auto_->name));
            if (r.cannonAdd > 0) {
                w.Show("Text_24", true);
                w.Tid("Text_24", "Tid_619");
            }
        } else {
            w.Tid("Text_23", "chatId_22");
            w.Show("Text_24", false);
        }
    } else {
        w.Tid("Text_6", "chatId_58");
        w.Text("Text_17", "0");
        w.Text("Text_19", "0");
        w.Tid("Text_23", "chatId_22");
    }
    // The range appears twice: cut to a whole number here, so 12.5 shows as 12, and passed as it
    // is to the number formatter for Text_13.
    w.Text("Text_7", std::to_string(fleetnum::Trunc<int64_t>(rog.value_or(0), "the cannon's range")));
    // Without a readable c_sp this becomes 0, which ReloadClass maps to chatId_234, and Text_14
    // shows 0 shots.
    w.Tid("Text_8", roomui::ReloadClass(sp.value_or(0)));
    if (conf) w.Sprite("Image_10", "icon/equipIcon/" + conf->id);
    w.Text("Text_9", conf ? LanguageUtil::get(conf->e_name) : "");
    w.Text("Text_13", NumberText::Plain(rog.value_or(0)));
    w.Text("Text_14", roomui::Shots(sp));
    w.Text("Text_15", NumberText::Plain(atk.value_or(0)));
}

// ---- kitchen ----
void KitchenUI::InitKitchenUI(Kitchen& room) {
    Open(*this, kitchenUI, KitchenUIDecendantsBag, kitchen, room);
    if (!kitchenUI) return;
    InitKitchenUIData();
    Refresh();
}
void KitchenUI::InitKitchenUIData() { Bind(KitchenUIDecendantsBag, PanelPath, kitchen, true, false); }
void KitchenUI::Refresh() {
    if (!kitchenUI || !kitchen) return;
    AnimUtil::ReplaceRoomAnim(KitchenUIDecendantsBag, *kitchen);
    PanelWriter w{KitchenUIDecendantsBag, PanelPath};
    const Kitchen& r = *kitchen;
    SailorPtr s = roomui::SailorOf(r, "KitchenUI");
    w.Text("Text_4", LevelText(r));
    if (s) {
        w.Text("Text_5", Pc(r.lossPer));
        // Half of the room's consume value is taken off the total, leaving the sailor's share:
        // lossPer 0.35 with consume 0.4 gives 0.35 - 0.20 = 0.15. Both floats are widened first,
        // so the subtraction is done in double precision.
        w.Text("Text_5_2", Bonus(static_cast<double>(r.lossPer) - 0.5 * static_cast<double>(r.consume)));
    } else {
        w.Tid("Text_5", "chatId_58");
    }
    roomui::SailorBlock(w, s.get(), RoomTypeId::kitchen, kStatsInOrder);
}

// ---- war room ----
void StaffroomUI::InitStaffroomUI(Warroom& room) {
    Open(*this, staffroomUI, StaffroomUIDecendantsBag, warroom, room);
    if (!staffroomUI) return;
    InitStaffroomUIData();
    Refresh();
}
void StaffroomUI::InitStaffroomUIData() { Bind(StaffroomUIDecendantsBag, PanelPath, warroom, true, false); }
void StaffroomUI::Refresh() {
    if (!staffroomUI || !warroom) return;
    AnimUtil::ReplaceRoomAnim(StaffroomUIDecendantsBag, *warroom);
    PanelWriter w{StaffroomUIDecendantsBag, PanelPath};
    const Warroom& r = *warroom;
    SailorPtr s = roomui::SailorOf(r, "StaffroomUI");
    w.Text("Text_4", LevelText(r));
    if (s) {
        w.Text("Text_5", Pc(r.fightDown));
        w.Text("Text_6", Pc(r.cannonDown));
        // Each line subtracts half of its own base: rtdef belongs to the fight line and rcdef to
        // the cannon line. With fightDown 0.30 and rtdef 0.4 the sailor's share is 0.10.
        w.Text("Text_5_2", Bonus(static_cast<double>(r.fightDown) - 0.5 * static_cast<double>(r.rtdef)));
        w.Text("Text_6_2", Bonus(static_cast<double>(r.cannonDown) - 0.5 * static_cast<double>(r.rcdef)));
    } else {
        w.Tid("Text_5", "chatId_58");
        w.Tid("Text_6", "chatId_58");
    }
    roomui::SailorBlock(w, s.get(), RoomTypeId::warroom, kStatsInOrder);
}

// ---- training room ----
void TrainingroomUI::InitTrainingroomUI(Trainingroom& room) {
    Open(*this, trainingroomUI, TrainingroomUIDecendantsBag, trainingroom, room);
    if (!trainingroomUI) return;
    InitTrainingroomUIData();
    Refresh();
}
void TrainingroomUI::InitTrainingroomUIData() { Bind(TrainingroomUIDecendantsBag, PanelPath, trainingroom, true, false); }
void TrainingroomUI::Refresh() {
    if (!trainingroomUI || !trainingroom) return;
    AnimUtil::ReplaceRoomAnim(TrainingroomUIDecendantsBag, *trainingroom);
    PanelWriter w{TrainingroomUIDecendantsBag, PanelPath};
    const Trainingroom& r = *trainingroom;
    SailorPtr s = roomui::SailorOf(r, "TrainingroomUI");
    w.Text("Text_4", LevelText(r));
    if (s) {
        w.Text("Text_5", Pc(r.fightUp));
        w.Text("Text_6", Pc(r.cannonUp));
        // Both lines take the melee share, as the training rule gives it.
        w.Text("Text_5_2", Bonus(r.fightUp - 0.5f * r.rtatk));
        // With fightUp 0.30, cannonUp 0.25 and rtatk 0.4, both lines lose 0.20 and show bonuses of
        // 0.10 and 0.05.
        w.Text("Text_6_2", Bonus(r.cannonUp - 0.5f * r.rtatk));
    } else {
        w.Tid("Text_5", "chatId_58");
        w.Tid("Text_6", "chatId_58");
        // Empties both bonus lines, so the share of a sailor who has left does not stay beside the
        // text for an empty post.
        w.Text("Text_5_2", "");
        w.Text("Text_6_2", "");
    }
    // Uses the swapped child order, like the sailor room; the plain order would put lp and kl in
    // each other's places.
    roomui::SailorBlock(w, s.get(), RoomTypeId::trainingroom, kStatsCrewOrder);
}
