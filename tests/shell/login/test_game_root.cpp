// The game root's remaining operations, the card cache, the delayed call, and the start-up's
// resources with their parts.
#include <gtest/gtest.h>

#include <set>

#include "cards/TryTrainbag.h"
#include "data/rows/cards/Card.h"
#include "shell/LoginSceneManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/platform/HostApp.h"
#include "engine/res/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/login/LoginParts.h"
#include "shell/login/UIMaskTool.h"
#include "shell/util/DelayToInvoke.h"
#include "tests/shell/ResourceChecks.h"
#include "tests/shell/login/LoginFixture.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/TestAssets.h"
#include "shell/cache/SpritesDataManager.h"

namespace {

// The flags are set false in memory and LoginSceneStart runs over no records, then records of true
// are stored and the flags are cleared by hand. The second half therefore proves that the values
// come from the records and not from what memory still held.
TEST_F(LoginTest, TheRootsSettingsTrialAndAutoSignIn) {
    ToTitle();
    // No records: the settings stay as they are.
    Grid::offMusic = false;
    Grid::battlespeedup = false;
    Grid::LoginSceneStart();
    EXPECT_FALSE(Grid::offMusic);
    EXPECT_FALSE(Grid::battlespeedup);
    Grid::offMusic = true;
    // SaveSetSave stores offMusic as it stands, so the flag has to be true before this call.
    // ChangeBattleSpeed is the other way in and takes its value as an argument. Both flags are
    // then cleared, which leaves the stored records as the only source of the two trues expected
    // below.
    SLGameManager::SaveSetSave();
    Grid::ChangeBattleSpeed(true);
    Grid::offMusic = false;
    Grid::battlespeedup = false;
    Grid::LoginSceneStart();
    EXPECT_TRUE(Grid::offMusic);
    EXPECT_TRUE(Grid::battlespeedup);

    Grid::TryTrainLoadInit();
    // This copy of the shared pointer keeps the first bag alive. A newly built bag could not then
    // sit at the same address, so the equality after the second TryTrainLoadInit really means
    // reuse.
    std::shared_ptr<TryTrainbag> bag = Grid::tryTrainbag;
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->curAreaId, "15");
    ASSERT_TRUE(bag->rogueLikeCardBag);
    auto firstRun = bag->rogueLikeCardBag;
    Grid::TryTrainLoadInit();
    EXPECT_EQ(Grid::tryTrainbag, bag) << "the trial state is reused";
    EXPECT_NE(bag->rogueLikeCardBag, firstRun) << "and a new run started on it";

    SLGameManager::SaveRefreshTokenSave("");
    Grid::WeChatAutoLogin();
    EXPECT_TRUE(eng::HostApp::calls().empty()) << "an empty token signs nobody in";
    // The token comes in by the host's message route instead of being saved directly, so the
    // message handler is tested too. Two frames pass before the sign-in that relies on it.
    eng::HostApp::SendToGame("LoginSceneManager", "SetRefresh_token", "token-1");
    h->Step(2);
    Grid::WeChatAutoLogin();
    // The size is asserted, not just expected, because the next lines index the first call.
    ASSERT_EQ(eng::HostApp::calls().size(), 1u);
    EXPECT_EQ(eng::HostApp::calls()[0].method, "CheckRefreshTokenAutoLogin");
    EXPECT_EQ(eng::HostApp::calls()[0].arg, "token-1");
}

TEST_F(LoginTest, AllCardsAreReadOnceInTableOrder) {
    ToTitle();
    // The card list is static and may hold cards from earlier work in the process. Emptying it
    // makes the next call read the table.
    Global::allCards.clear();
    const auto& first = Global::GetAllCards();
    ASSERT_FALSE(first.empty());
    JsonDataManager::Table table = JsonDataManager::getData("card");
    ASSERT_EQ(first.size(), table->size());
    // The table's first key is the first in file order, so the match shows that the cards were not
    // sorted on the way in.
    EXPECT_EQ(first.front()->id, table->begin().key());
    // The address of the first card is the marker. With the parsed tables dropped below, a second
    // read would have to build new cards, so an unchanged address shows that the list itself was
    // returned.
    const auto* kept = first.front().get();
    JsonDataManager::Clear();
    EXPECT_EQ(Global::GetAllCards().front().get(), kept) << "never read again";
    Global::allCards.clear();
}

using CardCacheTest = EngineTest;

TEST_F(CardCacheTest, ABrokenCardTableGivesNoCardsAndKeepsNone) {
    TestAssets assets("tidemark-cards-");
    ASSERT_TRUE(eng::Files::MakeDirs(assets.path() + "/JsonData"));
    // The file is valid JSON, but the row's cost is a word. The failure therefore comes up while a
    // card is made from the row, not while the file is parsed, and the log must name GetAllCards.
    ASSERT_TRUE(eng::Files::WriteFileAtomic(assets.path() + "/JsonData/card.json", R"({"c1": {"id": "c1", "cost": "lots"}})"));
    // A list left from earlier would be returned as it is and the broken table would not be read.
    Global::allCards.clear();
    UseAssetsAt(assets.path());
    {
        eng::LogCapture log;
        EXPECT_TRUE(Global::GetAllCards().empty());
        EXPECT_TRUE(Global::allCards.empty());
        EXPECT_TRUE(log.Contains("Global::GetAllCards")) << log.text();
    }
    // What was read from the temporary folder must not be served to a later test.
    ForgetReadAssets();
}

