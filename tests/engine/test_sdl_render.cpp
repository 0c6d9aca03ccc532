// The SDL painter, drawn offscreen on a software surface and checked pixel by pixel.
#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/sdl/SdlPainter.h"
#include "engine/render/sdl/SdlScreenshot.h"
#include "engine/render/sdl/SdlText.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/res/Resources.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/TempDir.h"

using namespace eng;
using eng::sdl::Fonts;

namespace {

// The channels are ints, so two colours can be subtracted without wrapping below zero. Equality
// compares alpha too, which is why the expected colours spell out 255.
struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

// Lets a failed check print both colours as numbers.
std::ostream& operator<<(std::ostream& o, const Rgba& c) {
    return o << "rgba(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

// The corners run from the lower left up and round: lower left, upper left, upper right, lower
// right. Keep this order, since a sprite's left, right and top depend on it. Without a sprite the
// quad is a plain fill.
DrawCommand Quad(Rect r, Color c, std::shared_ptr<Sprite> sprite = nullptr) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Image;
    d.corners[0] = {r.xMin(), r.yMin()};
    d.corners[1] = {r.xMin(), r.yMax()};
    d.corners[2] = {r.xMax(), r.yMax()};
    d.corners[3] = {r.xMax(), r.yMin()};
    d.color = c;
    d.sprite = std::move(sprite);
    return d;
}

// Alignment counts from 0 at the upper left in rows of three, so 3 is middle left, 4 middle centre
// and 8 lower right.
DrawCommand TextCmd(const std::string& text, Rect r, int size = 24, int alignment = 0, Color c = Color::white()) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Text;
    d.text = text;
    d.rect = r;
    d.fontSize = size;
    d.alignment = alignment;
    d.color = c;
    return d;
}

// Needs a matching Pop(), or the clip also holds for the commands that follow.
DrawCommand Clip(Rect r) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::ClipPush;
    d.rect = r;
    return d;
}

DrawCommand Pop() {
    DrawCommand d;
    d.kind = DrawCommand::Kind::ClipPop;
    return d;
}

// One drawn frame; pixels addressed in virtual-screen coordinates (origin bottom-left).
class Frame {
public:
    Frame(const DrawList& list, Vec2 screen) {
        std::string err;
        // The surface belongs to this Frame from here on and is freed with it. On failure it is
        // null and err says why; a constructor can't use ASSERT, so a test asks ok() where it
        // wants to stop.
        s_ = sdl::RenderToSurface(list, screen, &err);
        EXPECT_NE(s_, nullptr) << err;
    }
    ~Frame() {
        if (s_) SDL_FreeSurface(s_);
    }
    // A copy would free the same surface twice.
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    bool ok() const { return s_ != nullptr; }
    SDL_Surface* surface() const { return s_; }

    // The pixel covering [x, x+1) x [y, y+1).
    Rgba At(int x, int y) const {
        // Surface rows run from the top down while y runs up: in a surface 200 high, y 0 is row
        // 199. x and y must lie inside the surface.
        int row = s_->h - 1 - y;
        // The pitch is the row length in bytes and may include padding, so the row step is pitch /
        // 4 pixels and not the width.
        Uint32 v = static_cast<const Uint32*>(s_->pixels)[row * (s_->pitch / 4) + x];
        Uint8 r, g, b, a;
        SDL_GetRGBA(v, s_->format, &r, &g, &b, &a);
        return {r, g, b, a};
    }
    // Pixels in the rectangle that differ from `bg`.
    int CountNot(Rgba bg, int x0, int y0, int x1, int y1) const {
        int n = 0;
        // The rectangle is cut to the surface, so it may reach past the edges.
        for (int y = std::max(0, y0); y < std::min(s_->h, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(s_->w, x1); ++x)
                if (!(At(x, y) == bg)) ++n;
        return n;
    }
    int Count(Rgba want, int x0, int y0, int x1, int y1) const {
        // Matching pixels are the area minus those that differ. The rectangle must lie inside the
        // surface: CountNot cuts off what hangs over, but the area here does not.
        return (x1 - x0) * (y1 - y0) - CountNot(want, x0, y0, x1, y1);
    }
    // Bounding box of the pixels that differ from `bg`: x0, y0, x1, y1 (exclusive); empty when none.
    Rect Ink(Rgba bg) const {
        // The bounds start inside out, so the first differing pixel sets all four. If there is
        // none, x1 is still -1 and the result is empty.
        int x0 = s_->w, y0 = s_->h, x1 = -1, y1 = -1;
        for (int y = 0; y < s_->h; ++y)
            for (int x = 0; x < s_->w; ++x)
                if (!(At(x, y) == bg)) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        if (x1 < 0) return {};
        // x1 and y1 are the last pixels found, so the size needs the extra 1: columns 50 to 149
        // are 100 wide.
        return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
                static_cast<float>(y1 - y0 + 1)};
    }

private:
    SDL_Surface* s_ = nullptr;
};

