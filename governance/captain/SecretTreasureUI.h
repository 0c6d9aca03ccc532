#pragma once
// The secret treasures tab of the captain window: a button per treasure showing how far the
// player has got with it (nothing, some debris, the map, the treasure), the selected one's name,
// picture, counters, clues and tip, its use, and the level-up of "treasure_5".
#include <memory>
#include <string>
#include <vector>

#include "data/player/SecretTreasure.h"
#include "data/save/SaveTypes.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

namespace eng {
class Image;
class Sprite;
}  // namespace eng

class SecretTreasureUI : public SingletonBase<SecretTreasureUI> {
public:
    inline static const std::string PanelPath = "SecretTreasure/NewSecretTreasureUI";

    // The selected treasure: its place in allTreasures (-1 before the first selection).
    int data = -1;
    eng::Ref<eng::GameObject> ui;
    DecendantsBag uiBag;
    eng::Ref<eng::GameObject> selectBox;
    std::shared_ptr<eng::Sprite> treasureMap;
    std::shared_ptr<eng::Sprite> noFindIcon;
    std::shared_ptr<eng::Sprite> dibrusIcon;
    eng::Ref<eng::GameObject> roleIcon;
    SaveMap<int32_t> require;
    // The player's own list (Backpack::GetAllSecretTreasures), so changes are made on the save.
    std::vector<SecretTreasure>* allTreasures = nullptr;

    static void Init();
    void SetScript();
    void ShowIcon(int i);
    void ClickItem(int num);
    void RefreshUI();
    void ShowAcquire();
    void ShowNoAcquire();
    void ShowNameAndIcon();
    void ShowLvUp();
    void Use();
    void LvUp();

    SecretTreasure* Selected() const;

private:
    // The number of buttons bound: the treasures, but no more than the panel has.
    int Count() const;
    void SetPicture(const std::string& part, std::shared_ptr<eng::Sprite> sprite);
};
