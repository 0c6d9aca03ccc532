#pragma once
// The open panels of the current scene, on one stack under the root object "UI". Listed panels
// draw above everything (10000 + their place in the list); the others draw by stack depth.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "shell/core/Global.h"

class UIManager {
public:
    static const std::array<const char*, 67> TopUISortingOrder;
    inline static const std::string UIRootPath = "UI/";

    static void Init();
    // Null (and nothing changed) when the resource "Prefabs/UI/" + path does not exist.
    static eng::GameObject* PushUI(const std::string& UIPrefabPath, Global::CallBack callbackDestroy = nullptr);
    // Removes the top entry and runs its destroy callback; the caller destroys the panel. A panel that
    // died by other means pops as null without a callback.
    static eng::GameObject* PopUI();
    static int Count();
    static void Clear();
    static void PopSpecifiedUI(const std::string& name);
    static void PopSpecifiedUI(eng::GameObject* go);
    static void PopSpecifiedUIAndUpper(const std::string& name);
    static void PopSpecifiedUIAndUpper(eng::GameObject* ui);
    static eng::GameObject* GetSpecifiedUI(const std::string& name);
    static eng::GameObject* PushUIIntoStackInside(const std::string& UIPrefabPath, const std::string& name,
                                                  Global::CallBack callbackDestroy = nullptr);
    static void ExchangeUI(eng::GameObject* obj, const std::string& name);
    static void HideOrShowUIByTag(const std::string& tag, bool show);
    static void SetSortingOrder(eng::GameObject* panel);

    // The stacked panel that holds `go` (itself or an ancestor), or null.
    static eng::GameObject* PanelContaining(const eng::GameObject* go);
    // Names of the stacked panels, bottom first ("" for a dead entry); for tests and the runner.
    static std::vector<std::string> StackNames();
    static eng::GameObject* root() { return UI.get(); }
    // A panel's name without the "(Clone)" its object carries.
    static std::string PanelName(const eng::GameObject* go);
    // Forgets the stack and every stored callback without running them.
    static void ResetForTest();

private:
    static bool NameIs(const eng::Ref<eng::GameObject>& entry, const std::string& name);
    // Lifts entries off the top until `match` holds for the top (or the stack is empty).
    template <class Match> static std::vector<eng::Ref<eng::GameObject>> LiftUntil(Match match);
    static void PutBack(std::vector<eng::Ref<eng::GameObject>>& lifted);

    inline static std::vector<eng::Ref<eng::GameObject>> UIGameObjects;
    inline static eng::Ref<eng::GameObject> UI;
    inline static std::map<std::string, Global::CallBack> destroyFunctions;
};
