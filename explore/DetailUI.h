#pragma once
// The sea HUD "Explore/Detail": wind, days of supplies left, the paused marker, honours, the area
// name, the yearly task, the navigation target and the wind-item button. Redrawn every frame,
// paused or not.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class DetailUI : public SingletonBase<DetailUI> {
public:
    inline static const std::string PanelPath = "Explore/Detail";

    eng::Ref<eng::GameObject> detailUI;
    DecendantsBag DetailUIDecendantsBag;
    eng::Ref<eng::GameObject> annualTile;
    eng::Ref<eng::GameObject> annualTile1;
    eng::Ref<eng::GameObject> annualDesc;
    std::string annualTitleTid;  // "annualTitle1" as pushed: a template with "{timelimit}"
    std::string source;          // "annualTitle" as pushed

    // Builds the HUD over the sea map (scene build, and back from a landing screen).
    static void InitDetailUI();
    // Nothing while the HUD is not open.
    static void Refresh();
    static void UpdateWindUI();
    static void UpdateLeavedayUI();
    // Called by everything that pauses or resumes game time.
    static void UpdateMoveUI();
    // Called on every honour change.
    static void UpdatePrestigeUI();
    static void UpdateArea();
    static void UpdateAnnaulTask();
    // Called by the map panels when a target is chosen and by the fishing panel.
    static void RefreshNavigation();
    // Forgets the port the player asked to be guided to.
    static void ClearHint();
    static void cancelNavigation();

    // The open HUD, or null.
    static DetailUI* Open();

private:
    eng::GameObject* Part(const std::string& name) const;
    void SetText(const std::string& part, const std::string& text) const;
};
