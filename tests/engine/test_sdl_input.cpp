// SDL events as the game's input: window points to virtual-screen points, touches as pointers,
// the wheel, the back key and typed text.
#include <SDL.h>

#include "engine/core/Input.h"
#include "engine/render/sdl/SdlInput.h"
#include "engine/scene/Application.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;
using K = PointerEvent::Kind;

namespace {

// The event starts zeroed, so fields not set here are 0. A `which` of 0 stands for a real mouse;
// SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
SDL_Event MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window with y down: (0.25, 1.0) is a quarter of
// the way across, on the lower edge.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Only the key code is filled in, so the feed has to go by that and not by the scan code.
SDL_Event Key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    return e;
}

class SdlInputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Input is global, so this clears what an earlier test left in it.
        Input::Reset();
        // A 640 x 1136 screen in a 1280 x 1136 window: scale 1, bars of 320 at both sides.
        Geometry(1280, 1136, 1280, 1136);
    }
    void TearDown() override {
        // The quit test raises a global flag, which later tests would otherwise see.
        Application::ClearQuitForTest();
        EngineTest::TearDown();
    }
    // ww and wh are window points, as in mouse events; ow and oh are output pixels, which the
    // viewport is fitted to. The two differ on a high-density display.
    void Geometry(int ww, int wh, int ow, int oh) {
        feed.SetGeometry(sdl::Viewport::Fit({640, 1136}, ow, oh), ww, wh, ow, oh);
    }
    // Starts a new frame and gives its pointer events. The result is a reference, so read it
    // before calling Frame() again.
    const std::vector<PointerEvent>& Frame() {
        Input::BeginFrame();
        return Input::framePointerEvents();
    }
    sdl::InputFeed feed;
};

