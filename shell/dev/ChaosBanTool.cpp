/*
 * Puts a window of debug buttons over the game and applies each click directly to the live state.
 * Register hooks scene loading when the developer flag is set, and the hook creates one lasting
 * object on Login. Start then hands OnGUI to the debug GUI, and OnDestroy takes it back. Buttons
 * that touch the player go through HasGame first; the test battle and the material list work
 * without a loaded game.
 */
#include "shell/dev/ChaosBanTool.h"

#include <algorithm>
#include <limits>

#include "data/player/UserData.h"
#include "engine/core/Math.h"
#include "engine/platform/DebugGui.h"
#include "engine/res/PropertyReader.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Grid.h"
#include "shell/log/tLog.h"
#include "shell/scene/BattleSceneInitData.h"
#include "shell/scene/LoadingSceneInitData.h"

namespace {

// Outlives scene changes along with the object it points to, so coming back to Login finds it set
// and adds no second panel.
eng::Ref<ChaosBanTool> g_placed;

// A straight write into an honour: no cap (the next honour change caps it), only the 32-bit range.
void AddHonour(int32_t& honour, int32_t num) {
    // Summed in 64 bits because signed 32-bit overflow is undefined. An honour of 2147483600 plus
    // 100 gives 2147483700, which is clamped to 2147483647.
    const int64_t sum = static_cast<int64_t>(honour) + num;
    honour = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
}

// Callers step top by 70, so 50-high buttons leave gaps of 20; the last one starts at 680 and ends
// at 730.
eng::Rect At(float top) { return {30, top, 150, 50}; }

}  // namespace

void ChaosBanTool::Register() {
    if (!developerFlag) return;
    eng::SceneManager::sceneLoaded.Add([](eng::Scene& scene) {
        if (scene.name != "Login" || g_placed) return;
        eng::GameObject* go = eng::GameObject::Create("ChaosBanTool");
        // Kept at once: a script may leave Login before the tool's first frame.
        eng::Object::DontDestroyOnLoad(go);
        g_placed = go->AddComponent<ChaosBanTool>();
    });
}

void ChaosBanTool::Start() {
    eng::Object::DontDestroyOnLoad(gameObject());
    Num = 100;
    IsTrue = true;
    // The callback holds a raw this, so the window must not outlive the component; OnDestroy
    // removes it by the id kept here.
    window_ = eng::DebugGui::AddWindow(eng::Ref<eng::Object>(this), [this] { OnGUI(); });
}

void ChaosBanTool::OnDestroy() {
    if (window_) eng::DebugGui::RemoveWindow(window_);
    // Zero means no window is registered, which also covers a component destroyed before Start
    // ran.
    window_ = 0;
}

void ChaosBanTool::ReadProperties(eng::PropertyReader& r) { r.Read("MaterailId", MaterailId); }

bool ChaosBanTool::HasGame(const std::string& label) const {
    if (Grid::userData) return true;
    tLog::Log("ChaosBanTool: " + label + ": no game is loaded", "", 1);
    return false;
}

void ChaosBanTool::OnGUI() {
    const std::string n = std::to_string(Num);
    std::string label = "加钱:" + n;
    // The button call must come first: it draws the button on each pass, and HasGame runs only
    // after a click. Swapped, the buttons would vanish without a loaded game and HasGame would log
    // on every pass.
    if (eng::DebugGui::Button(label, At(50)) && HasGame(label)) Grid::userData->ChangeMaterialNum("6093", Num, false);
    label = "减钱:" + n;
    if (eng::DebugGui::Button(label, At(120)) && HasGame(label)) Grid::userData->ChangeMaterialNum("6093", -Num, false);
    label = "加荣誉" + n;
    if (eng::DebugGui::Button(label, At(190)) && HasGame(label)) Grid::userData->rank.ChangeContribution(Num);
    label = "减荣誉" + n;
    if (eng::DebugGui::Button(label, At(260)) && HasGame(label)) Grid::userData->rank.ChangeContribution(-Num);
    label = "加" + std::to_string(MaterailId) + "材料" + n;
    if (eng::DebugGui::Button(label, At(330)) && HasGame(label))
        Grid::userData->ChangeMaterialNum(std::to_string(MaterailId), Num, false);
    if (eng::DebugGui::Button("我需要材料ID", At(400))) ShowMaterialIds();
    label = "加战斗声望:" + n;
    // Unlike the rank buttons, which go through ChangeContribution, this changes the field in
    // place by reference.
    if (eng::DebugGui::Button(label, At(470)) && HasGame(label)) AddHonour(Grid::userData->battleHonor, Num);
    if (eng::DebugGui::Button("开始测试战斗", At(540))) {
        // Copied before the test data is set up and the scene changes, so the value logged below
        // is the target as it stood at the click.
        nextSceneName = LoadingSceneInitData::nextSceneName;
        BattleSceneInitData::InitTestData();
        tLog::Log(nextSceneName, "", 1);
        // The one direct scene load of the game: a test battle skips the Loading scene.
        eng::SceneManager::LoadScene("Battle");
    }
    if (eng::DebugGui::Button("来艘荷兰人！", At(610)) && HasGame("来艘荷兰人！"))
        Grid::userData->AddShipToShipBag("2122", true, true);
    label = "加冒险声望:" + n;
    if (eng::DebugGui::Button(label, At(680)) && HasGame(label)) AddHonour(Grid::userData->exploreHonor, Num);
}

void ChaosBanTool::ShowMaterialIds() {
    // The hide button only deactivates the panel, so a later click shows the same one again with
    // the text built the first time. Once the panel has been destroyed the handle reads as none
    // and a new one is built.
    if (eng::GameObject* panel = IDPanel.get()) {
        panel->SetActive(true);
        return;
    }
    eng::GameObject* panel = eng::Resources::Instantiate("MatIdShow");
    if (!panel) {
        tLog::LogError("ChaosBanTool: no UI resource MatIdShow", "");
        return;
    }
    IDPanel = panel;
    if (eng::GameObject* list = panel->FindChild("frame/list")) {
        std::string lines;
        // A missing table, or one that is not an object, leaves the list blank. A row without a
        // string name still gets a line with its id.
        if (auto table = JsonDataManager::getData("material"); table && table->is_object())
            for (auto it = table->begin(); it != table->end(); ++it) {
                const auto& row = it.value();
                std::string name = row.contains("name") && row["name"].is_string() ? row["name"].get<std::string>() : "";
                lines += it.key() + "  " + LanguageUtil::get(name) + "\n";
            }
        if (auto* t = list->GetComponent<eng::Text>()) t->SetText(lines);
    } else {
        tLog::LogError("UI resource MatIdShow has no part \"frame/list\"", "");
    }
    // The handler captures this handle rather than the tool or a raw pointer, so a click after the
    // panel has gone does nothing.
    eng::Ref<eng::GameObject> self = panel;
    if (eng::GameObject* hide = panel->FindChild("frame/hide"))
        if (auto* b = hide->GetComponent<eng::Button>()) b->onClick.Add([self] {
                if (self) self->SetActive(false);
            });
}

REGISTER_COMPONENT(ChaosBanTool);
