/*
 * Fills the captain's standing tab from the player's record. InitLeadInformationUI pushes the
 * panel, stores it with its lookup of named parts in the singleton, binds the port button and then
 * calls InitData, which finds its texts through that lookup. InitData copies the values out of
 * Grid::userData once, so a later change to the player shows only when InitData runs again.
 */
#include "governance/captain/LeadInformationUI.h"

#include "data/player/UserData.h"
#include "engine/ui/Graphic.h"
#include "port/street/PortManagementUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIManager.h"

namespace {
const std::string& P() { return LeadInformationUI::PanelPath; }

eng::Color ContributionColour(int32_t v) {
    if (v > 0) return {0, 1, 0, 1};
    if (v == 0) return {1, 1, 1, 1};
    return {0.7412f, 0, 0, 1};
}
}  // namespace

void LeadInformationUI::InitLeadInformationUI() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<LeadInformationUI>::DestroyInstance);
    if (!panel) return;
    LeadInformationUI& ui = *GetInstance();
    ui.leadInformationUI = panel;
    ui.LeadInformationUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    DialogParts::OnClick(ui.LeadInformationUIDecendantsBag, PanelPath, "Btn", [] { LeadInformationUI::ManagePort(); });
    ui.InitData();
}

void LeadInformationUI::InitData() {
    if (!Grid::userData) return;
    const UserData& user = *Grid::userData;
    const Rank& rank = user.rank;
    const DecendantsBag& bag = LeadInformationUIDecendantsBag;
    // The label number is part of the object's name in the panel: set(2, ...) writes to "Text
    // (2)". A renumbered label in the panel therefore needs the same change here.
    auto set = [&](int n, const std::string& text) { DialogParts::SetText(bag, P(), "Text (" + std::to_string(n) + ")", text); };
    set(2, std::to_string(user.totalHoor()));
    set(4, rank.GetIdentityName());
    set(16, std::to_string(user.exploreHonor));
    set(18, std::to_string(user.battleHonor));
    set(20, rank.GetCountryName());
    set(22, rank.GetNobilityRankName());
    // Pairs each value label with its nation. The numbers go up in twos from 24 to 32 and must
    // match the panel, since a wrong pair would show one nation's contribution beside another.
    static constexpr std::pair<int, CountryType> kContributions[] = {
        {24, CountryType::Country_Ice},  {26, CountryType::Country_God},     {28, CountryType::Country_Free},
        {30, CountryType::Country_Peace}, {32, CountryType::Country_PengLai}};
    for (auto [n, nation] : kContributions) {
        const int32_t v = rank.GetContribution(nation);
        if (eng::Text* t = DialogParts::FindText(bag, P(), "Text (" + std::to_string(n) + ")")) {
            t->SetText(std::to_string(v));
            t->color = ContributionColour(v);
        }
    }
    DialogParts::SetActive(bag, P(), "Text (33)", false);
    DialogParts::SetActive(bag, P(), "Text (34)", false);
    set(42, std::to_string(rank.arrestNumber));

    // All three cargo rows are hidden first, then one is shown per entry. With two entries, rows 1
    // and 2 come back and row 3 stays hidden; a fourth entry is never reached.
    for (int i = 1; i <= 3; ++i) DialogParts::SetActive(bag, P(), "Bg_goods_" + std::to_string(i), false);
    const auto& cargo = user.team.remainStorageNum;
    for (size_t i = 0; i < cargo.size() && i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        DialogParts::SetActive(bag, P(), "Bg_goods_" + n, true);
        DialogParts::SetText(bag, P(), "nameTxt" + n, LanguageUtil::get(cargo[i].name));
        DialogParts::SetText(bag, P(), "numTxt" + n, std::to_string(cargo[i].num));
    }
    DialogParts::SetActive(bag, P(), "Btn", rank.IsGreaterNobility(NobilityRank::Baron));
}

void LeadInformationUI::ManagePort() { PortManagementUI::Init(); }
