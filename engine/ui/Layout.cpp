/*
 * Works out how much room a group's children need and places them in a row, a column or a grid;
 * the fitter instead resizes its own rectangle. For each axis, CalculateLayoutInput stores
 * minimum, preferred and flexible totals, which GetLayoutSizes hands out, and SetLayout writes the
 * children's rectangles. Rows and columns read those totals back in SetLayout, so it must follow
 * the calculation for the same axis and children. Axis 0 is width and axis 1 is height; width goes
 * first because a flexible grid derives its row count from it.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <climits>

#include "engine/core/RectTransform.h"
#include "engine/res/PropertyReader.h"

namespace eng {

// ---- LayoutGroup --------------------------------------------------------------

bool LayoutGroup::GetLayoutSizes(int axis, float& min, float& preferred, float& flexible) const {
    min = totalMin_[axis];
    preferred = totalPreferred_[axis];
    flexible = totalFlexible_[axis];
    return true;
}

void LayoutGroup::ReadCommon(PropertyReader& r) {
    RememberSource(r);
    std::vector<float> pad;
    if (r.Read("padding", pad)) {
        // The order matches RectOffset's fields. A list of any other length leaves the padding as
        // it was.
        if (pad.size() != 4) r.Error("padding", "expected [left, right, top, bottom]");
        else padding = {pad[0], pad[1], pad[2], pad[3]};
    }
    detail::ReadAnchor(r, "childAlignment", childAlignment);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // Relies on TextAnchor running row by row, three to a row: value 5 is column 2, row 1, which
    // gives 1 on x and 0.5 on y.
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    RectTransform* rt = rectTransform();
    float available = rt ? detail::Axis(rt->rect().size(), axis) : 0;
    // With 200 available, 10 of padding on each side and 100 required, 80 is left over, so centred
    // content starts at 10 + 40 = 50. Content that is too large makes the surplus negative, and
    // the start then moves back unless the alignment is 0.
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rt, int axis, float pos, float size) {
    if (!rt) return;
    if (size < 0) size = detail::Axis(rt->sizeDelta, axis);
    // x from the left edge, y from the top edge.
    float anchor = axis == 0 ? 0.0f : 1.0f;
    // With both anchors on one edge, sizeDelta is the actual size and anchoredPosition is the
    // pivot's offset from that edge.
    detail::Axis(rt->anchorMin, axis) = anchor;
    detail::Axis(rt->anchorMax, axis) = anchor;
    detail::Axis(rt->sizeDelta, axis) = size;
    float pivot = detail::Axis(rt->pivot, axis);
    // It is the pivot that gets placed. For pos 10, size 20 and pivot 0.5, x becomes 20 and y
    // becomes -20, because y grows upward.
    detail::Axis(rt->anchoredPosition, axis) = axis == 0 ? pos + size * pivot : -pos - size * (1 - pivot);
}

// ---- Horizontal / vertical --------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::ChildSizes(const detail::LayoutChild& c, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // An uncontrolled child's current size serves as both minimum and preferred, so interpolating
    // between the two in SetLayout leaves it unchanged.
    if (!control) {
        min = detail::Axis(c.rt->sizeDelta, axis);
        preferred = min;
        flexible = 0;
    } else {
        min = c.min;
        preferred = c.preferred;
        flexible = c.flexible;
    }
    // Children that ask for no extra room still get a share of 1; one that asks for 3 keeps its 3.
    if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis, const std::vector<detail::LayoutChild>& kids) {
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    // True for a row's height and a column's width. There the largest child decides the total; on
    // the main axis the children add up.
    bool alongOtherAxis = vertical_ != (axis == 1);
    for (auto& c : kids) {
        float min, preferred, flexible;
        ChildSizes(c, axis, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing after each child, one too many. Three children of 50 with spacing 10
    // and total padding 20 need 20 + 180 - 10 = 190. An empty group needs just its padding.
    if (!alongOtherAxis && !kids.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // SetLayout interpolates from minimum to preferred, so the preferred total must not be the
    // smaller one.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis, const std::vector<detail::LayoutChild>& kids) {
    RectTransform* self = rectTransform();
    if (!self) return;
    float size = detail::Axis(self->rect().size(), axis);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = vertical_ != (axis == 1);
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();

    if (alongOtherAxis) {
        float inner = size - pad;
        for (auto& c : kids) {
            float min, preferred, flexible;
            ChildSizes(c, axis, min, preferred, flexible);
            // With size 200, total padding 20, min 20 and preferred 50, the child gets 50, or 180
            // if it is flexible. The minimum wins over the available room, so a child can stick
            // out of the group.
            float required = Mathf::Clamp(inner, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(c.rt, axis, start, required);
            } else {
                // The child keeps its own size and is aligned within its cell: 80 wide in a
                // centred cell of 180 moves it by 50.
                float offsetInCell = (required - detail::Axis(c.rt->sizeDelta, axis)) * alignment;
                SetChildAlongAxis(c.rt, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding.left : padding.top;
    float flexMultiplier = 0;
    // Spare room goes either to the start offset or to the children. Size 300 with preferred 190
    // and total flexible 2 gives 55 per flexible unit. With no flexible children the whole block
    // shifts by the alignment; pad is subtracted because GetStartOffset adds it again.
    float surplus = size - totalPreferred_[axis];
    if (surplus > 0) {
        if (totalFlexible_[axis] == 0) pos = GetStartOffset(axis, totalPreferred_[axis] - pad);
        else if (totalFlexible_[axis] > 0) flexMultiplier = surplus / totalFlexible_[axis];
    }
    float minMaxLerp = 0;
    // Short of the preferred total, each child gives way by the same fraction: size 150 between
    // 100 and 200 yields 0.5. Equal totals would divide by zero.
    if (totalMin_[axis] != totalPreferred_[axis])
        minMaxLerp = Mathf::Clamp01((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]));
    for (auto& c : kids) {
        float min, preferred, flexible;
        ChildSizes(c, axis, min, preferred, flexible);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexMultiplier;
        if (control) {
            SetChildAlongAxis(c.rt, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - detail::Axis(c.rt->sizeDelta, axis)) * alignment;
            SetChildAlongAxis(c.rt, axis, pos + offsetInCell);
        }
        // Advances by the cell's size, even when an uncontrolled child fills only part of it.
        pos += childSize + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::ReadProperties(PropertyReader& r) {
    ReadCommon(r);
    r.Read("spacing", spacing);
    r.Read("childForceExpandWidth", childForceExpandWidth);
    r.Read("childForceExpandHeight", childForceExpandHeight);
    r.Read("childControlWidth", childControlWidth);
    r.Read("childControlHeight", childControlHeight);
}

// ---- Grid ---------------------------------------------------------------------

void GridLayoutGroup::CalculateLayoutInput(int axis, const std::vector<detail::LayoutChild>& kids) {
    int n = static_cast<int>(kids.size());
    if (axis == 0) {
        int minColumns = 0, preferredColumns = 0;
        if (constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = constraintCount;
        } else if (constraint == Constraint::FixedRowCount) {
            // Rounds up: 7 children in 3 rows need 3 columns. The small deduction keeps a quotient
            // a hair above a whole number from adding a column.
            minColumns = preferredColumns = static_cast<int>(std::ceil(n / static_cast<float>(constraintCount) - 0.001f));
        } else {
            minColumns = 1;
            // Aims at a square: 10 children prefer 4 columns.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        // There is one gap fewer than columns, so one spacing comes off: 4 cells of 100 with
        // spacing 10 take 430 plus padding.
        SetLayoutInputForAxis(padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
                              padding.horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
        return;
    }
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(n / static_cast<float>(constraintCount) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCount;
    } else {
        RectTransform* self = rectTransform();
        float width = self ? self->rect().width : 0;
        // The extra spacing makes up for the last cell having no gap after it: 210 of inner width
        // fits 220 / 110 = 2 cells of 100 spaced by 10. The 0.001 keeps an exact fit from being
        // rounded down.
        int cellCountX = std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                                 (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(n / static_cast<float>(cellCountX)));
    }
    float minSpace = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayout(int axis, const std::vector<detail::LayoutChild>& kids) {
    // Sizes go with the width pass, places with the height pass, when the width is known.
    if (axis == 0) {
        for (auto& c : kids) {
            SetChildAlongAxis(c.rt, 0, 0, cellSize.x);
            SetChildAlongAxis(c.rt, 1, 0, cellSize.y);
        }
        return;
    }
    RectTransform* self = rectTransform();
    // std::clamp below needs an upper bound of at least 1, so an empty grid has to leave here.
    if (!self || kids.empty()) return;
    int n = static_cast<int>(kids.size());
    Rect rect = self->rect();
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = constraintCount;
        // Integer division rounded up: 7 cells in 3 columns make 2 + 1 = 3 rows.
        if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = constraintCount;
        if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
    } else {
        // A step of zero or less cannot be divided by meaningfully, so the count is unlimited here
        // and cut down to the number of cells below.
        cellCountX = cellSize.x + spacing.x <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((rect.width - padding.horizontal() + spacing.x + 0.001f) /
                                                                   (cellSize.x + spacing.x))));
        cellCountY = cellSize.y + spacing.y <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((rect.height - padding.vertical() + spacing.y + 0.001f) /
                                                                   (cellSize.y + spacing.y))));
    }
    // Wrapping uses the full column count, while alignment uses only the columns and rows that are
    // filled: 2 cells in a grid 4 wide are centred as a block of 2.
    int perRow = cellCountX;
    int actualX = std::clamp(cellCountX, 1, n);
    int actualY = std::clamp(cellCountY, 1, static_cast<int>(std::ceil(n / static_cast<float>(perRow))));
    float requiredX = actualX * cellSize.x + (actualX - 1) * spacing.x;
    float requiredY = actualY * cellSize.y + (actualY - 1) * spacing.y;
    float startX = GetStartOffset(0, requiredX), startY = GetStartOffset(1, requiredY);
    for (int i = 0; i < n; ++i) {
        // With 3 per row, cell 5 lands in column 2, row 1.
        int col = i % perRow, row = i / perRow;
        SetChildAlongAxis(kids[static_cast<size_t>(i)].rt, 0, startX + (cellSize.x + spacing.x) * col, cellSize.x);
        SetChildAlongAxis(kids[static_cast<size_t>(i)].rt, 1, startY + (cellSize.y + spacing.y) * row, cellSize.y);
    }
}

void GridLayoutGroup::ReadProperties(PropertyReader& r) {
    ReadCommon(r);
    r.Read("cellSize", cellSize);
    r.Read("spacing", spacing);
    r.ReadEnum("constraint", constraint,
               {{"flexible", Constraint::Flexible},
                {"fixedColumnCount", Constraint::FixedColumnCount},
                {"fixedRowCount", Constraint::FixedRowCount}});
    // The fixed constraints divide by this count, so a zero from the properties must not get
    // through.
    if (r.Read("constraintCount", constraintCount) && constraintCount < 1) {
        r.Error("constraintCount", "must be 1 or more");
        constraintCount = 1;
    }
}

// ---- ContentSizeFitter ----------------------------------------------------------

void ContentSizeFitter::SetLayout(int axis, float min, float preferred) {
    FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rt = rectTransform();
    // An unconstrained axis keeps its size, so one axis can be fitted while the other is set
    // elsewhere.
    if (fit == FitMode::Unconstrained || !rt) return;
    rt->SetSizeWithCurrentAnchors(axis == 0, fit == FitMode::MinSize ? min : preferred);
}

void ContentSizeFitter::ReadProperties(PropertyReader& r) {
    RememberSource(r);
    std::initializer_list<std::pair<const char*, FitMode>> modes = {
        {"unconstrained", FitMode::Unconstrained}, {"minSize", FitMode::MinSize}, {"preferredSize", FitMode::PreferredSize}};
    r.ReadEnum("horizontalFit", horizontalFit, modes);
    r.ReadEnum("verticalFit", verticalFit, modes);
}

// Only the concrete groups are registered; their shared bases have protected constructors.
REGISTER_COMPONENT(HorizontalLayoutGroup);
REGISTER_COMPONENT(VerticalLayoutGroup);
REGISTER_COMPONENT(GridLayoutGroup);
REGISTER_COMPONENT(ContentSizeFitter);

}  // namespace eng
