#pragma once
// A line the enemy says at the start of its turn; it closes itself after its clip.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class EnemyDialogueUI : public SingletonBase<EnemyDialogueUI> {
public:
    inline static const std::string kResource = "Battle/EnemyDialogue";

    eng::Ref<eng::GameObject> enemyDialogueUI;
    DecendantsBag enemyDialogueUIBag;
    int num = 0;

    // Nothing shown and 0 s for an empty line.
    static float Init(const std::string& str);
};
