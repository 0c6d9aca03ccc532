/*
 * Lets the player report finds from the discovery bag, singly or all together, in exchange for
 * items and contribution. The list pages through copies of the bag's entries; a tap opens one
 * find, and the automatic button opens a summary of the pending ones. Either report pays the
 * items, marks the bag's own entry through Pending, tells the story tasks, closes its panel and
 * makes the list read the bag again. Each panel's singleton goes with its panel. Reports are
 * accepted only where InOwnPort holds.
 */
#include "governance/reports/ReportDiscoverUI.h"

#include <algorithm>

#include "data/player/UserData.h"
#include "engine/res/Resources.h"
#include "data/rows/Cells.h"
#include "engine/ui/Graphic.h"
#include "explore/MonsterReport.h"
#include "governance/FortMainUI.h"
#include "governance/GovtMainUI.h"
#include "governance/PalaceMainUI.h"
#include "governance/authority/AuthorityOpening.h"
#include "port/CommonUI.h"
#include "port/PortSceneManager.h"
#include "port/PortSenceUI.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIManager.h"
#include "shell/util/StringUtil.h"
#include "story/TaskBag.h"
#include "world/PortInfo.h"

namespace {
const eng::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const std::string kContributionIcon = "icon/materialIcon/6780";

// Empty for a find without its row, so callers can show it unchecked.
std::string Grade(const Discovry& d) {
    const DiscovryConf* c = d.GetConf();
    return c ? c->rare + LanguageUtil::get("Tid_752") + c->GetTypeName() : "";
}

// The pending entry of the bag for this find; null when it was reported meanwhile.
Discovry* Pending(const std::string& id) {
    if (!Grid::userData) return nullptr;
    // Loops by reference, because the caller sets isCommit on the bag's own entry. The pointer is
    // good only until the bag gains or loses entries.
    for (Discovry& d : Grid::userData->discovryBag)
        if (d.id == id && !d.isCommit) return &d;
    return nullptr;
}

// Also false when there is no port scene.
bool InOwnPort() {
    PortSceneManager* port = PortSceneManager::Find();
    return port && AuthorityOpening::OwnPort(*port);
}

void ShowSlot(const DecendantsBag& bag, const std::string& resource, int k, const std::string& icon,
              const std::string& count) {
    // Slot names count from 0. The parts are filled before they are switched on.
    const std::string n = std::to_string(k);
    AuthorityOpening::SetSprite(bag, resource, "icon" + n, icon);
    DialogParts::SetText(bag, resource, "num" + n, count);
    DialogParts::SetActive(bag, resource, "icon" + n, true);
    DialogParts::SetActive(bag, resource, "num" + n, true);
}
}  // namespace

// Only reads what a find is worth; the reports do the paying. A missing row or drop list gives an
// empty result.
std::vector<std::pair<std::string, int32_t>> DiscoveryDrops(const Discovry& d) {
    std::vector<std::pair<std::string, int32_t>> out;
    const DiscovryConf* c = d.GetConf();
    if (!c) return out;
    // The list is chosen by kind and rarity: with rare "2", a nonzero tec reads "r_ndiscovery_2"
    // and a zero one "r_discovery_2".
    const auto list = MonsterReport::getDropListByType((c->tec != 0 ? "r_ndiscovery_" : "r_discovery_") + c->rare);
    if (!list) return out;
    for (const auto& e : *list) {
        // An entry needs an item id and a readable count; one without them is skipped and the rest
        // still count.
        if (e.size() < 2) continue;
        if (auto n = rows::ReadInt(e[1])) out.emplace_back(e[0], *n);
    }
    return out;
}

// ---- the list ----

void ReportDiscoverUI::Init(PortBuildId building) {
    UIManager::Clear();
    eng::GameObject* panel = UIManager::PushUI(PanelPath, [] { ReportDiscoverUI::DestroyInstance(); });
    if (!panel) return;
    ReportDiscoverUI& ui = *GetInstance();
    // Remembered for Back, which returns to the building the list was opened from.
    ui.building = building;
    ui.discoverPanel = panel;
    ui.ReportPanelBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    CommonUI::InitPortInsideUI();
    // Must be set before InitButtonScipt, which wires it.
    ui.BackBtn = PortSenceUI::GetInstance()->InitBackBtn();
    ui.InitButtonScipt();
    ui.PartlyReport();
}

// Returns copies: changing them does not change the bag.
std::vector<Discovry> ReportDiscoverUI::GetNotData() {
    std::vector<Discovry> out;
    if (Grid::userData)
        for (const Discovry& d : Grid::userData->discovryBag)
            if (!d.isCommit) out.push_back(d);
    return out;
}

std::vector<Discovry> ReportDiscoverUI::GetAllData() {
    return Grid::userData ? Grid::userData->discovryBag : std::vector<Discovry>{};
}

