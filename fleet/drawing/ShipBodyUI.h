#pragma once
// The ship drawing: a cut-away of the ship on view with a button per room, each showing its sailor,
// an empty mark, a level-up sign or its equipment; and the zoom. Dropped whenever one of its two
// panels leaves the stack, so every rebuild starts from the manager's pan and zoom.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class Room;
class Ship;

class ShipBodyUI : public SingletonBase<ShipBodyUI> {
public:
    inline static const std::string PosPath = "ShipBody/ShipPos";
    inline static const std::string ShipPathBase = "ShipBody/Ships/Shipbody_";

    eng::Ref<eng::GameObject> BodyUI;
    DecendantsBag ShipBodyUIDecendantsBag;
    std::shared_ptr<Ship> ship;
    eng::Vec3 startPos{};
    float scale = 0.8f;
    bool isMoving = false;
    float currentScale = 0.8f;

    ShipBodyUI();

    eng::GameObject* InitBodyUI(const std::shared_ptr<Ship>& ship, bool hasPos, bool isInsert, const std::string& source);
    void InitEquipAndSailor(int num, const std::shared_ptr<Room>& room);
    void ReplaceCannonPicture();
    void DoScaleUp() { DoScale("up"); }
    void DoScaleDown() { DoScale("down"); }
    void DoScale(const std::string& mode);
    void ShipScale();
    void ShipScale(float s);
    void SetBodyUI(eng::GameObject* go) {
        if (go) BodyUI = go;
    }
    void SetScale(float s) { scale = s; }

    // The zoom after one step from `scale`, within the limits.
    static float StepScale(float scale, const std::string& mode);

private:
    // A dressed figure in place of the room's placeholder, drawn above the drawing by room number.
    void PutFigure(int num, eng::GameObject* placeholder, const std::string& animation, const Room& room);
};
