#pragma once
// The level-up strip above every room panel: the current level's description, what the next level
// costs in gold and materials against the player's stock, and the button.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class Room;

class LvUpUI : public SingletonBase<LvUpUI> {
public:
    inline static const std::string PanelPath = "ShipBody/Rooms/LvUpUI";

    eng::Ref<eng::GameObject> LvupUI;
    DecendantsBag LvUpUIDecendantsBag;
    std::shared_ptr<Room> room;

    void InitLvUpUI(const std::shared_ptr<Room>& room);
    void InitData();
    void Refresh();
};
