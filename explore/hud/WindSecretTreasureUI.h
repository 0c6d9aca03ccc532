#pragma once
// The wind item's panel "SecretTreasure/WindSecretTreasureUI": its tips, the uses left, and a
// use that rolls the wind anew. Holds one game-time pause level while open.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class SecretTreasure;

class WindSecretTreasureUI : public SingletonBase<WindSecretTreasureUI> {
public:
    inline static const std::string PanelPath = "SecretTreasure/WindSecretTreasureUI";

    eng::Ref<eng::GameObject> windSecretTreasureUI;
    DecendantsBag WindSecretTreasureUIBag;

    // The wind item, the eighth secret treasure of the backpack; null without one.
    static SecretTreasure* data();
    static void Init();

private:
    // Closes this panel (by its own object) and gives its level back.
    void Close();
};
