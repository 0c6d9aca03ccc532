/*
 * Loads the settings of the two clipping components, of which only Mask reads one, and registers
 * both.
 */
#include "engine/ui/Mask.h"

#include "engine/res/PropertyReader.h"

namespace eng {

void Mask::ReadProperties(PropertyReader& r) {
    RememberSource(r);
    r.Read("showMaskGraphic", showMaskGraphic);
}

void RectMask2D::ReadProperties(PropertyReader& r) { RememberSource(r); }

REGISTER_COMPONENT(Mask);
REGISTER_COMPONENT(RectMask2D);

}  // namespace eng
