#pragma once
// What the street and trial event frames share: the event background, the button rows, the
// clearing of a row and the closing of the event's panels. Every panel an event pushes goes
// through PushEventPanel, so the closing takes exactly those panels off, top first, by identity:
// a reminder or a chat box that opened above them stays where it is.
#include <optional>
#include <string>
#include <vector>

#include "data/rows/cards/RoguelikecardeventConf.h"
#include "engine/core/GameObject.h"
#include "shell/core/Global.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class CardIconManager;

template <class T>
class EventFrame : public SingletonBase<T> {
public:
    inline static const std::string CardBgPath = "RLCard/CardEventA";

    eng::Ref<eng::GameObject> CardBgPanel;
    // Set by the dispatcher before the background goes up; none before the first event.
    std::optional<RoguelikecardeventConf> rlCardEventConf;
    DecendantsBag cardBgBag;
    DecendantsBag buttonbag;

    void AddCardBg();
    void AddOneButtons(const std::string& txt, Global::CallBack callback);
    void AddTwoButtons(const std::string& leftTxt, Global::CallBack leftCallback, const std::string& rightTxt,
                       Global::CallBack rightCallback);
    void AddTwoButtonsUpdateZIndex(const std::string& leftTxt, Global::CallBack leftCallback,
                                   const std::string& rightTxt, Global::CallBack rightCallback);
    void AddTwoButtonsAndGold(const std::string& leftTxt, Global::CallBack leftCallback, const std::string& rightTxt,
                              Global::CallBack rightCallback, const std::string& gold);
    void AddTwoButtonsAndHP(const std::string& leftTxt, Global::CallBack leftCallback, const std::string& rightTxt,
                            Global::CallBack rightCallback, const std::string& hp);
    // The labels swap: "Text1" and "Button1" are the right choice, "Text2" and "Button2" the left.
    void AddThreeButtons(const std::string& leftTxt, Global::CallBack leftCallback, const std::string& rightTxt,
                         Global::CallBack rightCallback, const std::string& middleTxt, Global::CallBack middleCallback);
    // Detaches and hides the buttons of the row pushed last.
    void RemoveListeners();
    // Closes the event's two top panels (in the plain case its own panel and the background).
    void DestroyPanel();
    // The card atlas on the main camera; null (an error line) when the scene has none.
    CardIconManager* GetCardIconManager();

    // ---- the event's panels ----
    // Pushes "Prefabs/UI/" + path for the event and remembers it; null (an error line) when the
    // resource is missing.
    eng::GameObject* PushEventPanel(const std::string& path, Global::CallBack callbackDestroy = nullptr);
    // Remembers a panel that was pushed for the event by other means.
    void TrackEventPanel(eng::GameObject* panel);
    // Closes the `count` top panels of the event, top first.
    void CloseEventPanels(int count);
    // Closes every panel of the event still open.
    void CloseAllEventPanels();
    // The event's panels still open, bottom first.
    std::vector<eng::GameObject*> EventPanels();

protected:
    // Pushes a row and keeps its parts; null when the resource is missing.
    eng::GameObject* PushRow(const std::string& path);
    void SetRowText(const std::string& part, const std::string& text);
    void WireRowButton(const std::string& part, Global::CallBack callback);

private:
    std::vector<eng::Ref<eng::GameObject>> eventPanels_;
    std::string rowPath_;
};
