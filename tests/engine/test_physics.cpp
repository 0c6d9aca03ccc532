// Physics queries: ordering by distance and creation order, layer masks, shapes under rotation and
// scale, which colliders the queries see, max distance, and bad input.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/res/Resources.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;

namespace {

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(Physics2D::LoadLayers("physics/Layers"));
    }
    void TearDown() override {
        EngineTest::TearDown();
        LayerMask::ResetToDefaults();
    }

    static GameObject* Circle(const char* name, Vec2 at, float radius, const char* layer = "Default") {
        auto* go = Place(name, at, layer);
        go->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return go;
    }
    static GameObject* Box(const char* name, Vec2 at, Vec2 size, float rot = 0, Vec2 scale = {1, 1}) {
        auto* go = Place(name, at, "Default");
        go->transform()->SetLocalRotation(rot);
        go->transform()->SetLocalScale({scale.x, scale.y, 1});
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        return go;
    }
    static GameObject* Place(const char* name, Vec2 at, const char* layer) {
        auto* go = GameObject::Create(name);
        go->layer = LayerMask::NameToLayer(layer);
        go->transform()->SetPosition({at.x, at.y, 0});
        return go;
    }
    static std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->gameObject()->name);
        return out;
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hs) {
        std::vector<std::string> out;
        for (auto& h : hs) out.push_back(h.collider->gameObject()->name);
        return out;
    }
};

}  // namespace

// Created far to near, with two different shapes whose near edges are equally far: the nearest
// comes first, the equal pair keeps its creation order whatever the shape arithmetic rounds to.
TEST_F(PhysicsTest, CastsAndOverlapsComeNearestFirstAndTiesInCreationOrder) {
    Circle("far", {12, 0}, 0.5f);
    Circle("circleTie", {5.3f, 0}, 0.3f);
    Box("boxTie", {5.3f, 0}, {0.6f, 0.6f});
    auto* near = Place("near", {3.5f, 0}, "Default");
    near->AddComponent<PolygonCollider2D>()->SetPoints({{-0.5f, -1}, {0.5f, 0}, {-0.5f, 1}});
    // The same spot twice: pure creation order.
    Circle("twinA", {20, 0}, 1);
    Circle("twinB", {20, 0}, 1);

    const std::vector<std::string> expected{"near", "circleTie", "boxTie", "far", "twinA", "twinB"};
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0})), expected);
    // At this radius the box's float distance comes out a hair shorter than the circle's.
    EXPECT_EQ(Names(Physics2D::CircleCastAll({0, 0}, 0.3f, {2, 0})), expected) << "direction is normalised";
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 30)), expected);

    RaycastHit2D first = Physics2D::CircleCast({0, 0}, 0.25f, {1, 0});
    ASSERT_TRUE(first);
    EXPECT_EQ(first.collider->gameObject()->name, "near");
    EXPECT_NEAR(first.distance, 2.75f, 1e-4f);
    EXPECT_NEAR(first.point.x, 3.0f, 1e-4f);
    EXPECT_NEAR(first.normal.x, -1.0f, 1e-4f);
    EXPECT_EQ(first.transform.get(), near->transform());

    auto hits = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(hits.size(), expected.size());
    EXPECT_NEAR(hits[1].distance, 5.0f, 1e-4f);
    EXPECT_NEAR(hits[2].distance, 5.0f, 1e-4f);
    EXPECT_NEAR(hits[2].normal.x, -1.0f, 1e-4f);
    // Overlaps measure to the shape: inside counts as 0, so the twins stay in creation order too.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({20, 0})), (std::vector<std::string>{"twinA", "twinB"}));
    EXPECT_EQ(Physics2D::OverlapPoint({20, 0})->gameObject()->name, "twinA");
}

TEST_F(PhysicsTest, LayerMasksPickTheNamedLayersOnly) {
    Circle("port", {0, 0}, 1, "Port");
    Circle("wall", {1, 0}, 1, "Wall");
    Circle("fish", {2, 0}, 1, "fish");
    struct Case {
        int mask;
        std::vector<std::string> names;
    } cases[] = {
        {Physics2D::AllLayers, {"port", "wall", "fish"}},
        {LayerMask::GetMask({"Port"}), {"port"}},
        {LayerMask::GetMask({"Wall", "fish"}), {"wall", "fish"}},
        {LayerMask::GetMask({"merchant"}), {}},
        {0, {}},
    };
    for (auto& c : cases) {
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 5, c.mask)), c.names) << "mask " << c.mask;
        EXPECT_EQ(Names(Physics2D::RaycastAll({-5, 0}, {1, 0}, Physics2D::Infinity, c.mask)), c.names);
    }
    EXPECT_EQ(Physics2D::OverlapCircle({2, 0}, 0.1f, LayerMask::GetMask({"Port"})), nullptr);
}

