// Camera conversions, the world draw list (order, corners, lines), sprite atlases, sorting layers
// and where the harness taps world objects.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;

namespace {

// One tolerance for pixels and world units alike, as the expected values are themselves worked out
// in float.
constexpr float kEps = 1e-3f;

// Adds the test sorting layers to the engine fixture, and helpers that build cameras and sprites
// and read back the draw order.
class RenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(SortingLayer::Load("render/SortingLayers"));
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Layers and screen size are global state that tests change, so both go back to known
        // values for whatever runs next.
        SortingLayer::ResetToDefaults();
        Renderer::SetScreenSize({640, 1136});
    }
    // The size is half the height of the view in world units: 5 shows 10 units from bottom to top,
    // and the width follows from the screen's aspect.
    static Camera* MakeCamera(Vec3 at, float size, const char* tag = "MainCamera") {
        auto* go = GameObject::Create("Main Camera");
        go->tag = tag;
        go->transform()->SetPosition(at);
        auto* cam = go->AddComponent<Camera>();
        cam->orthographicSize = size;
        return cam;
    }
    // Every sprite sits at x 0, y 0 with the same picture, so only layer, order, z and the moment
    // of creation can decide the draw order.
    static SpriteRenderer* MakeSprite(const char* name, const char* layer, int order, float z) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition({0, 0, z});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->SetSprite(SpriteAtlas::Load("render/Ships")->GetSprite("bow"));
        sr->sortingLayerName = layer;
        sr->sortingOrder = order;
        return sr;
    }
    // Builds a fresh draw list and returns the object paths in drawing order. Other kinds of
    // command are skipped, so the result holds world renderers only.
    static std::vector<std::string> WorldPaths() {
        std::vector<std::string> out;
        for (auto& c : Renderer::BuildDrawList().commands)
            if (c.kind == DrawCommand::Kind::Sprite || c.kind == DrawCommand::Kind::Line) out.push_back(c.path);
        return out;
    }
    // Takes Vec2, so a Vec3 result loses its z here; tests that care about depth check it
    // separately.
    static void ExpectNear(Vec2 a, Vec2 b, const std::string& what) {
        EXPECT_NEAR(a.x, b.x, kEps) << what;
        EXPECT_NEAR(a.y, b.y, kEps) << what;
    }
};

}  // namespace

TEST_F(RenderTest, CameraConversionsAgreeAndRoundTripOnSeveralScreens) {
    struct Case {
        Vec2 screen;
        Vec3 camera;
        float size;
    } cases[] = {
        {{640, 1136}, {0, 0, -10}, 5},
        {{1136, 640}, {12.5f, -4, -10}, 3.2f},
        {{750, 1334}, {-7, 30, -1}, 11.3f},
    };
    for (auto& c : cases) {
        Engine::Shutdown();
        Renderer::SetScreenSize(c.screen);
        Camera* cam = MakeCamera(c.camera, c.size);
        std::string what = std::to_string(static_cast<int>(c.screen.x)) + "x" + std::to_string(static_cast<int>(c.screen.y));
        // Half the view's width in world units. On the first screen that is 5 * 640 / 1136, about
        // 2.82.
        float halfW = c.size * c.screen.x / c.screen.y;

        // Known points: the middle is the camera, the upper-right corner is size*aspect, size away.
        ExpectNear(cam->ScreenToWorldPoint({c.screen.x / 2, c.screen.y / 2, 0}), {c.camera.x, c.camera.y}, what);
        ExpectNear(cam->ScreenToWorldPoint({c.screen.x, c.screen.y, 0}), {c.camera.x + halfW, c.camera.y + c.size},
                   what);
        // Viewport coordinates run from (0, 0) at the lower left to (1, 1) at the upper right,
        // whatever the screen size.
        ExpectNear(cam->ViewportToWorldPoint({0, 0, 0}), {c.camera.x - halfW, c.camera.y - c.size}, what);
        ExpectNear(cam->WorldToViewportPoint({c.camera.x + halfW, c.camera.y, 0}), {1, 0.5f}, what);
        ExpectNear(cam->ScreenToViewportPoint({c.screen.x / 4, c.screen.y, 0}), {0.25f, 1}, what);
        // The full height is twice the size, so 1136 pixels over 10 units give 113.6 pixels per
        // unit in the first case.
        EXPECT_NEAR(cam->pixelsPerUnit(), c.screen.y / (2 * c.size), kEps) << what;
        // z is the distance in front of the camera.
        EXPECT_NEAR(cam->ScreenToWorldPoint({0, 0, 10}).z, c.camera.z + 10, kEps) << what;
        // The depth is measured from the camera: world z 3 seen from a camera at z -10 is 13.
        EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 3}).z, 3 - c.camera.z, kEps) << what;

        // The last point lies left of and above the screen. It has to survive the trip as well, so
        // the conversions must not clamp to the visible area.
        for (Vec2 p : {Vec2{0, 0}, Vec2{123.5f, 987}, Vec2{c.screen.x, 1}, Vec2{-50, c.screen.y + 70}}) {
            // The depth of 10 goes in with the point and must come out of the way back unchanged.
            Vec3 world = cam->ScreenToWorldPoint({p.x, p.y, 10});
            Vec3 back = cam->WorldToScreenPoint(world);
            ExpectNear(back, p, what + " screen round trip");
            EXPECT_NEAR(back.z, 10, kEps);
            ExpectNear(cam->ViewportToScreenPoint(cam->ScreenToViewportPoint(p)), p, what + " viewport round trip");
        }
    }
}

