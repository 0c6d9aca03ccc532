#pragma once
// Sizes a popup's frame to what it shows: as tall as its lowest shown child hanging from the top,
// a gap, and the tallest row standing on the bottom (the buttons). A popup that grows by stages
// (a line, then a picture, then the closing line) grows with them instead of always taking the
// whole screen. Only the frame's direct children count; an empty text counts as nothing.
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/UIBehaviour.h"

class FitFrameToContent : public eng::UIBehaviour {
    ENG_COMPONENT(FitFrameToContent)
public:
    FitFrameToContent() : eng::UIBehaviour(kHooks) {}
    float gap = 24;
    // The height the children ask for now.
    float ContentHeight() const;
    void ReadProperties(eng::PropertyReader& r) override;

protected:
    void OnBeforeLayout() override;
};
