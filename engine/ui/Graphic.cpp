#include "engine/ui/Graphic.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Utf8.h"
#include "engine/render/DrawList.h"
#include "engine/res/PropertyReader.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/RichText.h"

namespace eng {

// ---- Graphic ----------------------------------------------------------------

Canvas* Graphic::canvas() const { return gameObject_ ? gameObject_->GetComponentInParent<Canvas>() : nullptr; }

void Graphic::ReadProperties(PropertyReader& r) {
    RememberSource(r);
    r.Read("color", color);
    r.Read("raycastTarget", raycastTarget);
}

// ---- Image ------------------------------------------------------------------

void Image::ReadProperties(PropertyReader& r) {
    Graphic::ReadProperties(r);
    std::string path;
    if (r.Read("sprite", path) && !path.empty()) {
        std::string why;
        if (!Resources::ValidPath(path, &why)) r.Error("sprite", why);
        else if (r.node()) sprite = Resources::LoadSprite(path);  // checking a prefab loads nothing
    }
    r.ReadEnum("imageType", type, {{"simple", Type::Simple}, {"sliced", Type::Sliced}, {"filled", Type::Filled}});
    r.ReadEnum("fillMethod", fillMethod,
               {{"horizontal", FillMethod::Horizontal}, {"vertical", FillMethod::Vertical}, {"radial360", FillMethod::Radial360}});
    if (r.Read("fillOrigin", fillOrigin)) {
        int most = fillMethod == FillMethod::Radial360 ? 3 : 1;
        if (fillOrigin < 0 || fillOrigin > most) {
            r.Error("fillOrigin", "must be 0.." + std::to_string(most) + " for this fill method");
            fillOrigin = 0;
        }
    }
    float amount = fillAmount_;
    if (r.Read("fillAmount", amount)) SetFillAmount(amount);
    r.Read("preserveAspect", preserveAspect);
}

bool Image::GetLayoutSizes(int axis, float& min, float& preferred, float& flexible) const {
    const auto& s = activeSprite();
    min = 0;
    flexible = -1;
    if (!s) {
        preferred = 0;
        return true;
    }
    float size = axis == 0 ? s->rect.width : s->rect.height;
    if (type == Type::Sliced) {
        float border = axis == 0 ? s->border[0] + s->border[2] : s->border[1] + s->border[3];
        min = preferred = border;
    } else {
        preferred = size;
    }
    return true;
}

void Image::FillDrawCommand(DrawCommand& cmd, Color) const {
    cmd.kind = DrawCommand::Kind::Image;
    cmd.sprite = activeSprite();
    cmd.sliced = type == Type::Sliced;
    cmd.fillMethod = type == Type::Filled ? 1 + static_cast<int>(fillMethod) : 0;
    cmd.fillOrigin = fillOrigin;
    cmd.fillAmount = type == Type::Filled ? fillAmount_ : 1;
    cmd.preserveAspect = preserveAspect;
}

std::string Image::DumpInfo() const {
    std::ostringstream s;
    const auto& sp = activeSprite();
    s << (sp ? sp->path : std::string("no sprite"));
    if (type == Type::Filled) s << ", fill " << fillAmount_;
    return s.str();
}

// ---- Text -------------------------------------------------------------------

Text::Text() : Graphic(kText) { color = {50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}; }

void Text::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    Rebuild();
}

void Text::SetSupportRichText(bool on) {
    if (on == richText_) return;
    richText_ = on;
    Rebuild();
}

void Text::Rebuild() {
    displayed_ = richText_ ? RichText::Strip(text_) : text_;
    auto cps = Utf8::Decode(displayed_);
    codePoints_.assign(cps.begin(), cps.end());
}

float Text::preferredWidth() const {
    float w = 0;
    for (auto& line : detail::BreakLines(codePoints_, fontSize, 0)) w = std::max(w, line.width);
    return w;
}

float Text::preferredHeight() const {
    if (codePoints_.empty()) return 0;
    float wrap = 0;
    if (horizontalOverflow == HorizontalWrapMode::Wrap)
        if (auto* rt = rectTransform()) wrap = std::max(rt->rect().width, 0.001f);
    return detail::BlockHeight(detail::BreakLines(codePoints_, fontSize, wrap).size(), fontSize, lineSpacing);
}

bool Text::GetLayoutSizes(int axis, float& min, float& preferred, float& flexible) const {
    min = 0;
    flexible = -1;
    preferred = axis == 0 ? preferredWidth() : preferredHeight();
    return true;
}

void Text::FillDrawCommand(DrawCommand& cmd, Color mul) const {
    cmd.kind = DrawCommand::Kind::Text;
    cmd.text = displayed_;
    cmd.fontSize = fontSize;
    cmd.alignment = static_cast<int>(alignment);
    cmd.lineSpacing = lineSpacing;
    cmd.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    cmd.runs.clear();
    if (!richText_) {
        if (!displayed_.empty()) cmd.runs.push_back({displayed_, cmd.color});
        return;
    }
    // A tag's colour replaces the text's own; the renderer colour and the group alpha still apply.
    for (auto& run : RichText::Parse(text_)) {
        Color c = run.hasColor ? Color{run.color.r * mul.r, run.color.g * mul.g, run.color.b * mul.b, run.color.a * mul.a}
                               : cmd.color;
        cmd.runs.push_back({run.text, c});
    }
}

void Text::ReadProperties(PropertyReader& r) {
    Graphic::ReadProperties(r);
    std::string t = text_;
    bool rich = richText_;
    r.Read("richText", rich);
    r.Read("text", t);
    text_ = t;
    richText_ = rich;
    Rebuild();
    if (r.Read("fontSize", fontSize) && fontSize <= 0) {
        r.Error("fontSize", "must be above 0");
        fontSize = 14;
    }
    detail::ReadAnchor(r, "alignment", alignment);
    r.Read("lineSpacing", lineSpacing);
    r.ReadEnum("horizontalOverflow", horizontalOverflow,
               {{"wrap", HorizontalWrapMode::Wrap}, {"overflow", HorizontalWrapMode::Overflow}});
}

std::string Text::DumpInfo() const { return "\"" + displayed_ + "\""; }

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(Text);

}  // namespace eng