TEST_F(SdlInputTest, WindowPointsBecomeVirtualScreenPointsFromTheBottomLeft) {
    struct Case {
        const char* name;
        int ww, wh, ow, oh;
        float x, y;
        Vec2 want;
    };
    // In the row with bars at the sides the scale is 1 and the left bar 320 wide, so x 320 becomes
    // 0, and y 1136 at the lower edge becomes 0. With double density, point (160, 284) is pixel
    // (320, 568), at scale 1.
    const Case cases[] = {
        {"same size", 640, 1136, 640, 1136, 0, 0, {0, 1136}},
        {"same size, bottom right", 640, 1136, 640, 1136, 640, 1136, {640, 0}},
        {"half size", 320, 568, 320, 568, 160, 284, {320, 568}},
        {"bars at the sides", 1280, 1136, 1280, 1136, 320, 1136, {0, 0}},
        {"bars above and below", 640, 2272, 640, 2272, 640, 568, {640, 1136}},
        {"double density", 320, 568, 640, 1136, 160, 284, {320, 568}},
        {"in a bar: off the screen", 1280, 1136, 1280, 1136, 100, 568, {-220, 568}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Geometry(c.ww, c.wh, c.ow, c.oh);
        Vec2 p = feed.FromWindowPoint(c.x, c.y);
        EXPECT_NEAR(p.x, c.want.x, 1e-3);
        EXPECT_NEAR(p.y, c.want.y, 1e-3);
        // The way back must also work for points in a bar, so neither direction may clamp: x 100
        // gives -220 and -220 gives 100 again.
        Vec2 back = feed.ToWindowPoint(p);
        EXPECT_NEAR(back.x, c.x, 1e-3);
        EXPECT_NEAR(back.y, c.y, 1e-3);
    }
}

TEST_F(SdlInputTest, LeftButtonIsThePointerOtherButtonsAndTouchCopiesAreNot) {
    EXPECT_TRUE(feed.Handle(MouseButton(true, 640, 568)));
    EXPECT_TRUE(feed.Handle(Motion(650, 568)));
    EXPECT_TRUE(feed.Handle(MouseButton(false, 650, 568)));
    EXPECT_FALSE(feed.Handle(MouseButton(true, 640, 568, SDL_BUTTON_RIGHT)));
    // SDL can send a mouse copy of a touch. Taking both would press twice for one tap.
    EXPECT_FALSE(feed.Handle(MouseButton(true, 640, 568, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(feed.Handle(Motion(1, 1, SDL_TOUCH_MOUSEID)));
    const auto& ev = Frame();
    // The three refused events leave no trace. The accepted ones lose the left bar: 640 - 320 =
    // 320 and 650 - 320 = 330.
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].kind, K::Down);
    EXPECT_EQ(ev[0].position, (Vec2{320, 568}));
    EXPECT_EQ(ev[1].kind, K::Move);
    EXPECT_EQ(ev[1].position, (Vec2{330, 568}));
    EXPECT_EQ(ev[2].kind, K::Up);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(SdlInputTest, EachFingerIsAPointerWithTheLowestFreeId) {
    // In the 1280 x 1136 window (0.5, 0.5) is the point (640, 568), which is (320, 568) on the
    // screen.
    feed.Handle(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    feed.Handle(Finger(SDL_FINGERDOWN, 91, 0.25f, 1.0f));
    feed.Handle(Finger(SDL_FINGERMOTION, 91, 0.5f, 1.0f));
    feed.Handle(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
    feed.Handle(Finger(SDL_FINGERDOWN, 12, 0.5f, 0.0f));  // takes the freed id 0
    EXPECT_FALSE(feed.Handle(Finger(SDL_FINGERMOTION, 5, 0.1f, 0.1f)));  // never went down here
    const auto& ev = Frame();
    ASSERT_EQ(ev.size(), 5u);
    struct Want {
        K kind;
        int id;
        Vec2 pos;
    };
    // Finger 77 gets id 0 and finger 91 gets id 1. Once 77 lifts, finger 12 gets 0 again. The
    // refused motion adds nothing, so five events remain.
    const Want want[] = {{K::Down, 0, {320, 568}}, {K::Down, 1, {0, 0}}, {K::Move, 1, {320, 0}}, {K::Up, 0, {320, 568}},
                         {K::Down, 0, {320, 1136}}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ev[i].kind, want[i].kind);
        EXPECT_EQ(ev[i].pointerId, want[i].id);
        EXPECT_NEAR(ev[i].position.x, want[i].pos.x, 1e-3);
        EXPECT_NEAR(ev[i].position.y, want[i].pos.y, 1e-3);
    }
}

TEST_F(SdlInputTest, WheelScrollsAtTheMouse) {
    for (bool flipped : {false, true}) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.preciseY = 2;
        e.wheel.preciseX = -1;
        e.wheel.mouseX = 640;
        e.wheel.mouseY = 0;
        e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
        EXPECT_TRUE(feed.Handle(e));
        const auto& ev = Frame();
        ASSERT_EQ(ev.size(), 1u);
        EXPECT_EQ(ev[0].kind, K::Scroll);
        EXPECT_EQ(ev[0].position, (Vec2{320, 1136}));
        // SDL marks the wheel as flipped when its values have the opposite sign, so both axes are
        // negated: (-1, 2) becomes (1, -2).
        EXPECT_EQ(ev[0].scroll, flipped ? (Vec2{1, -2}) : (Vec2{-1, 2}));
        // A scroll must not count as a press.
        EXPECT_FALSE(Input::pointerDown());
    }
}

TEST_F(SdlInputTest, KeysAndTextGoToBackAndTyping) {
    EXPECT_TRUE(feed.Handle(Key(SDLK_ESCAPE)));
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    // The event holds the text in a fixed array, so the copy is bounded; these two characters take
    // 6 bytes of UTF-8 and a closing zero.
    std::snprintf(t.text.text, sizeof t.text.text, "%s", "船长");
    EXPECT_TRUE(feed.Handle(t));
    EXPECT_TRUE(feed.Handle(Key(SDLK_BACKSPACE)));
    EXPECT_TRUE(feed.Handle(Key(SDLK_RETURN)));
    EXPECT_FALSE(feed.Handle(Key(SDLK_a)));  // letters come as text input, not as keys
    EXPECT_TRUE(feed.Handle(Key(SDLK_SPACE)));
    Frame();
    EXPECT_TRUE(Input::backPressed());
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // Backspace and Return join the typed text as \b and \n, in order of arrival. The Escape and
    // Space keys add nothing to it.
    EXPECT_EQ(Input::frameText(), "船长\b\n");
    // A frame without new events: the back press and the key press last for one frame only.
    Frame();
    EXPECT_FALSE(Input::backPressed());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
}

TEST_F(SdlInputTest, ClosingTheWindowQuits) {
    SDL_Event q{};
    q.type = SDL_QUIT;
    EXPECT_TRUE(feed.Handle(q));
    EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
