/*
 * Drives the header of the ship interior: it prints the figures of the ship on view and runs the
 * slide that swaps one ship's drawing for another. A tap on a page button or strip icon raises a
 * direction flag in PortUtil, Slide starts the leaving drawing, the manager switches ships, and
 * the arriving drawing is placed at the side. FinishedMoving then removes the old drawing and
 * hands the new one to ShipBodyUI. The position in the fleet is held twice, as currentIndex here
 * and index in ShipBodyManager, and the two have to move together.
 */
#include "fleet/ShipMainUI.h"

#include "data/fleet/FleetHooks.h"
#include "data/fleet/Ship.h"
#include "data/fleet/Team.h"
#include "data/player/UserData.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "fleet/ShipBodyManager.h"
#include "fleet/drawing/MoveShip.h"
#include "fleet/drawing/ShipBodyUI.h"
#include "fleet/scene/ShipBodySceneUI.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "shell/util/MathUtil.h"
#include "world/PortUtil.h"

namespace {
// The fleet model asks for the redraw through this when a science changes the ships.
const StandInInstall kFleetHooks([] { FleetHooks::refreshShipMain = [] { ShipMainUI::Refresh(); }; });

// The strip has nine slots, numbered from 1 in the part names, while ship indexes start at 0.
constexpr int kFleetSize = 9;

eng::Image* ImageOf(eng::GameObject* g) { return g ? g->GetComponent<eng::Image>() : nullptr; }

float SqrLength(eng::Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

bool HasTalk(const std::string& id) {
    if (JsonDataManager::getDataById(Global::chatFileName, id)) return true;
    tLog::LogError("ShipMainUI: table \"" + Global::chatFileName + "\" has no row \"" + id + "\"", "");
    return false;
}
}  // namespace

// The drag flag of ShipBodyUI is distinct from this class's own isMoving, which marks a slide.
// With no drawing up, the answer is false.
bool ShipMainUI::Dragging() { return ShipBodyUI::HasInstance() && ShipBodyUI::GetInstance()->isMoving; }

// Expects the ship's drawing to be on the UI root already: RebuildAllBag looks there for its
// content part, and newShipUI becomes the source of the first slide.
void ShipMainUI::InitShipMainUI() {
    ShipBodyManager* manager = Grid::shipBodyManager.get();
    counter = 0;
    allShips = Grid::userData ? Grid::userData->team.ships : std::vector<std::shared_ptr<Ship>>{};
    currentIndex = manager ? manager->index : 0;
    // isMoving and the two PortUtil flags outlive a header, so a slide cut short by closing it
    // could leave them raised and block paging in the next one.
    isMoving = false;
    scale = Global::defaultShipScale;
    PortUtil::moveToLeft = false;
    PortUtil::moveToRight = false;
    shipMainUI = UIManager::PushUI(PanelPath, [] { ShipMainUI::DestroyInstance(); });
    if (!shipMainUI) return;
    // Its slide markers share the drawing's world.
    ShipBodySceneUI::DrawThrough(shipMainUI.get(), "Main Camera");
    ShipMainUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(shipMainUI.get(), nullptr, true);
    InitStrip();
    rightPos = DialogParts::Find(ShipMainUIDecendantsBag, PanelPath, "contentRight");
    leftPos = DialogParts::Find(ShipMainUIDecendantsBag, PanelPath, "contentLeft");
    RebuildAllBag();
    if (eng::GameObject* content = currentShip.get()) {
        // The first header of the process records where an unpanned drawing rests.
        if (SqrLength(PortUtil::endPos) < 1e-10f) {
            startPos = content->transform()->position();
            PortUtil::endPos = startPos;
        } else {
            // When the header is rebuilt the drawing may already be panned, so the kept position
            // is used instead of the present one.
            startPos = PortUtil::endPos;
        }
    }
    WireButtons();
    Refresh();
    sourceShip = ShipBodySceneUI::GetInstance()->newShipUI;
}

// Has to run again for each slide, because the last one replaced the drawing. Slide calls it
// before InitBodyUI brings a second content part, so it finds the leaving one.
void ShipMainUI::RebuildAllBag() {
    allBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(UIManager::root(), nullptr, false);
    currentShip = UIHelper::Get(allBag, "content");
}

// The first three icons are samples: sprite 0 for the ship on view, 1 for another ship, 2 for a
// slot without one. They are read before any is overwritten. ShipIcon2 then gets sprite 2, because
// with a single ship RefreshIcon does not reach that slot.
void ShipMainUI::InitStrip() {
    const DecendantsBag& bag = ShipMainUIDecendantsBag;
    for (int i = 0; i < 3; ++i)
        if (eng::Image* img = ImageOf(UIHelper::Get(bag, "ShipIcon" + std::to_string(i + 1)))) shipIcon[i] = img->sprite;
    if (eng::Image* img = ImageOf(UIHelper::Get(bag, "ShipIcon2"))) img->sprite = shipIcon[2];
    RefreshIcon();
    DialogParts::SetActive(bag, PanelPath, "AllShipDetail", false);
}

// The current slot is written last, over the plain look. With three ships and currentIndex 1,
// slots 1 and 3 get sprite 1 and slot 2 ends with sprite 0.
void ShipMainUI::RefreshIcon() {
    const DecendantsBag& bag = ShipMainUIDecendantsBag;
    for (size_t n = 1; n <= allShips.size() && n <= kFleetSize; ++n)
        if (eng::Image* img = ImageOf(UIHelper::Get(bag, "ShipIcon" + std::to_string(n)))) img->sprite = shipIcon[1];
    if (eng::Image* img = ImageOf(UIHelper::Get(bag, "ShipIcon" + std::to_string(currentIndex + 1)))) img->sprite = shipIcon[0];
}

// Handlers fetch the singleton when tapped instead of capturing this, so they hold no pointer to a
// header already dropped.
void ShipMainUI::WireButtons() {
    const DecendantsBag& bag = ShipMainUIDecendantsBag;
    auto on = [&](const char* part, std::function<void()> f) { DialogParts::OnClick(bag, PanelPath, part, std::move(f)); };
    for (const char* b : {"Button_9", "Button_1"}) on(b, [] { GetInstance()->ClickPageLeft(); });
    for (const char* b : {"Button_10", "Button_2"}) on(b, [] { GetInstance()->ClickPageRight(); });
    on("Button_7", [] { GetInstance()->ClickShipMin(); });
    on("Button_8", [] { GetInstance()->ClickShipMax(); });
    on("Button_6", [] { GetInstance()->averageSailor(); });
    on("SwitchImage", [] { GetInstance()->ShowAllShipDetail(); });
    for (size_t n = 1; n <= allShips.size() && n <= kFleetSize; ++n) {
        const int index = static_cast<int>(n);
        on(("ShipIcon" + std::to_string(n)).c_str(), [index] { GetInstance()->QuickSwitchShip(index); });
    }
}

void ShipMainUI::Refresh() {
    if (!HasInstance()) return;
    ShipMainUI& self = *GetInstance();
    const DecendantsBag& bag = self.ShipMainUIDecendantsBag;
    ShipBodyManager* manager = Grid::shipBodyManager.get();
    if (!self.shipMainUI || bag.empty() || !manager || !manager->ship || !Grid::userData) return;
    Ship& ship = *manager->ship;
    const size_t fleet = Grid::userData->team.ships.size();
    auto show = [&](const std::string& part, bool on) { DialogParts::SetActive(bag, PanelPath, part, on); };
    auto text = [&](const std::string& part, const std::string& t) { DialogParts::SetText(bag, PanelPath, part, t); };
    show("Button_6", fleet > 1);
    for (int n = 1; n <= kFleetSize; ++n) {
        show("item_" + std::to_string(n) + "_light", n - 1 == manager->index);
        if (static_cast<size_t>(n - 1) >= fleet) show("item_" + std::to_string(n) + "_none", true);
    }
    show("adequate_1", ship.SailorNumIsTooLow());
    show("adequate_2", ship.ExistRoomNotHaveSailor());
    show("adequate_3", ship.HpIsNotEnough());
    const ShipConf* conf = ship.GetConf();
    text("Text_1", conf ? LanguageUtil::get(conf->name) : std::string());
    text("Text_2", "lv." + std::to_string(ship.lv));
    // Widened before multiplying, so the product is formed in 64 bits: 400000000 times 6 is
    // 2400000000, beyond a 32-bit int.
    text("Text_10", std::to_string(static_cast<int64_t>(ship.fightAtk) * 6));
    text("Text_11", std::to_string(ship.totalCannonAtk));
    text("Text_12", MathUtil::DecimalsToPercent(ship.lossPer));
    text("Text_13", std::to_string(ship.sailorNum) + "/" + std::to_string(ship.maxSailorNum));
    text("Text_14", std::to_string(ship.hp) + "/" + std::to_string(ship.maxHP));
    text("Text_15", std::to_string(ship.armorNum));
    text("Text_16", std::to_string(ship.speed));
    ShipBodySceneUI::GetInstance()->RefreshCoverUIShow();
}

void ShipMainUI::averageSailor() {
    if (Dragging() || !Grid::userData) return;
    const Team& team = Grid::userData->team;
    if (team.totalSailorNum < team.sailorNeed) {
        if (HasTalk("35011")) NpcChatControl::PlayNpcChat("35011", 400, "0", "", nullptr, false, 0);
        return;
    }
    if (HasTalk("35009"))
        NpcChatControl::PlayNpcChat("35009", 400, "0", "", [] { NpcChatUI::GetInstance()->InitAverageSailor(); }, true, 0);
}

void ShipMainUI::ShoAverageOver() {
    // The question is closed before the next line starts, and the averaging comes before Refresh
    // so that the header prints the new crew numbers.
    NpcChatUI::GetInstance()->DestroyNpcChat();
    if (Grid::userData) Grid::userData->team.AverageSailor();
    if (JsonDataManager::getDataById(Global::chatFileName, std::string("35010")))
        NpcChatControl::PlayNpcChat(std::string("35010"), 400, "0", "", nullptr, false, 0);
    Refresh();
}

void ShipMainUI::ClickShipMax() {
    if (isMoving || Dragging()) return;
    ShipBodyUI::GetInstance()->DoScaleUp();
}

void ShipMainUI::ClickShipMin() {
    if (isMoving || Dragging()) return;
    ShipBodyUI::GetInstance()->DoScaleDown();
}

void ShipMainUI::ShowAllShipDetail() {
    if (Dragging()) return;
    isShow = !isShow;
    DialogParts::SetActive(ShipMainUIDecendantsBag, PanelPath, "AllShipDetail", isShow);
}

void ShipMainUI::ClickPageLeft() {
    if (!Dragging()) StartMove(false);
}

void ShipMainUI::ClickPageRight() {
    if (!Dragging()) StartMove(true);
}

// Puts the leaving drawing back to its rest position and the header's scale, then sets it moving.
// Without a content part it returns with isMoving still false, which both callers test before
// going on.
void ShipMainUI::Slide(bool fromRight) {
    RebuildAllBag();
    eng::GameObject* current = currentShip.get();
    if (!current) return;
    eng::Vec3 p = current->transform()->position();
    const eng::Vec3 d{p.x - startPos.x, p.y - startPos.y, p.z - startPos.z};
    if (SqrLength(d) >= 1e-10f) current->transform()->SetPosition(startPos);
    if (eng::GameObject* wave = UIHelper::Get(allBag, "wave")) wave->transform()->SetLocalPosition({0, 0, 0});
    ShipBodyUI::GetInstance()->ShipScale(scale);
    // One count for each drawing in motion, the leaving and the arriving one; a caller takes one
    // off if nothing arrives.
    counter = 2;
    isMoving = true;
    current->AddComponent<MoveShip>()->SetPosition(true);
    (void)fromRight;
}

void ShipMainUI::StartMove(bool clickRight) {
    if (isMoving) return;
    ShipBodyManager* manager = Grid::shipBodyManager.get();
    if (!manager) return;
    const int step = clickRight ? 1 : -1;
    // Paging stops at the ends and does not wrap: with three ships and currentIndex 2, a step
    // right gives 3 and is refused.
    const int next = currentIndex + step;
    if (next < 0 || next >= static_cast<int>(allShips.size())) return;
    // A raised flag means a slide is still pending. Paging right raises moveToLeft, since the new
    // drawing starts at rightPos.
    if (PortUtil::moveToLeft || PortUtil::moveToRight) return;
    (clickRight ? PortUtil::moveToLeft : PortUtil::moveToRight) = true;
    currentIndex += step;
    Slide(clickRight);
    if (!isMoving) return;
    // InitBodyUI below is given manager->ship, so the manager has to hold the arriving ship by
    // then.
    manager->ChangeIndex(step);
    eng::GameObject* source = sourceShip.get();
    targetShip = ShipBodyUI::GetInstance()->InitBodyUI(manager->ship, true, true, source ? source->name : "");
    eng::GameObject* target = targetShip.get();
    nextShip = target ? target->FindDeep("content") : nullptr;
    if (eng::GameObject* n = nextShip.get()) {
        // The rest position must be read before the drawing is shifted to the side; afterwards it
        // would be the slide's starting point.
        PortUtil::endPos = n->transform()->position();
        if (eng::GameObject* from = (clickRight ? rightPos : leftPos).get()) n->transform()->SetPosition(from->transform()->position());
        n->AddComponent<MoveShip>()->SetPosition(false);
    } else {
        --counter;  // nothing arrives: the slide ends with the leaving drawing
    }
    if (shipMainUI) shipMainUI->AddComponent<MoveFinished>();
}

// index counts from 1 like the strip. With currentIndex 1, a tap on slot 4 compares 4 with 2,
// brings the ship in from the right and asks the manager for index 3.
void ShipMainUI::QuickSwitchShip(int index) {
    if (isMoving || Dragging() || index == currentIndex + 1) return;
    if (PortUtil::moveToLeft || PortUtil::moveToRight) return;
    ShipBodyManager* manager = Grid::shipBodyManager.get();
    if (!manager || index < 1 || index > static_cast<int>(allShips.size())) return;
    const bool fromRight = index > currentIndex + 1;
    (fromRight ? PortUtil::moveToLeft : PortUtil::moveToRight) = true;
    Slide(fromRight);
    if (!isMoving) return;
    manager->GetShipByIndex(index - 1);
    eng::GameObject* source = sourceShip.get();
    targetShip = ShipBodyUI::GetInstance()->InitBodyUI(manager->ship, true, true, source ? source->name : "");
    eng::GameObject* target = targetShip.get();
    nextShip = target ? target->FindDeep("content") : nullptr;
    currentIndex = index - 1;
    if (eng::GameObject* n = nextShip.get()) {
        PortUtil::endPos = n->transform()->position();
        if (eng::GameObject* from = (fromRight ? rightPos : leftPos).get()) n->transform()->SetPosition(from->transform()->position());
        n->AddComponent<MoveShip>()->SetPosition(false);
    } else {
        --counter;
    }
    if (shipMainUI) shipMainUI->AddComponent<MoveFinished>();
}

void ShipMainUI::FinishedMoving() {
    PortUtil::moveToLeft = false;
    PortUtil::moveToRight = false;
    if (shipMainUI)
        if (auto* f = shipMainUI->GetComponent<MoveFinished>()) eng::Object::Destroy(f);
    counter = 0;
    // The old drawing must be popped before targetShip takes its place, or the one just brought in
    // would be removed.
    if (eng::GameObject* old = sourceShip.get()) UIManager::PopSpecifiedUI(old);
    sourceShip = targetShip;
    if (eng::GameObject* n = nextShip.get())
        if (auto* m = n->GetComponent<MoveShip>()) eng::Object::Destroy(m);
    if (eng::GameObject* c = currentShip.get())
        if (auto* m = c->GetComponent<MoveShip>()) eng::Object::Destroy(m);
    Refresh();
    ShipBodyUI& body = *ShipBodyUI::GetInstance();
    body.SetBodyUI(targetShip.get());
    body.scale = scale;
    if (ShipBodyManager* m = Grid::shipBodyManager.get()) body.ship = m->ship;
    RefreshIcon();
}
