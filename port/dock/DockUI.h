#pragma once
// The dock: the fleet's battle line over the pages of the ship bag, five ships to a page.
#include <string>
#include <vector>

#include "data/fleet/Ship.h"
#include "data/rows/Enums.h"
#include "engine/core/GameObject.h"
#include "shell/util/PagedList.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class DockUI : public SingletonBase<DockUI> {
public:
    inline static const std::string PanelPath = "Port/Wharf/Dock/Portdock";
    static constexpr int PageCount = 5;

    eng::Ref<eng::GameObject> dockUI;
    DecendantsBag DockUIDecendantsBag;
    int pageNum = 0;
    std::vector<ShipPtr> shipBagPageList;
    std::vector<eng::Ref<eng::GameObject>> shipsCreate;
    bool needRefresh = true;

    static void InitDockUI(Formation formation);
    // Rebuilds both halves after a change; nothing while the dock is closed or nothing changed.
    static void Refresh();
    void PageNext();
    void PagePre();
    void InitPageItems();
    void InitPageChangeButton();
    // A bag ship's piece in `cell`; none (an error line) when the ship's piece is missing.
    eng::GameObject* InitItemShipNotInBattleGround(const ShipPtr& ship, eng::GameObject* cell);
    static void DestroyDockUI();

    // The piece resource of a ship row, below "Prefabs/".
    static std::string PiecePath(const std::string& shipId) { return "dock/" + shipId; }
    // A ship's piece with its hull label; none when the resource is missing.
    static eng::GameObject* MakePiece(const ShipPtr& ship, eng::GameObject* cell, bool inTeam);
};
