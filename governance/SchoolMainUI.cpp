/*
 * Opens the school's panels and links them through their back buttons: the tree leads back to the
 * teaching, the teaching to the school, and the school's button gets BackPortMainBtn. In a port
 * each of these three clears the stack before pushing itself. The ship interior's tree and the
 * science information are pushed on top instead. BackTeachTree serves both uses of the tree and
 * tells them apart by the scene name.
 */
#include "governance/SchoolMainUI.h"

#include "data/player/UserData.h"
#include "engine/ui/Selectable.h"
#include "governance/school/SchoolUI.h"
#include "governance/school/TeachInfoUI.h"
#include "governance/school/TechTreeUI.h"
#include "governance/school/teachUI.h"
#include "port/BackPortMainBtn.h"
#include "port/CommonUI.h"
#include "port/PortSenceUI.h"
#include "shell/core/Grid.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/script/ExpectValues.h"
#include "shell/ui/UIManager.h"

namespace {
// Not a plain lookup: InitBackBtn also puts the back button's panel on the screen, so call this
// once per opening and after the main panel is pushed.
eng::GameObject* BackButton() {
    eng::GameObject* panel = PortSenceUI::GetInstance()->InitBackBtn();
    return panel ? panel->FindDeep("backBtn") : nullptr;
}
void OnBack(std::function<void()> f) {
    if (eng::GameObject* b = BackButton())
        if (auto* button = b->GetComponent<eng::Button>()) button->onClick.Add(std::move(f));
}
void CloseTop() {
    if (eng::GameObject* top = UIManager::PopUI()) eng::Object::Destroy(top);
}

// Registered during static initialisation. Ids "1" and "4" read as "1,4" and an empty bag as
// "none"; without a saved game the comma expression sets the error and returns no value.
const bool kKeys = ExpectValues::Register("science", [](std::string& error) -> std::optional<std::string> {
    if (!Grid::userData) return error = "no game", std::nullopt;
    std::string out;
    for (const std::string& id : Grid::userData->schoolScience.scienceBag) out += (out.empty() ? "" : ",") + id;
    return out.empty() ? "none" : out;
});
}  // namespace

void SchoolMainUI::InitShoolPanel() {
    UIManager::Clear();
    eng::GameObject* panel = UIManager::PushUI(SchoolPath);
    GetInstance()->ScholPanel = panel;
    if (panel) panel->AddComponent<SchoolUI>();
    CommonUI::InitPortInsideUI();
    if (eng::GameObject* b = BackButton()) b->AddComponent<BackPortMainBtn>();
}

void SchoolMainUI::InitTeachPanel() {
    UIManager::Clear();
    eng::GameObject* panel = UIManager::PushUI(TeachPath);
    GetInstance()->TeachPanel = panel;
    if (panel) panel->AddComponent<teachUI>();
    CommonUI::InitPortInsideUI();
    OnBack([] { InitShoolPanel(); });
}

void SchoolMainUI::InitTeachTreePanel() {
    UIManager::Clear();
    eng::GameObject* panel = UIManager::PushUI(TreePath);
    GetInstance()->TeachTreePanel = panel;
    if (panel) panel->AddComponent<TechTreeUI>();
    CommonUI::InitPortInsideUI();
    OnBack([] { BackTeachTree(); });
}

// No Clear here, so the interior's panels stay below. The tree goes in first and the back button
// second, and BackTeachTree relies on exactly these two being on top.
void SchoolMainUI::InitTeachTreeInShipBody() {
    eng::GameObject* panel = UIManager::PushUI(TreePath);
    GetInstance()->TeachTreePanel = panel;
    if (panel) panel->AddComponent<TechTreeUI>();
    OnBack([] { BackTeachTree(); });
}

void SchoolMainUI::InitTeachInfoPanel(const JsonDataManager::Json& data) {
    eng::GameObject* panel = UIManager::PushUI(InfoPath);
    GetInstance()->TeachInfoPanel = panel;
    if (panel) panel->AddComponent<TeachInfoUI>()->setData(data);
}

void SchoolMainUI::BackTeachTree() {
    if (LoadingSceneInitData::nextSceneName == "Port") {
        // One pop is enough here, since InitTeachPanel clears whatever is left on the stack.
        CloseTop();
        InitTeachPanel();
        return;
    }
    // In the ship interior: the back button and the tree, and the interior stays as it was.
    CloseTop();
    CloseTop();
}
