/*
 * Keeps the open panels as a stack, UIGameObjects, whose last entry is the top, and gives each
 * panel's canvas a drawing order from its depth or from a fixed table. PushUI creates a panel
 * under the UI root and files its close callback by name; PopUI runs that callback and unstacks
 * the panel but leaves destroying it to the caller. Work below the top lifts the upper panels with
 * LiftUntil, changes what lies beneath and returns them with PutBack, which also renumbers them.
 */
#include "shell/ui/UIManager.h"
#include "engine/scene/Engine.h"

#include <algorithm>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "shell/cache/PrefabDataManager.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIHelper.h"
#include "shell/util/MathUtil.h"

// The position is the drawing order: entry i gets 10000 + i, from 10000 for "TeamInfo" to 10066
// for "LittleLoadingUI". The declared size must match the number of names, because a larger one
// would leave null pointers that SetSortingOrder compares with a string.
const std::array<const char*, 67> UIManager::TopUISortingOrder = {
    "TeamInfo",      "TeamAnim",      "PortLittleShip",   "CoverUI",        "LittleShip",       "HeadUI",
    "CardEventA",    "secretweapon",  "lifesecretweapon", "addPoint",       "lifeaddPoint",     "selectevent",
    "replylife",     "addmaxlife",    "lifecard",         "gamestart",      "2-1extract",       "6-1extract",
    "6-1Discard",    "1-1extract",    "gamewin",          "2-Button",       "1-Button",         "2-Button_2",
    "2-Button_3",    "3-Button",      "lvcard",           "2-Button_1",     "fullsecretweapon", "ObservePanelUI",
    "ObserveDetailUI", "FloatEvent",  "marketNPC3",       "QuarterlyReport", "invMatInfo",      "CardEditor",
    "CardDetail",    "CardSwitch",    "OwnCardDetailHide", "EditIntroduce", "OwnCardDetail",    "GotSeaMan",
    "FishingHarvesticon", "FishingHarves", "annualTask",  "JudgeUI",        "NpcChat",          "Ship_Transfer",
    "ShipBuilding",  "GameoverUI",    "gameover",         "CardEvent",      "unlockwindow",     "cardbag",
    "cardbag_1",     "cardbattleinfo", "messageBG",       "secretweaponinfo", "buffinfo",       "CareExplain",
    "CardObtainTX",  "CardUpgradeTX", "weaponObtainTX",   "mask",           "ReminderUI",       "TanKuang",
    "LittleLoadingUI",
};

std::string UIManager::PanelName(const eng::GameObject* go) {
    if (!go) return {};
    std::string n = go->name;
    static const std::string clone = "(Clone)";
    // Cuts one trailing suffix, so "TanKuang(Clone)" gives "TanKuang", the form used in the order
    // table.
    if (n.size() >= clone.size() && n.compare(n.size() - clone.size(), clone.size(), clone) == 0)
        n.erase(n.size() - clone.size());
    return n;
}

bool UIManager::NameIs(const eng::Ref<eng::GameObject>& entry, const std::string& name) {
    eng::GameObject* g = entry.get();
    // An entry whose object no longer resolves matches no name, so searches pass over it.
    return g && (g->name == name || PanelName(g) == name);
}

// Takes entries off the top until one matches, without running callbacks. For A, B, C and a match
// on A it returns C, B and leaves A. With no match the stack ends up empty, which callers test
// for, and they must hand the result to PutBack.
template <class Match>
std::vector<eng::Ref<eng::GameObject>> UIManager::LiftUntil(Match match) {
    std::vector<eng::Ref<eng::GameObject>> lifted;
    while (!UIGameObjects.empty() && !match(UIGameObjects.back())) {
        lifted.push_back(UIGameObjects.back());
        UIGameObjects.pop_back();
    }
    return lifted;
}

void UIManager::PutBack(std::vector<eng::Ref<eng::GameObject>>& lifted) {
    while (!lifted.empty()) {
        // The last one lifted returns first, which restores the old sequence. The push has to
        // precede SetSortingOrder, whose default order is the current count.
        UIGameObjects.push_back(lifted.back());
        lifted.pop_back();
        if (eng::GameObject* g = UIGameObjects.back().get()) SetSortingOrder(g);
    }
}

void UIManager::Init() {
    Clear();
    if (!UI) {
        // Reuses a scene object named "UI" if there is one, so panels do not get a second root.
        eng::GameObject* found = eng::GameObject::Find("UI");
        UI = found ? found : eng::GameObject::Create("UI");
    }
}

