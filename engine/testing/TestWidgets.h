#pragma once
// Two tiny behaviours for end-to-end scripts of the UI: a button that writes a text, and a slider
// that shows its value. They let a script see a tap or a drag take effect without any game code.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/res/ComponentRegistry.h"

namespace eng::testing {

// On a Button: a click sets the Text at `target` (a path below the same root) to `text`.
class ClickSetsText : public Behaviour {
    ENG_COMPONENT(ClickSetsText)
public:
    std::string target;
    std::string text;
    void ReadProperties(PropertyReader& r) override;
    void Start() override;
};

// On a Slider: every change writes `prefix` + the whole value into the Text at `target`.
class SliderShowsValue : public Behaviour {
    ENG_COMPONENT(SliderShowsValue)
public:
    std::string target;
    std::string prefix;
    void ReadProperties(PropertyReader& r) override;
    void Start() override;
};

}  // namespace eng::testing
