// The card-run battle on its own panels: the gate, the intent's figure, the deal, the help pages,
// the bars and the effect panel, the gauges and badges, the piles, the banners and poison.
#include <tuple>

#include "cards/battle/ui/CardBuffUI.h"
#include "cards/battle/ui/CardPileUI.h"
#include "cards/battle/ui/CardWarehouseUI.h"
#include "cards/battle/ui/AttackPoisonUI.h"
#include "cards/battle/ui/CareExplainUI.h"
#include "cards/battle/ui/EnemyBGUI.h"
#include "cards/battle/ui/EnemyDialogueUI.h"
#include "cards/battle/ui/EnemyShieldUI.h"
#include "cards/battle/ui/EnergUI.h"
#include "cards/battle/ui/LifesliderUI.h"
#include "cards/battle/ui/MagicWeaponUI.h"
#include "cards/battle/ui/NewcardbattleUI.h"
#include "cards/battle/ui/PlayerShieldUI.h"
#include "cards/battle/ui/SecretWeaponAndBuffUI.h"
#include "cards/battle/ui/StatusBUI.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/cards/RlcardScreenFixture.h"

namespace {
// The ids run monster_001 to monster_013 and then start over: i = 9 gives monster_009, i = 10
// gives monster_010 and i = 14 gives monster_001 again. A deck above 13 cards therefore holds
// duplicates, and Deck(28) has cards 1 and 2 three times.
std::vector<std::string> Deck(int n) {
    std::vector<std::string> ids;
    for (int i = 1; i <= n; ++i) ids.push_back("monster_0" + std::string((i - 1) % 13 + 1 < 10 ? "0" : "") + std::to_string((i - 1) % 13 + 1));
    return ids;
}
eng::GameObject* In(const DecendantsBag& bag, const std::string& name) { return UIHelper::Get(bag, name); }
std::string TextOf(eng::GameObject* go) {
    auto* t = go ? go->GetComponent<eng::Text>() : nullptr;
    return t ? t->text() : "<none>";
}
std::string TextIn(const DecendantsBag& bag, const std::string& name) { return TextOf(In(bag, name)); }
// Looks at the part's own flag and not at its parents', so a part under a hidden parent can still
// count as shown. A name the bag lacks counts as not shown.
bool Shown(const DecendantsBag& bag, const std::string& name) {
    eng::GameObject* g = In(bag, name);
    return g && g->activeSelf();
}
// Asks for the instance at each call, so a test that enters several battles in a row reads the
// panel of the current one.
const DecendantsBag& Main() { return NewcardbattleUI::GetInstance()->NewcardbattleUIBag; }
std::string State(eng::GameObject* go) {
    auto* a = go ? go->GetComponent<eng::Animator>() : nullptr;
    return a ? a->GetCurrentAnimatorStateInfo().name : "<none>";
}
// Runs the click listeners directly, with no hit test, so it reaches a button that lies under the
// gate. Tests use it where the button's own handler has to do the refusing. The assert leaves this
// helper alone, and the calling test goes on after it.
void Press(eng::GameObject* go) {
    ASSERT_TRUE(go);
    go->GetComponent<eng::Button>()->onClick.Invoke();
}
}  // namespace

