// The battle's display pieces on their own: the camera's zoom steps and its one glide, the ships'
// bars, the damage numbers, the pre-battle panel's pictures and the sprite folder alias.
#include "battle/camera/BattleCameraFlow.h"
#include "battle/ui/BattleSceneUI.h"
#include "battle/ui/HPBar.h"
#include "battle/ui/HurtNumber.h"
#include "battle/ui/PreBattleAnim.h"
#include "engine/anim/Tween.h"
#include "engine/render/Camera.h"
#include "engine/res/Resources.h"
#include "engine/ui/Graphic.h"
#include "shell/cache/SpritesDataManager.h"
#include "tests/battle/BattleFixture.h"

namespace {
class BattleHud : public BattleUnitTest {};

TEST_F(BattleHud, CameraZoomsOneStepAtATimeAndFollowsItsTarget) {
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->AddComponent<eng::Camera>()->orthographicSize = 14;
    auto* flow = cam->AddComponent<BattleCameraFlow>();
    BattleShipController* a = Ship("a", false, {2, -3});
    BattleShipController* b = Ship("b", true, {-1, 4});

    // Asking for a ship while looking down gives the first zoom, and asking for the same ship
    // again gives the close-up. The order of these three calls matters, since the mode reached
    // depends on the one before.
    flow->ObserveShip(a->gameObject());
    EXPECT_EQ(flow->observeModel, ObserveModel::ZoomInShip);
    eng::Vec3 goal;
    float size = 0;
    // Goal answers through its two out parameters. At size 10 the camera aims (1, 4.5) away from
    // the ship: (2, -3) gives (3, 1.5).
    ASSERT_TRUE(flow->Goal(goal, size));
    EXPECT_FLOAT_EQ(goal.x, 3);
    EXPECT_FLOAT_EQ(goal.y, 1.5f);
    EXPECT_FLOAT_EQ(size, 10);
    flow->ObserveShip(a->gameObject());
    EXPECT_EQ(flow->observeModel, ObserveModel::ZoomInShipAmazing);
    // The close-up stays the close-up; only the ship followed changes.
    flow->ObserveShip(b->gameObject());
    EXPECT_EQ(flow->observeModel, ObserveModel::ZoomInShipAmazing);
    EXPECT_EQ(flow->target.get(), b->gameObject());
    ASSERT_TRUE(flow->Goal(goal, size));
    // At size 6 the same offset shrinks to 6/10 of itself, so the ship keeps its place on the
    // screen: (-1, 4) plus (0.6, 2.7) is (-0.4, 6.7).
    EXPECT_FLOAT_EQ(goal.x, -1 + 0.6f);
    EXPECT_FLOAT_EQ(goal.y, 4 + 0.6f * 4.5f);
    EXPECT_FLOAT_EQ(size, 6);

    // A glide a frame, the one before killed: the live tweens do not pile up.
    Frames(1);
    // The count is taken after one frame, when the glide is already running. If each frame added a
    // tween without killing the last, 40 more frames would raise it.
    const int live = eng::Tween::ActiveCount();
    Frames(40);
    EXPECT_EQ(eng::Tween::ActiveCount(), live);
    // Shows that the camera really moved, so the equal counts above do not come from a glide that
    // never ran.
    EXPECT_LT(cam->GetComponent<eng::Camera>()->orthographicSize, 14);

    flow->Recover();
    EXPECT_EQ(flow->observeModel, ObserveModel::ZoomInShip);
    flow->Recover();
    EXPECT_EQ(flow->observeModel, ObserveModel::lookDown);
    // Stepping back from the widest view changes nothing, so surplus calls do no harm.
    flow->Recover();
    EXPECT_EQ(flow->observeModel, ObserveModel::lookDown);
    ASSERT_TRUE(flow->Goal(goal, size));
    EXPECT_FLOAT_EQ(size, 14);

    // A zoom without a ship to follow stays where it is; the camera's tweens die with it.
    flow->observeModel = ObserveModel::ZoomInShip;
    flow->target = nullptr;
    EXPECT_FALSE(flow->Goal(goal, size));
    // The frames that follow give the destruction time to take effect. A tween outliving its
    // camera would still be counted.
    eng::Object::Destroy(cam);
    Frames(2);
    EXPECT_EQ(eng::Tween::ActiveCount(), 0);
}

TEST_F(BattleHud, BarsFollowTheRecordAndShowArmourAndShieldOnlyAboveZero) {
    BattleShipController* ship = Ship("s", false, {0, 0});
    eng::GameObject* bars = eng::Resources::Instantiate("Prefabs/battle/TheBlood", ship->transform());
    ASSERT_TRUE(bars);
    auto* bar = bars->AddComponent<HPBar>();
    bar->controller = ship;
    // The sliders read in percent: 250 of the fixture ship's 1000 hull is 25, and the untouched
    // crew is 100.
    ship->m_hp = 250;
    Frames(1);
    EXPECT_FALSE(bar->armorSliderView->activeSelf());
    EXPECT_FALSE(bar->shieldSliderView->activeSelf());
    EXPECT_FLOAT_EQ(HPBar::Value(bar->hpSlider.get()), 25);
    EXPECT_FLOAT_EQ(HPBar::Value(bar->sailorSlider.get()), 100);

    // Armour equipment fits armour: its bar shows, full.
    ship->m_armorNum = ship->m_maxArmorNum = 120;
    Frames(1);
    EXPECT_TRUE(bar->armorSliderView->activeSelf());
    EXPECT_FLOAT_EQ(HPBar::Value(bar->armorSlider.get()), 100);
    EXPECT_FALSE(bar->shieldSliderView->activeSelf());

    // A configured ship may have no crew maximum: the bar reads 0, no division by zero.
    ship->m_maxSailorNum = 0;
    ship->m_shieldNum = 5;
    // Visibility goes by the current amount and the value by the ratio. A shield of 5 with a
    // maximum of 0 therefore shows its bar, but the bar reads 0.
    ship->m_maxShieldNum = 0;
    Frames(1);
    EXPECT_FLOAT_EQ(HPBar::Value(bar->sailorSlider.get()), 0);
    EXPECT_TRUE(bar->shieldSliderView->activeSelf());
    EXPECT_FLOAT_EQ(HPBar::Value(bar->shieldSlider.get()), 0);
    EXPECT_FLOAT_EQ(BattleSceneUI::Percent(7, 0), 0);
    EXPECT_EQ(BattleSceneUI::TitleText(491, 510), "491/510");
}

TEST_F(BattleHud, DamageNumbersShowTheirCountAndGo) {
    // The flag picks damage or gain: a bare minus, or a space and a plus. Whole numbers carry no
    // decimals, while 12.5 keeps its fraction.
    EXPECT_EQ(HurtNumber::Label(250, true), "-250");
    EXPECT_EQ(HurtNumber::Label(12.5f, false), " +12.5");
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<eng::Camera>()->orthographicSize = 14;
    eng::GameObject* n = HurtNumber::Show(250, {1, 2, 0}, true);
    ASSERT_TRUE(n);
    const eng::Vec3 at = n->transform()->position();
    // The number may land up to 0.2 left of the hit at x = 1, so a range is checked, with a little
    // slack for float rounding. The height is fixed at 0.1 above the hit.
    EXPECT_GE(at.x, 0.8f - 1e-6f);
    EXPECT_LE(at.x, 1.0f);
    EXPECT_FLOAT_EQ(at.y, 2.1f);
    // The raw pointer says nothing once the object is destroyed; the Ref turns false then, which
    // is what the end of the test reads.
    eng::Ref<eng::GameObject> number = n;
    Frames(1);
    eng::GameObject* label = n->FindChild("Canvas/Image1");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetComponent<eng::Text>()->text(), "-250");
    EXPECT_FLOAT_EQ(label->transform()->localScale().x, 1.5f);
    // Gone at 0.95 of its one-second clip.
    Frames(55);
    // At 60 frames a second, 1 + 55 frames are about 0.933 s, just short of 0.95. Five more make
    // about 1.017 s, just past it.
    EXPECT_TRUE(number);
    Frames(5);
    EXPECT_FALSE(number);
}

