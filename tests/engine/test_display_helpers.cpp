// The text geometry and its letter-spacing effects, the polygon hit area, the ship frames and the
// sea map's depth order.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Selectable.h"
#include "shell/display/Line.h"
#include "shell/display/OrderInLayerUtil.h"
#include "shell/display/SpriteUtil.h"
#include "shell/display/TextSpacing.h"
#include "shell/display/TextSpacing2.h"
#include "shell/display/UIPolygon.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;

namespace {

class DisplayHelpersTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RectTransform::SetRootSize({640, 1136});
        FontMetrics::Set(nullptr);
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        label = GameObject::CreateUI("Label", canvas);
        label->rectTransform()->sizeDelta = {400, 200};
        text = label->AddComponent<Text>();
        text->fontSize = 20;
        text->horizontalOverflow = HorizontalWrapMode::Overflow;
    }
    // x of each code point's lower-left corner after the effects.
    std::vector<float> Xs() {
        VertexHelper vh;
        text->BuildMesh(vh);
        std::vector<float> xs;
        for (int i = 0; i < vh.currentVertCount(); i += 4) {
            UIVertex v;
            vh.PopulateUIVertex(v, i);
            xs.push_back(v.position.x);
        }
        return xs;
    }
    // How far each code point moved from where the plain text puts it.
    std::vector<float> Moves() {
        VertexHelper plain;
        text->PopulateMesh(plain);
        auto xs = Xs();
        for (size_t i = 0; i < xs.size(); ++i) {
            UIVertex v;
            plain.PopulateUIVertex(v, static_cast<int>(4 * i));
            xs[i] -= v.position.x;
        }
        return xs;
    }
    GameObject* canvas = nullptr;
    GameObject* label = nullptr;
    Text* text = nullptr;
};

TEST_F(DisplayHelpersTest, ATextIsOneQuadACodePointWithLineBreaksAsEmptyQuads) {
    text->SetText("AB\n航");
    VertexHelper vh;
    text->PopulateMesh(vh);
    ASSERT_EQ(vh.currentVertCount(), 16);
    EXPECT_EQ(vh.currentIndexCount(), 24);
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 24u);
    // Corners 0, 1, 2, 2, 3, 0 of the first quad; "B" starts where "A" ends (half a size).
    EXPECT_EQ(stream[0].position, (Vec3{0, -24, 0}));
    EXPECT_EQ(stream[1].position, (Vec3{0, 0, 0}));
    EXPECT_EQ(stream[2].position, (Vec3{10, 0, 0}));
    EXPECT_EQ(stream[3].position, stream[2].position);
    EXPECT_EQ(stream[4].position, (Vec3{10, -24, 0}));
    EXPECT_EQ(stream[5].position, stream[0].position);
    EXPECT_EQ(stream[6].position.x, 10);
    // The line break has no size; the wide character opens the second line.
    UIVertex br0, br2, wide0, wide2;
    vh.PopulateUIVertex(br0, 8);
    vh.PopulateUIVertex(br2, 10);
    EXPECT_EQ(br0.position.x, br2.position.x);
    vh.PopulateUIVertex(wide0, 12);
    vh.PopulateUIVertex(wide2, 14);
    EXPECT_EQ(wide0.position.x, 0);
    EXPECT_EQ(wide2.position.x, 20);
    EXPECT_EQ(wide2.position.y, -24);
}

