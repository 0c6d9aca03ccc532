#pragma once
// The find popup "Explore/FloatEvent": a remark, then the goods (taken once, or three times over
// once a half year) or, for some finds, a fight with a gift fleet. Five one-press handlers move it
// on; the pause level the contact took is given back when it closes.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/ui/SingletonBase.h"

class Floating;

class EventUI : public SingletonBase<EventUI> {
public:
    inline static const std::string PanelPath = "Explore/FloatEvent";

    eng::Ref<Floating> floating;
    bool chooseBattle = false;
    eng::Ref<eng::GameObject> FloatEvent;
    eng::Ref<eng::GameObject> back_3, back_4, back_5, back_6;
    eng::Ref<eng::GameObject> Text_1, Text_2, Text_3, Text_4, Text_5;
    std::vector<eng::Ref<eng::GameObject>> good, goodText;
    eng::Ref<eng::GameObject> button_1, button_2, button_3;
    eng::Ref<eng::GameObject> button_1Text, button_2Text;  // the texts "Text" under the two choice buttons

    // Opens the popup on a find whose drop list is filled: the find is recorded as taken first.
    void InitFloatEvent(Floating* f);
    // The popup's parts by name (nothing when no popup is open).
    void InitData();
    // The second step: the goods, the battle offer, or nothing (nothing when no popup or find).
    void ContinueFloatEvent();
    void ChooseBattle() { chooseBattle = true; }
    void DoNotChooseBattle() { chooseBattle = false; }
    // Grants the goods once and closes; `_Get3Rwd` three times, and the half year's triple is used.
    void DestroyEventUI();
    void _Get3Rwd();
    void Btn1OnClick();
    void Btn2OnClick();
    // The gift fleet's battle after the popup closed; nothing (one line) when no fleet fits.
    void StartGiftBattle();

    // The remark row of "npcchat" for the grade and moment; "" where there is none.
    static std::string RemarkRow(int quality, bool continued, bool goods, bool chose);

private:
    void Close(int32_t times);
};

// The one-press handlers: each binds to the button it is put on when it starts.
class FloatEventBtn : public eng::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;

    // The handler goes with its component.
    void RemoveSelf();

protected:
    virtual void OnPress() = 0;

private:
    int handler_ = 0;
};

// Continue; removed after one press.
class PickContinueBtn : public FloatEventBtn {
    ENG_COMPONENT(PickContinueBtn)

protected:
    void OnPress() override;
};

// The S find's fight accepted, then continue; both choices go with the press.
class ChooseBattleBtn : public FloatEventBtn {
    ENG_COMPONENT(ChooseBattleBtn)

protected:
    void OnPress() override;
};

// The S find's fight declined, then continue; both choices go with the press.
class DoNotChooseBattleBtn : public FloatEventBtn {
    ENG_COMPONENT(DoNotChooseBattleBtn)

protected:
    void OnPress() override;
};

// Takes the goods once and closes.
class ExitEventBtn : public FloatEventBtn {
    ENG_COMPONENT(ExitEventBtn)

protected:
    void OnPress() override;
};

// Closes and starts the gift fleet's battle.
class GiftFightBtn : public FloatEventBtn {
    ENG_COMPONENT(GiftFightBtn)

protected:
    void OnPress() override;
};
