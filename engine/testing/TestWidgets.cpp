/*
 * Connects a button's click or a slider's change to a Text elsewhere under the same root. Start
 * adds a listener to the widget on the same object, and each event looks the target up afresh
 * through TextAt, so the Text need not exist when Start runs.
 */
#include "engine/testing/TestWidgets.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/PropertyReader.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace eng::testing {

REGISTER_COMPONENT(ClickSetsText);
REGISTER_COMPONENT(SliderShowsValue);

namespace {
Text* TextAt(const Component* self, const std::string& path) {
    GameObject* root = self->transform()->root()->gameObject();
    GameObject* go = root->FindChild(path);
    Text* t = go ? go->GetComponent<Text>() : nullptr;
    // A path that finds no Text is logged at each event; the callers get null and skip the write.
    if (!t) Log::Error(self->gameObject()->path(), ": no text at \"", path, "\"");
    return t;
}
}  // namespace

void ClickSetsText::ReadProperties(PropertyReader& r) {
    r.Read("target", target);
    r.Read("text", text);
}

void ClickSetsText::Start() {
    auto* button = GetComponent<Button>();
    if (!button) return;
    // Capture a Ref instead of this, because the listener stays on the button and may be called
    // after the behaviour is gone.
    Ref<ClickSetsText> self(this);
    button->onClick.Add([self] {
        if (!self) return;
        if (Text* t = TextAt(self.get(), self->target)) t->SetText(self->text);
    });
}

void SliderShowsValue::ReadProperties(PropertyReader& r) {
    r.Read("target", target);
    r.Read("prefix", prefix);
}

void SliderShowsValue::Start() {
    auto* slider = GetComponent<Slider>();
    if (!slider) return;
    Ref<SliderShowsValue> self(this);
    slider->onValueChanged.Add([self](float v) {
        if (!self) return;
        // lround takes halves away from zero: with prefix "Vol ", 2.5 shows as "Vol 3" and -2.5 as
        // "Vol -3".
        if (Text* t = TextAt(self.get(), self->target))
            t->SetText(self->prefix + std::to_string(static_cast<int>(std::lround(v))));
    });
}

}  // namespace eng::testing