eng::GameObject* UIManager::PushUI(const std::string& path, Global::CallBack callbackDestroy) {
    if (!UI) Init();
    auto prefab = PrefabDataManager::getPrefab(UIRootPath + path);
    if (!prefab) {
        // Paths are fixed in the code, so this is a build fault; the stack stays as it was.
        tLog::LogError("PushUI: no UI resource Prefabs/" + UIRootPath + path, "");
        return nullptr;
    }
    // PopUI looks the callback up by PanelName, so the panel's name must equal the key made from
    // the path here. A later push with the same key replaces a callback still stored.
    if (callbackDestroy) destroyFunctions[MathUtil::GetPathEndStr(path)] = std::move(callbackDestroy);
    eng::GameObject* panel = prefab->Instantiate(UI->transform());
    if (!panel) return nullptr;
    // Stacked before it is ordered, so the first panel counts itself and gets order 1.
    UIGameObjects.emplace_back(panel);
    SetSortingOrder(panel);
    DecendantsBag bag = UIHelper::BuildDecendantsBag(panel, nullptr, true);
    UIHelper::ReplaceTextByTid(bag);
    return panel;
}

eng::GameObject* UIManager::PopUI() {
    if (UIGameObjects.empty()) return nullptr;
    eng::Ref<eng::GameObject> top = UIGameObjects.back();
    if (eng::GameObject* g = top.get()) {
        auto it = destroyFunctions.find(PanelName(g));
        if (it != destroyFunctions.end()) {
            // The callback is moved out and its entry erased before the call, so it runs once even
            // if it pops panels itself, and no iterator is used after it may have changed the map.
            Global::CallBack cb = std::move(it->second);
            destroyFunctions.erase(it);
            if (cb) cb();
        }
    }
    // The callback may have changed the stack; remove this entry where it now is.
    auto pos = std::find(UIGameObjects.rbegin(), UIGameObjects.rend(), top);
    // A reverse iterator's base() points one element further on, so next(pos).base() is what names
    // the found entry itself.
    if (pos != UIGameObjects.rend()) UIGameObjects.erase(std::next(pos).base());
    return top.get();
}

int UIManager::Count() { return static_cast<int>(UIGameObjects.size()); }

void UIManager::Clear() {
    // The loop tests the stack and not PopUI's result, because an entry that no longer resolves
    // returns null although it was removed.
    while (!UIGameObjects.empty())
        if (eng::GameObject* g = PopUI()) eng::Object::Destroy(g);
}

void UIManager::PopSpecifiedUI(const std::string& name) {
    if (!UI || UIGameObjects.empty()) return;
    auto lifted = LiftUntil([&](auto& e) { return NameIs(e, name); });
    // An empty stack after the lift means that nothing matched; nothing is closed and PutBack
    // restores all panels.
    if (!UIGameObjects.empty())
        if (eng::GameObject* g = PopUI()) eng::Object::Destroy(g);
    PutBack(lifted);
}

void UIManager::PopSpecifiedUI(eng::GameObject* go) {
    if (UIGameObjects.empty() || !go) return;
    // Matches the object itself, so of two panels with the same name the given one is closed.
    auto lifted = LiftUntil([&](auto& e) { return e.get() == go; });
    if (!UIGameObjects.empty())
        if (eng::GameObject* g = PopUI()) eng::Object::Destroy(g);
    PutBack(lifted);
}

void UIManager::PopSpecifiedUIAndUpper(const std::string& name) {
    // A name that is not on the stack must not close every panel (the HUD among them).
    bool present = std::any_of(UIGameObjects.begin(), UIGameObjects.end(), [&](auto& e) { return NameIs(e, name); });
    if (!present) {
        tLog::Log("PopSpecifiedUIAndUpper: no panel " + name + " on the stack", "", 1);
        return;
    }
    while (!UIGameObjects.empty()) {
        // The name must be compared before PopUI, since afterwards the entry is off the stack.
        bool last = NameIs(UIGameObjects.back(), name);
        if (eng::GameObject* g = PopUI()) eng::Object::Destroy(g);
        if (last) break;
    }
}