TEST_F(RenderTest, MainCameraIsTheTaggedLiveOneElseAnyLiveOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* plain = MakeCamera({}, 5, "Untagged");
    EXPECT_EQ(Camera::main(), plain) << "a scene that forgot the tag still has a camera";
    Camera* tagged = MakeCamera({}, 5);
    EXPECT_EQ(Camera::main(), tagged);
    // Disabling the component and deactivating its object are separate switches, and either one
    // takes the camera out of the choice.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), plain);
    tagged->SetEnabled(true);
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), plain);
    tagged->gameObject()->SetActive(true);
    // No frame runs between this call and the query, so the camera must be passed over before the
    // object is really removed.
    Object::Destroy(tagged->gameObject());
    EXPECT_EQ(Camera::main(), plain) << "asked to go is gone for the queries";
}

// Created in a shuffled order; the list comes back by layer (Sea < Default < Ships), order,
// farther z first, then creation.
TEST_F(RenderTest, WorldSpritesAndLinesDrawBackToFront) {
    MakeCamera({0, 0, -10}, 5);
    MakeSprite("ships_order1", "Ships", 1, 0);
    MakeSprite("default_order5", "Default", 5, 0);
    // The highest order of all the sprites, yet drawn first: the layer is compared before the
    // order.
    MakeSprite("sea_order9", "Sea", 9, 0);
    MakeSprite("default_order0_near", "Default", 0, -1);
    MakeSprite("default_order0_far", "Default", 0, 2);
    // The two ties agree in layer, order and z, so they keep the order in which they were created.
    MakeSprite("default_order0_tieA", "Default", 0, 0);
    MakeSprite("default_order0_tieB", "Default", 0, 0);
    // An unknown layer is treated as Default. With order 0 and z 0.5 this sprite lands between the
    // far one at z 2 and the ties at z 0.
    MakeSprite("unknown_layer", "Clouds", 0, 0.5f);
    // No layer is set, and the line sorts as Default. It shares order 5 and z 0 with
    // default_order5 and follows it because it was created later.
    auto* line = GameObject::Create("line_default_order5")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}});
    line->sortingOrder = 5;
    // Effects is the last layer, so if this sprite or the inactive one below were drawn, it would
    // show up at the end of the list.
    auto* hidden = MakeSprite("hidden", "Effects", 0, 0);
    hidden->SetEnabled(false);
    MakeSprite("inactive", "Effects", 0, 0)->gameObject()->SetActive(false);

    // Opened after the sprites are made: the warning about the layer comes from building the list,
    // not from setting the name.
    LogCapture log;
    EXPECT_EQ(WorldPaths(), (std::vector<std::string>{"sea_order9", "default_order0_far", "unknown_layer",
                                                      "default_order0_tieA", "default_order0_tieB",
                                                      "default_order0_near", "default_order5",
                                                      "line_default_order5", "ships_order1"}));
    EXPECT_TRUE(log.Contains("unknown_layer uses unknown sorting layer \"Clouds\"")) << log.text();
    log.Clear();
    // The sprite still names the unknown layer, but a second build must not repeat the warning.
    Renderer::BuildDrawList();
    EXPECT_FALSE(log.Contains("Clouds")) << "reported once";

    // World commands come before the UI producers.
    int ui = Renderer::AddProducer(100, [](DrawList& l) {
        DrawCommand c;
        c.path = "ui";
        l.commands.push_back(c);
    });
    EXPECT_EQ(Renderer::BuildDrawList().commands.back().path, "ui");
    Renderer::RemoveProducer(ui);
}

