#pragma once
// Clipping by rectangle: what lies below a Mask or a RectMask2D is drawn and hit only inside the
// mask's rectangle (axis-aligned, in screen space). A Mask's own graphic is drawn unless
// showMaskGraphic is off; it still takes the pointer either way.
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/UIBehaviour.h"

namespace eng {

class Mask : public UIBehaviour {
    ENG_COMPONENT(Mask)
public:
    Mask() : UIBehaviour(kMask) {}
    bool showMaskGraphic = true;
    void ReadProperties(PropertyReader& r) override;
};

class RectMask2D : public UIBehaviour {
    ENG_COMPONENT(RectMask2D)
public:
    RectMask2D() : UIBehaviour(kRectMask) {}
    void ReadProperties(PropertyReader& r) override;
};

}  // namespace eng
