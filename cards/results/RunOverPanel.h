#pragma once
// What the run-over panel and the final-victory panel share: the training progress, a treasure box
// per unlock milestone passed during the run, the unlock window behind each box, and the leave
// button that waits for every box. Each panel gives its resource, music and text row, and its leave.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/chat/CardRunMode.h"
#include "data/rows/cards/Roguelikecardbattleconf.h"
#include "data/rows/cards/RoguelikeunlockConf.h"
#include "engine/core/GameObject.h"
#include "shell/ui/UIHelper.h"

struct RunOverLook {
    std::string resource;  // below Prefabs/UI/
    std::string music;
    std::string textRow;  // the event row whose info the panel shows
};

class RunOverPanel {
public:
    virtual ~RunOverPanel() = default;

    eng::Ref<eng::GameObject> cardWindowsUI;
    DecendantsBag cardWindowsUIBag;
    std::map<std::string, bool> isSee;

    // The milestones passed since the last run ended, in table order, each entered as not opened.
    std::vector<RoguelikeunlockConf> CheckLockInfo();
    // How many milestones of the table the mode has reached.
    int LockNum() const;
    bool isAllSee() const;
    void RefreshButtonState();

    // Box i (0-based in the list shown): its unlocks join the mode's lists, the boxes swap and the
    // unlock window opens. Again on the open box: only the window.
    void OpenBox(size_t i);
    void ReopenBox(size_t i);

    CardRunMode mode() const { return mode_; }
    const std::vector<RoguelikeunlockConf>& shown() const { return shown_; }
    static std::string ClosedBox(size_t i) { return "TreasureBox0" + std::to_string(i + 1); }
    static std::string OpenedBox(size_t i) { return "TreasureBox1" + std::to_string(i + 1); }
    // Slider value of a progress: trainNum ÷ MaxTrainNum × 100, in floats.
    static float Percent(int trainNum);

protected:
    // Pushes the panel and fills it for `mode`; false (nothing open) when the resource is missing.
    // `onClose` drops the singleton; `onOpen`/`onReopen`/`onLeave` reach it again by index.
    bool Open(const RunOverLook& look, CardRunMode mode, std::function<void()> onClose,
              std::function<void(size_t)> onOpen, std::function<void(size_t)> onReopen, std::function<void()> onLeave);
    // The battle row of the enemy last fought, from the mode's table; none (logged) when missing.
    std::optional<Roguelikecardbattleconf> EnemyRow() const;

    std::string resource_;
    CardRunMode mode_ = CardRunMode::Street;
    std::vector<RoguelikeunlockConf> shown_;
};