TEST_F(RenderTest, SpriteCornersGoThroughTransformAndCamera) {
    MakeCamera({1, 0, -10}, 5);  // 1136 / 10 = 113.6 pixels per unit; world x 1 is screen x 320
    const float ppu = 113.6f;
    auto* go = GameObject::Create("ship");
    go->transform()->SetPosition({1, 2, 0});
    go->transform()->SetLocalRotation(90);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(SpriteAtlas::Load("render/Ships")->GetSprite("bow"));  // 32 px at 32 per unit: 1 x 1
    sr->flipX = true;
    sr->color = {1, 0, 0, 0.5f};

    // A reference into the renderer's own list. A later build may replace the commands, so the
    // checks on c are finished before the next call.
    auto& cmds = Renderer::BuildDrawList().commands;
    ASSERT_EQ(cmds.size(), 1u);
    const DrawCommand& c = cmds[0];
    EXPECT_EQ(c.kind, DrawCommand::Kind::Sprite);
    EXPECT_EQ(c.path, "ship");
    EXPECT_EQ(c.sprite, sr->GetSprite());
    EXPECT_TRUE(c.flipX);
    EXPECT_FALSE(c.flipY);
    EXPECT_EQ(c.color, (Color{1, 0, 0, 0.5f}));
    // Turned a quarter left, the sprite's lower-left corner sits at the lower right.
    Vec2 mid{320, 568 + 2 * ppu};
    // Half a unit is 56.8 pixels and the sprite's middle is at (320, 795.2). Its lower-left
    // corner, (-0.5, -0.5) from the middle, turns to (0.5, -0.5) and lands at (376.8, 738.4). The
    // corners keep the names they had before the turn, and flipX travels as a flag without moving
    // them.
    float h = 0.5f * ppu;
    ExpectNear(c.corners[0], mid + Vec2{h, -h}, "lower-left");
    ExpectNear(c.corners[1], mid + Vec2{-h, -h}, "upper-left");
    ExpectNear(c.corners[2], mid + Vec2{-h, h}, "upper-right");
    ExpectNear(c.corners[3], mid + Vec2{h, h}, "lower-right");

    // Sliced: stretched to the size, around the sprite's own pivot (the stern pivots at its corner).
    go->transform()->SetLocalRotation(0);
    sr->SetSprite(SpriteAtlas::Load("render/Ships")->GetSprite("stern"));
    sr->drawMode = SpriteDrawMode::Sliced;
    // The size is in world units and replaces the sprite's own 0.5 x 0.5. With the pivot at the
    // lower left, the sprite reaches from (320, 795.2) to 3 * 113.6 and 2 * 113.6 pixels further,
    // which is (660.8, 1022.4).
    sr->SetSize({3, 2});
    const DrawCommand& s = Renderer::BuildDrawList().commands.at(0);
    EXPECT_TRUE(s.sliced);
    ExpectNear(s.corners[0], {320, 568 + 2 * ppu}, "sliced lower-left");
    ExpectNear(s.corners[2], {320 + 3 * ppu, 568 + 4 * ppu}, "sliced upper-right");

    // Lines: local points through the object, width in pixels.
    auto* wake = GameObject::Create("wake", go);
    auto* line = wake->AddComponent<LineRenderer>();
    // The points are now local to the wake, which sits at its parent's place, world (1, 2).
    line->useWorldSpace = false;
    line->SetWidth(0.5f);
    line->SetPositions({{0, 0, 0}, {2, 0, 0}});
    // Stretches the line's end from 2 to 4 units, 454.4 pixels, while the width stays at half a
    // unit, 56.8 pixels.
    go->transform()->SetLocalScale({2, 1, 1});
    const DrawCommand* l = nullptr;
    // The ship's sprite is in the list as well, so the line is picked out by its kind.
    for (auto& cmd : Renderer::BuildDrawList().commands)
        if (cmd.kind == DrawCommand::Kind::Line) l = &cmd;
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->points.size(), 2u);
    ExpectNear(l->points[1], {320 + 4 * ppu, 568 + 2 * ppu}, "line end, scaled by the parent");
    EXPECT_NEAR(l->width, 0.5f * ppu, kEps);
}

