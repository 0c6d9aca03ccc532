/*
 * Shows the sailors page by page and acts on the one tapped. sailorList points at the bag or at
 * the filtered copy, TakePage cuts the current page from it, and InitPageItems writes that page
 * into the slots. After a change of list or pageNum, TakePage has to run before the slots are
 * redrawn. isReplace decides whether a tap opens the sailor's card or seats him in room through
 * ReplaceButton.
 */
#include "fleet/ShowSailorUI.h"

#include "data/fleet/Room.h"
#include "data/fleet/Ship.h"
#include "data/player/UserData.h"
#include "data/rows/fleet/SailorConf.h"
#include "engine/ui/Selectable.h"
#include "fleet/ShipBodyManager.h"
#include "fleet/crew/RoleInfoUI.h"
#include "fleet/rooms/RoomPanelParts.h"
#include "fleet/scene/ShipBodySceneUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "shell/util/SortUtil.h"

namespace {
// Stands in for the bag when there is no user data, so that Bag can still return a reference.
std::vector<SailorPtr> gNoBag;
std::vector<SailorPtr>& Bag() { return Grid::userData ? Grid::userData->sailorBag : gNoBag; }
}  // namespace

std::vector<SailorPtr>& ShowSailorUI::List() { return sailorList ? *sailorList : Bag(); }

void ShowSailorUI::TakePage() { sailorPageList = PagedList<SailorPtr>(List(), pageNum, kPageSize); }

// isReplace and the page are set before InitUI, which reads both for the title, the slots and
// their taps.
void ShowSailorUI::InitReplaceSailor(const std::shared_ptr<Room>& room, bool isReplace) {
    auto self = GetInstance();
    self->room = room;
    self->isReplace = isReplace;
    self->sailorList = &Bag();
    // The bag itself is reordered: its saved order follows the list's.
    SortUtil::SortSailorListByJudgeShipIndex(*self->sailorList);
    self->pageNum = 0;
    self->TakePage();
    self->InitUI();
}

void ShowSailorUI::InitSailorList() {
    isReplace = false;
    sailorList = &Bag();
    SortUtil::SortSailorListByJudgeShipIndex(*sailorList);
    pageNum = 0;
    TakePage();
    InitUI();
}

void ShowSailorUI::Refresh() {
    if (!ChangesailorUI) return;
    TakePage();
    InitPageItems();
}

void ShowSailorUI::InitUI() {
    ChangesailorUI = UIManager::PushUI(PanelPath, [] { ShowSailorUI::DestroyInstance(); });
    if (!ChangesailorUI) return;
    ChangesailorUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(ChangesailorUI.get(), nullptr, true);
    PanelWriter w{ChangesailorUIDecendantsBag, PanelPath};
    w.Tid("Text_title", isReplace ? "chatId_245" : "chatId_246");
    InitPageItems();
    InitPageChangeButton();
    w.Show("Image_8", false);
    w.OnClick("Image_9", [] { ShowSailorUI::GetInstance()->FilterButton(); });
    const int count = static_cast<int>(Bag().size());
    // The cap never shows below the count: 23 sailors with a limit of 20 read 23/23.
    const int cap = std::max(Grid::userData ? Grid::userData->GetMaxSeaMan() : 0, count);
    w.Text("Text_2", std::to_string(count) + "/" + std::to_string(cap));
    w.OnClick("bttn_1", [] { ShowSailorUI::GetInstance()->PagePre(); });
    w.OnClick("bttn_2", [] { ShowSailorUI::GetInstance()->PageNext(); });
    for (int i = 1; i <= 9; ++i) {
        const std::string job = std::to_string(i);
        w.OnClick("Image_8_" + job, [job] { ShowSailorUI::GetInstance()->FilterItemButton(job); });
    }
}

void ShowSailorUI::InitPageItems() {
    for (int i = 0; i < kPageSize; ++i) {
        const size_t at = static_cast<size_t>(i);
        // Slots are the parts Image_3 to Image_7. If the last page holds two sailors, Image_3 and
        // Image_4 are filled and the other three get an empty id, which hides them.
        ItemBuild(3 + i, at < sailorPageList.size() && sailorPageList[at] ? sailorPageList[at]->UUID : "");
    }
}

