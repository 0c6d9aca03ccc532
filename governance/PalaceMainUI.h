#pragma once
// The palace of the current port: the greeter, the story's visit (which, when it starts a story,
// holds back the title step), the offer to settle a hostile standing, the nation talk, the
// country information, the reports and the girl who stands here. Also its speaker's refusal line
// after a rank task is turned down.
#include <memory>
#include <string>

#include "data/rows/Enums.h"
#include "data/rows/world/PortConf.h"
#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class BasePortWelcome;

class PalaceMainUI : public SingletonBase<PalaceMainUI> {
public:
    inline static const std::string PanelPath = "Port/palace/palaceUI";

    eng::Ref<eng::GameObject> PalacePanel;
    DecendantsBag PalacePanelBag;
    std::shared_ptr<BasePortWelcome> talkInfo;
    PortConf portConf;
    CountryType countryType = CountryType::Country_None;
    // The speaker the open palace panel shows; empty while no speaker is loaded.
    std::string speakerIcon;
    std::string speakerName;

    // The speaker's one line "chatId_446" (slot 1, y 400, no callback); nothing without a speaker.
    void ShowRejectDiag();
    // Opens the palace of the current port; every call runs the whole opening again.
    static void InitPalacePanel();
    void JoinCountry();
    void ViewCountryInfo();
    void ReportDiscovery();
};
