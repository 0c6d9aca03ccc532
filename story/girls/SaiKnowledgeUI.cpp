/*
 * Lists the finds not yet reported, four to a page, and lets the player tell one to the girl.
 * Start fills discoveryList, PageView cuts the current page into pageList, and a tapped cell opens
 * a detail panel with its own copy of the find. Report marks the bag's record, drops the find from
 * the list, raises the girl's friendliness and plays a reply chosen by the gain. The widgets come
 * from GirlGiftDialog's bag, which must be filled before Start runs.
 */
#include "story/girls/SaiKnowledgeUI.h"

#include "data/player/UserData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "explore/cards/CardParts.h"
#include "governance/reports/ReportDiscoverUI.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIManager.h"
#include "story/Girl.h"
#include "story/GirlUI.h"
#include "story/girls/GirlGiftDialog.h"

namespace eng {
REGISTER_COMPONENT(SaiKnowledgeUI);
REGISTER_COMPONENT(SailKnowledgeConfirm);
}  // namespace eng

namespace {

const std::string& Menu() { return GirlGiftDialog::PanelPath; }
const std::string& Detail() { return GirlGiftDialog::GiftPath; }

// Clears the button first, so wiring the same widget again does not make one tap run two handlers.
// A missing object or button is passed over silently.
void OnTap(eng::GameObject* g, std::function<void()> handler) {
    if (!g) return;
    if (auto* b = g->GetComponent<eng::Button>()) {
        b->onClick.Clear();
        b->onClick.Add(std::move(handler));
    }
}

std::string Kind(const DiscovryConf& c) { return c.rare + LanguageUtil::get("Tid_752") + c.GetTypeName(); }

}  // namespace

void SaiKnowledgeUI::Start() {
    uibag = GirlGiftDialog::GetInstance()->uiBag;
    discoveryList = ReportDiscoverUI::GetNotData();
    // A find without a row cannot be shown or weighed: left out (its error line said once).
    std::erase_if(discoveryList, [](const Discovry& d) { return d.GetConf() == nullptr; });
    SetScript();
    PageView();
}

// The handlers read pageList when tapped, not when wired, so one wiring serves every page. On a
// page with two finds, cell 3 fails the size check and does nothing.
void SaiKnowledgeUI::SetScript() {
    eng::Ref<SaiKnowledgeUI> self = this;
    for (int n = 1; n <= kPageSize; ++n)
        OnTap(DialogParts::Find(uibag, Menu(), "bg3_" + std::to_string(n)), [self, n] {
            SaiKnowledgeUI* ui = self.get();
            if (!ui || n > static_cast<int>(ui->pageList.size())) return;
            ui->onCellSelected(ui->pageList[static_cast<size_t>(n - 1)]);
        });
    OnTap(DialogParts::Find(uibag, Menu(), "bg3_l"), [self] {
        if (SaiKnowledgeUI* ui = self.get()) ui->PrePage();
    });
    OnTap(DialogParts::Find(uibag, Menu(), "bg3_r"), [self] {
        if (SaiKnowledgeUI* ui = self.get()) ui->NextPage();
    });
}

// Has to run after a change of currentPage or discoveryList: pageList keeps the page last cut, and
// both the arrows and the cell taps go by it.
void SaiKnowledgeUI::PageView() {
    pageList = PagedList<Discovry>(discoveryList, currentPage, kPageSize);
    DialogParts::SetActive(uibag, Menu(), "bg3_r", pageList.HasNextPage());
    DialogParts::SetActive(uibag, Menu(), "bg3_l", pageList.HasPreviousPage());
    for (int n = 1; n <= kPageSize; ++n) {
        const std::string slot = "bg3_" + std::to_string(n);
        const bool has = n <= static_cast<int>(pageList.size());
        DialogParts::SetActive(uibag, Menu(), slot, has);
        if (!has) continue;
        const DiscovryConf* c = pageList[static_cast<size_t>(n - 1)].GetConf();
        if (!c) continue;
        DialogParts::SetText(uibag, Menu(), slot + "_Text_1", c->name);
        DialogParts::SetText(uibag, Menu(), slot + "_Text_2", LanguageUtil::get("Tid_405"));
        DialogParts::SetText(uibag, Menu(), slot + "_Text_3", Kind(*c));
    }
    // currentPage counts from 0 and the label from 1, so index 1 of three pages reads "2/3".
    DialogParts::SetText(uibag, Menu(), "bg3_Text1",
                         discoveryList.empty() ? std::string("0/0")
                                               : std::to_string(currentPage + 1) + "/" + std::to_string(pageList.TotalPages));
}

