#pragma once
// The real-name panel: a name and a national ID number, checked for form here and verified by the
// game server; the age from the number's birthday is stored, and nothing else of them. The panel
// is off the panel stack, over every stacked panel, and covers the whole screen, so nothing under
// it can be tapped until it closes, which only a verified number does.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/core/Global.h"

namespace eng {
class Text;
}

class ChinaIDSystem : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(ChinaIDSystem)
public:
    // Over the stacked panels (which end at 10066 for the busy overlay, 10064 for the boxes), under
    // the check's message box.
    static constexpr int kSortingOrder = 9999;
    inline static const std::string ResourcePath = "Prefabs/IDSystem";

    eng::Ref<eng::GameObject> Bg;
    eng::Ref<eng::Text> IDInput;
    eng::Ref<eng::Text> NameInput;
    SimpleCallBack _callback;
    std::string IDStr;
    std::string NameStr;

    void Awake() override;
    void Start() override;
    void SetCallBack(SimpleCallBack cb) { _callback = std::move(cb); }

    void VerifyID();
    void NetVerifyCallBack(const nlohmann::json& reply, bool success);
    // Completed years from "y-m-d" to today (AgeClock); -1 (and an error line) for a text that is
    // no birthday.
    static int CheckOutAge(const std::string& bday);
    void VerifyID_Handle(int age);
    void ClosePanel();
};
