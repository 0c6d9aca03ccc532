#pragma once
// The HUD over the sea map, the port and the ship interior, put together per place from the
// earth button, the head bar, the cat prompt, the fleet bar, the fleet picture and the
// ship-interior button. Also three small panel helpers.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"
#include "shell/util/StandInHook.h"

class CommonUI : public SingletonBase<CommonUI> {
public:
    inline static const std::string EarthPath = "Common/Earth";
    inline static const std::string JudgePath = "Common/JudgeUI";
    inline static const std::string TeamAnimPath = "Common/TeamAnim";
    inline static const std::string PopUpWindowsPath = "Common/PopUpWindows";

    eng::Ref<eng::GameObject> Earth;
    eng::Ref<eng::GameObject> JudgeUI;
    eng::Ref<eng::GameObject> TeamAnim;
    eng::Ref<eng::GameObject> PopUpWindows;
    DecendantsBag EarthBag;
    DecendantsBag PopUpWindowsBag;

    // The port's main screen and the sea map.
    static void InitMainUI();
    // Every inner panel of the port, and the landing screens at sea.
    static void InitPortInsideUI();
    // The ship interior.
    static void InitShipBodyInsideUI();

    static void InitEarth();
    static void InitTeamAnim();
    static void ReminderUIShow(const std::string& textId);
    // The bare yes/no resource for callers that fill it themselves; none (a log line) while a
    // yes/no panel of either kind is open, so a caller that takes a pause level checks first.
    static eng::GameObject* InitJudgeUI();
    static void InitPopUpWindows();
    // The duel's result popup: runs the one result step and shows what it reports.
    static void RefreshCardResult();
    // The popup whose button goes back to "Port" (pub, task or sailor duels).
    static void FinishCardGame();
    // The market's popup; its button goes back to "Port" too, where the market reads the result.
    static void MarketResult();
    static void BackMarket();

    // Whether a tap on the ship-interior button must be ignored now: a street chat box or the
    // fishing panel is open. The fishing panel installs `fishingOpen` when it is built.
    static bool TeamManagerBlocked();
    inline static StandInHook<bool()> fishingOpen;

private:
    static void OnTeamManager();
};
