#pragma once
// The two story prompts of the HUD: the cat tells the main story's goal, the man in black lists
// the tasks under way and hints at side stories near by. Each head has a sign that lights on news.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class CatUI : public SingletonBase<CatUI> {
public:
    inline static const std::string PanelName = "CatUI";
    inline static const std::string PanelPath = "Common/CatUI";
    inline static const std::string CatPath = "Common/cat";
    inline static const std::string ManPath = "Common/man";
    static constexpr int kItemRows = 5;  // as many tasks as can be held

    eng::Ref<eng::GameObject> CatUi;
    DecendantsBag CatUIDecendantsBag;
    bool isCatClick = false;
    bool isManClick = false;
    bool isDogClick = false;  // the dog is never opened
    eng::Ref<eng::GameObject> cat;
    DecendantsBag catDecendantsBag;
    eng::Ref<eng::GameObject> man;
    DecendantsBag manDecendantsBag;

    // Pushes the heads, binds them and lights the signs as the news flags say.
    static void InitCatUI();
    // Each sign as its flag says; nothing without the heads.
    static void RefreshCatSign();
    static void RefreshBlackSign();
    // Opens or closes the cat's and the man in black's panels.
    static void ClickCat();
    static void ClickBlack();
    // The heads at rest, and an open prompt panel closed.
    void ReSet();

    // The parts each resource must have (path below Prefabs/UI/), for the data checks.
    static const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& RequiredParts();

private:
    static CatUI* Heads();
    void FillMan();
};
