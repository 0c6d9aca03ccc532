#pragma once
// Dragging ship pieces between the cells of the dock: the battle line's nine and the bag's five.
// One drag at a time; the three shared fields hold it from its begin to its end.
#include "data/fleet/Ship.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"

class DragAndDropCell;

class DragAndDropItem : public eng::Behaviour,
                        public eng::IBeginDragHandler,
                        public eng::IDragHandler,
                        public eng::IEndDragHandler {
    // Copyable so the drag copy of a piece is made without an error line; the copy drops its own.
    ENG_COMPONENT(DragAndDropItem)
public:
    using DragEvent = eng::Event<DragAndDropItem*>;

    ShipPtr ship;
    bool isInTeam = false;

    inline static eng::Ref<eng::GameObject> draggedItem;
    inline static eng::Ref<eng::GameObject> icon;
    inline static eng::Ref<eng::GameObject> sourceCell;
    inline static DragEvent OnItemDragStartEvent;
    inline static DragEvent OnItemDragEndEvent;

    void OnBeginDrag(eng::PointerEventData& eventData) override;
    void OnDrag(eng::PointerEventData& eventData) override;
    void OnEndDrag(eng::PointerEventData& eventData) override;
    // Whether the piece's image catches the pointer.
    void MakeRaycast(bool on);
    // The piece's image and every descendant shown or hidden.
    void MakeVisible(bool on);
    void OnDestroy() override;

    // Forgets a drag that never ended (its objects died with a scene or the dock).
    static void ResetDrag();
};

class DragAndDropCell : public eng::Behaviour, public eng::IDropHandler {
    ENG_COMPONENT_NOCOPY(DragAndDropCell)
public:
    inline static const std::string BagTag = "NotInBattleGround";

    void OnEnable() override;
    void OnDisable() override;
    void OnDrop(eng::PointerEventData& eventData) override;
    void OnAnyItemDragStart(DragAndDropItem* item);
    void OnAnyItemDragEnd(DragAndDropItem* item);
    // The drop rules between the source cell's piece and this cell's (if any).
    static void SwapItems(DragAndDropCell* first, DragAndDropCell* second);
    void ReSetLight();
    void SetLightHide();
    void RemoveItem();
    void PlaceItem(eng::GameObject* piece);
    DragAndDropItem* GetItem() const;
    bool IsBagCell() const;

private:
    int startId_ = 0;
    int endId_ = 0;
};
