/*
 * Measures images and text for layout and describes them to the renderer as draw commands.
 * ReadProperties loads and checks prefab values, GetLayoutSizes reports sizes for one axis, and
 * FillDrawCommand fills in a command whose colour is already set. Text keeps its displayed string
 * and code points derived from the source text through Rebuild, and measuring, meshing and drawing
 * all read those. Mesh effects reach the renderer as one offset per glyph, found by comparing the
 * text's mesh before and after they run.
 */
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
#include "engine/ui/MeshEffect.h"
#include "engine/ui/Outline.h"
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
        // A bad path is reported even when a prefab is only being checked, where node() is null.
        // An empty path leaves the sprite as it was.
        if (!Resources::ValidPath(path, &why)) r.Error("sprite", why);
        else if (r.node()) sprite = Resources::LoadSprite(path);  // checking a prefab loads nothing
    }
    r.ReadEnum("imageType", type, {{"simple", Type::Simple}, {"sliced", Type::Sliced}, {"filled", Type::Filled}});
    r.ReadEnum("fillMethod", fillMethod,
               {{"horizontal", FillMethod::Horizontal}, {"vertical", FillMethod::Vertical}, {"radial360", FillMethod::Radial360}});
    if (r.Read("fillOrigin", fillOrigin)) {
        // The range depends on fillMethod, so that key must be read first. Origin 2 is fine for
        // radial360, but with horizontal it is reported and becomes 0.
        int most = fillMethod == FillMethod::Radial360 ? 3 : 1;
        if (fillOrigin < 0 || fillOrigin > most) {
            r.Error("fillOrigin", "must be 0.." + std::to_string(most) + " for this fill method");
            fillOrigin = 0;
        }
    }
    // Read into a local so that the value passes through the clamp in SetFillAmount: 1.4 is stored
    // as 1.
    float amount = fillAmount_;
    if (r.Read("fillAmount", amount)) SetFillAmount(amount);
    r.Read("preserveAspect", preserveAspect);
}

// Uses the active sprite, so a swapped-in override of another size changes the layout too. Having
// no sprite is a valid answer of size 0.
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
        // Entries 0 and 2 add up across the width, 1 and 3 across the height. Borders {12, 8, 12,
        // 8} give 24 wide and 16 high, as both minimum and preferred.
        float border = axis == 0 ? s->border[0] + s->border[2] : s->border[1] + s->border[3];
        min = preferred = border;
    } else {
        preferred = size;
    }
    return true;
}

// The colour parameter is unused because cmd.color already includes it.
void Image::FillDrawCommand(DrawCommand& cmd, Color) const {
    cmd.kind = DrawCommand::Kind::Image;
    cmd.sprite = activeSprite();
    cmd.sliced = type == Type::Sliced;
    // 0 means no fill, so the methods shift up by one: Horizontal 1, Vertical 2, Radial360 3.
    cmd.fillMethod = type == Type::Filled ? 1 + static_cast<int>(fillMethod) : 0;
    cmd.fillOrigin = fillOrigin;
    // fillAmount_ may hold an older value while the type is not Filled; sending 1 draws the whole
    // image.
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

namespace {
// A quick test that spares plain text from building two meshes. Inactive effects count here too;
// BuildMesh skips those, so they produce no offsets.
bool HasMeshEffect(const GameObject& go) {
    for (auto& c : go.components())
        if (c->alive() && dynamic_cast<const IMeshModifier*>(c.get())) return true;
    return false;
}
}  // namespace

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

// Must run after each change to text_ or richText_, or sizes and drawing would use the old string.
// With rich text off, tags stay as ordinary characters.
void Text::Rebuild() {
    displayed_ = richText_ ? RichText::Strip(text_) : text_;
    auto cps = Utf8::Decode(displayed_);
    codePoints_.assign(cps.begin(), cps.end());
}

// Wrap width 0 breaks at line feeds only. With the headless metrics at size 14, "AB\nCDE" has
// lines of 14 and 21, so the result is 21.
float Text::preferredWidth() const {
    float w = 0;
    for (auto& line : detail::BreakLines(codePoints_, fontSize, 0)) w = std::max(w, line.width);
    return w;
}

float Text::preferredHeight() const {
    // BreakLines returns one line even for an empty string, which would otherwise give a full
    // line's height.
    if (codePoints_.empty()) return 0;
    float wrap = 0;
    if (horizontalOverflow == HorizontalWrapMode::Wrap)
        if (auto* rt = rectTransform()) wrap = std::max(rt->rect().width, 0.001f);
    return detail::BlockHeight(detail::BreakLines(codePoints_, fontSize, wrap).size(), fontSize, lineSpacing);
}

bool Text::GetLayoutSizes(int axis, float& min, float& preferred, float& flexible) const {
    min = 0;
    flexible = -1;
    // The height depends on the rectangle's current width when wrapping, so the width has to be
    // settled before axis 1 is asked for.
    preferred = axis == 0 ? preferredWidth() : preferredHeight();
    return true;
}

// Quad i belongs to code point i and starts at vertex 4 * i; FillDrawCommand relies on this to
// match glyphs.
void Text::PopulateMesh(VertexHelper& vh) const {
    vh.Clear();
    float wrap = 0;
    if (horizontalOverflow == HorizontalWrapMode::Wrap)
        if (auto* rt = rectTransform()) wrap = std::max(rt->rect().width, 0.001f);
    const FontMetrics& fm = FontMetrics::Get();
    const float height = fm.LineHeight(fontSize);
    const float step = height * lineSpacing;
    auto lines = detail::BreakLines(codePoints_, fontSize, wrap);
    // Corners run bottom-left, top-left, top-right, bottom-right. y grows upwards, so bottom is
    // the smaller value.
    auto quad = [&](float x0, float top, float x1, float bottom) {
        UIVertex c[4];
        c[0].position = {x0, bottom, 0};
        c[1].position = {x0, top, 0};
        c[2].position = {x1, top, 0};
        c[3].position = {x1, bottom, 0};
        c[0].uv0 = {0, 0}, c[1].uv0 = {0, 1}, c[2].uv0 = {1, 1}, c[3].uv0 = {1, 0};
        for (auto& v : c) v.color = color;
        vh.AddQuad(c);
    };
    // Every code point gets its quad, in text order; what no line shows (a line break, a space
    // dropped at a wrap) is a quad of no size where the pen stopped.
    size_t next = 0;
    float penX = 0, top = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        const auto& line = lines[li];
        const float lineTop = -static_cast<float>(li) * step;
        // Runs before penX and top move to the new line. For "a\nb" at size 14 with headless
        // metrics, the line feed's empty quad sits at x 7, top 0, and b starts at x 0, top -16.8.
        for (; next < line.begin; ++next) quad(penX, top, penX, top);
        penX = 0;
        top = lineTop;
        for (size_t k = line.begin; k < line.end; ++k, ++next) {
            float adv = codePoints_[k] == '\n' ? 0 : fm.Advance(codePoints_[k], fontSize);
            quad(penX, top, penX + adv, top - height);
            penX += adv;
        }
    }
    for (; next < codePoints_.size(); ++next) quad(penX, top, penX, top);
}