// Each case places one collider and probes points that only the right world shape gets right.
TEST_F(PhysicsTest, ShapesFollowRotationScaleOffsetAndParents) {
    struct Probe {
        Vec2 p;
        bool inside;
    };
    struct Case {
        const char* what;
        std::function<void()> make;
        std::vector<Probe> probes;
    } cases[] = {
        {"box rotated 90", [] { Box("x", {0, 0}, {4, 0.5f}, 90); },
         {{{0, 1.9f}, true}, {{1.9f, 0}, false}, {{0.2f, 0}, true}}},
        {"box scaled unevenly", [] { Box("x", {0, 0}, {1, 1}, 0, {3, 1}); },
         {{{1.4f, 0}, true}, {{0, 0.6f}, false}}},
        {"box rotated 45, corner on the axis", [] { Box("x", {0, 0}, {1, 1}, 45); },
         {{{0.7f, 0}, true}, {{0.45f, 0.45f}, false}}},
        {"offset turns with the object",
         [] {
             auto* go = Box("x", {0, 0}, {1, 1}, 90);
             go->GetComponent<BoxCollider2D>()->offset = {2, 0};
         },
         {{{0, 2}, true}, {{2, 0}, false}}},
        {"circle grows with the larger scale",
         [] {
             auto* go = Circle("x", {0, 0}, 1);
             go->transform()->SetLocalScale({1, 2.5f, 1});
         },
         {{{2.4f, 0}, true}, {{2.6f, 0}, false}}},
        {"concave polygon under a rotated, scaled parent",
         [] {
             auto* parent = GameObject::Create("parent");
             parent->transform()->SetPosition({10, 0, 0});
             parent->transform()->SetLocalRotation(90);
             parent->transform()->SetLocalScale({2, 2, 1});
             auto* go = GameObject::Create("x", parent);
             // An L: the notch at the upper right is outside.
             go->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}});
         },
         // Local (x, y) lands at (10 - 2y, 2x).
         {{{9, 1}, true}, {{7, 3}, false}, {{9, 3}, true}, {{7, 1}, true}, {{11, 1}, false}}},
    };
    for (auto& c : cases) {
        Engine::Shutdown();
        c.make();
        for (auto& pr : c.probes) {
            EXPECT_EQ(Physics2D::OverlapPoint(pr.p) != nullptr, pr.inside)
                << c.what << " at (" << pr.p.x << ", " << pr.p.y << ")";
            EXPECT_EQ(Physics2D::OverlapCircle(pr.p, 0.001f) != nullptr, pr.inside) << c.what;
        }
    }
}

TEST_F(PhysicsTest, RaysMeetRotatedShapesWithTheSurfaceNormal) {
    Box("slope", {0, 0}, {2, 2}, 45);  // a diamond with corners at distance sqrt(2) on the axes
    RaycastHit2D h = Physics2D::Raycast({-1, 3}, {0, -1});
    ASSERT_TRUE(h);
    // Top-left face: y = x + sqrt(2); at x = -1 that is 0.414.
    EXPECT_NEAR(h.point.y, 1.41421f - 1, 1e-4f);
    EXPECT_NEAR(h.distance, 3 - (1.41421f - 1), 1e-4f);
    EXPECT_NEAR(h.normal.x, -0.70711f, 1e-4f);
    EXPECT_NEAR(h.normal.y, 0.70711f, 1e-4f);
    // Slightly above the axis, a circle coming from the right meets the corner, not a face.
    RaycastHit2D c = Physics2D::CircleCast({3, 0.2f}, 0.5f, {-1, 0});
    ASSERT_TRUE(c);
    EXPECT_NEAR(c.point.x, 1.41421f, 1e-4f);
    EXPECT_NEAR(c.point.y, 0, 1e-4f);
    float centreX = 1.41421f + std::sqrt(0.25f - 0.04f);
    EXPECT_NEAR(c.distance, 3 - centreX, 1e-4f);
    EXPECT_NEAR(c.normal.x, (centreX - 1.41421f) / 0.5f, 1e-3f);
    EXPECT_NEAR(c.normal.y, 0.4f, 1e-3f);
}

TEST_F(PhysicsTest, MaxDistanceStartInsideAndFraction) {
    Circle("buoy", {5, 0}, 1);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 3.99f));
    RaycastHit2D h = Physics2D::Raycast({0, 0}, {1, 0}, 8);
    ASSERT_TRUE(h);
    EXPECT_NEAR(h.distance, 4, 1e-4f);
    EXPECT_NEAR(h.fraction, 0.5f, 1e-4f);
    EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}, 3.4f));
    EXPECT_TRUE(Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}, 3.5f));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0})) << "behind the ray";
    // Starting inside or touching is a hit at distance 0, whatever the direction, even none.
    for (Vec2 dir : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 0}}) {
        RaycastHit2D in = Physics2D::Raycast({5.5f, 0}, dir, 0.1f);
        ASSERT_TRUE(in);
        EXPECT_EQ(in.distance, 0);
        EXPECT_EQ(in.fraction, 0);
    }
    EXPECT_TRUE(Physics2D::CircleCast({3.5f, 0}, 0.6f, {0, 1}, 0));
    EXPECT_FALSE(Physics2D::CircleCast({3.5f, 0}, 0.4f, {0, 0}, 10));
}