TEST_F(DisplayHelpersTest, TextSpacingMovesEachCharacterByItsPlaceInItsLine) {
    auto* spacing = label->AddComponent<TextSpacing>();
    spacing->_textSpacing = 2;
    text->SetText("ABCD");
    EXPECT_EQ(Moves(), (std::vector<float>{0, 2, 4, 6}));

    // Two lines of three: both restart at 0; the line break moves with its line.
    spacing->_textSpacing = 1;
    text->SetText("ABC\nDEF");
    EXPECT_EQ(Moves(), (std::vector<float>{0, 1, 2, 3, 0, 1, 2}));

    // Every quad corner of a moved character moves alike.
    VertexHelper vh;
    text->BuildMesh(vh);
    UIVertex c0, c1, c2, c3;
    vh.PopulateUIVertex(c0, 8), vh.PopulateUIVertex(c1, 9), vh.PopulateUIVertex(c2, 10), vh.PopulateUIVertex(c3, 11);
    EXPECT_EQ(c0.position.x, 22);
    EXPECT_EQ(c1.position.x, 22);
    EXPECT_EQ(c2.position.x, 32);
    EXPECT_EQ(c3.position.x, 32);

    // Switched off, it changes nothing.
    spacing->SetEnabled(false);
    EXPECT_EQ(Moves(), (std::vector<float>(7, 0)));
}

TEST_F(DisplayHelpersTest, TextSpacing2CountsOnAcrossTheLineBreak) {
    label->AddComponent<TextSpacing2>()->_textSpacing = 1;
    text->SetText("ABC\nDEF");
    EXPECT_EQ(Moves(), (std::vector<float>{0, 1, 2, 3, 4, 5, 6}));
    // One character (six stream vertices) is left alone.
    text->SetText("A");
    EXPECT_EQ(Moves(), (std::vector<float>{0}));
}

TEST_F(DisplayHelpersTest, EffectsRunInComponentOrderAndReachTheDrawList) {
    label->AddComponent<TextSpacing>()->_textSpacing = 2;
    label->AddComponent<TextSpacing2>()->_textSpacing = 1;
    text->SetText("ABC");
    EXPECT_EQ(Moves(), (std::vector<float>{0, 3, 6}));

    const DrawCommand* drawn = nullptr;
    for (auto& c : Renderer::BuildDrawList().commands)
        if (c.kind == DrawCommand::Kind::Text && c.text == "ABC") drawn = &c;
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->glyphOffsets, (std::vector<Vec2>{{0, 0}, {3, 0}, {6, 0}}));
}

TEST_F(DisplayHelpersTest, AnOutlineMovesNoGlyphAndReachesTheDrawListUntilRemoved) {
    auto* outline = label->AddComponent<Outline>();
    outline->effectColor = {0, 0, 0, 1};
    outline->effectDistance = {2, -2};
    text->SetText("ABC");
    text->color = {1, 1, 1, 0.5f};
    EXPECT_EQ(Moves(), (std::vector<float>{0, 0, 0}));
    auto drawn = [] {
        for (auto& c : Renderer::BuildDrawList().commands)
            if (c.kind == DrawCommand::Kind::Text && c.text == "ABC") return c;
        return DrawCommand{};
    };
    DrawCommand d = drawn();
    EXPECT_TRUE(d.outline);
    EXPECT_TRUE(d.glyphOffsets.empty());
    EXPECT_EQ(d.effectDistance, (Vec2{2, -2}));
    EXPECT_EQ(d.effectColor, (Color{0, 0, 0, 0.5f})) << "faded with the text's alpha";
    Object::DestroyImmediate(outline);
    EXPECT_FALSE(drawn().outline);
}

TEST_F(DisplayHelpersTest, AnEffectWithoutATextLogsAndChangesNothing) {
    GameObject* bare = GameObject::CreateUI("Bare", canvas);
    auto* spacing = bare->AddComponent<TextSpacing>();
    VertexHelper vh;
    UIVertex c[4];
    vh.AddQuad(c);
    vh.AddQuad(c);
    LogCapture log;
    spacing->ModifyMesh(vh);
    EXPECT_TRUE(log.Contains("Missing Text component"));
    log.Clear();
    bare->AddComponent<TextSpacing2>()->ModifyMesh(vh);
    EXPECT_TRUE(log.Contains("Missing Text component"));
    UIVertex v;
    vh.PopulateUIVertex(v, 4);
    EXPECT_EQ(v.position.x, 0);
}

TEST_F(DisplayHelpersTest, ALineCountsSixVerticesACharacter) {
    Line l(12, 4);
    EXPECT_EQ(l.StartVertexIndex(), 12);
    EXPECT_EQ(l.EndVertexIndex(), 35);
    EXPECT_EQ(l.VertexCount(), 24);
}

