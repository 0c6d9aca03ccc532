#pragma once
// A widget's event (onClick, onValueChanged). Listeners are added from code at run time and point
// at their own objects, so a copy of the widget (Instantiate of a live object) starts without them.
#include "engine/core/Event.h"

namespace eng {

template <class... A>
class UIEvent : public Event<A...> {
public:
    UIEvent() = default;
    UIEvent(const UIEvent&) : Event<A...>() {}
    UIEvent& operator=(const UIEvent&) { return *this; }
};

}  // namespace eng