TEST_F(RenderTest, AtlasSpritesAndPlaceholders) {
    // Has to be open before the atlas is loaded, or the reports on its broken entries would be
    // missed.
    LogCapture log;
    auto atlas = SpriteAtlas::Load("render/Ships");
    EXPECT_EQ(SpriteAtlas::Load("render/Ships"), atlas) << "cached";
    // The broken entries checked further down do not appear among the names.
    EXPECT_EQ(atlas->names(), (std::vector<std::string>{"bow", "stern"}));
    auto stern = atlas->GetSprite("stern");
    EXPECT_FALSE(stern->placeholder);
    EXPECT_EQ(stern->rect, (Rect{32, 0, 32, 32}));
    EXPECT_EQ(stern->pivot, (Vec2{0, 0}));
    // This entry sets its own scale: 32 pixels at 64 per unit make it half a unit wide, where the
    // bow is a full unit.
    EXPECT_EQ(stern->pixelsPerUnit, 64);
    EXPECT_EQ(stern->border[2], 4);
    EXPECT_EQ(atlas->GetSprite("bow")->pixelsPerUnit, 32) << "the atlas default";
    EXPECT_NE(stern->file.find("Ships.png"), std::string::npos);
    EXPECT_EQ(stern->name(), "stern");
    // Broken entries are named by asset and key and left out.
    EXPECT_TRUE(log.Contains("render/Ships")) << log.text();
    EXPECT_TRUE(log.Contains("key \"sprites\".\"overboard\".\"rect\" reaches outside the 64x32 image")) << log.text();
    EXPECT_TRUE(log.Contains("key \"sprites\".\"sunk\".\"rect\" must be")) << log.text();
    EXPECT_TRUE(log.Contains("key \"sprites\".\"adrift\".\"pivot\" is malformed")) << log.text();

    // A missing name: a placeholder, the same one every time, one warning.
    log.Clear();
    auto ghost = atlas->GetSprite("ghost");
    EXPECT_TRUE(ghost->placeholder);
    EXPECT_EQ(atlas->GetSprite("ghost"), ghost);
    // An entry left out as broken behaves like a name that was never there.
    EXPECT_TRUE(atlas->GetSprite("sunk")->placeholder);
    // Two requests were made for "ghost". Finding the text once and then not again after that
    // place proves that only the first one warned.
    size_t first = log.text().find("no sprite \"ghost\"");
    ASSERT_NE(first, std::string::npos) << log.text();
    EXPECT_EQ(log.text().find("no sprite \"ghost\"", first + 1), std::string::npos);

    // A missing or unreadable atlas: one report, placeholders for every name.
    for (const char* path : {"render/NoSuchAtlas", "render/BrokenAtlas"}) {
        log.Clear();
        auto bad = SpriteAtlas::Load(path);
        EXPECT_TRUE(bad->broken());
        EXPECT_TRUE(bad->GetSprite("bow")->placeholder);
        EXPECT_TRUE(bad->GetSprite("stern")->placeholder);
        // Loading the same path again must not bring a second report.
        SpriteAtlas::Load(path);
        // Each report ends in a newline, so the count covers all four calls above: two loads and
        // two sprite requests add up to one line.
        EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1) << log.text();
        EXPECT_TRUE(log.Contains(path)) << log.text();
    }
}