void ReportDiscoverUI::Refresh() {
    // A report may finish when the list is no longer open; then there is nothing to redraw.
    // Otherwise the list is read again from the bag and starts at its first page.
    if (!HasInstance()) return;
    ReportDiscoverUI& ui = *GetInstance();
    if (ui.isAllReport) ui.AllReport();
    else ui.PartlyReport();
}

void ReportDiscoverUI::InitButtonScipt() {
    const DecendantsBag& bag = ReportPanelBag;
    // The back button is an object outside the list's panel, so it needs a bag of its own.
    if (eng::GameObject* back = BackBtn.get())
        DialogParts::OnClick(UIHelper::BuildDecendantsBag(back, nullptr, true), PortSenceUI::BackBtnPath, "backBtn",
                             [] { ReportDiscoverUI::GetInstance()->Back(); });
    DialogParts::OnClick(bag, PanelPath, "topBtn", [] {
        auto ui = ReportDiscoverUI::GetInstance();
        // pageList still describes the page on screen, so the step is taken only if that page has
        // a neighbour. PageView then builds the new one.
        if (ui->pageList.HasPreviousPage()) --ui->currentPage;
        ui->PageView();
    });
    DialogParts::OnClick(bag, PanelPath, "nextBtn", [] {
        auto ui = ReportDiscoverUI::GetInstance();
        if (ui->pageList.HasNextPage()) ++ui->currentPage;
        ui->PageView();
    });
    DialogParts::OnClick(bag, PanelPath, "notBtn", [] { ReportDiscoverUI::GetInstance()->PartlyReport(); });
    DialogParts::OnClick(bag, PanelPath, "allBtn", [] { ReportDiscoverUI::GetInstance()->AllReport(); });
    DialogParts::OnClick(bag, PanelPath, "automaticBtn", [] { ReportDiscoverUI::GetInstance()->AutoReport(); });
    // Each button captures its slot on the page, not an index into the whole list.
    for (int i = 0; i < kPageSize; ++i)
        DialogParts::OnClick(bag, PanelPath, "item" + std::to_string(i), [i] { ReportDiscoverUI::GetInstance()->onCellSelected(i); });
}

void ReportDiscoverUI::Back() {
    switch (building) {
        case PortBuildId::Palace: return PalaceMainUI::InitPalacePanel();
        case PortBuildId::fort: return FortMainUI::InitFortPanel();
        // Any building other than the palace and the fort goes back to the government house.
        default: return GovtMainUI::InitGovtPanel();
    }
}

void ReportDiscoverUI::PartlyReport() {
    // The page number belonged to the list shown before and may not exist in this one.
    currentPage = 0;
    isAllReport = false;
    discoveryList = GetNotData();
    PageView();
}

void ReportDiscoverUI::AllReport() {
    currentPage = 0;
    isAllReport = true;
    discoveryList = GetAllData();
    PageView();
}

void ReportDiscoverUI::AutoReport() {
    if (GetNotData().empty()) return NpcChatControl::ShowNpcChat("chatId_228");
    // After the report, Refresh will then show the whole list, with the finds marked as reported,
    // instead of an empty pending list.
    isAllReport = true;
    AutomaticReportUI::Init();
}

void ReportDiscoverUI::PageView() {
    if (!discoverPanel) return;
    const DecendantsBag& bag = ReportPanelBag;
    // Cut anew on every call from discoveryList and currentPage, so callers change those two and
    // then call this.
    pageList = PagedList<Discovry>(discoveryList, currentPage, kPageSize);
    DialogParts::SetActive(bag, PanelPath, "nextBtn", pageList.HasNextPage());
    DialogParts::SetActive(bag, PanelPath, "topBtn", pageList.HasPreviousPage());
    for (int i = 0; i < kPageSize; ++i) {
        const std::string n = std::to_string(i);
        // On a last page that is not full, the slots past its end are hidden.
        const bool shown = static_cast<int>(pageList.size()) > i;
        DialogParts::SetActive(bag, PanelPath, "item" + n, shown);
        if (!shown) continue;
        const Discovry& d = pageList[static_cast<size_t>(i)];
        const DiscovryConf* c = d.GetConf();
        // A find without its row still shows, under its id.
        DialogParts::SetText(bag, PanelPath, "nameTxt" + n, c ? c->name : d.id);
        DialogParts::SetText(bag, PanelPath, "Text" + n, LanguageUtil::get("Tid_405"));
        DialogParts::SetText(bag, PanelPath, "quality" + n, Grade(d));
        DialogParts::SetText(bag, PanelPath, "stateTxt" + n, LanguageUtil::get(d.isCommit ? "Tid_48" : "Tid_49"));
        AuthorityOpening::SetColor(bag, PanelPath, "stateTxt" + n, d.isCommit ? kGreen : Global::InsufficentRed);
    }
    // currentPage counts from 0 and the label from 1: page 1 of 3 reads "2/3". An empty list gets
    // no label instead of "1/0".
    DialogParts::SetText(bag, PanelPath, "pageTxt",
                         pageList.TotalPages > 0
                             ? std::to_string(currentPage + 1) + "/" + std::to_string(pageList.TotalPages)
                             : "");
}