TEST_F(PhysicsTest, OnlyActiveEnabledLiveCollidersAreSeen) {
    auto* parent = GameObject::Create("fleet");
    auto* ship = GameObject::Create("ship", parent);
    auto* col = ship->AddComponent<CircleCollider2D>();
    auto seen = [] { return Physics2D::OverlapPoint({0, 0}) != nullptr; };
    ASSERT_TRUE(seen());

    col->SetEnabled(false);
    EXPECT_FALSE(seen());
    EXPECT_EQ(Physics2D::colliderCount(), 0u);
    col->SetEnabled(true);
    EXPECT_TRUE(seen());

    parent->SetActive(false);
    EXPECT_FALSE(seen());
    col->SetEnabled(false);
    parent->SetActive(true);
    EXPECT_FALSE(seen()) << "reactivating does not enable a disabled collider";
    col->SetEnabled(true);
    EXPECT_TRUE(seen());

    // A copy of a live object is a newer collider.
    GameObject* copy = GameObject::Instantiate(ship);
    auto all = Physics2D::OverlapPointAll({0, 0});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], col);
    EXPECT_EQ(all[1]->gameObject(), copy);

    // Asked to go: out of the queries at once, gone from the registry at the end of the frame.
    Object::Destroy(parent);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 1u);
    Frames(1);
    EXPECT_EQ(Physics2D::colliderCount(), 1u);
    Object::Destroy(copy->GetComponent<CircleCollider2D>());
    Frames(1);
    EXPECT_EQ(Physics2D::colliderCount(), 0u);
    EXPECT_FALSE(seen());
}

TEST_F(PhysicsTest, PrefabCollidersAndTheirBadValues) {
    LogCapture log;
    GameObject* h = Resources::Instantiate("physics/Harbour");
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(log.Contains("physics/Harbour: node Harbour/Buoy [CircleCollider2D]: property \"radius\""))
        << log.text();
    EXPECT_TRUE(log.Contains("Harbour/Rock [PolygonCollider2D]: property \"points\"")) << log.text();
    EXPECT_EQ(h->FindChild("Buoy")->GetComponent<CircleCollider2D>()->radius(), 0.5f);
    EXPECT_EQ(h->FindChild("Rock")->GetComponent<PolygonCollider2D>()->points().size(), 4u);

    auto* quay = h->FindChild("Quay")->GetComponent<BoxCollider2D>();
    EXPECT_TRUE(quay->isTrigger);
    int port = LayerMask::GetMask({"Port"});
    EXPECT_EQ(Physics2D::OverlapPoint({10, 4.4f}, port), quay) << "rotated quay reaches up";
    EXPECT_EQ(Physics2D::OverlapPoint({12, 2}, port), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({11, -5}, LayerMask::GetMask({"Wall"})), nullptr) << "scaled reef";
    EXPECT_EQ(Physics2D::OverlapPoint({11, -3.5f}), nullptr);

    // Negative values from code are refused and named by object.
    log.Clear();
    auto* buoy = h->FindChild("Buoy")->GetComponent<CircleCollider2D>();
    buoy->SetRadius(-2);
    quay->SetSize({1, -1});
    EXPECT_TRUE(log.Contains("CircleCollider2D on Harbour(Clone)/Buoy: radius -2")) << log.text();
    EXPECT_TRUE(log.Contains("BoxCollider2D on Harbour(Clone)/Quay: size")) << log.text();
    EXPECT_EQ(buoy->radius(), 0.5f);
    EXPECT_EQ(quay->size(), (Vec2{4, 1}));
    // A negative query radius is reported and treated as a point.
    log.Clear();
    EXPECT_EQ(Physics2D::OverlapCircle({10.6f, 0}, -1, port), nullptr);
    EXPECT_TRUE(log.Contains("Physics2D.OverlapCircle: radius -1 is negative")) << log.text();
}

TEST_F(PhysicsTest, BrokenLayerAssetsAreReportedByAssetAndKey) {
    LogCapture log;
    EXPECT_FALSE(Physics2D::LoadLayers("physics/BrokenLayers"));
    EXPECT_TRUE(log.Contains("\"physics/BrokenLayers\"")) << log.text();
    EXPECT_TRUE(log.Contains("key \"layers\"[1] must be a string")) << log.text();
    EXPECT_TRUE(log.Contains("key \"layers\"[3]: \"Port\" is already layer 2")) << log.text();
    EXPECT_TRUE(log.Contains("unknown key \"extra\"")) << log.text();
    // The sound entries still stand.
    EXPECT_EQ(LayerMask::NameToLayer("Port"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Wall"), 4);
    EXPECT_EQ(LayerMask::LayerToName(1), "");

    // Unreadable or missing: reported, the names stay.
    for (const char* bad : {"physics/NotJsonLayers", "physics/NoSuchLayers"}) {
        log.Clear();
        EXPECT_FALSE(Physics2D::LoadLayers(bad));
        EXPECT_TRUE(log.Contains(bad)) << log.text();
        EXPECT_EQ(LayerMask::NameToLayer("Wall"), 4);
    }
    EXPECT_TRUE(Physics2D::LoadLayers("physics/Layers"));
    EXPECT_EQ(LayerMask::NameToLayer("Port"), 9);
}
