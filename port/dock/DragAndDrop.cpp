/*
 * Moves ships between the battle line and the bag by dragging their pieces. Beginning a drag
 * records the piece and its source cell, makes a copy that follows the pointer and tells the
 * cells, which hide the piece and stop pieces from catching the pointer. The cell under the
 * pointer then gets the drop, and SwapItems changes the team first and the pieces after it. Ending
 * the drag removes the copy, refreshes the dock and restores the pieces. The shared static fields
 * must stay set until then, since the drop reads them.
 */
#include "port/dock/DragAndDrop.h"

#include <cctype>

#include "data/player/UserData.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "port/dock/DockUI.h"
#include "port/dock/PortdockFormationUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(DragAndDropItem);
REGISTER_COMPONENT(DragAndDropCell);

namespace {
// Starts at the parent, so an object's own cell component does not count; null means the object
// lies in no cell.
DragAndDropCell* CellAbove(eng::GameObject* g) {
    for (eng::GameObject* p = g ? g->parent() : nullptr; p; p = p->parent())
        if (auto* c = p->GetComponent<DragAndDropCell>()) return c;
    return nullptr;
}

// The number after `prefix` in the object's name ("Cell7" -> 7); 0 when there is none.
int NumberAfter(const std::string& name, const std::string& prefix) {
    if (name.rfind(prefix, 0) != 0) return 0;
    int n = 0;
    // Digits build up from the left, so "Cell12" gives 1, then 1 * 10 + 2 = 12. The cast is needed
    // because isdigit is undefined for negative char values.
    for (size_t i = prefix.size(); i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i)
        n = n * 10 + (name[i] - '0');
    return n;
}

Team* Fleet() { return Grid::userData ? &Grid::userData->team : nullptr; }
// Judged by whether the storage table has entries, not by their amounts. Without user data there
// is no fleet and so no cargo.
bool CargoAboard() { return Fleet() && !Fleet()->remainStorageNum.empty(); }
void Mate(const std::string& textId) { NpcChatControl::ShowNpcChat(LanguageUtil::get(textId)); }
}  // namespace

// ---- pieces ----

void DragAndDropItem::OnBeginDrag(eng::PointerEventData&) {
    DragAndDropCell* cell = CellAbove(gameObject());
    sourceCell = cell ? cell->gameObject() : nullptr;
    draggedItem = gameObject();
    eng::GameObject* copy = eng::GameObject::Instantiate(gameObject(), gameObject()->transform()->parent());
    copy->name = gameObject()->name + "_drag";
    copy->transform()->SetPosition(gameObject()->transform()->position());
    // The copy stays under the pointer, so it must not catch it, or the cell below would never
    // receive the drop.
    if (auto* g = copy->GetComponent<eng::Graphic>()) g->raycastTarget = false;
    // The copy loses its item at once, before the start event below makes the cells look for their
    // pieces; otherwise a copy still in the source cell could be taken for the real one.
    for (auto* item : copy->GetComponentsInChildren<DragAndDropItem>()) eng::Object::DestroyImmediate(item);
    // Above the battle line, so the copy is drawn over every cell of both halves.
    if (PortdockFormationUI::HasInstance())
        if (eng::GameObject* line = PortdockFormationUI::GetInstance()->portdockFormationUI.get()) {
            copy->transform()->SetParent(line->transform(), true);
            copy->transform()->SetAsLastSibling();
        }
    icon = copy;
    OnItemDragStartEvent.Invoke(this);
}

void DragAndDropItem::OnDrag(eng::PointerEventData& eventData) {
    eng::GameObject* copy = icon.get();
    if (!copy) return;
    // The copy was reparented with its world placement kept, which can alter its local scale, so
    // the scale is set back while it moves.
    copy->transform()->SetLocalScale({1, 1, 1});
    const eng::Vec2 at = eventData.worldPosition();
    copy->transform()->SetPosition({at.x, at.y, 0});
}

// Refresh does nothing unless a drop has set needRefresh. After a refused drop or a release
// outside the cells, the same piece is therefore simply shown again in its old cell. ResetDrag
// comes last because the check before it still reads draggedItem.
void DragAndDropItem::OnEndDrag(eng::PointerEventData&) {
    if (eng::GameObject* copy = icon.get()) {
        eng::Object::Destroy(copy);
        icon = nullptr;
        DockUI::Refresh();
    }
    if (draggedItem.get() == gameObject()) MakeVisible(true);
    OnItemDragEndEvent.Invoke(this);
    ResetDrag();
}

