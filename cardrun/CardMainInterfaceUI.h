#pragma once
// The card trial's main menu: a new run (earlier unlocks kept through slot "6"), the saved run
// continued, or back to the title.
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class CardMainInterfaceUI : public SingletonBase<CardMainInterfaceUI> {
public:
    inline static const std::string PanelPath = "RLCardScene/CardMainInterface";
    inline static const std::string kRestartAsk = "有一个进度正在进行，是否重新开启？";

    eng::Ref<eng::GameObject> gameObject;
    DecendantsBag cardMainInterfaceBag;

    void InitCardMainInterfaceUI();
    // "Button_2" only with a summary of a run in progress.
    void RefreshUI();
    void NewGameStart();
    void PlayMusic();
    // Takes the menu off the panel stack when it is open.
    void Destroy();

    // The three buttons.
    void NewRunButton();
    void ContinueButton();
    void BackButton();
    // The download of slot "6" under the busy overlay, whose reply the trial hub's controller takes.
    static void DownloadTrial();
};
