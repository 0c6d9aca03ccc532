#pragma once
// Fitting equipment: the small popup over a room (take off, choose another) and the paged list of
// candidates from the bag. All cannon rooms of a ship carry one cannon, so a cannon is chosen for
// all of them; the default cannon never enters the bag.
#include <memory>
#include <string>
#include <vector>

#include "data/fleet/Equip.h"
#include "data/rows/Enums.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"
#include "shell/util/PagedList.h"

class Room;

class EquipDetailUI : public SingletonBase<EquipDetailUI> {
public:
    inline static const std::string PanelPath = "Common/EquipDetail";

    eng::Ref<eng::GameObject> ui;
    DecendantsBag uiBag;
    std::shared_ptr<Room> room;
    std::shared_ptr<std::vector<EquipPtr>> allEquip;
    eng::Ref<eng::GameObject> CoverUI;
    DecendantsBag CoverUIDecendantsBag;
    std::string id = Equip::DefaultCannonId;

    void Init(const std::shared_ptr<Room>& room, std::vector<EquipPtr> allEquip);
    void SetScripts();
    void Close();
    void Discharge();
    void Replace();
    void InitReplaceEquipUI(const std::shared_ptr<std::vector<EquipPtr>>& equipBag, const std::shared_ptr<Room>& room);
    void InitCommonUI(const std::shared_ptr<Room>& room);
    void InitRoomUI(const std::shared_ptr<Room>& room);
    void InitCoverUIData();
    static void RefreshInfo();
    static std::vector<int> GetNumByType(RoomTypeId kind);
};

class ReplaceEquipUI : public SingletonBase<ReplaceEquipUI> {
public:
    static constexpr int kPageSize = 5;
    // The list's resource for a room kind; "" for a kind that fits nothing.
    static std::string PanelPathFor(RoomTypeId kind);

    eng::Ref<eng::GameObject> ReplaceequipUI;
    DecendantsBag ReplaceEquipUIDecendantsBag;
    int pageNum = 0;
    // Shared with the popup's candidates.
    std::shared_ptr<std::vector<EquipPtr>> equipBag;
    PagedList<EquipPtr> equipBagPageList{{}, 0, kPageSize};
    EquipPtr equipToDestroy;
    std::shared_ptr<Room> room;

    void InitReplaceEquipUI(const std::shared_ptr<std::vector<EquipPtr>>& equipBag, const std::shared_ptr<Room>& room);
    void InitPageItems();
    void InitPageChangeButton();
    void PageNext();
    void PagePre();
    void ReplaceButton(const EquipPtr& equip);
    bool JudegSameAncestorEquip(const EquipPtr& equip);
    static int GetNumByType(RoomTypeId kind);
    static int GetNumByBag(const std::string& rowId);
    static EquipPtr GetEquipById(const std::string& rowId);
    void DestroyButton(const EquipPtr& equip);
    void DestroyEquip();
    static void RefreshInfo();
    void ItemBuild(int slot, const EquipPtr& equip);
    void DealAncestorEquipShow(int slot, const EquipPtr& equip);
    static std::string DealFloat(float value);

private:
    std::string Path() const;
};