void DragAndDropItem::MakeRaycast(bool on) {
    if (auto* g = gameObject()->GetComponent<eng::Graphic>()) g->raycastTarget = on;
}

void DragAndDropItem::MakeVisible(bool on) {
    if (auto* g = gameObject()->GetComponent<eng::Graphic>()) g->SetEnabled(on);
    // Switching off the direct children hides whatever lies below them too.
    for (auto& child : gameObject()->children()) child->SetActive(on);
}

void DragAndDropItem::OnDestroy() {
    // If the dragged piece dies in mid-drag, its copy goes with it and the drag is forgotten.
    // Other pieces can be destroyed without disturbing the drag.
    if (draggedItem.get() == gameObject()) {
        if (eng::GameObject* copy = icon.get()) eng::Object::Destroy(copy);
        ResetDrag();
    }
}

void DragAndDropItem::ResetDrag() {
    draggedItem = nullptr;
    icon = nullptr;
    sourceCell = nullptr;
}

// ---- cells ----

void DragAndDropCell::OnEnable() {
    // The handlers capture this cell, so OnDisable must remove them by the stored ids, or the
    // events would go on calling a cell that is gone.
    startId_ = DragAndDropItem::OnItemDragStartEvent.Add([this](DragAndDropItem* i) { OnAnyItemDragStart(i); });
    endId_ = DragAndDropItem::OnItemDragEndEvent.Add([this](DragAndDropItem* i) { OnAnyItemDragEnd(i); });
}

void DragAndDropCell::OnDisable() {
    DragAndDropItem::OnItemDragStartEvent.Remove(startId_);
    DragAndDropItem::OnItemDragEndEvent.Remove(endId_);
}

void DragAndDropCell::OnAnyItemDragStart(DragAndDropItem* dragged) {
    // With the piece's raycast off, a drop on an occupied cell reaches the cell instead of the
    // piece lying in it.
    if (DragAndDropItem* mine = GetItem()) {
        mine->MakeRaycast(false);
        if (mine == dragged) mine->MakeVisible(false);
    }
}

void DragAndDropCell::OnAnyItemDragEnd(DragAndDropItem*) {
    if (DragAndDropItem* mine = GetItem()) mine->MakeRaycast(true);
}

bool DragAndDropCell::IsBagCell() const { return gameObject()->CompareTag(BagTag); }

DragAndDropItem* DragAndDropCell::GetItem() const {
    for (auto& child : gameObject()->children())
        if (auto* item = child->GetComponent<DragAndDropItem>(); item && child->alive()) return item;
    return nullptr;
}

void DragAndDropCell::OnDrop(eng::PointerEventData&) {
    eng::GameObject* copy = DragAndDropItem::icon.get();
    eng::GameObject* dragged = DragAndDropItem::draggedItem.get();
    eng::GameObject* source = DragAndDropItem::sourceCell.get();
    // Dropping a piece on its own cell counts as no move.
    if (!copy || !copy->activeInHierarchy() || !dragged || !source || source == gameObject()) return;
    auto* from = source->GetComponent<DragAndDropCell>();
    if (!from) return;
    // The flagship never goes to the bag.
    PortdockFormationUI* line = PortdockFormationUI::HasInstance() ? PortdockFormationUI::GetInstance().get() : nullptr;
    eng::GameObject* flag = line ? line->captain.get() : nullptr;
    DragAndDropItem* a = from->GetItem();
    // The flag is a child of the flagship's piece, so its parent tells whether that ship is being
    // dragged. The opposite case, a bag ship dropped on the flagship, is refused in SwapItems.
    if (flag && a && flag->parent() == a->gameObject() && IsBagCell()) return Mate("chatId_213");
    SwapItems(from, this);
    if (dragged->alive() && !CellAbove(dragged)) eng::Object::Destroy(dragged);
}