void ShowSailorUI::ItemBuild(int num, const std::string& sailorId) {
    PanelWriter w{ChangesailorUIDecendantsBag, PanelPath};
    const std::string n = std::to_string(num);
    const std::string slot = "Image_" + n;
    // The sailor is looked up again by id, so one who has left the user data hides his slot.
    SailorPtr s = sailorId.empty() || !Grid::userData ? nullptr : Grid::userData->GetSailorByUUID(sailorId);
    w.Show(slot, static_cast<bool>(s));
    if (!s) return;
    const SailorConf& c = s->sailorConf;
    w.Sprite(slot + "_2", "icon/roleIcon/" + c.icon);
    w.Text("Text_" + n + "_2", LanguageUtil::get(c.name));
    const auto job = SailorConf::TransJob(c.job);
    w.Text("Text_" + n + "_3", job ? LanguageUtil::get(*job) : "");
    w.Text("Text_" + n + "_4", "lv." + std::to_string(s->lv));
    w.Text("Text_" + n + "_12", std::to_string(s->GetSailSkill("lp")));
    w.Text("Text_" + n + "_13", std::to_string(s->GetSailSkill("kl")));
    w.Text("Text_" + n + "_14", std::to_string(s->GetSailSkill("fp")));
    w.Text("Text_" + n + "_15", std::to_string(s->GetSailSkill("sa")));
    const std::string none = LanguageUtil::get("cmsg_portiinfo_01");
    w.Text("Text_" + n + "_16", c.skill ? LanguageUtil::get(c.skill->name) : none);
    w.Text("Text_" + n + "_17", c.autoskill ? LanguageUtil::get(c.autoskill->name) : none);
    // -1 means he is on no ship; otherwise the index counts from 0 and is shown one higher.
    const int ship = s->GetShipIndex();
    w.Show(slot + "_15", ship != -1);
    w.Show("Text_" + n + "_1", ship != -1);
    if (ship != -1) w.Text("Text_" + n + "_1", std::to_string(ship + 1));
    w.Text("Text_" + n + "_18", ship == -1 ? none : LanguageUtil::get(s->GetRoomName()));
    // A sixth star is the last, so a sailor with six gets no mark even at his top level.
    const bool starUp = s->star <= 5 && s->lv >= s->lvMax;
    w.Show(slot + "_16", starUp);
    w.Show("Text_" + n + "_19", starUp);
    // Six star images, numbered 9 to 14: with 4 stars, 9 to 12 are shown and 13 and 14 hidden.
    for (int k = 9; k <= 14; ++k) w.Show(slot + "_" + std::to_string(k), k - 9 < s->star);
    if (isReplace) {
        std::shared_ptr<Room> r = room;
        w.OnClick(slot, [s, r] { ShowSailorUI::GetInstance()->ReplaceButton(s, r); });
    } else {
        w.OnClick(slot, [s] { RoleInfoUI::ShowRoleInfo(s); });
    }
}

void ShowSailorUI::InitPageChangeButton() {
    PanelWriter w{ChangesailorUIDecendantsBag, PanelPath};
    w.Show("bttn_1", pageNum != 0);
    // True while sailors remain past this page. With 12 sailors, page 1 gives 10 < 12 and shows
    // the button, page 2 gives 15 and hides it; with exactly 10, page 1 is the last.
    w.Show("bttn_2", static_cast<size_t>(pageNum + 1) * kPageSize < List().size());
}

void ShowSailorUI::PageNext() {
    // No upper bound is tested here; the method relies on InitPageChangeButton having hidden
    // bttn_2 on the last page.
    ++pageNum;
    TakePage();
    InitPageItems();
    InitPageChangeButton();
}

void ShowSailorUI::PagePre() {
    if (pageNum <= 0) return;
    --pageNum;
    TakePage();
    InitPageItems();
    InitPageChangeButton();
}

void ShowSailorUI::FilterButton() {
    if (eng::GameObject* list = PanelWriter{ChangesailorUIDecendantsBag, PanelPath}.Find("Image_8"))
        list->SetActive(!list->activeSelf());
}

// Job "9" stands for the whole bag. Other jobs are searched in the bag and not in the list on
// view, so filters do not add up.
void ShowSailorUI::FilterItemButton(const std::string& jobNum) {
    std::vector<SailorPtr>* kept = sailorList;
    std::vector<SailorPtr> found;
    if (jobNum != "9")
        for (const SailorPtr& s : Bag())
            if (s && s->sailorConf.job == jobNum) found.push_back(s);
    const bool empty = jobNum == "9" ? Bag().empty() : found.empty();
    // The matches are still in a local vector, so an empty result leaves the list on view as it
    // was; only the filter list closes.
    if (empty) {
        NpcChatControl::ShowNpcChat("Tid_836");
        sailorList = kept;
        FilterButton();
        return;
    }
    if (jobNum == "9") {
        sailorList = &Bag();
    } else {
        filtered = std::move(found);
        sailorList = &filtered;
    }
    SortUtil::SortSailorListByJudgeShipIndex(*sailorList);
    // The old page may lie beyond the new list: page 3 does not exist for four matches.
    pageNum = 0;
    TakePage();
    FilterButton();
    InitPageItems();
    InitPageChangeButton();
}

void ShowSailorUI::ReplaceButton(const SailorPtr& sailor, const std::shared_ptr<Room>& r) {
    UserData* ud = Grid::userData.get();
    ShipBodyManager* m = Grid::shipBodyManager.get();
    if (!sailor || !r || !ud || !m || !m->ship) return;
    // The room is emptied first, then the chosen sailor leaves any room he held, and only then is
    // he seated. The one he replaces is not moved into the room that becomes free.
    if (!r->sailorId.empty()) ud->RemoveSailorFromRoom(r->sailorId);
    ud->RemoveSailorFromRoom(sailor->UUID);
    ud->AddSailorToRoom(sailor->UUID, *m->ship, *r);
    ShipBodySceneUI::GetInstance()->InitRoomUI(r);
}