void Text::BuildMesh(VertexHelper& vh) const {
    PopulateMesh(vh);
    if (!gameObject_) return;
    for (auto& c : gameObject_->components()) {
        if (!c->alive()) continue;
        auto* m = dynamic_cast<IMeshModifier*>(c.get());
        if (!m) continue;
        // Only effects derived from BaseMeshEffect can be switched off here; any other live
        // modifier runs.
        if (auto* e = dynamic_cast<BaseMeshEffect*>(m); e && !e->IsActive()) continue;
        m->ModifyMesh(vh);
    }
}

void Text::FillDrawCommand(DrawCommand& cmd, Color mul) const {
    cmd.kind = DrawCommand::Kind::Text;
    cmd.glyphOffsets.clear();
    if (gameObject_ && HasMeshEffect(*gameObject_)) {
        VertexHelper plain, moved;
        PopulateMesh(plain);
        BuildMesh(moved);
        // An effect may add or remove vertices, so only the quads present in both meshes are
        // compared.
        const int n = std::min(plain.currentVertCount(), moved.currentVertCount()) / 4;
        bool any = false;
        std::vector<Vec2> offsets(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            UIVertex a, b;
            // One corner stands for the whole glyph, so the command carries how far the glyph
            // moved, not a rotation or stretch.
            plain.PopulateUIVertex(a, 4 * i);
            moved.PopulateUIVertex(b, 4 * i);
            offsets[static_cast<size_t>(i)] = {b.position.x - a.position.x, b.position.y - a.position.y};
            any = any || offsets[static_cast<size_t>(i)] != Vec2{};
        }
        // When nothing moved, the list stays empty instead of holding zeros.
        if (any) cmd.glyphOffsets = std::move(offsets);
    }
    if (gameObject_)
        if (auto* o = gameObject_->GetComponent<Outline>(); o && o->IsActive()) {
            cmd.outline = true;
            cmd.effectColor = o->effectColor;
            // cmd.color.a already includes the group alpha, so the outline fades with the text: an
            // effect alpha of 0.5 on text at 0.5 gives 0.25.
            if (o->useGraphicAlpha) cmd.effectColor.a *= cmd.color.a;
            cmd.effectDistance = o->effectDistance;
        }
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
        // Only the tag's colour is multiplied by mul. cmd.color already contains it, and
        // multiplying again would darken untagged runs twice.
        Color c = run.hasColor ? Color{run.color.r * mul.r, run.color.g * mul.g, run.color.b * mul.b, run.color.a * mul.a}
                               : cmd.color;
        cmd.runs.push_back({run.text, c});
    }
}

void Text::ReadProperties(PropertyReader& r) {
    Graphic::ReadProperties(r);
    // Both keys go into locals so that one Rebuild covers them, whichever changed.
    std::string t = text_;
    bool rich = richText_;
    r.Read("richText", rich);
    r.Read("text", t);
    text_ = t;
    richText_ = rich;
    Rebuild();
    // A size of 0 or less would give lines no usable height or advance, so it is reported and
    // replaced by 14.
    if (r.Read("fontSize", fontSize) && fontSize <= 0) {
        r.Error("fontSize", "must be above 0");
        fontSize = 14;
    }
    detail::ReadAnchor(r, "alignment", alignment);
    r.Read("lineSpacing", lineSpacing);
    r.ReadEnum("horizontalOverflow", horizontalOverflow,
               {{"wrap", HorizontalWrapMode::Wrap}, {"overflow", HorizontalWrapMode::Overflow}});
}

// Shows the text as displayed, with tags already stripped when rich text is on.
std::string Text::DumpInfo() const { return "\"" + displayed_ + "\""; }

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(Text);

}  // namespace eng