TEST_F(BattleHud, PreBattlePictureByKindOfEnemy) {
    using T = NpcTypeName_TypeId;
    const std::pair<T, const char*> cases[] = {
        {T::warFleet, "pirateFleet"},    {T::royalFleet, "pirateFleet"}, {T::pirateFleet, "pirateFleet"},
        {T::portFleet, "pirateFleet"},   {T::hfleet, "pirateFleet"},     {T::merchantFleet, "merchantFleet"},
        {T::treasurement, "merchantFleet"}, {T::monster, "monster"},     {T::gift, "gift"},
        {T::none, "none"},               {T::bFleet, "bFleet"},          {T::attackPortFleet, "attackPortFleet"}};
    // The kind is printed as a number so that a failure names the table entry it came from.
    for (const auto& [kind, name] : cases) EXPECT_EQ(PreBattleAnim::IconName(kind), name) << static_cast<int>(kind);
}

TEST_F(BattleHud, CapitalisedBattlePicturesComeFromTheOneFolder) {
    EXPECT_EQ(SpritesDataManager::Alias("Battle/61"), "battle/61");
    EXPECT_EQ(SpritesDataManager::Alias("Battle/icons/monster"), "battle/icons/monster");
    EXPECT_EQ(SpritesDataManager::Alias("battle/bg/jap"), "battle/bg/jap");
    // Only a leading "Battle/" is rewritten; the same word deeper in the path stays.
    EXPECT_EQ(SpritesDataManager::Alias("icon/Battle/x"), "icon/Battle/x");
    auto capital = SpritesDataManager::getSprite("Battle/61");
    // Checked before the comparison, because two missing sprites would also be equal.
    ASSERT_TRUE(capital);
    EXPECT_EQ(capital, SpritesDataManager::getSprite("battle/61"));
    EXPECT_TRUE(SpritesDataManager::getSprite("Battle/icons/pirateFleet"));
}
}  // namespace