TEST_F(LoginTest, ADelayedCallWaitsOnGameTime) {
    ToTitle();
    // The delay is a coroutine and needs a live behaviour to run on; the scene's manager lends
    // itself.
    eng::Behaviour* host = Grid::loginSceneManager.get();
    ASSERT_TRUE(host);
    int calls = 0;
    host->StartCoroutine(DelayToInvoke::DelayToInvokeDo([&] { ++calls; }, 0));
    EXPECT_EQ(calls, 0);
    h->Step(1);
    EXPECT_EQ(calls, 1) << "delay 0: the next frame";
    eng::Time::SetTimeScale(0);
    host->StartCoroutine(DelayToInvoke::DelayToInvokeDo([&] { ++calls; }, 0.2f));
    // The wait of 0.5 s is longer than the 0.2 s delay, so only the stopped game time can be
    // holding the action back.
    h->Wait(0.5f);
    EXPECT_EQ(calls, 1) << "stalls while game time stands";
    eng::Time::SetTimeScale(1);
    // 0.3 s covers the whole 0.2 s delay, even if nothing of it was counted while time stood
    // still.
    h->Wait(0.3f);
    EXPECT_EQ(calls, 2);
    eng::LogCapture log;
    // No frame is stepped after this, so the complaint about the null action has to come from
    // starting the coroutine.
    host->StartCoroutine(DelayToInvoke::DelayToInvokeDo(nullptr, 0));
    EXPECT_TRUE(log.Contains("no action")) << log.text();
}

// A screen edge without its parts names each missing one and schedules nothing: a loop without its
// clip would run every frame.
using UIMaskToolTest = EngineTest;

TEST_F(UIMaskToolTest, WithoutItsPartsItSaysWhichAndSchedulesNothing) {
    eng::LogCapture log;
    eng::GameObject* go = eng::GameObject::Create("uiMask");
    // The object is created bare, with no children, so each part lookup in the component must
    // miss. The two frames after it let the component start up.
    UIMaskTool* mask = go->AddComponent<UIMaskTool>();
    Frames(2);
    for (const char* part : {"down", "up", "down/things", "down/things_1"})
        EXPECT_TRUE(log.Contains(std::string("Prefabs/uiMask has no part \"") + part + "\"")) << part << "\n" << log.text();
    EXPECT_FALSE(mask->IsInvoking("EnddownAnimator"));
    // The check by name covers one method only; this one covers a scheduled call of any name.
    EXPECT_FALSE(mask->IsInvoking());
}

// The shipped resources of the start-up carry each part once with its widget, their clips, and
// texts whose ids the language tables hold.
using LoginResourcesTest = EngineTest;

TEST_F(LoginResourcesTest, EachResourceHasItsPartsClipsAndTexts) {
    UseAssetsAt(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
    for (const LoginParts::Resource& res : LoginParts::RequiredParts()) {
        SCOPED_TRACE(res.path);
        eng::GameObject* root = eng::Resources::Instantiate("Prefabs/" + res.path);
        ASSERT_TRUE(root);
        ExpectOwnNamesAndKnownTextIds(root);
        for (const DialogParts::Part& p : res.parts) {
            // A name with a slash is a path from the root, looked up step by step. A plain name
            // may sit at any depth, so it needs the deep search.
            const bool path = p.name.find('/') != std::string::npos;
            eng::GameObject* g = path ? root->FindChild(p.name) : root->FindDeep(p.name);
            ASSERT_TRUE(g) << p.name;
            // Text and Button parts must also carry their widget. For a part of another kind,
            // being found is enough.
            if (p.kind == DialogParts::Part::Kind::Text) {
                EXPECT_TRUE(g->GetComponent<eng::Text>()) << p.name;
            }
            if (p.kind == DialogParts::Part::Kind::Button) {
                EXPECT_TRUE(g->GetComponent<eng::Button>()) << p.name;
            }
        }
        for (const auto& [part, clip] : res.clips) {
            // An empty part name means that the animator sits on the root itself.
            eng::GameObject* g = part.empty() ? root : root->FindChild(part);
            ASSERT_TRUE(g) << part;
            auto* animator = g->GetComponent<eng::Animator>();
            ASSERT_TRUE(animator) << part;
            EXPECT_TRUE(animator->FindClip(clip)) << clip;
        }
    }
    for (int n = 1; n <= 7; ++n)
        EXPECT_TRUE(SpritesDataManager::getSprite("screen/screen_down/5_" + std::to_string(n))) << n;
}

}  // namespace
