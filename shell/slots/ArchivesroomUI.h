#pragma once
// The port's archive room: the four manual slots, where the player saves (the slot window in save
// mode), the settings, and back to the port's main screen.
#include <optional>
#include <string>

#include "data/save/MiniSave.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class ArchivesroomUI : public SingletonBase<ArchivesroomUI> {
public:
    inline static const std::string PanelPath = "Port/Archivesroom/DataSL";

    // Reads as none once the panel is gone.
    eng::Ref<eng::GameObject> ArchivesUI;
    DecendantsBag ArchivesroomUIDecendantsBag;

    void InitArchivesUI();
    // Connects the slot buttons to ClickItem with their numbers.
    void InitData();
    // Redraws the four slots when the panel is open; called after every stored slot summary.
    void Refresh();
    // Draws slot itemNum + 1.
    void RefreshItemMiniData(int itemNum, const std::optional<MiniSave>& miniSave);
    // The slot window in save mode for slot itemNum (1 to 4).
    void ClickItem(int itemNum);
    void SetUp();
    // Empties the panel stack and has the port rebuild its main screen.
    void BackToPort();
};
