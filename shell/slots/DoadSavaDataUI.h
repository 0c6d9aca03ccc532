#pragma once
// The title screen's load list of the four manual slots: a filled slot opens the slot window in
// load mode, an empty one does nothing. Its close button destroys the panel object directly, so
// the handle reads as none and a redraw after that finds the list closed.
#include <optional>
#include <string>

#include "data/save/MiniSave.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class DoadSavaDataUI : public SingletonBase<DoadSavaDataUI> {
public:
    inline static const std::string PanelPath = "Login/loginDataSL";

    eng::Ref<eng::GameObject> DoadSavaDataPanel;
    DecendantsBag DoadSavaDataPanelBag;

    void ShowDoadSavaDataPanel();
    void InitData();
    // Redraws the four slots when the panel is open; called after every stored slot summary.
    void Refresh();
    void RefreshItemMiniData(int itemNum, const std::optional<MiniSave>& miniSave);
    void ClickItem(int itemNum);
    void SetUp();
};