TEST_F(RlcardScreenTest, TheGateCoversTheMainPanelsControlsAndEveryOtherButtonAsksIt) {
    RogueLikeCardSceneManager& m = Enter("enemy_1", Deck(13));
    ASSERT_TRUE(m.IsCanClick());
    ASSERT_TRUE(NewcardbattleUI::IsCanClick());
    // With the gate open the button is the topmost thing at its own place; the same probe gives
    // "bg" once the gate is shut.
    EXPECT_EQ(TopAt(In(Main(), "ButtonR")), "ButtonR");
    EXPECT_FALSE(Shown(Main(), "statusC"));
    // The first tap shuts the gate; every control of the panel then lies under it, so a second tap
    // on the button ends nothing more.
    Tap(In(Main(), "ButtonR"));
    Frames(1);
    EXPECT_FALSE(NewcardbattleUI::IsCanClick());
    EXPECT_EQ(m.newCardState, NewCardState::playerFight);
    for (const char* part : {"ButtonR", "ButtonL", "ButtonL_1", "playercard_1", "playercard_5", "enemycard_1"}) {
        SCOPED_TRACE(part);
        // Parts that are absent or inactive at this moment are passed over, since nothing of them
        // could be hit; those on screen must have "bg" above them.
        if (eng::GameObject* g = In(Main(), part); g && g->activeInHierarchy()) EXPECT_EQ(TopAt(g), "bg");
    }
    // The counter, a status icon and a relic: their own test of the gate.
    Press(In(CardWarehouseUI::GetInstance()->cardWarehouseUIBag, "ButtonRange"));
    Press(In(CardBuffUI::GetInstance()->cardBuffUIBag, "Player01"));
    Frames(1);
    // Both presses went round the covering "bg", so the closed panels show that the handlers asked
    // the gate themselves.
    EXPECT_FALSE(OnStack("cardbag_1"));
    EXPECT_FALSE(OnStack("messageBG"));
    // Open again at the next turn: the counter opens the viewer.
    ASSERT_TRUE(WaitTurn(m, 60 * 30));
    // The wait above allows 1800 frames for the enemy's turn and the new deal. A new round number
    // proves that a whole turn has passed and that the gate did not merely reopen in round 1.
    EXPECT_EQ(m.roundNum, 2);
    EXPECT_EQ(TextIn(Main(), "titlenum"), "2");
    Tap(In(CardWarehouseUI::GetInstance()->cardWarehouseUIBag, "ButtonRange"));
    EXPECT_TRUE(OnStack("cardbag_1"));
}

TEST_F(RlcardScreenTest, TheIntentShowsTheFigureByIntegerHalvingOfTheEnemysHp) {
    // The half is taken in integers and belongs to the low side: 20/2 is 10 and 21/2 is also 10,
    // so an HP of 10 gives "EnemyFPb" in both cases, while 11 of 20 lies above the half and gives
    // "EnemyFP".
    for (const auto& [cur, max, state] : {std::tuple{10, 20, "EnemyFPb"}, std::tuple{10, 21, "EnemyFPb"}, std::tuple{11, 20, "EnemyFP"}}) {
        SCOPED_TRACE(std::to_string(cur) + "/" + std::to_string(max));
        RogueLikeCardSceneManager& m = Enter("enemy_1", Deck(13));
        // Both values go in before the turn ends, so they are in place when the second round
        // chooses the figure.
        m.curenemyHp = cur;
        m.enemyHp = max;
        m.EndTurnByButton();
        // Stops on the frame in which round 2 reaches its card selection. The assert after it
        // tells a real arrival from a loop that ran out of its 1800 frames.
        for (int i = 0; i < 60 * 30 && !(m.roundNum == 2 && m.newCardState == NewCardState::cardselect); ++i) Frames(1);
        ASSERT_EQ(m.newCardState, NewCardState::cardselect);
        Frames(1);
        EXPECT_EQ(State(In(EnemyBGUI::GetInstance()->enemyBGUIBag, "Enemy")), state);
        // The next case enters a battle of its own, so the manager goes, the panel stack is
        // emptied and a frame passes first. The reference m must not be used beyond this point.
        eng::Object::Destroy(m.gameObject());
        UIManager::Clear();
        Frames(1);
    }
}