// What a pixel shows where no command has drawn.
const Rgba kBlack{0, 0, 0, 255};

class SdlRenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The Renderer's size matters to the tests that build their list through it. A Frame gets
        // its own size as an argument.
        Renderer::SetScreenSize({640, 1136});
    }
    static void NeedFont() {
        ASSERT_TRUE(Fonts::Ready()) << "the tests need the Chinese font of the Debian package " << Fonts::kPackage;
    }
    // A PNG written by the test: `w` x `h`, the left half `left`, the right half `right`, the top
    // row of pixels `top` (so vertical flips show).
    std::shared_ptr<Sprite> MakeSprite(const std::string& name, int w, int h, SDL_Color left, SDL_Color right,
                                       SDL_Color top) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Image rows count from the top, so y < h / 4 is the top quarter, 10 rows of a 40
                // px image. It goes before the left and right colours.
                SDL_Color c = y < h / 4 ? top : (x < w / 2 ? left : right);
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
            }
        std::string file = dir_.path + "/" + name + ".png";
        EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
        auto sp = std::make_shared<Sprite>();
        sp->path = "Sprites/" + name;
        sp->file = file;
        sp->width = w;
        sp->height = h;
        // The sprite covers its whole file; the atlas test copies it and narrows this rectangle.
        sp->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
        return sp;
    }
    TempDir dir_;
};

// --- quads, order, clipping -------------------------------------------------------------

TEST_F(SdlRenderTest, PanelColourFillsItsRectangleOnly) {
    DrawList l;
    l.commands.push_back(Quad({20, 30, 100, 60}, {0.2f, 0.4f, 0.6f, 1}));
    Frame f(l, {200, 200});
    ASSERT_TRUE(f.ok());
    // Each colour part is scaled to 255: 0.2 gives 51, 0.4 gives 102 and 0.6 gives 153.
    EXPECT_EQ(f.At(21, 31), (Rgba{51, 102, 153, 255}));
    // The panel covers x 20 to 120 and y 30 to 90 without the upper ends, so (119, 89) is its last
    // pixel.
    EXPECT_EQ(f.At(119, 89), (Rgba{51, 102, 153, 255}));
    EXPECT_EQ(f.At(19, 50), kBlack);
    EXPECT_EQ(f.At(121, 50), kBlack);
    EXPECT_EQ(f.At(60, 29), kBlack);
    EXPECT_EQ(f.At(60, 91), kBlack);  // y is up: the panel sits 30 px above the bottom edge
    // The exact count catches a missing or extra row that the single points could miss.
    EXPECT_EQ(f.Count({51, 102, 153, 255}, 0, 0, 200, 200), 100 * 60);
}

TEST_F(SdlRenderTest, LaterCommandsDrawOverEarlierOnes) {
    DrawList l;
    l.commands.push_back(Quad({10, 10, 100, 100}, Color::red()));
    l.commands.push_back(Quad({60, 60, 100, 100}, Color::green()));
    Frame f(l, {200, 200});
    EXPECT_EQ(f.At(80, 80), (Rgba{0, 255, 0, 255}));   // overlap: the top panel wins
    EXPECT_EQ(f.At(20, 20), (Rgba{255, 0, 0, 255}));   // the lower one elsewhere
    EXPECT_EQ(f.At(150, 150), (Rgba{0, 255, 0, 255}));
}

TEST_F(SdlRenderTest, TranslucentColourBlendsOverWhatIsBelow) {
    DrawList l;
    l.commands.push_back(Quad({0, 0, 50, 50}, Color::white()));
    l.commands.push_back(Quad({0, 0, 50, 50}, {0, 0, 0, 0.5f}));
    l.commands.push_back(Quad({0, 0, 50, 50}, {1, 0, 0, 0}));  // fully transparent: no effect
    Frame f(l, {100, 100});
    Rgba c = f.At(25, 25);
    // Half black over white leaves 255 * 0.5 = 127.5, and the tolerance takes rounding either way.
    EXPECT_NEAR(c.r, 127, 2);
    // If the transparent red quad had any effect, red would be above green.
    EXPECT_EQ(c.r, c.g);
}

