#pragma once
// The ship interior's header: the figures of the ship on view, the fleet strip, paging, zoom and
// the crew averaging; and the state of a slide between two ships.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

namespace eng {
class Sprite;
}
class Ship;

class ShipMainUI : public SingletonBase<ShipMainUI> {
public:
    inline static const std::string PanelPath = "ShipBody/ShipMainUI";

    eng::Ref<eng::GameObject> shipMainUI;
    DecendantsBag ShipMainUIDecendantsBag;
    DecendantsBag allBag;
    eng::Ref<eng::GameObject> currentShip;
    eng::Ref<eng::GameObject> nextShip;
    eng::Ref<eng::GameObject> rightPos, leftPos;
    eng::Vec3 startPos{};
    eng::Ref<eng::GameObject> sourceShip;
    eng::Ref<eng::GameObject> targetShip;
    int counter = 0;
    // A slide is under way; static so a tap on a dropped drawing still sees it.
    inline static bool isMoving = false;
    float scale = 0.8f;
    std::array<std::shared_ptr<eng::Sprite>, 3> shipIcon{};
    bool isShow = false;
    std::vector<std::shared_ptr<Ship>> allShips;
    int currentIndex = 0;

    void InitShipMainUI();
    // Redraws the figures; nothing when the header is not up.
    static void Refresh();
    void averageSailor();
    // Closes the question and averages the crews.
    static void ShoAverageOver();
    void ClickShipMax();
    void ClickShipMin();
    void ShowAllShipDetail();
    void ClickPageLeft();
    void ClickPageRight();
    void QuickSwitchShip(int index);
    void StartMove(bool clickRight);
    void FinishedMoving();
    void RefreshIcon();
    // The "content" of the drawing on view: the first one on the panel root.
    void RebuildAllBag();

private:
    void InitStrip();
    void WireButtons();
    void Slide(bool fromRight);
    static bool Dragging();
};
