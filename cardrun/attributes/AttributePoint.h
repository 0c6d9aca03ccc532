#pragma once
// The attribute-point events: event 3 gives a point (power or agility by the port's draw) and two
// "Z" cards, event 4 sells a point for 15 HP with the draw's meaning reversed. Each street panel and
// its trial twin share one of these bodies.
#include <memory>
#include <string>

#include "cardrun/side/RunSide.h"
#include "engine/core/GameObject.h"
#include "shell/core/Global.h"
#include "shell/ui/UIHelper.h"

class AttributePoint {
public:
    static constexpr float kFirstAt = 1.0f;
    static constexpr float kCloseAt = 3.0f;

    eng::Ref<eng::GameObject> addPointPanel;
    DecendantsBag addPointBag;

    AttributePoint(RunMode mode, bool forHp) : mode_(mode), forHp_(forHp) {}
    virtual ~AttributePoint() = default;

    void ShowAddPointPanel();
    void RefreshUI();
    void AddListeners();
    void agreeAddPoint();
    void AddEffect(Global::CallBack callback1, Global::CallBack callback2);

    // Whether a draw result gives power: 1 in event 3, anything but 1 in event 4.
    static bool GivesPower(int result, bool forHp) { return forHp ? result != 1 : result == 1; }

protected:
    virtual std::shared_ptr<RogueLikeCardBag> Run() { return RunSide::Bag(mode_); }
    virtual void TakeRun() {}
    virtual std::shared_ptr<AttributePoint> Self() = 0;
    // The event's price in HP (event 4) or 0.
    virtual int Price() const { return 0; }
    virtual int Step() const { return 1; }
    void ShowAgilityIcons();
    // Marks the port done and pops the row, the panel and the background.
    void Close();
    // The two endings, under each panel's own names.
    virtual void Carried() = 0;
    virtual void Declined() = 0;

    RunMode mode_;
    bool forHp_;
};
