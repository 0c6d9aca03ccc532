/*
 * Shows the quarter's report and pays the quarter out when it closes. Open pushes the panel,
 * decides in flag whether the ports produce this quarter, and fills the rows and texts; Close
 * gives back the pause level, pops the panel and calls GrantRepay. actualProduction ties the two
 * ends together: it is stored when the report opens and paid when it closes. If the panel cannot
 * be built, Open goes through the same pay at once. The list of investment returns is a second
 * panel on top, which pays nothing itself.
 */
#include "governance/reports/QuarterlyReportPanel.h"

#include <cstdlib>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/rows/trade/QuarterlyEffect.h"
#include "engine/ui/Graphic.h"
#include "explore/DetailUI.h"
#include "governance/authority/AuthorityOpening.h"
#include "port/buildings/BuildingUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "shell/util/StringUtil.h"

namespace {
// An item missing from the map counts as 0.
int64_t Get(const Rank::ItemMap& m, const std::string& id) {
    auto it = m.find(id);
    return it == m.end() ? 0 : it->second;
}
// For display only: a float holds whole numbers exactly up to 16777216, so larger ones may be
// shown slightly off. The pay does not pass through here.
std::string Number(int64_t n) { return BuildingUI::NumberToString(static_cast<float>(n)); }
}  // namespace

void QuarterlyReportPanel::Open() {
    DetailUI::UpdateMoveUI();
    eng::GameObject* panel = UIManager::PushUI(PanelPath, [] { QuarterlyReportPanel::DestroyInstance(); });
    if (!panel) {
        // Neither the quarter's time nor its pay may be lost with the panel.
        tLog::LogError("UI resource " + PanelPath + " cannot be built; the quarter is paid without its report", "");
        QuarterlyReportPanel& ui = *GetInstance();
        ui.flag = Grid::userData && Grid::userData->rank.CanProduct();
        // InitData would write to the panel, so the amounts are set here directly: zeros first,
        // then the real production if the ports can produce.
        ui.InitActualProduct();
        if (ui.flag && Grid::userData) ui.actualProduction = Grid::userData->rank.GetAcutalProduction();
        TimePause::Reduce();
        ui.GrantRepay();
        // No panel means no close callback, so the singleton made for the pay is dropped by hand.
        DestroyInstance();
        return;
    }
    QuarterlyReportPanel& ui = *GetInstance();
    ui.QuarterlyReportPanelObject = panel;
    ui.QuarterlyReportPanelBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    // The buttons hold a weak pointer: they do not keep the singleton alive, and a tap after the
    // close finds nothing to act on.
    std::weak_ptr<QuarterlyReportPanel> self = ui.weak_from_this();
    DialogParts::OnClick(ui.QuarterlyReportPanelBag, PanelPath, "button_3", [self] {
        if (auto s = self.lock()) s->Close();
    });
    DialogParts::OnClick(ui.QuarterlyReportPanelBag, PanelPath, "button_2", [self] {
        if (auto s = self.lock()) s->InitInvMatInfo();
    });
    // Must come before InitData, which chooses the production and the status text by it.
    ui.flag = Grid::userData && Grid::userData->rank.CanProduct();
    ui.InitData();
    ui.Refresh();
}

// Sets each row's item to 0, so a quarter without production adds nothing when GrantRepay walks
// the map.
void QuarterlyReportPanel::InitActualProduct() {
    actualProduction.clear();
    for (const char* id : kRowItems) actualProduction[id] = 0;
}

void QuarterlyReportPanel::InitData() {
    if (!Grid::userData) return;
    const Rank& rank = Grid::userData->rank;
    const DecendantsBag& bag = QuarterlyReportPanelBag;
    const int32_t developed = rank.GetDevelopedPortCount();
    // The cap is only the second half of the label, as in "3/6"; it does not limit the count.
    DialogParts::SetText(bag, PanelPath, "Text5_1", std::to_string(developed) + "/" + std::to_string(kDevelopedCap));
    // This copy is what GrantRepay pays later, even if the rank's production changes while the
    // report is open.
    if (flag) actualProduction = rank.GetAcutalProduction();
    else InitActualProduct();
    DialogParts::SetText(bag, PanelPath, "Text6_1", LanguageUtil::get(flag ? "Tid_826" : "Tid_708"));
    if (!flag) AuthorityOpening::SetColor(bag, PanelPath, "Text6_1", Global::InsufficentRed);
    // One of the two texts shows: the production status with at least one developed port, the
    // other text with none.
    DialogParts::SetActive(bag, PanelPath, "Text6_1", developed > 0);
    DialogParts::SetActive(bag, PanelPath, "Text5_3", developed == 0);
    InitProductAndConsumption();
}