TEST_F(SdlRenderTest, ClipRectanglesNestAndPop) {
    DrawList l;
    l.commands.push_back(Clip({10, 10, 100, 100}));
    l.commands.push_back(Clip({50, 0, 100, 30}));  // intersects to x 50..110, y 10..30
    l.commands.push_back(Quad({0, 0, 200, 200}, Color::red()));
    l.commands.push_back(Pop());
    l.commands.push_back(Quad({0, 150, 200, 50}, Color::green()));  // outside the outer clip: hidden
    l.commands.push_back(Quad({0, 90, 200, 10}, Color::white()));   // inside the outer clip only
    l.commands.push_back(Pop());
    l.commands.push_back(Pop());  // one pop too many is ignored
    // Drawn after the extra pop and outside both earlier clips, so it shows only if clipping is
    // really off again.
    l.commands.push_back(Quad({190, 190, 10, 10}, Color::green()));
    Frame f(l, {200, 200});
    // The red quad covers the whole picture, so what is left of it is the intersection of both
    // clips: 60 x 20.
    EXPECT_EQ(f.Count({255, 0, 0, 255}, 0, 0, 200, 200), 60 * 20);
    EXPECT_EQ(f.At(50, 10), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(f.At(109, 29), (Rgba{255, 0, 0, 255}));
    // The white strip is 200 wide but is cut to x 10 to 110, so 100 x 10 pixels remain.
    EXPECT_EQ(f.Count({255, 255, 255, 255}, 0, 0, 200, 200), 100 * 10);
    // Exactly the 10 x 10 quad drawn last; a single pixel of the hidden green one would raise the
    // count.
    EXPECT_EQ(f.Count({0, 255, 0, 255}, 0, 0, 200, 200), 100);
}

TEST_F(SdlRenderTest, LinesFollowTheirPointsAtTheirWidth) {
    DrawList l;
    DrawCommand d;
    d.kind = DrawCommand::Kind::Line;
    // The line goes right and then down, since y is up.
    d.points = {{20, 100}, {180, 100}, {180, 20}};
    d.width = 4;
    d.color = Color::yellow();
    l.commands.push_back(d);
    Frame f(l, {200, 200});
    EXPECT_NE(f.At(100, 100), kBlack);
    // A width of 4 reaches about 2 px to each side of y 100, so 98 is drawn and 105 is not.
    EXPECT_NE(f.At(100, 98), kBlack);
    EXPECT_EQ(f.At(100, 105), kBlack);
    EXPECT_NE(f.At(180, 50), kBlack);  // the second segment
    // Below the first segment and left of the second: the corner between them is not filled.
    EXPECT_EQ(f.At(100, 50), kBlack);
}

// --- sprites ------------------------------------------------------------------------------

TEST_F(SdlRenderTest, SpriteFlipTintAndFill) {
    const SDL_Color red{255, 0, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    auto sp = MakeSprite("halves", 40, 40, red, blue, white);
    const Rgba R{255, 0, 0, 255}, B{0, 0, 255, 255}, W{255, 255, 255, 255};
    struct Case {
        const char* name;
        bool flipX, flipY;
        // In these cases method 0 draws the whole sprite, 1 fills along x and 2 along y. Origin 0
        // starts at the left or bottom, 1 at the right or top.
        int fillMethod, fillOrigin;
        float fillAmount;
        Color tint;
        // pixels at the left, right and top middle of an 80 x 80 quad at (10, 10)
        Rgba left, right, top, bottom;
    };
    // The 40 px sprite is drawn at twice its size over x and y 10 to 90, so its white band covers
    // y 70 to 90. A fill cuts the picture and does not squeeze it: 0.3 from the top keeps the
    // upper 24 px, which leaves white at y 86 and nothing at y 40. The tint multiplies each
    // channel, so white turns to (128, 255, 255) while blue, having no red, stays as it is.
    const Case cases[] = {
        {"plain", false, false, 0, 0, 1, Color::white(), R, B, W, R},
        {"flip x", true, false, 0, 0, 1, Color::white(), B, R, W, B},
        {"flip y", false, true, 0, 0, 1, Color::white(), R, B, R, W},
        {"tint", false, false, 0, 0, 1, {0.5f, 1, 1, 1}, {128, 0, 0, 255}, B, {128, 255, 255, 255}, {128, 0, 0, 255}},
        {"fill left half", false, false, 1, 0, 0.5f, Color::white(), R, kBlack, kBlack, R},
        {"fill from right", false, false, 1, 1, 0.5f, Color::white(), kBlack, B, W, kBlack},
        {"fill from bottom", false, false, 2, 0, 0.5f, Color::white(), R, B, kBlack, R},
        {"fill from top", false, false, 2, 1, 0.3f, Color::white(), kBlack, kBlack, W, kBlack},
        {"empty fill", false, false, 1, 0, 0, Color::white(), kBlack, kBlack, kBlack, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawCommand d = Quad({10, 10, 80, 80}, c.tint, sp);
        d.flipX = c.flipX;
        d.flipY = c.flipY;
        d.fillMethod = c.fillMethod;
        d.fillOrigin = c.fillOrigin;
        d.fillAmount = c.fillAmount;
        DrawList l;
        l.commands.push_back(d);
        Frame f(l, {100, 100});
        // Tint and scaling may round differently, so each channel may be off by 2. Alpha is not
        // compared.
        auto near = [](Rgba a, Rgba b) {
            return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
        };
        EXPECT_PRED2(near, f.At(20, 40), c.left);
        EXPECT_PRED2(near, f.At(80, 40), c.right);
        EXPECT_PRED2(near, f.At(50, 86), c.top);
        // y 14 lies near the lower edge, so this is the point that turns white when the sprite is
        // flipped in y.
        EXPECT_PRED2(near, f.At(20, 14), c.bottom);
    }
}

TEST_F(SdlRenderTest, RadialFillSweepsClockwiseFromItsOrigin) {
    // The sprite is white all over, so a black pixel can only mean that the sweep did not reach
    // it.
    auto sp = MakeSprite("solid", 8, 8, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255});
    struct Case {
        int origin;
        float amount;
        // quarter centres: lower-left, upper-left, upper-right, lower-right
        bool ll, ul, ur, lr;
    };
    // Origin 0 is the bottom, 1 the right and 2 the top. Each quarter of the amount adds one
    // quarter of the picture, clockwise: from the right, 0.75 takes the lower right, lower left
    // and upper left, and leaves the upper right empty.
    const Case cases[] = {
        {0, 0.25f, true, false, false, false},   // from the bottom, clockwise: the lower-left first
        {0, 0.5f, true, true, false, false},
        {2, 0.5f, false, false, true, true},     // from the top: the right side
        {1, 0.75f, true, true, false, true},     // from the right: down, left, up
        {0, 1.0f, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "origin " << c.origin << " amount " << c.amount);
        DrawCommand d = Quad({0, 0, 100, 100}, Color::white(), sp);
        // Method 3 is the radial fill.
        d.fillMethod = 3;
        d.fillOrigin = c.origin;
        d.fillAmount = c.amount;
        DrawList l;
        l.commands.push_back(d);
        Frame f(l, {100, 100});
        // The points lie well inside their quarters, away from the edges of the sweep where
        // blending could blur the answer.
        EXPECT_EQ(f.At(20, 20) != kBlack, c.ll);
        EXPECT_EQ(f.At(20, 80) != kBlack, c.ul);
        EXPECT_EQ(f.At(80, 80) != kBlack, c.ur);
        EXPECT_EQ(f.At(80, 20) != kBlack, c.lr);
    }
}

TEST_F(SdlRenderTest, SlicedSpriteKeepsItsBorderAtAnySize) {
    // 12 x 12: a 4 px red frame around a blue centre.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 12, 12, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            // Rows and columns 0 to 3 and 8 to 11 are frame, which leaves a 4 x 4 centre.
            bool edge = x < 4 || x >= 8 || y < 4 || y >= 8;
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                SDL_MapRGBA(s->format, edge ? 255 : 0, 0, edge ? 0 : 255, 255);
        }
    std::string file = dir_.path + "/frame.png";
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
    auto sp = std::make_shared<Sprite>();
    sp->path = "Sprites/frame";
    sp->file = file;
    sp->width = sp->height = 12;
    sp->rect = {0, 0, 12, 12};
    // The same 4 px on all four sides, to match the frame in the picture.
    for (float& b : sp->border) b = 4;

    DrawCommand d = Quad({0, 0, 200, 100}, Color::white(), sp);
    // Sliced, the frame keeps its 4 px and only the inside grows, here from 4 x 4 to 192 x 92.
    d.sliced = true;
    DrawList l;
    l.commands.push_back(d);
    Frame f(l, {200, 100});
    // Loose limits, as pixels near the seam between red and blue may be a mixture.
    auto red = [](Rgba c) { return c.r > 200 && c.b < 60; };
    auto blue = [](Rgba c) { return c.b > 200 && c.r < 60; };
    EXPECT_PRED1(red, f.At(1, 50));      // left border, 4 px wide
    EXPECT_PRED1(blue, f.At(6, 50));     // stretched centre right after it
    EXPECT_PRED1(blue, f.At(100, 50));
    // The right border covers x 196 to 200, so 198 is red and 193 is still centre. At the top it
    // covers y 96 to 100 in the same way.
    EXPECT_PRED1(red, f.At(198, 50));
    EXPECT_PRED1(blue, f.At(193, 50));
    EXPECT_PRED1(red, f.At(100, 98));
    EXPECT_PRED1(blue, f.At(100, 94));

    // Without slicing the same sprite stretches its border too.
    l.commands[0].sliced = false;
    Frame g(l, {200, 100});
    // Stretched as a whole, the border is 4/12 of 200, about 66 px, so x 40 is now red.
    EXPECT_PRED1(red, g.At(40, 50));
}

TEST_F(SdlRenderTest, PreserveAspectCentresTheSpriteInItsRectangle) {
    auto sp = MakeSprite("square", 20, 20, {255, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255});
    DrawCommand d = Quad({0, 0, 200, 100}, Color::white(), sp);
    d.preserveAspect = true;
    DrawList l;
    l.commands.push_back(d);
    Frame f(l, {200, 100});
    Rect ink = f.Ink(kBlack);
    // The height limits the size: 100 / 20 is a scale of 5, so the sprite is 100 x 100 and starts
    // at (200 - 100) / 2 = 50.
    EXPECT_EQ(ink, (Rect{50, 0, 100, 100}));
}

TEST_F(SdlRenderTest, AtlasRectPicksItsRegionCountedFromTheBottom) {
    // 40 x 40: top quarter white, below it left red and right blue.
    auto sheet = MakeSprite("sheet", 40, 40, {255, 0, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255});
    struct Case {
        Rect rect;
        Rgba want;
    };
    // With y counted from the bottom, white covers y 30 to 40 of the sheet. The cell at y 32
    // therefore lies in the white band, while the cells at y 0 lie below it.
    const Case cases[] = {
        {{0, 0, 20, 20}, {255, 0, 0, 255}},
        {{20, 0, 20, 20}, {0, 0, 255, 255}},
        {{0, 32, 40, 8}, {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        // The copy names the same file and differs only in its rectangle.
        auto cell = std::make_shared<Sprite>(*sheet);
        cell->rect = c.rect;
        DrawList l;
        l.commands.push_back(Quad({0, 0, 50, 50}, Color::white(), cell));
        Frame f(l, {50, 50});
        // Every pixel must have the one colour, so nothing of the neighbouring region may bleed in
        // while the cell is stretched to 50 x 50.
        EXPECT_EQ(f.Count(c.want, 0, 0, 50, 50), 50 * 50) << c.rect.x << "," << c.rect.y;
    }
}

TEST_F(SdlRenderTest, MissingSpriteIsALabelledPlaceholderBox) {
    NeedFont();
    LogCapture log;
    auto missing = Resources::LoadSprite("Sprites/NoSuchShip");
    // The pointer is tested first, so a null result fails the check instead of being read.
    ASSERT_TRUE(missing && missing->placeholder);
    DrawList l;
    l.commands.push_back(Quad({20, 20, 160, 80}, Color::white(), missing));
    Frame f(l, {200, 200});
    // A thin light frame on every edge...
    for (auto [x, y] : {std::pair{20, 60}, {179, 60}, {100, 20}, {100, 99}}) {
        // The box covers x 20 to 180 and y 20 to 100, so these points are the middles of its
        // outermost rows and columns.
        Rgba c = f.At(x, y);
        EXPECT_GT(c.r, 180) << x << "," << y;
    }
    // ...a dark fill just inside it, nothing outside.
    Rgba fill = f.At(24, 24);
    EXPECT_LT(fill.r, 100);
    // The fill has to be dark but not black, or an empty inside would pass as well.
    EXPECT_NE(fill, kBlack);
    EXPECT_EQ(f.CountNot(kBlack, 0, 0, 200, 19), 0);
    EXPECT_EQ(f.CountNot(kBlack, 0, 101, 200, 200), 0);
    // The name in small bright text in the middle.
    int bright = 0;
    // The area stays clear of the light frame, so the bright pixels counted can only be the label.
    for (int y = 40; y < 80; ++y)
        for (int x = 30; x < 170; ++x)
            if (f.At(x, y).r > 180) ++bright;
    EXPECT_GT(bright, 20);
}

TEST_F(SdlRenderTest, UnreadableImageIsReportedOnceAndDrawnAsAPlaceholder) {
    // A good header (so the resource loader takes it) with the image data cut off.
    auto sp = MakeSprite("broken", 16, 16, {255, 0, 0, 255}, {0, 0, 255, 255}, {0, 255, 0, 255});
    const std::string& file = sp->file;
    std::string bytes;
    ASSERT_TRUE(Files::ReadFile(file, bytes));
    // A PNG begins with 8 bytes of signature and 25 of header chunk. The first 40 bytes therefore
    // still give the picture's size but hold no usable image data.
    ASSERT_TRUE(Files::WriteFileAtomic(file, bytes.substr(0, 40)));
    LogCapture log;
    DrawList l;
    l.commands.push_back(Quad({10, 10, 80, 80}, Color::white(), sp));
    Frame f(l, {100, 100});
    EXPECT_TRUE(log.Contains(file)) << log.text();
    EXPECT_GT(f.At(10, 50).r, 180);  // the frame
    // A second frame draws it the same without a second warning (one painter per frame here, so
    // the file is read again; the message is still given once).
    log.Clear();
    Frame g(l, {100, 100});
    EXPECT_FALSE(log.Contains(file));
}

// --- text ------------------------------------------------------------------------------------

TEST_F(SdlRenderTest, ChineseTextIsDrawnInsideItsMaskOnly) {
    NeedFont();
    const Rect textRect{20, 100, 300, 60};
    const Rect mask{20, 100, 150, 60};  // cuts the line in half
    DrawList l;
    l.commands.push_back(Quad({0, 0, 400, 300}, {0.1f, 0.2f, 0.3f, 1}));
    l.commands.push_back(Clip(mask));
    // Alignment 3 starts the line at the left edge of the box, which is also the left edge of the
    // mask. Eight characters at size 32 are about 256 px wide and so run well past the mask's
    // right edge at x 170.
    l.commands.push_back(TextCmd("潮汐港口贸易航海", textRect, 32, 3));
    l.commands.push_back(Pop());
    Frame f(l, {400, 300});
    const Rgba bg = f.At(5, 5);
    // The background is checked once in numbers, 0.1 * 255 = 25.5 giving 26, and then serves as
    // the colour that ink is told apart from.
    EXPECT_EQ(bg, (Rgba{26, 51, 77, 255}));
    int inside = f.CountNot(bg, 20, 100, 170, 160);
    EXPECT_GT(inside, 150) << "glyphs drawn inside the mask";
    EXPECT_EQ(f.CountNot(bg, 170, 0, 400, 300), 0) << "nothing right of the mask";
    EXPECT_EQ(f.CountNot(bg, 0, 160, 400, 300), 0);
    EXPECT_EQ(f.CountNot(bg, 0, 0, 400, 100), 0);

    // Without the mask the rest of the line appears.
    l.commands.erase(l.commands.begin() + 1);
    // The list was background, clip, text, pop. With the clip gone its pop has to go as well,
    // which leaves the background and the text.
    l.commands.pop_back();
    Frame g(l, {400, 300});
    // The same area right of the mask that had to be empty before.
    EXPECT_GT(g.CountNot(bg, 170, 100, 320, 160), 150);
}

TEST_F(SdlRenderTest, MeshEffectOffsetsMoveSingleGlyphs) {
    NeedFont();
    DrawList l;
    l.commands.push_back(TextCmd("航海", {20, 100, 300, 60}, 32, 3));
    Frame plain(l, {400, 300});
    const Rect before = plain.Ink(kBlack);
    // The second glyph 40 px to the right, the first where it was.
    l.commands.back().glyphOffsets = {{0, 0}, {40, 0}};
    Frame moved(l, {400, 300});
    const Rect after = moved.Ink(kBlack);
    // The first glyph sets the left edge and stays; the second sets the right edge and moves by
    // exactly 40. Neither offset has a y part, so the lower edge stays too.
    EXPECT_EQ(after.xMin(), before.xMin());
    EXPECT_EQ(after.xMax(), before.xMax() + 40);
    EXPECT_EQ(after.yMin(), before.yMin());
}

TEST_F(SdlRenderTest, AlignmentPlacesTheInkInTheBox) {
    NeedFont();
    const Rect box{50, 50, 300, 200};
    struct Case {
        int alignment;
        bool left, centreX, right, top, middleY, bottom;
    };
    const Case cases[] = {
        {0, true, false, false, true, false, false},  // upper left
        {4, false, true, false, false, true, false},  // middle centre
        {8, false, false, true, false, false, true},  // lower right
        {5, false, false, true, false, true, false},  // middle right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "alignment " << c.alignment);
        DrawList l;
        l.commands.push_back(TextCmd("航海", box, 40, c.alignment));
        Frame f(l, {400, 300});
        Rect ink = f.Ink(kBlack);
        // Two glyphs at size 40 are about 80 px wide. With less than half of that drawn, the edge
        // checks below would mean little.
        ASSERT_GT(ink.width, 40);
        float cx = ink.center().x, cy = ink.center().y;
        if (c.left) {
            EXPECT_LT(ink.xMin(), box.xMin() + 8);
        }
        if (c.right) {
            EXPECT_GT(ink.xMax(), box.xMax() - 8);
        }
        if (c.centreX) {
            EXPECT_NEAR(cx, box.center().x, 4);
        }
        if (c.top) {
            // Ink rarely touches the edge of its line box, as the font leaves room around a glyph.
            // The checks therefore allow 8 px at the sides, 12 at the top and 14 at the bottom.
            EXPECT_GT(ink.yMax(), box.yMax() - 12);
        }
        if (c.bottom) {
            EXPECT_LT(ink.yMin(), box.yMin() + 14);
        }
        if (c.middleY) {
            EXPECT_NEAR(cy, box.center().y, 6);
        }
        // Whatever the alignment, the ink may not stick out of the box at the sides, apart from 1
        // px of blurred edge.
        EXPECT_GE(ink.xMin(), box.xMin() - 1);
        EXPECT_LE(ink.xMax(), box.xMax() + 1);
    }
}

TEST_F(SdlRenderTest, RichTextRunsKeepTheirColours) {
    NeedFont();
    DrawCommand d = TextCmd("", {0, 0, 400, 100}, 40, 3);
    // The plain text and the runs hold the same characters; the runs add the colours.
    d.text = "红字蓝字";
    // Two characters of 40 px each make a run about 80 px wide, so red should fill x 0 to 80 and
    // blue x 80 to 160.
    d.runs = {{"红字", Color::red()}, {"蓝字", {0, 0, 1, 1}}};
    DrawList l;
    l.commands.push_back(d);
    Frame f(l, {400, 100});
    int redLeft = 0, blueLeft = 0, redRight = 0, blueRight = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 160; ++x) {
            Rgba c = f.At(x, y);
            // Red blended into black has no blue at all, so the test for exactly 0 keeps soft
            // glyph edges while it rejects any mixture of the two runs.
            bool isRed = c.r > 128 && c.b == 0, isBlue = c.b > 128 && c.r == 0;
            (x < 80 ? redLeft : redRight) += isRed;
            (x < 80 ? blueLeft : blueRight) += isBlue;
        }
    EXPECT_GT(redLeft, 50);
    EXPECT_EQ(blueLeft, 0);
    EXPECT_GT(blueRight, 50);
    EXPECT_EQ(redRight, 0);
}

TEST_F(SdlRenderTest, OutlineAndShadowDrawInTheEffectColour) {
    NeedFont();
    for (bool outline : {false, true}) {
        SCOPED_TRACE(outline ? "outline" : "shadow");
        // Centred in the box, which leaves room around the glyph for the effect to show.
        DrawCommand d = TextCmd("港", {10, 10, 80, 80}, 48, 4, Color::white());
        d.outline = outline;
        d.shadow = !outline;
        d.effectColor = {0, 1, 0, 1};
        DrawList l;
        l.commands.push_back(d);
        Frame f(l, {100, 100});
        int green = 0, white = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                Rgba c = f.At(x, y);
                // Strong green with hardly any red can only come from the effect, since the white
                // glyph raises both channels together.
                if (c.g > 200 && c.r < 60) ++green;
                if (c.r > 200 && c.g > 200) ++white;
            }
        EXPECT_GT(green, 10);
        // The glyph itself must still show on top of its effect.
        EXPECT_GT(white, 50);
    }
}

TEST_F(SdlRenderTest, ScaledViewportLetterboxesAndScalesTheScreen) {
    DrawList l;
    l.commands.push_back(Quad({0, 0, 100, 100}, Color::red()));
    // A 100 x 100 screen in a 300 x 200 target: scale 2, bars 50 px left and right.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 300, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    {
        // The inner block ends the painter's life before its renderer is destroyed, since SDL
        // textures do not outlive the renderer they were made for.
        sdl::Painter p(r);
        // The quad covers the whole virtual screen. The blue given here must not show in the bars,
        // which are checked to be black.
        p.Draw(l, sdl::Viewport::Fit({100, 100}, 300, 200), {0, 0, 1, 1});
    }
    SDL_DestroyRenderer(r);
    // Reads the surface directly, so here y counts from the top, unlike Frame::At. The mask drops
    // alpha and leaves 0xRRGGBB.
    auto at = [&](int x, int y) { return static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xffffff; };
    EXPECT_EQ(at(10, 100), 0x000000u);   // bar
    // The screen covers x 50 to 250 of the target, so 51 and 248 lie just inside it.
    EXPECT_EQ(at(51, 100), 0xff0000u);   // screen
    EXPECT_EQ(at(248, 100), 0xff0000u);
    EXPECT_EQ(at(290, 100), 0x000000u);
    SDL_FreeSurface(s);
}