TEST_F(RlcardScreenTest, AShownSlotIsDealtWithEnterAndAPlayedSlotTakesNoTaps) {
    // A slot never shown is simply shown: its animator starts in the deal's clip.
    RogueLikeCardSceneManager& m = Enter("enemy_1", Deck(13), false);
    // The test steps through the deal itself, because the state wanted is that of the first frame
    // in which slot 1 is visible; waiting for the turn would run past it.
    for (int i = 0; i < 60 * 5 && !Shown(Main(), "playercard_1"); ++i) Frames(1);
    EXPECT_EQ(State(In(Main(), "playercard_1")), "Enter");
    // Slot 2 is still hidden while slot 1 enters: the cards come one after another, not together.
    EXPECT_FALSE(Shown(Main(), "playercard_2"));
    ASSERT_TRUE(WaitTurn(m));
    Frames(30);
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(Shown(Main(), "playercard_" + std::to_string(n))) << n;
    EXPECT_EQ(OneShots("c_Licensing sound"), 0) << "the deal's sounds are over by the turn";
    ASSERT_TRUE(m.PlayCardFromDetail(3));
    Frames(1);
    eng::GameObject* played = In(Main(), "playercard_3");
    Tap(played);
    // The tap on the played slot leaves its "select" flag down, while the same tap on slot 1 below
    // raises it and opens the detail.
    EXPECT_FALSE(played->GetComponent<eng::Animator>()->GetBool("select"));
    eng::GameObject* first = In(Main(), "playercard_1");
    Tap(first);
    EXPECT_TRUE(first->GetComponent<eng::Animator>()->GetBool("select"));
    EXPECT_TRUE(OnStack("cardbattleinfo"));
    // The detail covers the hand; with it taken away another card is chosen alone.
    UIManager::PopSpecifiedUI("cardbattleinfo");
    Tap(In(Main(), "playercard_2"));
    EXPECT_FALSE(first->GetComponent<eng::Animator>()->GetBool("select")) << "one card chosen at a time";
    EXPECT_TRUE(In(Main(), "playercard_2")->GetComponent<eng::Animator>()->GetBool("select"));
    // Next round the slots still stand, cleared away: each is dealt in again with "enter".
    m.EndTurnByButton();
    // The loop is written out to stop on the exact frame the selection phase begins. The two
    // checks that follow are one frame apart, and a longer wait would miss the moment when the
    // slots are still "Gone".
    for (int i = 0; i < 60 * 30 && !(m.roundNum == 2 && m.newCardState == NewCardState::cardselect); ++i) Frames(1);
    EXPECT_EQ(State(In(Main(), "playercard_2")), "Gone");
    Frames(1);
    EXPECT_EQ(State(first), "Enter");
    // Slot 5 is the last of the hand and enters later than slot 1, so it gets up to 60 frames to
    // reach its clip.
    for (int i = 0; i < 60 && State(In(Main(), "playercard_5")) != "Enter"; ++i) Frames(1);
    EXPECT_EQ(State(In(Main(), "playercard_5")), "Enter");
    EXPECT_TRUE(WaitTurn(m, 60 * 10));
}

TEST_F(RlcardScreenTest, TheHelpPagesTurnWithOneArrowEach) {
    RogueLikeCardSceneManager& m = Enter("enemy_1", Deck(13));
    // Ending the turn shuts the gate, which makes the opening of the help below a proof that its
    // button does not ask for it.
    m.EndTurnByButton();
    Frames(1);
    // The help asks for no gate of its own.
    Press(In(Main(), "ButtonL_1"));
    ASSERT_TRUE(OnStack("CareExplain"));
    const DecendantsBag& bag = CareExplainUI::GetInstance()->careExplainUIBag;
    EXPECT_EQ(TextIn(bag, "Text"), "1/2");
    EXPECT_TRUE(Shown(bag, "rightBtn"));
    // The first of two pages has nothing before it, so its left arrow is hidden; on page 2 the
    // pair is reversed.
    EXPECT_FALSE(Shown(bag, "leftBtn"));
    EXPECT_EQ(In(bag, "01")->GetComponent<eng::RawImage>()->texturePath(), "Texture/CareExplain01");
    Tap(In(bag, "rightBtn"));
    EXPECT_EQ(TextIn(bag, "Text"), "2/2");
    EXPECT_FALSE(Shown(bag, "rightBtn"));
    EXPECT_TRUE(Shown(bag, "leftBtn"));
    Tap(In(bag, "Button"));
    Frames(1);
    EXPECT_FALSE(OnStack("CareExplain"));
}

// These tests call the panels directly with chosen numbers and do not play turns. What the calls
// return is a time in seconds: a longer one when something is animated and 0.01 when nothing is.
class RlcardBarsTest : public RlcardScreenTest {
protected:
    // A bare battle with the bars, the gauges and the energy open, the gate open.
    RogueLikeCardSceneManager& Screen() {
        // The player starts with 70 HP and the enemy with 20, the maxima that later appear in
        // "68/70" and "0/20".
        RogueLikeCardSceneManager& m = Bare(70, 20);
        Frames(1);  // its scene entry clears the panel stack
        NewcardbattleUI::GetInstance()->Init();
        CardBuffUI::GetInstance()->Init();
        MagicWeaponUI::GetInstance()->Init();
        EnergUI::GetInstance()->Init();
        LifesliderUI::GetInstance()->Init();
        AttackPoisonUI::GetInstance()->Init();
        // False here opens the gate; the icon presses in the tests below depend on it. The two
        // shield badges are left out of this setup because they open themselves on their first
        // gain.
        NewcardbattleUI::GetInstance()->CanClick(false);
        return m;
    }
    static const DecendantsBag& Bars() { return CardBuffUI::GetInstance()->cardBuffUIBag; }
    static std::string SpriteOf(eng::GameObject* slot) {
        auto* img = slot ? slot->FindDeep("01")->GetComponent<eng::Image>() : nullptr;
        return img && img->sprite ? img->sprite->name() : "<none>";
    }
};

