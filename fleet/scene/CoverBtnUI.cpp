/*
 * Runs the side bar of the ship's main view and the flagship panel that one of its buttons opens.
 * CoverBtnUI pushes its panel and wires three buttons, after which Show only switches them;
 * ShipBodySceneUI drives this from InitCoverUIData and asks ButtonIsExpand which way a click on
 * the arrow should fold the bar. ShipOpinion pushes its own panel, opens the formation grid and
 * the back button, then fills in the captain's texts. Both classes look parts up in a bag built
 * right after the push, so wiring and text have to wait for that step.
 */
#include "fleet/scene/CoverBtnUI.h"

#include "data/fleet/Sailor.h"
#include "data/fleet/Ship.h"
#include "data/fleet/Team.h"
#include "data/player/UserData.h"
#include "engine/ui/Selectable.h"
#include "fleet/drawing/ShipBodyUI.h"
#include "fleet/scene/ShipBodySceneUI.h"
#include "governance/SchoolMainUI.h"
#include "port/PortSenceUI.h"
#include "port/dock/DockUI.h"
#include "port/dock/PortdockFormationUI.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace {
// HasInstance is asked first, so GetInstance is reached only when a drawing exists. The button
// handlers call this at click time: a click while the drawing is being moved opens nothing.
bool Dragging() { return ShipBodyUI::HasInstance() && ShipBodyUI::GetInstance()->isMoving; }
}  // namespace

void CoverBtnUI::InitCoverBtnUI() {
    if (coverBtnUI) return;
    // The callback drops the whole singleton, reference and bag together, so a later instance
    // starts with a null coverBtnUI and passes the guard above.
    coverBtnUI = UIManager::PushUI(PanelPath, [] { CoverBtnUI::DestroyInstance(); });
    if (!coverBtnUI) return;
    CoverBtnUIDecendantsBag = UIHelper::BuildDecendantsBagAndReplaceTextByTid(coverBtnUI.get(), nullptr, true);
    InitData();
}

void CoverBtnUI::InitData() {
    DialogParts::OnClick(CoverBtnUIDecendantsBag, PanelPath, "Button_3", [] {
        if (!Dragging()) ShipBodySceneUI::GetInstance()->InitReplaceSailorUI(nullptr, false);
    });
    DialogParts::OnClick(CoverBtnUIDecendantsBag, PanelPath, "Button_4", [] {
        if (!Dragging()) SchoolMainUI::InitTeachTreeInShipBody();
    });
    DialogParts::OnClick(CoverBtnUIDecendantsBag, PanelPath, "Button_5", [] {
        if (!Dragging()) ShipOpinion::GetInstance()->InitShipOpinion();
    });
}

void CoverBtnUI::Show(bool flag) {
    if (!coverBtnUI) return;
    for (const char* b : {"Button_3", "Button_4", "Button_5"}) DialogParts::SetActive(CoverBtnUIDecendantsBag, PanelPath, b, flag);
    // These two go off whichever way the bar is switched; only the three buttons above follow the
    // flag.
    for (const char* b : {"Button_4_2", "Button_5_2"}) DialogParts::SetActive(CoverBtnUIDecendantsBag, PanelPath, b, false);
}

// Button_3 can stand for the whole bar because Show switches the three together. A missing part
// reads as folded.
bool CoverBtnUI::ButtonIsExpand() const {
    eng::GameObject* b = UIHelper::Get(CoverBtnUIDecendantsBag, "Button_3");
    return b && b->activeSelf();
}

void ShipOpinion::InitShipOpinion() {
    if (!Grid::userData) return;
    ShipOpinionPanel = UIManager::PushUI(PanelPath);
    // A failed push must empty the bag, or HeadInfoRefresh would write into the parts of an
    // earlier panel.
    ShipOpinionPanelBag = ShipOpinionPanel
                              ? UIHelper::BuildDecendantsBagAndReplaceTextByTid(ShipOpinionPanel.get(), nullptr, true)
                              : DecendantsBag{};
    PortdockFormationUI::InitPortdockFormationUI(Grid::userData->team.formation);
    if (PortdockFormationUI::HasInstance()) PortdockFormationUI::GetInstance()->Refresh();
    eng::GameObject* backPanel = PortSenceUI::GetInstance()->InitBackBtn();
    // The handler runs long after this method has returned, so it holds a reference and tests what
    // that yields at click time.
    eng::Ref<eng::GameObject> backRef = backPanel;
    if (eng::GameObject* back = backPanel ? backPanel->FindDeep("backBtn") : nullptr) {
        if (auto* b = back->GetComponent<eng::Button>()) {
            // By identity, not the three topmost: a chooser or a chat box above would be closed instead.
            b->onClick.Add([backRef] {
                // The three targets are read before the first pop, so no pop can change what the
                // later ones are aimed at.
                eng::GameObject* grid =
                    PortdockFormationUI::HasInstance() ? PortdockFormationUI::GetInstance()->portdockFormationUI.get() : nullptr;
                eng::GameObject* panel = ShipOpinion::GetInstance()->ShipOpinionPanel.get();
                eng::GameObject* self = backRef.get();
                if (grid) UIManager::PopSpecifiedUI(grid);
                if (self) UIManager::PopSpecifiedUI(self);
                if (panel) UIManager::PopSpecifiedUI(panel);
                // With the dock open underneath, its entry goes too, so one tap on back leaves
                // both.
                if (DockUI::HasInstance() && DockUI::GetInstance()->dockUI) UIManager::PopSpecifiedUI(std::string("Portdock"));
            });
        }
    }
    HeadInfoRefresh();
    DialogParts::OnClick(ShipOpinionPanelBag, PanelPath, "Button_4", [] { FormationChooseUI::Init(true); });
    DialogParts::OnClick(ShipOpinionPanelBag, PanelPath, "Button_1", [] {
        if (PortdockFormationUI::HasInstance()) PortdockFormationUI::GetInstance()->ChooseCaptainBtn();
        ShipOpinion::GetInstance()->HeadInfoRefresh();
    });
}

std::pair<std::string, std::string> ShipOpinion::CaptainLine() {
    const std::string none = LanguageUtil::get("chatId_22");
    ShipPtr flag = Grid::userData ? Grid::userData->team.GetUltimateShip() : nullptr;
    std::shared_ptr<Sailor> cap = flag ? flag->GetCap() : nullptr;
    // Without user data, a flagship or a captain both texts are the placeholder; a captain with no
    // skill, or a nameless one, still gets his own name next to it.
    if (!cap) return {none, none};
    const auto& skill = cap->sailorConf.skill;
    return {LanguageUtil::get(cap->sailorConf.name), skill && !skill->name.empty() ? LanguageUtil::get(skill->name) : none};
}

void ShipOpinion::HeadInfoRefresh() {
    // The bag is empty until InitShipOpinion has pushed the panel, and after a push that failed.
    if (ShipOpinionPanelBag.empty()) return;
    auto [name, skill] = CaptainLine();
    DialogParts::SetText(ShipOpinionPanelBag, PanelPath, "headCapTxt", name);
    DialogParts::SetText(ShipOpinionPanelBag, PanelPath, "skillTxt", skill);
}
