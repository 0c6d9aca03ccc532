#pragma once
// The win router of the card-run battle, and the plain defeat notice.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class CardWindowsUI : public SingletonBase<CardWindowsUI> {
public:
    inline static const std::string PanelPath = "RLCard/Battle/cardWindows";

    eng::Ref<eng::GameObject> cardWindowsUI;
    DecendantsBag cardWindowsUIBag;

    // Once per won battle: progress, then the final victory, the reward or the trial's talk.
    static void Win();
    // A plain "you lost" notice whose button goes back to the port; the run flow does not open it.
    void Lose();
};