TEST_F(RlcardBarsTest, StatusesShowUnderTheirDisplayKeysAndOnlyTheNamedSideFlashes) {
    RogueLikeCardSceneManager& m = Screen();
    m.ourBuff["strengthshorttime"] = 2;
    m.ourBuff["strengthlongtime"] = 1;
    // The short and the long strength share one icon and their amounts are added: 2 + 1 shows as
    // "3" in the first place, and the second place stays empty.
    EXPECT_EQ(CardBuffUI::GetInstance()->Refresh(NewCardBuff::strengthlongtime, false), 0.3f);
    EXPECT_TRUE(Shown(Bars(), "Player01"));
    EXPECT_FALSE(Shown(Bars(), "Player02"));
    EXPECT_EQ(SpriteOf(In(Bars(), "Player01")), "buff_3");
    EXPECT_EQ(TextOf(In(Bars(), "Player01")->FindDeep("Text01")), "3");
    // The sum is now 2 - 2 = 0, which takes the icon away although both entries are still in the
    // map.
    m.ourBuff["strengthlongtime"] = -2;
    EXPECT_EQ(CardBuffUI::GetInstance()->Refresh(NewCardBuff::strengthlongtime, false), 0.01f) << "dropped to 0: nothing flashes";
    EXPECT_FALSE(Shown(Bars(), "Player01"));
    // The enemy's weakness flashes on its row; the same change named for the player's side flashes
    // nothing, and a status past 17 (but stiffness) is never shown.
    m.enemyBuff["weakness"] = 2;
    EXPECT_EQ(CardBuffUI::GetInstance()->Refresh(NewCardBuff::weakness, true), 0.3f);
    EXPECT_EQ(CardBuffUI::GetInstance()->Refresh(NewCardBuff::weakness, false), 0.01f);
    EXPECT_TRUE(Shown(Bars(), "Enemy01"));
    m.enemyBuff["hurt1"] = 1;
    EXPECT_EQ(CardBuffUI::GetInstance()->Refresh(NewCardBuff::hurt1, true), 0.01f);
    EXPECT_FALSE(Shown(Bars(), "Enemy02"));
    // Stiffness lands in Enemy02, right behind the weakness, because hurt1 was refused and used up
    // no place.
    m.enemyBuff["stiffness"] = 1;
    EXPECT_EQ(CardBuffUI::GetInstance()->Refresh(NewCardBuff::stiffness, true), 0.3f);
    EXPECT_EQ(SpriteOf(In(Bars(), "Enemy02")), "buff_23");
}

TEST_F(RlcardBarsTest, TenShownStatusesKeepTheFirstNineAndSaySoOnce) {
    RogueLikeCardSceneManager& m = Screen();
    const char* ten[] = {"weakness", "vulnerability", "strengthshorttime", "agilityshorttime", "cannotshowcard",
                         "thorns",   "parryeveryeound", "cannotparry",     "strengtheveryround", "poisoning"};
    // The capture has to stand before the first refresh, since the warning counted at the end is
    // written by the refreshes.
    eng::LogCapture log;
    for (const char* b : ten) m.ourBuff[b] = 1;
    EXPECT_EQ(CardBuffUI::GetInstance()->Refresh(NewCardBuff::poisoning, false), 0.01f) << "the tenth has no place";
    EXPECT_EQ(CardBuffUI::GetInstance()->Refresh(NewCardBuff::weakness, false), 0.3f);
    for (int k = 1; k <= 9; ++k) EXPECT_TRUE(Shown(Bars(), "Player0" + std::to_string(k))) << k;
    EXPECT_EQ(SpriteOf(In(Bars(), "Player09")), "buff_11");
    size_t lines = 0;
    // Counts the occurrences by searching again from one character past the last hit. Both
    // refreshes met ten statuses, so a warning on each of them would give 2.
    for (size_t at = log.text().find("more than 9 statuses"); at != std::string::npos; at = log.text().find("more than 9 statuses", at + 1)) ++lines;
    EXPECT_EQ(lines, 1u);
}

