#pragma once
// The find card "Explore/FindSpriteUI" of a discovery, a gem, treasure debris or a fish. It only
// shows what its caller has granted; "Image_Button_1" closes this very card.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/core/Global.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class FindSpriteUI : public SingletonBase<FindSpriteUI> {
public:
    inline static const std::string PanelPath = "Explore/FindSpriteUI";

    eng::Ref<eng::GameObject> findSpriteUI;
    DecendantsBag FindSpriteUIDecendantsBag;

    // A discovery: no toast on closing.
    void InitFindSpriteUI(const std::string& id);
    // A gem: toast "12" on closing.
    void InitTreasureShow(const std::string& id);
    // Treasure debris: toast "11" on closing.
    void InitDebrisShow();
    // A fish: holds one pause level until closed, then calls back.
    void InitFindSpriteFishUI(const std::string& id, Global::CallBack callback);

private:
    eng::GameObject* Push();
    // "Image_Button_1" closes the card, then runs `after`.
    void OnClose(Global::CallBack after);
};