void UIManager::PopSpecifiedUIAndUpper(eng::GameObject* ui) {
    while (!UIGameObjects.empty() && UIGameObjects.back().get() != ui)
        if (eng::GameObject* g = PopUI()) eng::Object::Destroy(g);
    if (!UIGameObjects.empty())
        if (eng::GameObject* g = PopUI()) eng::Object::Destroy(g);
}

eng::GameObject* UIManager::GetSpecifiedUI(const std::string& name) {
    // Even this lookup lifts and returns the panels above the match, so their sorting orders are
    // set again.
    auto lifted = LiftUntil([&](auto& e) { return NameIs(e, name); });
    eng::GameObject* found = UIGameObjects.empty() ? nullptr : UIGameObjects.back().get();
    PutBack(lifted);
    return found;
}

eng::GameObject* UIManager::PushUIIntoStackInside(const std::string& path, const std::string& name,
                                                  Global::CallBack callbackDestroy) {
    // Stack A, B, C with name A becomes A, new, B, C, with default orders 1 to 4. If the name is
    // absent, all panels are lifted and the new one lands at the bottom.
    auto lifted = LiftUntil([&](auto& e) { return NameIs(e, name); });
    eng::GameObject* made = PushUI(path, std::move(callbackDestroy));
    PutBack(lifted);
    return made;
}

// Trades places between the top panel and a lower one: for A, B, C with C as obj and name A, the
// stack becomes C, B, A. C takes over A's entry, B returns above it and A is pushed last.
void UIManager::ExchangeUI(eng::GameObject* obj, const std::string& name) {
    if (UIGameObjects.empty()) return;
    UIGameObjects.pop_back();
    auto lifted = LiftUntil([&](auto& e) { return e.get() && e->name == name; });
    if (UIGameObjects.empty()) {
        tLog::LogError("ExchangeUI: no panel " + name + " on the stack", "");
        PutBack(lifted);
        return;
    }
    eng::Ref<eng::GameObject> taken = UIGameObjects.back();
    UIGameObjects.back() = obj;
    // Has to run before PutBack, while the count still equals this panel's depth.
    if (obj) SetSortingOrder(obj);
    PutBack(lifted);
    UIGameObjects.push_back(taken);
    if (eng::GameObject* g = taken.get()) SetSortingOrder(g);
}

void UIManager::HideOrShowUIByTag(const std::string& tag, bool show) {
    for (auto& e : UIGameObjects)
        if (eng::GameObject* g = e.get()) UIHelper::SetHideOrShowByTag(g, tag, show);
}

void UIManager::SetSortingOrder(eng::GameObject* panel) {
    if (!panel) return;
    auto* canvas = panel->GetComponent<eng::Canvas>();
    if (!canvas) {
        tLog::Log("SetSortingOrder: panel " + panel->name + " has no canvas; its order stays unset", "", 1);
        return;
    }
    std::string name = PanelName(panel);
    // The count equals the depth only while the panel is the last entry, so callers order a panel
    // directly after placing it.
    int order = Count();
    for (size_t i = 0; i < TopUISortingOrder.size(); ++i) {
        if (name != TopUISortingOrder[i]) continue;
        // The market remark box rides above the others only at sea.
        if (name == "marketNPC3" && eng::SceneManager::GetActiveScene()->name != "Main") break;
        order = 10000 + static_cast<int>(i);
        break;
    }
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
}

eng::GameObject* UIManager::PanelContaining(const eng::GameObject* go) {
    // Searches from the top and climbs from go itself through its parents, so a panel passed as go
    // finds itself and a null go finds nothing.
    for (auto it = UIGameObjects.rbegin(); it != UIGameObjects.rend(); ++it)
        if (eng::GameObject* p = it->get())
            for (const eng::GameObject* g = go; g; g = g->parent())
                if (g == p) return p;
    return nullptr;
}

void UIManager::ResetForTest() {
    // Unlike Clear, this only drops the references: no close callback runs and no panel is
    // destroyed.
    UIGameObjects.clear();
    UI.reset();
    destroyFunctions.clear();
}

std::vector<std::string> UIManager::StackNames() {
    std::vector<std::string> out;
    // Lists from bottom to top; an entry that no longer resolves adds an empty name, so the length
    // still equals Count.
    for (auto& e : UIGameObjects) out.push_back(PanelName(e.get()));
    return out;
}

// A fresh engine (a new test, a new boot) starts with an empty stack and no stored callbacks.
static const bool kUIManagerReset = (eng::Engine::AddResetHook([] { UIManager::ResetForTest(); }), true);