TEST_F(RlcardBarsTest, IconsOpenTheEffectPanelOnTheirPageWithTheSidesTitle) {
    // The text is replaced before the screen opens. In it "a%" stands for the amount and "b%" for
    // the kind of effect, so an amount of -1 turns it into the line checked below.
    Edit("zh", [](auto& j) { j["buff_1_info"] = "削弱a%层，b%"; });
    RogueLikeCardSceneManager& m = Screen();
    m.ourBuff["weakness"] = -1;
    CardBuffUI::GetInstance()->Refresh(NewCardBuff::weakness, false);
    Press(In(Bars(), "Player01"));
    auto panel = SecretWeaponAndBuffUI::GetInstance();
    EXPECT_EQ(TextIn(panel->messageBGBag, "Title"), "玩家效果说明");
    EXPECT_TRUE(OnStack("buffinfo"));
    EXPECT_FALSE(OnStack("secretweaponinfo"));
    EXPECT_TRUE(Shown(panel->messageBGBag, "Checkmark_2"));
    EXPECT_EQ(TextIn(panel->infoPanelBag, "bufftext_1"), "削弱-1层，减益效果");
    // One status is held, so the second row of the page stays hidden.
    EXPECT_FALSE(Shown(panel->infoPanelBag, "buffBG_2"));
    // The other page: both toggles fire and the page is built again.
    In(panel->messageBGBag, "Toggle_1")->GetComponent<eng::Toggle>()->SetIsOn(true);
    EXPECT_TRUE(OnStack("secretweaponinfo"));
    EXPECT_FALSE(OnStack("buffinfo"));
    Press(In(panel->messageBGBag, "Button_1"));
    EXPECT_FALSE(OnStack("messageBG"));
    EXPECT_FALSE(OnStack("secretweaponinfo"));
    // Closing takes the panel and its page off the stack but keeps the singleton, unlike the
    // shield badge, whose instance goes when it closes.
    EXPECT_TRUE(SecretWeaponAndBuffUI::HasInstance()) << "no destroy callback";
    // The enemy's icon: its title, an empty weapon page.
    m.enemyBuff["thorns"] = 2;
    CardBuffUI::GetInstance()->Refresh(NewCardBuff::thorns, true);
    Press(In(Bars(), "Enemy01"));
    EXPECT_EQ(TextIn(SecretWeaponAndBuffUI::GetInstance()->messageBGBag, "Title"), "敌方效果说明");
    // The run's weapons belong to the player, so the list behind the enemy's panel has no entries.
    EXPECT_TRUE(SecretWeaponAndBuffUI::GetInstance()->secretWeaponList.empty());
    EXPECT_EQ(SecretWeaponAndBuffUI::getString(0), "减益效果");
    EXPECT_EQ(SecretWeaponAndBuffUI::getString(1), "增益效果");
}