// Reads the user data unchecked; InitData has tested it before the call.
void QuarterlyReportPanel::InitProductAndConsumption() {
    const UserData& user = *Grid::userData;
    const DecendantsBag& bag = QuarterlyReportPanelBag;
    const Rank::ItemMap production = user.rank.GetAllProduction();
    const Rank::ItemMap consumption = user.rank.GetAllConsumption();
    for (size_t r = 0; r < kRowItems.size(); ++r) {
        const std::string id = kRowItems[r];
        // The row names count from 1: the first item fills "image01" and "num01_1" to "num01_4".
        const std::string row = "num0" + std::to_string(r + 1);
        AuthorityOpening::SetSprite(bag, PanelPath, "image0" + std::to_string(r + 1), "icon/materialIcon/" + id);
        // Money is kept in its own field, not among the materials.
        const int64_t have = id == Global::MoneyItemID ? user.money : user.GetMaterialNum(id);
        const int64_t made = Get(production, id), used = Get(consumption, id);
        DialogParts::SetText(bag, PanelPath, row + "_1", Number(have));
        // These are the rank's full figures, not actualProduction, so they show even when nothing
        // is produced. A zero leaves the cell blank instead of "+0".
        DialogParts::SetText(bag, PanelPath, row + "_2", made > 0 ? "+" + Number(made) : "");
        DialogParts::SetText(bag, PanelPath, row + "_3", used > 0 ? "-" + Number(used) : "");
        if (!flag) {
            DialogParts::SetActive(bag, PanelPath, row + "_4", true);
            // Compared by size, whatever the sign: 50 made against 80 used gives "Tid_1080", while
            // 80 against 80 gives "Tid_1079".
            DialogParts::SetText(bag, PanelPath, row + "_4",
                                 LanguageUtil::get(std::llabs(made) < std::llabs(used) ? "Tid_1080" : "Tid_1079"));
        }
    }
}

void QuarterlyReportPanel::Refresh() {
    if (!Grid::userData) return;
    const UserData& user = *Grid::userData;
    const DecendantsBag& bag = QuarterlyReportPanelBag;
    if (user.quarterlyReports.effId) {
        // An id with no matching row leaves these three parts as they are; the salary and country
        // lines below are still filled.
        if (std::optional<QuarterlyEffect> eff = QuarterlyEffect::ById(*user.quarterlyReports.effId)) {
            DialogParts::SetText(bag, PanelPath, "ReportTitle1", eff->info);
            DialogParts::SetText(bag, PanelPath, "npctalk", eff->chat);
            AuthorityOpening::SetSprite(bag, PanelPath, "npc", "icon/roleIcon/" + eff->icon);
        }
    } else {
        tLog::LogError("QuarterlyReport: no effect drawn for this quarter; its lines stay empty", "");
    }
    std::string word2 = LanguageUtil::get("Tid_715");
    StringUtil::ReplaceAll(word2, "{a%}", user.rank.GetIdentityName());
    StringUtil::ReplaceAll(word2, "{money}", std::to_string(user.rank.GetSalary()));
    DialogParts::SetText(bag, PanelPath, "word2", word2);
    std::string word3 = LanguageUtil::get("Tid_837");
    StringUtil::ReplaceAll(word3, "{a%}", user.rank.GetCountryName());
    DialogParts::SetText(bag, PanelPath, "word3", word3);
}

void QuarterlyReportPanel::InitInvMatInfo() {
    // Pushed without a close callback, so closing this list keeps the singleton and the pay still
    // due.
    eng::GameObject* panel = UIManager::PushUI(InvMatInfoPath);
    if (!panel) return;
    invMatInfoPanel = panel;
    invMatInfoPanelBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    DialogParts::OnClick(invMatInfoPanelBag, InvMatInfoPath, "closeBtn", [] {
        if (eng::GameObject* top = UIManager::PopUI()) eng::Object::Destroy(top);
    });
    RefreshInvMatInfoPanel();
}

void QuarterlyReportPanel::RefreshInvMatInfoPanel() {
    if (!Grid::userData) return;
    const DecendantsBag& bag = invMatInfoPanelBag;
    // Every slot is hidden first, so only those filled below show.
    for (int k = 1; k <= kReturnSlots; ++k) DialogParts::SetActive(bag, InvMatInfoPath, "image" + std::to_string(k), false);
    const Rank::ItemMap repay = Grid::userData->rank.getAllRepay();
    int k = 1;
    for (const auto& [id, n] : repay) {
        // Only the display stops here: GrantRepay walks the whole map, so a 25th kind is still
        // paid.
        if (k > kReturnSlots) {
            tLog::LogError("QuarterlyReport: more than " + std::to_string(kReturnSlots) + " kinds of returns; the list shows the first ones", "");
            break;
        }
        const std::string s = std::to_string(k++);
        DialogParts::SetActive(bag, InvMatInfoPath, "image" + s, true);
        AuthorityOpening::SetSprite(bag, InvMatInfoPath, "image" + s, "icon/materialIcon/" + id);
        DialogParts::SetText(bag, InvMatInfoPath, "num" + s, "x" + std::to_string(n));
    }
    DialogParts::SetActive(bag, InvMatInfoPath, "Investment", !repay.empty());
    DialogParts::SetActive(bag, InvMatInfoPath, "NoInvestment", repay.empty());
}

void QuarterlyReportPanel::Close() {
    TimePause::Reduce();
    auto keep = shared_from_this();  // the pop resets the singleton; the pay below still needs it
    // If the panel is already gone, the pay still follows.
    if (eng::GameObject* panel = QuarterlyReportPanelObject.get()) UIManager::PopSpecifiedUI(panel);
    GrantRepay();
}

// Returns and salary are read from the rank now, but production comes from the stored copy, which
// must be filled before. Nothing here records that the pay was made, so it must be called once per
// report.
void QuarterlyReportPanel::GrantRepay() {
    if (!Grid::userData) return;
    UserData& user = *Grid::userData;
    for (const auto& [id, n] : user.rank.getAllRepay()) user.ChangeMaterialNum(id, n, true);
    user.ChangeMoney(user.rank.GetSalary());
    for (const auto& [id, n] : actualProduction) user.ChangeMaterialNum(id, n);
}
