/*
 * Reads the outline's colour, distance and alpha flag from properties and registers the component.
 */
#include "engine/ui/Outline.h"

#include "engine/res/PropertyReader.h"

namespace eng {

void Outline::ReadProperties(PropertyReader& r) {
    r.Read("effectColor", effectColor);
    r.Read("effectDistance", effectDistance);
    r.Read("useGraphicAlpha", useGraphicAlpha);
}

REGISTER_COMPONENT(Outline);

}  // namespace eng