// Goes back to the first page of the list as it stands; the finds are not fetched again.
void SaiKnowledgeUI::Refresh() {
    currentPage = 0;
    PageView();
}

void SaiKnowledgeUI::NextPage() {
    if (!pageList.HasNextPage()) return;
    ++currentPage;
    PageView();
}

void SaiKnowledgeUI::PrePage() {
    if (!pageList.HasPreviousPage()) return;
    --currentPage;
    PageView();
}

// The fields are filled right after AddComponent because the panel's Start already reads dis. It
// is a copy, so it outlives the pageList entry it came from.
void SaiKnowledgeUI::onCellSelected(const Discovry& item) {
    eng::GameObject* panel = UIManager::PushUI(Detail());
    if (!panel) return;
    auto* c = panel->AddComponent<SailKnowledgeConfirm>();
    c->oldui = this;
    c->dis = item;
}

void SailKnowledgeConfirm::Start() {
    uibag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(gameObject(), nullptr, true);
    icon = cards::Picture<DiscoveryIconManager>(gameObject(), "discovery", dis.id);
    InitData();
}

void SailKnowledgeConfirm::InitData() {
    const DiscovryConf* c = dis.GetConf();
    DialogParts::SetText(uibag, Detail(), "Tid_002", LanguageUtil::get("Tid_931"));
    cards::SetImage(uibag, Detail(), "icon", icon);
    // Without a row these texts are left alone, but both buttons below are still wired.
    if (c) {
        DialogParts::SetText(uibag, Detail(), "nameTxt", c->name);
        DialogParts::SetText(uibag, Detail(), "rareTxt", Kind(*c));
        DialogParts::SetText(uibag, Detail(), "descTxt", c->info);
    }
    DialogParts::SetText(uibag, Detail(), "Tid_001", LanguageUtil::get("Tid_1028"));
    eng::Ref<SailKnowledgeConfirm> self = this;
    OnTap(DialogParts::Find(uibag, Detail(), "cancelBtn"), [self] {
        if (SailKnowledgeConfirm* s = self.get()) s->Cancel();
    });
    OnTap(DialogParts::Find(uibag, Detail(), "reportBtn"), [self] {
        if (SailKnowledgeConfirm* s = self.get()) s->Report();
    });
}

void SailKnowledgeConfirm::Cancel() { UIManager::PopSpecifiedUI(gameObject()); }

void SailKnowledgeConfirm::Report() {
    Girl* girl = GirlUI::GetInstance()->girl();
    if (!girl || !Grid::userData) return;
    GirlGiftDialog::Cancel();
    GirlGiftDialog::HideBtn();
    // The bag's own record: reported here counts as reported at every port.
    for (Discovry& d : Grid::userData->discovryBag)
        if (!d.isCommit && d.id == dis.id) {
            // Only the first unreported record with this ID is marked. A second record of the same
            // ID stays open, in step with the single entry erased from the list below.
            d.isCommit = true;
            break;
        }
    if (SaiKnowledgeUI* list = oldui.get()) {
        auto& l = list->discoveryList;
        for (auto it = l.begin(); it != l.end(); ++it)
            if (it->id == dis.id) {
                l.erase(it);
                break;
            }
    }
    const int32_t gain = girl->AddKnowledgeFriendly(dis);
    girl->isKnowledge = true;
    girl->RecordLastTime();
    const DiscovryConf* c = dis.GetConf();
    const std::string name = c ? c->name : dis.id;
    const GirlConf* gc = girl->GetConf();
    // Copied to a local before Cancel closes this panel, since oldui belongs to the component
    // being closed.
    eng::Ref<SaiKnowledgeUI> list = oldui;
    Cancel();
    if (SaiKnowledgeUI* l = list.get()) l->PageView();
    GirlUI::ClearGirlUpUI();
    // The gain and the flags are already set by now; a girl without a row just gives no reply.
    if (!gc) return;
    const std::string& reply = Reply(*gc, gain);
    GirlUI::PlayReply(reply, name);
}

// 21 picks loveD, 20 and 5 pick likeD, 4 or less picks kindD. The result refers into the girl's
// row, so it is valid only as long as that row.
const std::string& SailKnowledgeConfirm::Reply(const GirlConf& girl, int32_t gain) {
    return gain >= 21 ? girl.loveD : gain >= 5 ? girl.likeD : girl.kindD;
}