TEST_F(RlcardBarsTest, BadgesOpenOnAGainAndCloseAtZeroGaugesFollowAndEnergyGlows) {
    RogueLikeCardSceneManager& m = Screen();
    // The player's badge (crossed names): 5 gained, then a hit of 7 breaks it and 2 go to HP.
    EXPECT_FLOAT_EQ(EnemyShieldUI::GetInstance()->ChangeNum(5), 0.6f);
    EXPECT_EQ(OneShots("c_Defense acquired sound"), 1);
    ASSERT_TRUE(OnStack("EnemyShield"));
    EXPECT_EQ(TextIn(EnemyShieldUI::GetInstance()->enemyShieldUIBag, "ShieldText2"), "+5");
    // A hit of 7 on 5 shield reaches the badge as -5, the part it absorbs. The number is emptied,
    // the break clip starts and its sound plays; the other 2 go to the HP gauge below.
    EXPECT_FLOAT_EQ(EnemyShieldUI::GetInstance()->ChangeNum(-5), 0.6f);
    EXPECT_EQ(TextIn(EnemyShieldUI::GetInstance()->enemyShieldUIBag, "ShieldText"), "");
    EXPECT_EQ(State(EnemyShieldUI::GetInstance()->enemyShieldUI.get()), "EnemyShield_2");
    EXPECT_EQ(OneShots("c_Anti-crushing sound"), 1);
    // The manager's HP has to be lowered first: the gauge reads the new total from there, and the
    // argument supplies the "-2" shown beside it.
    m.curourHp = 68;
    EXPECT_FLOAT_EQ(LifesliderUI::GetInstance()->PlayerHpChange(-2), 0.8f);
    const DecendantsBag& gauges = LifesliderUI::GetInstance()->lifesliderUIBag;
    EXPECT_EQ(TextIn(gauges, "playertext"), "68/70");
    EXPECT_EQ(TextIn(gauges, "playerHurtText"), "-2");
    EXPECT_FLOAT_EQ(In(gauges, "playerslider_r")->GetComponent<eng::Slider>()->value(), 68);
    // Right after the hit the front gauge stands at 68 and the trailing one still at 70; 60 frames
    // later both are at 68.
    EXPECT_FLOAT_EQ(In(gauges, "playerslider_y")->GetComponent<eng::Slider>()->value(), 70) << "the trailing gauge follows";
    Frames(60);
    EXPECT_FALSE(OnStack("EnemyShield")) << "closed after its break";
    EXPECT_FALSE(EnemyShieldUI::HasInstance());
    EXPECT_NEAR(In(gauges, "playerslider_y")->GetComponent<eng::Slider>()->value(), 68, 0.01);
    EXPECT_EQ(LifesliderUI::GetInstance()->PlayerHpChange(0), 0.01f);
    // From 20 HP a hit of 23 leaves -3, and the label stops at 0 instead of showing the negative
    // number.
    m.curenemyHp = -3;
    LifesliderUI::GetInstance()->EnemyHpChange(-23);
    EXPECT_EQ(TextIn(gauges, "enemytext"), "0/20");
    // The enemy's badge sounds only when it opens.
    Frames(60);
    // The gain sound counted 1 earlier and counts 0 after these frames, so the count covers sounds
    // still playing and not those played so far. The next two checks start from this zero.
    ASSERT_EQ(OneShots("c_Defense acquired sound"), 0);
    PlayerShieldUI::GetInstance()->ChangeNum(4);
    EXPECT_EQ(OneShots("c_Defense acquired sound"), 1);
    PlayerShieldUI::GetInstance()->ChangeNum(4);
    EXPECT_EQ(OneShots("c_Defense acquired sound"), 1) << "no second sound while the badge is open";
    // The second gain adds to the open badge: 4 + 4 = 8.
    EXPECT_EQ(TextIn(PlayerShieldUI::GetInstance()->playerShieldUIBag, "ShieldText"), "8");
    // A decrease without a badge is the caller's mistake.
    eng::LogCapture log;
    Frames(60);
    // With no badge open the call logs its complaint, returns the 0.01 of a change without
    // animation and opens nothing.
    EXPECT_EQ(EnemyShieldUI::GetInstance()->ChangeNum(-3), 0.01f);
    EXPECT_TRUE(log.Contains("没有护甲但是在减少护甲"));
    EXPECT_FALSE(OnStack("EnemyShield"));
    // Energy: the glow while some is left, "Energz" at 0, the sound on every change.
    const DecendantsBag& energy = EnergUI::GetInstance()->energUIBag;
    // The arguments are the energy left and the maximum, as "2/3" shows below. No frame passes
    // between the two changes, so both sounds are still counted at the end.
    EnergUI::GetInstance()->ChangeNum(0, 3);
    EXPECT_TRUE(Shown(energy, "Energz"));
    EXPECT_FALSE(Shown(energy, "Energytx"));
    EXPECT_EQ(State(In(energy, "EnergyaText")), "EnergyaTextIdle");
    EnergUI::GetInstance()->ChangeNum(2, 3);
    EXPECT_EQ(TextIn(energy, "EnergyaText"), "2/3");
    EXPECT_FALSE(Shown(energy, "Energz"));
    EXPECT_TRUE(Shown(energy, "Energytx"));
    EXPECT_EQ(OneShots("c_Sound energy"), 2);
}