void ReportDiscoverUI::onCellSelected(int row) {
    // Checked against the page on screen, whose last slots may have no find behind them.
    if (row < 0 || row >= static_cast<int>(pageList.size())) return;
    MonsterReportUI::SetData(pageList[static_cast<size_t>(row)]);
}

// ---- one find ----

void MonsterReportUI::SetData(const Discovry& d) {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, [] { MonsterReportUI::DestroyInstance(); });
    if (!panel) return;
    MonsterReportUI& ui = *GetInstance();
    // The panel keeps its own copy, so it does not depend on the list's page staying as it was.
    ui.discovry = d;
    ui.monsterReport = panel;
    ui.monsterReportBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    // Weak, so the buttons do not keep the singleton alive and a late tap does nothing.
    std::weak_ptr<MonsterReportUI> self = ui.weak_from_this();
    DialogParts::OnClick(ui.monsterReportBag, PanelPath, "reportBtn", [self] {
        if (auto s = self.lock()) s->Report();
    });
    DialogParts::OnClick(ui.monsterReportBag, PanelPath, "cancelBtn", [self] {
        if (auto s = self.lock()) s->Close();
    });
    ui.InitData();
}

void MonsterReportUI::InitData() {
    const DecendantsBag& bag = monsterReportBag;
    const DiscovryConf* c = discovry.GetConf();
    DialogParts::SetText(bag, PanelPath, "nameTxt", c ? c->name : discovry.id);
    DialogParts::SetText(bag, PanelPath, "rareTxt", Grade(discovry));
    DialogParts::SetText(bag, PanelPath, "descTxt", c ? c->info : "");
    if (eng::GameObject* icon = DialogParts::Find(bag, PanelPath, "icon"))
        if (auto* img = icon->GetComponent<eng::Image>()) {
            std::shared_ptr<eng::Sprite> s;
            // The atlas in the panel is tried first, then a single sprite by id. If neither has
            // one, the image stays as it was.
            if (auto* atlas = monsterReport->GetComponentInChildren<DiscoveryIconManager>(true)) s = atlas->Get(discovry.id);
            if (!s) s = eng::Resources::LoadSprite("Sprites/icon/discovery/" + discovry.id);
            if (s) img->SetSprite(s);
        }
    // A find without its row cannot be reported: nothing would say what it is worth.
    if (discovry.isCommit || !c) AuthorityOpening::SetEnabled(bag, PanelPath, "reportBtn", false);
    // Kept for Report, which pays this same list.
    dropList = DiscoveryDrops(discovry);
    const int32_t contribution = c ? MonsterReport::GetNationContribution(c->rare) : 0;
    // Drops fill the slots from 0 and the contribution takes the next free one: two drops use
    // slots 0 and 1, and the contribution slot 2. If the drops fill all slots, the contribution is
    // not shown but is still granted.
    for (int k = 0; k < kSlots; ++k) {
        if (k < static_cast<int>(dropList.size())) {
            ShowSlot(bag, PanelPath, k, "icon/materialIcon/" + dropList[static_cast<size_t>(k)].first,
                     std::to_string(dropList[static_cast<size_t>(k)].second));
            continue;
        }
        if (contribution > 0) ShowSlot(bag, PanelPath, k, kContributionIcon, std::to_string(contribution));
        break;
    }
}

void MonsterReportUI::Report() {
    if (!Grid::userData || !discovry.GetConf() || discovry.isCommit) return;
    // Elsewhere the player gets a line of talk, and the find stays pending with its panel open.
    if (!InOwnPort()) return ShowDiag();
    // The copy may be out of date, so the bag decides: a find reported meanwhile gives null and is
    // not paid twice.
    Discovry* entry = Pending(discovry.id);
    if (!entry) return;
    UserData& user = *Grid::userData;
    for (const auto& [id, n] : dropList) user.ChangeMaterialNum(id, n);
    // Marked in the bag before the story check and before Refresh, so that the redrawn list shows
    // it as reported.
    entry->isCommit = true;
    discovry.isCommit = true;
    // Id and contribution are taken into locals before Close, which drops the singleton.
    const std::string id = discovry.id;
    const int32_t contribution = MonsterReport::GetNationContribution(discovry.GetConf()->rare);
    TaskBag::CheckStory("13", id, "", nullptr, CountryType::Country_None, true);
    Close();
    ReportDiscoverUI::Refresh();
    user.rank.ChangeContribution(contribution);
}

