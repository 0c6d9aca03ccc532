#pragma once
// The crew list of the ship interior: the sailor bag five to a page, filtered by job; a tap opens
// the sailor's card (list mode) or seats him in the room the list was opened for.
#include <memory>
#include <string>
#include <vector>

#include "data/fleet/Sailor.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"
#include "shell/util/PagedList.h"

class Room;

class ShowSailorUI : public SingletonBase<ShowSailorUI> {
public:
    inline static const std::string PanelPath = "ShipBody/Sailor/ChangesailorUI";
    static constexpr int kPageSize = 5;

    eng::Ref<eng::GameObject> ChangesailorUI;
    DecendantsBag ChangesailorUIDecendantsBag;
    bool isReplace = false;
    int pageNum = 0;
    // The bag itself, or `filtered` after a job filter.
    std::vector<SailorPtr>* sailorList = nullptr;
    PagedList<SailorPtr> sailorPageList{{}, 0, kPageSize};
    std::shared_ptr<Room> room;

    static void InitReplaceSailor(const std::shared_ptr<Room>& room, bool isReplace);
    void InitSailorList();
    void Refresh();
    void InitUI();
    void InitPageItems();
    void ItemBuild(int num, const std::string& sailorId);
    void InitPageChangeButton();
    void PageNext();
    void PagePre();
    void FilterButton();
    void FilterItemButton(const std::string& jobNum);
    void ReplaceButton(const SailorPtr& sailor, const std::shared_ptr<Room>& room);

private:
    std::vector<SailorPtr> filtered;
    std::vector<SailorPtr>& List();
    void TakePage();
};
