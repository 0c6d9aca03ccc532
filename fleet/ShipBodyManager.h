#pragma once
// The scene "ShipBody": the fleet's ships seen from inside, one at a time. The manager knows which
// ship is on view and how its drawing was panned and zoomed, so a rebuilt view looks the same.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/scene/SceneManagerWithLoading.h"

class Ship;
class Room;

class ShipBodyManager : public SceneManagerWithLoading {
    ENG_COMPONENT_NOCOPY(ShipBodyManager)
public:
    static constexpr const char* kObjectName = "ShipBodyManager";
    static constexpr const char* kSceneName = "ShipBody";

    int index = 0;
    std::shared_ptr<Ship> ship;
    eng::Vec3 shipPos{};
    eng::Vec3 wavePos{};
    std::shared_ptr<Room> roomStore;
    float currentScale = 0.8f;

    // The scene: the manager with the ship-body atlas, and the cameras "Main Camera" and "Camera".
    static void Register();

    void Start() override;
    std::vector<std::string> InitPreloadFiles() override;
    void PreloadOver() override;
    // One ship forward (1) or back (-1); off either end, or any other step, changes nothing.
    void ChangeIndex(int num);
    void GetShipByIndex(int index);
    // The level-up strip's button: ship level, gold, materials; then pay, raise and redraw.
    static void LvUpButton(Ship& ship, Room& room);
    // The mate's line after a level-up.
    static void ShowDiag();
    // The equipment choice of a room: the popup, or the mate's line when there is nothing to fit.
    // Always false: the room view builds no frame around it.
    bool ReplaceEquip(Room& room);

private:
    void ShowShip();
};