// The source piece's isInTeam and the target's tag choose the case: a move within the line, line
// to bag, or bag to line. Bag to bag matches none and changes nothing. Refusals return before any
// piece is moved, so pieces change places only after the team has accepted the change.
void DragAndDropCell::SwapItems(DragAndDropCell* first, DragAndDropCell* second) {
    Team* team = Fleet();
    DragAndDropItem* a = first->GetItem();
    if (!team || !a || !a->ship) return;
    DragAndDropItem* b = second->GetItem();
    const bool toBag = second->IsBagCell();
    enum class Done { none, moved, added, removed, replaced } done = Done::none;
    if (a->isInTeam && !toBag) {
        // Locations count from 0 and cells from 1. A ship dropped on a free "Cell7" gets location
        // 6; on an occupied cell the two ships trade locations.
        if (b && b->ship) std::swap(a->ship->location, b->ship->location);
        else a->ship->location = NumberAfter(second->gameObject()->name, "Cell") - 1;
        done = Done::moved;
    } else if (a->isInTeam && toBag) {
        if (CargoAboard()) return Mate("TaskTalk_009");
        if (b && b->ship) {
            if (team->ReplaceShipFromFromShipBag(a->ship, b->ship->UUID)) done = Done::replaced;
        } else if (team->RemoveShipToShipBag(a->ship)) {
            done = Done::removed;
        } else {
            ReminderUI::GetInstance()->InitReminderUI("chatId_113", "", nullptr);
            return;
        }
    } else if (!a->isInTeam && !toBag) {
        if (b && b->ship) {
            if (CargoAboard()) return Mate("TaskTalk_009");
            eng::GameObject* flag = PortdockFormationUI::HasInstance() ? PortdockFormationUI::GetInstance()->captain.get() : nullptr;
            if (flag && flag->parent() == b->gameObject()) return Mate("chatId_213");
            if (team->ReplaceShipFromFromShipBag(b->ship, a->ship->UUID)) done = Done::replaced;
        } else {
            const int cell = NumberAfter(second->gameObject()->name, "Cell");
            if (team->AddShipFromShipBag(a->ship->UUID, cell - 1)) {
                done = Done::added;
            } else if (static_cast<int>(team->ships.size()) >= Grid::userData->characterSkill.GetMaxTeamShipNum()) {
                std::string line = LanguageUtil::get("Tid_738");
                std::optional<CharacterSkillConf> skill =
                    Grid::userData->characterSkill.GetSkillByShipNum(static_cast<int32_t>(team->ships.size()) + 1);
                const std::string name = skill ? LanguageUtil::get(skill->name) : "";
                // The text marks the place of the skill's name with the two characters "d%".
                if (size_t at = line.find("d%"); at != std::string::npos) line.replace(at, 2, name);
                return NpcChatControl::ShowNpcChat(line);
            }
        }
    }
    if (done == Done::none) return;
    // The light is set before the piece arrives, which works because ReSetLight picks it by name
    // without asking whether the cell is occupied. A replacement leaves the light where it was.
    if (done == Done::moved || done == Done::added) second->ReSetLight();
    else if (done == Done::removed) second->SetLightHide();
    if (DockUI::HasInstance()) DockUI::GetInstance()->needRefresh = true;
    // The pieces trade cells at once, but their isInTeam values stay old until the refresh makes
    // new pieces.
    a->gameObject()->transform()->SetParent(second->gameObject()->transform(), false);
    a->gameObject()->transform()->SetLocalPosition({0, 0, 0});
    if (b) {
        b->gameObject()->transform()->SetParent(first->gameObject()->transform(), false);
        b->gameObject()->transform()->SetLocalPosition({0, 0, 0});
    }
}

void DragAndDropCell::ReSetLight() {
    if (IsBagCell()) return SetLightHide();
    if (!PortdockFormationUI::HasInstance()) return;
    const int n = NumberAfter(gameObject()->name, "Cell");
    PortdockFormationUI::GetInstance()->RefreshCaptainSelect("light" + std::to_string(n));
}

void DragAndDropCell::SetLightHide() {
    if (!PortdockFormationUI::HasInstance()) return;
    PortdockFormationUI& line = *PortdockFormationUI::GetInstance();
    if (eng::GameObject* light = line.lightGrid.get()) light->SetActive(false);
    // With no light remembered, the captain button has nothing to act on until another cell is
    // chosen.
    line.lightGrid = nullptr;
}

void DragAndDropCell::RemoveItem() {
    for (auto& child : gameObject()->children())
        if (child->GetComponent<DragAndDropItem>()) eng::Object::Destroy(child.get());
}

// A null piece just empties the cell. The piece must come from elsewhere, as one already lying
// here would be destroyed by RemoveItem.
void DragAndDropCell::PlaceItem(eng::GameObject* piece) {
    RemoveItem();
    if (!piece) return;
    piece->transform()->SetParent(gameObject()->transform(), false);
    piece->transform()->SetLocalPosition({0, 0, 0});
    if (auto* item = piece->GetComponent<DragAndDropItem>()) item->MakeRaycast(true);
}