TEST_F(RenderTest, PrefabRenderersReportBadValuesAndKeepSafeOnes) {
    LogCapture log;
    GameObject* fleet = Resources::Instantiate("render/Fleet");
    ASSERT_NE(fleet, nullptr);
    // Each report gives the node's path inside the prefab, the component and the property. The
    // path starts at "Fleet", although the instance is called "Fleet(Clone)" in the draw list
    // below.
    for (const char* expected : {"node Fleet/Main Camera [Camera]: property \"orthographicSize\"",
                                 "node Fleet/Banner [SpriteRenderer]: property \"sortingLayerName\"",
                                 "node Fleet/Banner [SpriteRenderer]: property \"size\"",
                                 "node Fleet/Wake [LineRenderer]: property \"width\""})
        EXPECT_TRUE(log.Contains(expected)) << expected << "\n" << log.text();
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    // The prefab's value was refused, and the camera is left with a size it can work with.
    EXPECT_EQ(cam->orthographicSize, 5);
    EXPECT_EQ(cam->backgroundColor, (Color{16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1}));
    auto* flag = fleet->FindChild("Flagship")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(flag->sortingLayerName, "Ships");
    EXPECT_EQ(flag->sortingOrder, 4);
    EXPECT_TRUE(flag->flipX);
    EXPECT_EQ(flag->GetSprite()->width, 64);
    auto* banner = fleet->FindChild("Banner")->GetComponent<SpriteRenderer>();
    // The refused layer and size leave the banner on "Default" with a size of zero.
    EXPECT_EQ(banner->sortingLayerName, "Default");
    EXPECT_EQ(banner->size(), (Vec2{0, 0}));
    // Only the wake's width was refused; its points are still read, and it is drawn.
    EXPECT_EQ(fleet->FindChild("Wake")->GetComponent<LineRenderer>()->positions().size(), 2u);
    // The banner has no sprite and draws nothing; the flagship and the wake do.
    EXPECT_EQ(WorldPaths(), (std::vector<std::string>{"Fleet(Clone)/Wake", "Fleet(Clone)/Flagship"}));
}

TEST_F(RenderTest, BrokenSortingLayersAreReportedAndTheListStays) {
    LogCapture log;
    // Loading is all or nothing: one duplicate rejects the whole file, and the list from SetUp
    // stays in force.
    EXPECT_FALSE(SortingLayer::Load("render/BrokenSortingLayers"));
    EXPECT_TRUE(log.Contains("render/BrokenSortingLayers")) << log.text();
    EXPECT_TRUE(log.Contains("key \"sortingLayers\": \"Sea\" is listed twice")) << log.text();
    EXPECT_EQ(SortingLayer::names(), (std::vector<std::string>{"Sea", "Default", "Ships", "Effects"}));
    // An empty list is refused in the same way, without clearing the current one.
    EXPECT_FALSE(SortingLayer::SetNames({}));
    // A layer's value is its place in the list: Sea 0, Default 1, Ships 2.
    EXPECT_EQ(SortingLayer::ValueOf("Ships"), 2);
}

TEST_F(RenderTest, HarnessFindsWorldObjectsThroughTheMainCamera) {
    Vec2 p;
    auto* ship = GameObject::Create("ship");
    ship->transform()->SetPosition({2, -1, 0});
    // The return value says whether p was filled in; without a camera there is no way from the
    // world to the screen.
    EXPECT_FALSE(eng::testing::Harness::ScreenPointOf(ship, p)) << "no camera, no place on the screen";

    MakeCamera({0, 0, -10}, 5);
    const float ppu = 113.6f;
    ASSERT_TRUE(eng::testing::Harness::ScreenPointOf(ship, p));
    ExpectNear(p, {320 + 2 * ppu, 568 - ppu}, "bare transform");

    // A collider's middle, then a sprite's middle, win over the position.
    auto* col = ship->AddComponent<BoxCollider2D>();
    // Moves the collider's middle from the ship's (2, -1) to (2, 0), which is (547.2, 568) on the
    // screen.
    col->offset = {0, 1};
    ASSERT_TRUE(eng::testing::Harness::ScreenPointOf(ship, p));
    ExpectNear(p, {320 + 2 * ppu, 568}, "collider");
    auto* sr = ship->AddComponent<SpriteRenderer>();
    // The collider is still attached, so this also shows that the sprite comes before it. The
    // sprite's middle is a quarter unit right of and above the ship, at (2.25, -0.75), which gives
    // (575.6, 482.8).
    sr->SetSprite(SpriteAtlas::Load("render/Ships")->GetSprite("stern"));  // 0.5 x 0.5 from its corner
    ASSERT_TRUE(eng::testing::Harness::ScreenPointOf(ship, p));
    ExpectNear(p, {320 + 2.25f * ppu, 568 - 0.75f * ppu}, "sprite");

    // UI stays with the UI's own rule: the middle of its rect.
    auto* button = GameObject::CreateUI("button");
    button->rectTransform()->sizeDelta = {100, 40};
    ASSERT_TRUE(eng::testing::Harness::ScreenPointOf(button, p));
    ExpectNear(p, {320, 568}, "UI");
}