void MonsterReportUI::Close() {
    if (eng::GameObject* panel = monsterReport.get()) UIManager::PopSpecifiedUI(panel);
}

void MonsterReportUI::ShowDiag() { AutomaticReportUI::ShowDiag(); }

// ---- every pending find ----

void AutomaticReportUI::Init() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, [] { AutomaticReportUI::DestroyInstance(); });
    if (!panel) return;
    AutomaticReportUI& ui = *GetInstance();
    ui.automaticReport = panel;
    ui.automaticReportBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    ui.discoveryList.clear();
    // Finds without their row are left out here, which is why InitData can use GetConf unchecked.
    for (const Discovry& d : ReportDiscoverUI::GetNotData())
        if (d.GetConf()) ui.discoveryList.push_back(d);
    std::weak_ptr<AutomaticReportUI> self = ui.weak_from_this();
    DialogParts::OnClick(ui.automaticReportBag, PanelPath, "ReportBtn", [self] {
        if (auto s = self.lock()) s->Report();
    });
    DialogParts::OnClick(ui.automaticReportBag, PanelPath, "okBtn", [self] {
        if (auto s = self.lock()) s->Close();
    });
    ui.InitData();
}

void AutomaticReportUI::InitData() {
    const DecendantsBag& bag = automaticReportBag;
    // Both totals start from nothing, so a second call does not add the same finds twice.
    dataArray.clear();
    nationContribution = 0;
    for (const Discovry& d : discoveryList) {
        nationContribution += MonsterReport::GetNationContribution(d.GetConf()->rare);
        for (const auto& [id, n] : DiscoveryDrops(d)) {
            const std::string& key = id;  // this clang cannot capture a structured binding
            // Equal items are merged into one entry, in the order they first appear: drops of 3
            // and 2 of the same item take one slot showing 5.
            auto it = std::find_if(dataArray.begin(), dataArray.end(), [&](const auto& e) { return e.first == key; });
            if (it == dataArray.end()) it = dataArray.insert(dataArray.end(), {id, 0});
            it->second += n;
        }
    }
    // AutoReport lets any pending find through, so the list can be empty here if none of them has
    // its row.
    if (discoveryList.empty()) AuthorityOpening::SetEnabled(bag, PanelPath, "ReportBtn", false);
    std::string desc = LanguageUtil::get("chatId_227");
    StringUtil::ReplaceAll(desc, "{index}", std::to_string(discoveryList.size()));
    DialogParts::SetText(bag, PanelPath, "descTxt", desc);
    // All slots are hidden first, as there may be fewer kinds than slots.
    for (int k = 0; k < kSlots; ++k) {
        DialogParts::SetActive(bag, PanelPath, "icon" + std::to_string(k), false);
        DialogParts::SetActive(bag, PanelPath, "num" + std::to_string(k), false);
    }
    int k = 0;
    for (const auto& [id, n] : dataArray) {
        // Kinds beyond the last slot are not shown, but they stay in dataArray and are paid.
        if (k >= kSlots) break;
        ShowSlot(bag, PanelPath, k++, "icon/materialIcon/" + id, std::to_string(n));
    }
    if (k < kSlots && nationContribution > 0) ShowSlot(bag, PanelPath, k, kContributionIcon, std::to_string(nationContribution));
}

void AutomaticReportUI::Report() {
    if (!Grid::userData) return;
    if (!InOwnPort()) return ShowDiag();
    UserData& user = *Grid::userData;
    // Paid once per kind from the merged totals, not find by find.
    for (const auto& [id, n] : dataArray) user.ChangeMaterialNum(id, static_cast<int32_t>(n));
    for (const Discovry& d : discoveryList) {
        // Two pending finds with the same id are both handled: the first call marks one entry, so
        // the next call finds the other.
        if (Discovry* entry = Pending(d.id)) entry->isCommit = true;
        TaskBag::CheckStory("13", d.id, "", nullptr, CountryType::Country_None, true);
    }
    PortSceneManager* port = PortSceneManager::Find();
    // The contribution goes to the country that owns this port, or to the player's own country if
    // the port has no info.
    const CountryType owner = port && port->portInfo ? port->portInfo->countryType : user.rank.countryType;
    user.rank.ChangeContribution(nationContribution, owner);
    // Emptied after the pay, so running Report again on this instance would grant nothing more.
    nationContribution = 0;
    discoveryList.clear();
    dataArray.clear();
    Close();
    ReportDiscoverUI::Refresh();
}

void AutomaticReportUI::Close() {
    // The pop runs the callback given in Init, which drops the singleton.
    if (eng::GameObject* panel = automaticReport.get()) UIManager::PopSpecifiedUI(panel);
}

// Used by the single report as well, and needs no open panel.
void AutomaticReportUI::ShowDiag() { NpcChatControl::PlayNpcChat("else_3", 420, "", "", nullptr, false, 0); }
