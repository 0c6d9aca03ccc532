/*
 * Runs the five-tab window and keeps the tab panels in step with their toggles. A toggle's change
 * calls the Show method of its tab, which gets the window from Open, builds its panel if the tab's
 * singleton holds none, and passes it to ShowTab. ShowTab reads the toggle afresh, so the same
 * call serves for showing and for hiding. Opening the window calls the Show methods directly to
 * build the panels up front.
 */
#include "governance/captain/LeadInformationWindowUI.h"

#include "engine/ui/Toggle.h"
#include "governance/captain/FleetMaterialUI.h"
#include "governance/captain/LeadInformationUI.h"
#include "governance/captain/LeadKnapsackUI.h"
#include "governance/captain/LeadSkillUI.h"
#include "governance/captain/SecretTreasureUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Global.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/UIManager.h"
#include "story/TaskBag.h"

namespace {
using W = LeadInformationWindowUI;

// The new state passed by the event is ignored, because the tab function asks IsOn itself. That
// lets the same function be called without any event, as InitLeadInformationWindowUI does. A
// missing object or toggle is left unbound.
void BindToggle(const DecendantsBag& bag, const std::string& name, void (*tab)()) {
    eng::GameObject* g = DialogParts::Find(bag, W::PanelPath, name);
    auto* toggle = g ? g->GetComponent<eng::Toggle>() : nullptr;
    if (!toggle) return;
    toggle->onValueChanged.Add([tab](bool) { tab(); });
}
}  // namespace

// HasInstance is asked before GetInstance so that a mere query does not bring a window object into
// being. An instance whose panel is gone counts as closed too.
LeadInformationWindowUI* LeadInformationWindowUI::Open() {
    if (!HasInstance()) return nullptr;
    W* w = GetInstance().get();
    return w->leadInformationWindowUI ? w : nullptr;
}

bool LeadInformationWindowUI::IsOn(const std::string& toggle) const {
    eng::GameObject* g = UIHelper::Get(LeadInformationWindowUIDecendantsBag, toggle);
    auto* t = g ? g->GetComponent<eng::Toggle>() : nullptr;
    return t && t->isOn();
}

void LeadInformationWindowUI::InitLeadInformationWindowUI() {
    eng::GameObject* panel = UIManager::PushUI(PanelPath, &SingletonBase<W>::DestroyInstance);
    if (!panel) return;
    W& w = *GetInstance();
    w.leadInformationWindowUI = panel;
    w.LeadInformationWindowUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(panel, nullptr, true);
    // A reference to the member, not a copy, so it has to be taken after the lookup is assigned.
    const DecendantsBag& bag = w.LeadInformationWindowUIDecendantsBag;
    BindToggle(bag, "Toggle_1", &W::ShowBags);
    BindToggle(bag, "Toggle_2", &W::ShowMaterial);
    BindToggle(bag, "Toggle_3", &W::ShowSkill);
    BindToggle(bag, "Toggle_4", &W::ShowLeadInfo);
    BindToggle(bag, "Toggle_5", &W::ShowSecretTreasureInfo);
    // Every tab is built now, so a toggle only shows or hides.
    ShowBags();
    ShowLeadInfo();
    ShowSkill();
    ShowMaterial();
    ShowSecretTreasureInfo();
    TaskBag::CheckStory("14", "", "", nullptr, CountryType::Country_None, true);
    // Sets the sign to its first state; it needs the panel and lookup stored above, since it goes
    // through Open.
    RefreshSkillSign();
    if (Global::HasNewSkill)
        if (eng::GameObject* g = UIHelper::Get(bag, "Toggle_3"))
            if (auto* t = g->GetComponent<eng::Toggle>()) t->SetIsOn(true);
}

// A null panel, as after a failed build, changes neither title nor visibility. The title is
// written only while the toggle is on, so the call for a tab being switched off cannot overwrite
// the title of the tab that replaced it.
void LeadInformationWindowUI::ShowTab(const std::string& toggle, const std::string& title, eng::GameObject* panel) {
    if (!panel) return;
    const bool on = IsOn(toggle);
    if (on && !title.empty())
        DialogParts::SetText(LeadInformationWindowUIDecendantsBag, PanelPath, "Tid_001", LanguageUtil::get(title));
    panel->SetActive(on);
}

void LeadInformationWindowUI::ShowBags() {
    W* w = Open();
    if (!w) return;
    // The singleton may exist without a panel, so the panel reference decides whether to build.
    // The instance is fetched again afterwards, because the build is what fills that reference.
    if (!LeadKnapsackUI::GetInstance()->leadKnapsackUI) LeadKnapsackUI::InitLeadKnapsackUI();
    w->ShowTab("Toggle_1", "Tid_659", LeadKnapsackUI::GetInstance()->leadKnapsackUI.get());
}

void LeadInformationWindowUI::ShowMaterial() {
    W* w = Open();
    if (!w) return;
    if (!FleetMaterialUI::GetInstance()->fleetMaterialUI) FleetMaterialUI::InitFleetMaterialUI();
    // Taken after the build, and kept for the Refresh below as well as for the panel passed to
    // ShowTab.
    auto tab = FleetMaterialUI::GetInstance();
    w->ShowTab("Toggle_2", "Tid_703", tab->fleetMaterialUI.get());
    // Back on this tab the common list shows again, whichever was shown before.
    if (w->IsOn("Toggle_2")) tab->Refresh("Tid_662", 1);
}

void LeadInformationWindowUI::ShowSkill() {
    W* w = Open();
    if (!w) return;
    if (!LeadSkillUI::GetInstance()->leadSkillUI) LeadSkillUI::InitLeadSkillUI();
    w->ShowTab("Toggle_3", "Tid_660", LeadSkillUI::GetInstance()->leadSkillUI.get());
}

void LeadInformationWindowUI::ShowLeadInfo() {
    W* w = Open();
    if (!w) return;
    if (!LeadInformationUI::GetInstance()->leadInformationUI) LeadInformationUI::InitLeadInformationUI();
    w->ShowTab("Toggle_4", "Tid_661", LeadInformationUI::GetInstance()->leadInformationUI.get());
}

void LeadInformationWindowUI::ShowSecretTreasureInfo() {
    W* w = Open();
    if (!w) return;
    if (!SecretTreasureUI::GetInstance()->ui) SecretTreasureUI::Init();
    // This tab keeps the title as it stands.
    w->ShowTab("Toggle_5", "", SecretTreasureUI::GetInstance()->ui.get());
}

void LeadInformationWindowUI::RefreshSkillSign() {
    W* w = Open();
    if (!w) return;
    if (eng::GameObject* sign = UIHelper::Get(w->LeadInformationWindowUIDecendantsBag, "skill_sign"))
        sign->SetActive(Global::HasNewSkill);
}
