#pragma once
// The lookout's list "Explore/ObservePanelUI": up to four fleets around the ship, merchants first,
// then war, royal and treasure fleets, each with its nation, its name and a mark when it is near
// enough to attack; a slot opens the fleet's card. The list takes over the pause level the
// mate's observe line left and gives it back when it closes.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "explore/fleets/ShipType.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

namespace eng {
class Collider2D;
}
class PathMoveObject;

class ObservePanelUI : public SingletonBase<ObservePanelUI> {
public:
    inline static const std::string PanelPath = "Explore/ObservePanelUI";
    static constexpr int kSlots = 4;

    eng::Ref<eng::GameObject> observePanelUI;
    DecendantsBag ObservePanelUIDecendantsBag;
    std::vector<eng::Ref<eng::Collider2D>> raycastHit2DArray;  // the hits of the last area query
    int i = 0;                                                 // the next list slot, from 0
    eng::Ref<PathMoveObject> ship;                             // the fleet of the current hit

    // Opened when the mate's observe line closes. A list that cannot open gives the line's level
    // back at once.
    static void InitObservePanelUI();
    void InitData();
    void InitMerchant();
    void InitWarship();
    void InitRoyalship();
    void InitTreasureship();
    // The slots of the hits in `raycastHit2DArray` while slots are left; every hit takes a slot
    // number, with a fleet of `kind` or not.
    void Common(ShipType kind);
    // `ship` = the fleet component of `kind`'s class on `object`, or none.
    void SetShip(ShipType kind, eng::GameObject* object);
    // The close button: the pause level given back, the list taken off the stack.
    void Close();

    // The sea-map layer the kind's fleets sail on.
    static const char* LayerOf(ShipType kind);
};