// A canvas drawn through a camera sits in that camera's world, sorts among the world renderers and
// under every overlay canvas, and takes taps at its own places; with its camera gone it is an overlay.
TEST_F(RenderTest, ACameraCanvasLivesInItsCamerasWorldUnderTheOverlay) {
    Renderer::SetScreenSize({640, 1136});
    // 1136 pixels over 2 * 568 units give one pixel per unit, and centring the camera on (320,
    // 568) puts world (0, 0) at the lower-left corner of the screen.
    Camera* cam = MakeCamera({320, 568, -10}, 568);
    // Both canvases get the same image at the same offset from the middle of the screen, (320 +
    // 100, 568 + 200) = (420, 768). They overlap fully, so only the kind of canvas and its order
    // can decide what is on top.
    auto makeCanvas = [](const char* name, int order) {
        GameObject* root = GameObject::CreateUI(name);
        auto* c = root->AddComponent<Canvas>();
        c->sortingOrder = order;
        GameObject* img = GameObject::CreateUI("Img", root);
        img->AddComponent<Image>();
        img->rectTransform()->sizeDelta = {40, 20};
        img->rectTransform()->anchoredPosition = {100, 200};
        return c;
    };
    // 50 lies between the orders of the two sprites below, 10 and 60, so the canvas must be drawn
    // between them.
    Canvas* sky = makeCanvas("Sky", 50);
    sky->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    sky->worldCamera = cam;
    // Lower than every other order here, yet an overlay is still drawn last.
    Canvas* hud = makeCanvas("Hud", -5);
    MakeSprite("Below", "Default", 10, 0);
    MakeSprite("Above", "Default", 60, 0);
    // Lays the canvases out now, as no frame runs before the positions are read.
    Canvas::ForceUpdateCanvases();

    // One world unit is one screen pixel from the lower left: the image's world place is its pixel.
    GameObject* skyImg = sky->gameObject()->FindChild("Img");
    const Vec3 w = skyImg->transform()->position();
    ExpectNear({w.x, w.y}, {420, 768}, "world position");
    ExpectNear(Canvas::WorldToScreen(skyImg, {w.x, w.y}), {420, 768}, "on screen");

    std::vector<std::string> order;
    const DrawCommand* drawn = nullptr;
    for (auto& c : Renderer::BuildDrawList().commands) {
        order.push_back(c.path);
        if (c.path == "Sky/Img") drawn = &c;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Below", "Sky/Img", "Above", "Hud/Img"}));
    ASSERT_TRUE(drawn);
    // The image is 40 x 20, so its corners lie 20 and 10 pixels from its middle at (420, 768).
    ExpectNear(drawn->corners[0], {400, 758}, "lower left corner");
    ExpectNear(drawn->corners[2], {440, 778}, "upper right corner");

    // The overlay takes the tap first, whatever its order; where it is not, the camera's canvas does.
    hud->gameObject()->FindChild("Img")->rectTransform()->anchoredPosition = {100, 200};
    RaycastResult top = EventSystem::Raycast({420, 768});
    ASSERT_TRUE(top.isValid());
    EXPECT_EQ(top.gameObject->path(), "Hud/Img");
    // With the overlay out of the way, the same tap must reach the image behind it.
    hud->gameObject()->SetActive(false);
    top = EventSystem::Raycast({420, 768});
    ASSERT_TRUE(top.isValid());
    EXPECT_EQ(top.gameObject->path(), "Sky/Img");
    EXPECT_FALSE(EventSystem::Raycast({420 - 320, 768 - 568}).isValid()) << "not at the overlay's place";

    // The camera switched off: the canvas falls back to the overlay, centred on the origin.
    cam->gameObject()->SetActive(false);
    // The position read below is only meaningful after a new layout: the same image moves from
    // (420, 768) in the camera's world to (100, 200).
    Canvas::ForceUpdateCanvases();
    const Vec3 back = skyImg->transform()->position();
    ExpectNear({back.x, back.y}, {100, 200}, "overlay again");
}