TEST_F(RlcardBarsTest, BannersReadTheRoundTheEmptyLineOpensNothingAndOnlyTheEnemysPoisonSounds) {
    RogueLikeCardSceneManager& m = Screen();
    m.roundNum = 3;
    bool called = false;
    // True announces the enemy's turn and false the player's; the round number is read from the
    // manager when the banner opens.
    const float d = StatusBUI::Init(true, [&] { called = true; });
    EXPECT_NEAR(d, 0.97f, 1e-4);
    EXPECT_EQ(TextIn(StatusBUI::GetInstance()->statusBUIBag, "Text 2"), "第3回合");
    EXPECT_EQ(TextIn(StatusBUI::GetInstance()->statusBUIBag, "Text1"), LanguageUtil::get("Tid_1125"));
    // At 60 frames a second 0.97 seconds is a little over 58 frames, so 61 are enough for the
    // banner to close and run its callback.
    Frames(61);
    EXPECT_TRUE(called);
    EXPECT_FALSE(OnStack("statusB"));
    m.roundNum = 4;
    StatusBUI::Init(false, nullptr);
    EXPECT_EQ(TextIn(StatusBUI::GetInstance()->statusBUIBag, "Text 2"), "第4回合");
    EXPECT_EQ(TextIn(StatusBUI::GetInstance()->statusBUIBag, "Text1"), LanguageUtil::get("rlbattle_myturn"));
    // An empty line costs no time at all: the result is 0 here, not the 0.01 that the gauges
    // return for no change.
    EXPECT_EQ(EnemyDialogueUI::Init(""), 0.0f);
    EXPECT_FALSE(OnStack("EnemyDialogue"));
    EXPECT_GT(EnemyDialogueUI::Init("你逃不掉的！"), 0.0f);
    EXPECT_TRUE(OnStack("EnemyDialogue"));
    // Both directions take the same 0.6 seconds, so the sound is what tells them apart.
    EXPECT_FLOAT_EQ(AttackPoisonUI::GetInstance()->AttackPlayer(), 0.6f);
    EXPECT_EQ(OneShots("infection"), 0);
    EXPECT_FLOAT_EQ(AttackPoisonUI::GetInstance()->AttackEnemy(), 0.6f);
    EXPECT_EQ(OneShots("infection"), 1);
    EXPECT_FLOAT_EQ(AttackPoisonUI::GetInstance()->GetAttackTime(), 0.6f);
}

