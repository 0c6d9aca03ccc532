#pragma once
// Layout groups and the content size fitter, with the usual engine's rules: each refresh computes
// the preferred sizes bottom-up and places children top-down, widths first, then heights (so a
// wrapped text knows its width before its height is asked). Only active children with a
// RectTransform take part. A group controls its children's anchors, positions and, with
// childControlWidth/Height, their sizes; a child's sizes come from its texts, images and groups.
#include <vector>

#include "engine/core/Math.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/UIBehaviour.h"

namespace eng {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

namespace detail {
// One child's sizes along the axis being laid out.
struct LayoutChild {
    RectTransform* rt;
    float min, preferred, flexible;
};
}  // namespace detail

class LayoutGroup : public UIBehaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Totals of the last refresh.
    float minWidth() const { return totalMin_[0]; }
    float preferredWidth() const { return totalPreferred_[0]; }
    float minHeight() const { return totalMin_[1]; }
    float preferredHeight() const { return totalPreferred_[1]; }

    virtual void CalculateLayoutInput(int axis, const std::vector<detail::LayoutChild>& children) = 0;
    virtual void SetLayout(int axis, const std::vector<detail::LayoutChild>& children) = 0;
    bool GetLayoutSizes(int axis, float& min, float& preferred, float& flexible) const override;

protected:
    LayoutGroup() : UIBehaviour(kLayoutGroup) {}
    void ReadCommon(PropertyReader& r);
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetAlignmentOnAxis(int axis) const;
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Anchors the child to the left (x) or top (y) edge at `pos` from it; size < 0 keeps its size.
    static void SetChildAlongAxis(RectTransform* rt, int axis, float pos, float size = -1);

    float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;

    void CalculateLayoutInput(int axis, const std::vector<detail::LayoutChild>& children) override;
    void SetLayout(int axis, const std::vector<detail::LayoutChild>& children) override;
    void ReadProperties(PropertyReader& r) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void ChildSizes(const detail::LayoutChild& c, int axis, float& min, float& preferred, float& flexible) const;
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENG_COMPONENT(HorizontalLayoutGroup)
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENG_COMPONENT(VerticalLayoutGroup)
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Cells of one size, filled row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
    ENG_COMPONENT(GridLayoutGroup)
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInput(int axis, const std::vector<detail::LayoutChild>& children) override;
    void SetLayout(int axis, const std::vector<detail::LayoutChild>& children) override;
    void ReadProperties(PropertyReader& r) override;
};

// Sizes its own RectTransform to its content's minimum or preferred size.
class ContentSizeFitter : public UIBehaviour {
    ENG_COMPONENT(ContentSizeFitter)
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    ContentSizeFitter() : UIBehaviour(kFitter) {}

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(int axis, float min, float preferred);
    void ReadProperties(PropertyReader& r) override;
};

}  // namespace eng
