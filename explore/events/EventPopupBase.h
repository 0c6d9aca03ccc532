#pragma once
// What the war, war-end, history and sea-event popups share on "Explore/FloatEvent": the open
// panel and its parts, and the one button that reveals the event in three presses (the picture,
// then the closing text, then the close). Kept free of panel headers: the calendar includes the
// popups' entries.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "shell/core/Global.h"

namespace eng {
class Sprite;
}

class EventPopupBase {
public:
    inline static const std::string PanelPath = "Explore/FloatEvent";

    eng::Ref<eng::GameObject> panel;
    std::map<std::string, eng::Ref<eng::GameObject>> bag;  // part name -> part
    int32_t counter = 0;                                    // presses so far, 0 to 2

    virtual ~EventPopupBase() = default;

    // The sprite "Sprites/sailevent/" + icon, read from the resources (a labelled box when missing).
    static std::shared_ptr<eng::Sprite> EventPicture(const std::string& icon);

protected:
    // Pushes the panel with `onDestroy` as its destroy callback and builds the bag with the text
    // ids replaced. False (one error line) when it did not open.
    bool PushPanel(Global::CallBack onDestroy);
    // The family's face: buttons 1 and 2 and "Text_5" hidden, "button_3" shown with "Tid_172" and
    // running `press`, the title and the opening text.
    void OneButtonFace(const std::string& title, const std::string& opening, std::function<void()> press);
    // "back_7" gets `picture`; "back_6" hidden; "Text_6" gets the closing text, hidden.
    void PictureAndClosing(std::shared_ptr<eng::Sprite> picture, const std::string& closing);
    // One press of "button_3": 0 shows the picture, 1 the closing text (after `beforeClosing`),
    // 2 takes the panel off the stack and runs `end`. Whoever calls it keeps the popup alive,
    // since the panel's destroy callback lets the singleton go.
    void Press(const std::function<void()>& beforePicture, const std::function<void()>& beforeClosing,
               const std::function<void()>& end);
    void SetText(const std::string& part, const std::string& text);
    void SetActive(const std::string& part, bool on);
    void SetImage(const std::string& part, std::shared_ptr<eng::Sprite> sprite);
};