TEST_F(RlcardScreenTest, ThePileViewerPagesTheLivePilesTenAtATime) {
    RogueLikeCardSceneManager& m = Enter("enemy_1", Deck(28));
    // Of the 28 cards 5 are in the hand, which leaves 23 in the draw pile: pages of 10, 10 and 3.
    ASSERT_EQ(m.ourRLCardList.size(), 23u);
    ASSERT_TRUE(m.ourRLCardDropList.empty());
    Tap(In(CardWarehouseUI::GetInstance()->cardWarehouseUIBag, "ButtonRange"));
    ASSERT_TRUE(OnStack("cardbag_1"));
    auto viewer = CardPileUI::GetInstance();
    const DecendantsBag& bag = viewer->cardBagPanlBag;
    EXPECT_TRUE(Shown(bag, "playercard_10"));
    EXPECT_TRUE(Shown(bag, "rightBtn"));
    EXPECT_FALSE(Shown(bag, "leftBtn"));
    // The discard pile is still empty, so its ten cells and both its arrows stay hidden.
    for (int k = 1; k <= 10; ++k) EXPECT_FALSE(Shown(bag, "removecard_" + std::to_string(k))) << k;
    EXPECT_FALSE(Shown(bag, "rightBtn_1"));
    EXPECT_FALSE(Shown(bag, "leftBtn_1"));
    Tap(In(bag, "rightBtn"));
    Tap(In(bag, "rightBtn"));
    // Pages count from 0, so two steps to the right reach page 2, the last, with three cards and
    // no arrow onward.
    EXPECT_EQ(viewer->currentPage, 2);
    EXPECT_TRUE(Shown(bag, "playercard_3"));
    EXPECT_FALSE(Shown(bag, "playercard_4"));
    EXPECT_FALSE(Shown(bag, "playercard_10"));
    EXPECT_FALSE(Shown(bag, "rightBtn"));
    EXPECT_TRUE(Shown(bag, "leftBtn"));
    // The cells show the viewer's layout: attack in "atk_text".
    const auto& third = viewer->pageList[2];
    // The page list holds the current page alone and counts from 0: cell playercard_3 shows entry
    // 2 of it.
    EXPECT_EQ(TextOf(In(bag, "playercard_3")->FindDeep("atk_text")), std::to_string(third->GetConf().atk));
    EXPECT_EQ(TextOf(In(bag, "playercard_3")->FindDeep("def_text")), std::to_string(third->GetConf().def));
    // A card's detail: read-only; closing it drops the viewer's singleton, and the open viewer
    // goes on paging with the instance its buttons hold.
    Tap(In(bag, "playercard_1"));
    ASSERT_TRUE(OnStack("cardbattleinfo"));
    EXPECT_EQ(viewer->data, viewer->pageList[0]);
    DecendantsBag detail = UIHelper::BuildDecendantsBag(UIManager::GetSpecifiedUI("cardbattleinfo"), nullptr, false);
    // Opened from the viewer, the detail hides its first two buttons and keeps the third, which
    // closes it.
    EXPECT_FALSE(Shown(detail, "Button1"));
    EXPECT_FALSE(Shown(detail, "Button2"));
    Tap(In(detail, "Button3"));
    EXPECT_FALSE(OnStack("cardbattleinfo"));
    EXPECT_FALSE(CardPileUI::HasInstance());
    // The local viewer still holds the instance on screen, and bag is a reference into it. Asking
    // for the singleton again here would not give the viewer being paged.
    Tap(In(bag, "leftBtn"));
    EXPECT_EQ(viewer->currentPage, 1);
    EXPECT_TRUE(Shown(bag, "playercard_10"));
    Tap(In(bag, "Button_1"));
    Frames(1);
    EXPECT_FALSE(OnStack("cardbag_1"));
}

TEST_F(RlcardBarsTest, WeaponCountersFollowTheirRowsShownumAndAWeaponTapOpensTheWeaponPage) {
    // The weapons are added before the panel opens, so that its setup finds them. A shownum of "0"
    // hides the counter text and "1" shows it.
    run->AddSecretWeapon("secretweapon_14");  // shownum "0"
    run->AddSecretWeapon("secretweapon_15");  // shownum "1"
    Screen();
    const DecendantsBag& bag = MagicWeaponUI::GetInstance()->magicWeaponUIBag;
    ASSERT_TRUE(Shown(bag, "Player01"));
    ASSERT_TRUE(Shown(bag, "Player02"));
    EXPECT_FALSE(Shown(bag, "Player03")) << "places past the weapons stay as the resource has them";
    EXPECT_FALSE(In(bag, "Player01")->FindDeep("Text")->activeSelf());
    EXPECT_TRUE(In(bag, "Player02")->FindDeep("Text")->activeSelf());
    SecretWeapon& counted = *run->SecretWeaponList[1];
    counted.num = 4;
    // Places count from 1 and the weapon list from 0, so place 2 goes with entry 1. The counter
    // takes its text from the weapon's num, which is why that is set first.
    EXPECT_FLOAT_EQ(MagicWeaponUI::GetInstance()->Refresh(2, false, counted, true), 0.4f);
    EXPECT_EQ(TextOf(In(bag, "Player02")->FindDeep("Text")), "4");
    // With the last argument false the call returns 0.01, the time of a change that animates
    // nothing.
    EXPECT_EQ(MagicWeaponUI::GetInstance()->Refresh(1, false, *run->SecretWeaponList[0], false), 0.01f);
    Press(In(bag, "Player01"));
    EXPECT_TRUE(OnStack("secretweaponinfo"));
    EXPECT_TRUE(Shown(SecretWeaponAndBuffUI::GetInstance()->infoPanelBag, "ImageBG_2"));
    // The run holds two weapons, so the page fills two rows and the third stays hidden.
    EXPECT_FALSE(Shown(SecretWeaponAndBuffUI::GetInstance()->infoPanelBag, "ImageBG_3"));
}