TEST_F(DisplayHelpersTest, APolygonHitAreaTakesTapsInsideItsTriangleOnly) {
    // The harness boots a fresh engine: everything this test taps is made after it.
    eng::testing::Harness harness;
    canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    // A button over the whole screen, and above it a 300 x 300 hit area whose triangle is the
    // lower-left half of its square.
    GameObject* button = GameObject::CreateUI("Button", canvas);
    button->rectTransform()->anchorMin = {0, 0};
    button->rectTransform()->anchorMax = {1, 1};
    button->rectTransform()->sizeDelta = {0, 0};
    button->AddComponent<Image>();
    int below = 0, above = 0;
    button->AddComponent<Button>()->onClick.Add([&] { ++below; });
    GameObject* area = GameObject::CreateUI("Area", canvas);
    area->rectTransform()->sizeDelta = {300, 300};
    area->rectTransform()->anchoredPosition = {100, 50};
    area->AddComponent<PolygonCollider2D>()->SetPoints({{-150, -150}, {-150, 150}, {150, -150}});
    area->AddComponent<UIPolygon>();
    area->AddComponent<Button>()->onClick.Add([&] { ++above; });

    const Vec2 middle = RectTransform::rootSize() * 0.5f + Vec2{100, 50};
    harness.TapAt(middle + Vec2{-100, -100});  // inside the triangle
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    harness.TapAt(middle + Vec2{100, 100});  // in the square, outside the triangle
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);
    // The harness's tap by path aims at the middle of the rect, on the triangle's edge: inside.
    ASSERT_TRUE(harness.Tap("Canvas/Area"));
    EXPECT_EQ(above, 2);

    // It draws nothing.
    for (auto& c : Renderer::BuildDrawList().commands) EXPECT_NE(c.path, "Canvas/Area");
}

TEST_F(DisplayHelpersTest, ShipFramesComeFromTheShipsFolder) {
    GameObject* ship = GameObject::Create("Ship");
    auto* r = ship->AddComponent<SpriteRenderer>();
    ship->transform()->SetRotation(45);
    SpriteUtil::ChangeShipSpriteRendererSprite(r, "1", "");
    EXPECT_FALSE(r->GetSprite());
    EXPECT_EQ(ship->transform()->rotation(), 45);

    LogCapture log;
    SpriteUtil::ChangeShipSpriteRendererSprite(r, "no_such_ship", "8");
    EXPECT_FALSE(r->GetSprite());
    EXPECT_EQ(ship->transform()->rotation(), 45);
    EXPECT_TRUE(log.Contains("Ships/no_such_ship/8"));
}

TEST_F(DisplayHelpersTest, DepthOrderIsCeil8000Minus100YInSinglePrecision) {
    GameObject* go = GameObject::Create("Fleet");
    auto* r = go->AddComponent<SpriteRenderer>();
    go->transform()->SetPosition({3, 2.5f, 0});
    OrderInLayerUtil::ChangeOrder(go);
    EXPECT_EQ(r->sortingOrder, 7750);

    // 100 x 0.29f is 28.999999... in double but rounds to 29 in float.
    const float y = 0.29f;
    ASSERT_EQ(std::ceil(8000.0 - 100.0 * static_cast<double>(y)), 7972.0);
    go->transform()->SetPosition({0, y, 0});
    OrderInLayerUtil::ChangeOrder(go);
    EXPECT_EQ(r->sortingOrder, 7971);

    // Heights that give no 32-bit order keep the order, with an error line.
    for (float bad : {std::nanf(""), INFINITY, -1e30f, 3e7f}) {
        LogCapture log;
        go->transform()->SetPosition({0, bad, 0});
        OrderInLayerUtil::ChangeOrder(go);
        EXPECT_EQ(r->sortingOrder, 7971) << bad;
        EXPECT_TRUE(log.Contains("gives no sorting order")) << bad;
    }
}

}  // namespace
