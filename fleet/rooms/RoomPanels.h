#pragma once
// The room panels of the ship interior: level, what the room adds to the ship, the share its sailor
// brings, the sailor's portrait, stats and skills, and for the engine and cannon rooms their item.
// They only show; the level-up strip sits above each and the crew list seats a sailor.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class Captain;
class Warehouse;
class Sailorroom;
class Engineroom;
class Cannonroom;
class Kitchen;
class Warroom;
class Trainingroom;
class Room;

struct RoomPanels {
    RoomPanels() = delete;
    // The fleet model's room hooks (open, redraw, equipment choice), put in place on scene entry.
    static void InstallHooks();
};

class CaptainroomUI : public SingletonBase<CaptainroomUI> {
public:
    inline static const std::string PanelPath = "ShipBody/Rooms/CaptainroomUI";
    eng::Ref<eng::GameObject> CaptainUI;
    DecendantsBag CaptainroomUIDecendantsBag;
    std::shared_ptr<Captain> captain;
    void InitCaptainroomUI(Captain& room);
    void InitCaptainroomUIData();
    void Refresh();
};

class WarehouseUI : public SingletonBase<WarehouseUI> {
public:
    inline static const std::string PanelPath = "ShipBody/Rooms/Warehouse";
    eng::Ref<eng::GameObject> warehouseUI;
    DecendantsBag WarehouseUIDecendantsBag;
    std::shared_ptr<Warehouse> warehouse;
    void InitWarehouseUI(Warehouse& room);
    void InitWarehouseUIData();
    void Refresh();
};

class SailorRoomUI : public SingletonBase<SailorRoomUI> {
public:
    inline static const std::string PanelPath = "ShipBody/Rooms/SailorroomUI";
    eng::Ref<eng::GameObject> sailorRoomUI;
    DecendantsBag SailorRoomUIDecendantsBag;
    std::shared_ptr<Sailorroom> sailorRoom;
    void InitSailorRoomUI(Sailorroom& room);
    void InitSailorRoomUIData();
    void Refresh();
};

class EngineroomUI : public SingletonBase<EngineroomUI> {
public:
    inline static const std::string PanelPath = "ShipBody/Rooms/EngineroomUI";
    eng::Ref<eng::GameObject> engineroomUI;
    DecendantsBag EngineroomUIDecendantsBag;
    std::shared_ptr<Engineroom> engineRoom;
    void InitEngineroomUI(Engineroom& room);
    void InitEngineroomUIData();
    void Refresh();
};

class CannonroomUI : public SingletonBase<CannonroomUI> {
public:
    inline static const std::string PanelPath = "ShipBody/Rooms/CannonroomUI";
    eng::Ref<eng::GameObject> CannonUI;
    DecendantsBag CannonroomUIDecendantsBag;
    std::shared_ptr<Cannonroom> cannonroom;
    void InitCannonUI(Cannonroom& room);
    void InitCannonUIData();
    void Refresh();
};

class KitchenUI : public SingletonBase<KitchenUI> {
public:
    inline static const std::string PanelPath = "ShipBody/Rooms/kitchen";
    eng::Ref<eng::GameObject> kitchenUI;
    DecendantsBag KitchenUIDecendantsBag;
    std::shared_ptr<Kitchen> kitchen;
    void InitKitchenUI(Kitchen& room);
    void InitKitchenUIData();
    void Refresh();
};

class StaffroomUI : public SingletonBase<StaffroomUI> {
public:
    inline static const std::string PanelPath = "ShipBody/Rooms/StaffroomUI";
    eng::Ref<eng::GameObject> staffroomUI;
    DecendantsBag StaffroomUIDecendantsBag;
    std::shared_ptr<Warroom> warroom;
    void InitStaffroomUI(Warroom& room);
    void InitStaffroomUIData();
    void Refresh();
};

class TrainingroomUI : public SingletonBase<TrainingroomUI> {
public:
    inline static const std::string PanelPath = "ShipBody/Rooms/Trainingroom";
    eng::Ref<eng::GameObject> trainingroomUI;
    DecendantsBag TrainingroomUIDecendantsBag;
    std::shared_ptr<Trainingroom> trainingroom;
    void InitTrainingroomUI(Trainingroom& room);
    void InitTrainingroomUIData();
    void Refresh();
};