// A plain TEST, as the viewport is arithmetic only and needs no running engine.
TEST(SdlViewport, FitsCentresAndConvertsBothWays) {
    struct Case {
        int w, h;
        float scale, ox, oy;
    };
    // The smaller of the two ratios is the scale, and what is left over is halved. For 1280 x 1136
    // the ratios are 2 and 1, so the scale is 1 and the side bars are (1280 - 640) / 2 = 320.
    const Case cases[] = {
        {640, 1136, 1, 0, 0},
        {320, 568, 0.5f, 0, 0},
        {1280, 1136, 1, 320, 0},   // wide window: bars left and right
        {640, 2272, 1, 0, 568},    // tall window: bars above and below
    };
    for (const Case& c : cases) {
        auto vp = sdl::Viewport::Fit({640, 1136}, c.w, c.h);
        EXPECT_FLOAT_EQ(vp.scale, c.scale);
        EXPECT_FLOAT_EQ(vp.offsetX, c.ox);
        EXPECT_FLOAT_EQ(vp.offsetY, c.oy);
        Vec2 p{123, 456};
        Vec2 back = vp.ToScreen(vp.ToTarget(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
        EXPECT_NEAR(vp.ToTarget({0, 0}).y, c.h - c.oy, 1e-3);  // bottom-left goes to the lower edge
    }
}

TEST_F(SdlRenderTest, TheSampleSpritesDecodeAndSlicedOnesKnowTheirBorder) {
    // Set before the first sprite is loaded, so that the paths below are looked up in the sample
    // assets.
    Application::SetDataPath(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
    struct Case {
        const char* path;
        int w, h;
        bool sliced;
    };
    const Case cases[] = {{"Sprites/ship", 128, 128, false},
                          {"Sprites/port_icon", 96, 96, false},
                          {"Sprites/UI/panel_frame", 256, 256, true},
                          {"Sprites/UI/button", 192, 64, true},
                          {"Sprites/UI/button_pressed", 192, 64, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto sp = Resources::LoadSprite(c.path);
        ASSERT_FALSE(sp->placeholder) << "tools/make-sample-art draws it";
        SDL_Surface* s = IMG_Load(sp->file.c_str());
        ASSERT_NE(s, nullptr) << IMG_GetError();
        // The size is taken from the decoded picture, so it does not rest on what the resource
        // loader read.
        EXPECT_EQ(s->w, c.w);
        EXPECT_EQ(s->h, c.h);
        SDL_FreeSurface(s);
        if (c.sliced) {
            std::string name = c.path;
            // The cell has the name of its file: for Sprites/UI/button everything after the last
            // slash gives button.
            auto cell = SpriteAtlas::Load(c.path)->GetSprite(name.substr(name.rfind('/') + 1));
            EXPECT_FALSE(cell->placeholder);
            EXPECT_GT(cell->border[0], 0);
            // The atlas holds one cell, which covers the whole picture.
            EXPECT_EQ(cell->rect, (Rect{0, 0, static_cast<float>(c.w), static_cast<float>(c.h)}));
        }
    }
}

// --- a panel built by the ui module ----------------------------------------------------------

TEST_F(SdlRenderTest, PrefabPanelDrawsBySortingOrderWithItsMaskAndPlaceholder) {
    NeedFont();
    LogCapture log;
    ASSERT_NE(Resources::Instantiate("sdl/TestPanel"), nullptr) << log.text();
    // Gives the new objects their first frame before the draw list is built from them.
    Frames(1);
    // The Frame has the Renderer's own size, 640 x 1136 from SetUp, so one pixel is one screen
    // point.
    Frame f(Renderer::BuildDrawList(), Renderer::screenSize());
    ASSERT_TRUE(f.ok());
    // Screen point = UI point + (320, 568).
    const Rgba bg{32, 64, 96, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255}, card{224, 208, 160, 255};
    EXPECT_EQ(f.At(20, 20), bg);
    // This is the UI point (0, 300), where the two panels overlap. The points to the left and
    // right of it show that both are drawn.
    EXPECT_EQ(f.At(320, 868), red) << "the canvas with the higher order is on top, though earlier";
    EXPECT_EQ(f.At(200, 868), red);
    EXPECT_EQ(f.At(420, 868), green);
    // The label starts at the mask's left edge and runs past its right one: ink inside, none outside.
    EXPECT_EQ(f.At(172, 520), card);
    // The mask covers x 170 to 470 and y 518 to 618; what is not card colour in there is the
    // label.
    EXPECT_GT(f.CountNot(card, 170, 518, 470, 618), 300);
    EXPECT_EQ(f.CountNot(bg, 470, 500, 640, 640), 0);
    EXPECT_EQ(f.CountNot(bg, 170, 618, 470, 640), 0);
    // The missing flag: a light frame, a dark fill, its name inside.
    EXPECT_GT(f.At(220, 268).r, 180);
    // Together with the line above, the first and the last column of a box 200 px wide, at half
    // its height.
    EXPECT_GT(f.At(419, 268).r, 180);
    Rgba fill = f.At(226, 224);
    EXPECT_LT(fill.r, 100);
    int label = 0;
    // The loop keeps clear of the light frame, so only label pixels count; each comparison adds 0
    // or 1.
    for (int y = 230; y < 306; ++y)
        for (int x = 230; x < 410; ++x) label += f.At(x, y).r > 180;
    EXPECT_GT(label, 20);
    // The placeholder must also be named in the log.
    EXPECT_TRUE(log.Contains("sdl/NoSuchFlag")) << log.text();
}

// --- screenshots -----------------------------------------------------------------------------

TEST_F(SdlRenderTest, ScreenshotWritesAPngOfTheDrawList) {
    // The producer adds its quad to each draw list the Renderer builds until it is removed below.
    int id = Renderer::AddProducer(0, [](DrawList& l) { l.commands.push_back(Quad({0, 0, 64, 64}, Color::green())); });
    // The picture takes its size from the screen size, which is why the file is expected to be 128
    // x 96.
    Renderer::SetScreenSize({128, 96});
    std::string file = dir_.path + "/shot.png", err;
    ASSERT_TRUE(sdl::Screenshot(file, &err)) << err;
    Renderer::RemoveProducer(id);
    // Reading the file back shows that it is a complete image and not merely there.
    SDL_Surface* back = IMG_Load(file.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 128);
    EXPECT_EQ(back->h, 96);
    SDL_FreeSurface(back);
    EXPECT_EQ(Files::ListDir(dir_.path), std::vector<std::string>{"shot.png"});  // no temp file left

    EXPECT_FALSE(sdl::Screenshot(dir_.path + "/shot.bmp", &err));
    // The refusal has to name the ending that is accepted.
    EXPECT_NE(err.find(".png"), std::string::npos);
    EXPECT_FALSE(sdl::Screenshot(dir_.path + "/no/such/folder/shot.png", &err));
    // err is used again, so this call must replace the earlier message with one that names the
    // folder.
    EXPECT_NE(err.find("no/such/folder"), std::string::npos) << err;
}

}  // namespace
