#pragma once
// The slot window both lists open: in save mode it asks, then uploads the running game to slot
// num; in load mode a filled slot's button loads it after a confirmation, an empty one says so.
#include <optional>
#include <string>

#include "data/save/MiniSave.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class DataSLController;

class DataSLwindowUI : public SingletonBase<DataSLwindowUI> {
public:
    inline static const std::string PanelPath = "Login/DataSLwindow";

    eng::Ref<eng::GameObject> dataSLwindowUI;
    DecendantsBag DataSLwindowUIBag;
    eng::Ref<DataSLController> dataSLController;

    // Slot num is 1 to 4.
    void Init(bool isSave, int num);
    void RefreshItemMiniData(int num, const std::optional<MiniSave>& miniSave);

private:
    // The confirmed save: the texts first; nothing is uploaded from a failed write.
    static void Save(int num, eng::Ref<eng::GameObject> window);
};
