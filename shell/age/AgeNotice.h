#pragma once
// The title's age-appropriateness notice, on the announcement panel "Login/Notice".
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class AgeNotice : public eng::Behaviour {
    ENG_COMPONENT_NOCOPY(AgeNotice)
public:
    inline static const std::string PanelPath = "Login/Notice";
    inline static const std::string ContentId = "Tid_age_notice";

    eng::Ref<eng::Button> okBtn;
    eng::Ref<eng::Text> content;

    // Pushes the panel (no destroy callback), adds the component and fills it; null when the
    // panel cannot be made.
    static AgeNotice* CreateMe();
    void Awake() override;
    void _Init();
    // Closes the panel that holds the button.
    void _OnClick();
};
