// The card trial's slot "6": what its upload and download replies do to the trial state and its
// summary, with and without a run in memory.
#include <memory>
#include <string>

#include "cardrun/CardMapUI.h"
#include "cardrun/RoadTrialInitData.h"
#include "data/save/SaveText.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/slots/DataSLController.h"
#include "tests/shell/SlotsFixture.h"

namespace {

using nlohmann::json;

// A reply has the shape {"code":{"code":"100"},"data":...}: the status is a string nested one
// level down. Upload tests leave data at the number 0, while download tests pass an object with
// saveStr, miniStr and slot.
json Reply(const std::string& status, json data = 0) { return {{"code", {{"code", status}}}, {"data", data}}; }

// The area is set after startTryTrain so that it replaces whatever area a started run leaves in
// the bag. The locked card is there so that a download test can tell a restored bag from a new
// one.
std::string TrialText(bool withRun, const std::string& area = "16") {
    TryTrainbag bag;
    if (withRun) bag.startTryTrain();
    bag.curAreaId = area;
    bag.lockCardIdList = {"card_3"};
    std::string error;
    return *SaveText::WriteTryTrainbag(bag, error);
}

// A null area leaves the field unset, which is not the same as an empty string: a summary without
// a run has no area at all.
std::string CardMini(bool inherit, const char* area) {
    CardMiniSave m;
    m.inherit = inherit;
    if (area) m.area = area;
    std::string error;
    return *SaveText::WriteRecord(m, error);
}

// Upload replies turn the bag in memory into a summary, and download replies replace both the bag
// and the summary. The state they share is static: Grid::tryTrainbag, SLGameManager::miniSaveData6
// and RoadTrialInitData::RoadTrialId. Tests therefore set or clear these by hand before a reply
// whose effect depends on them.
class CardSlotTest : public SlotsTest {
protected:
    // A run counts as present when the bag's rogueLikeCardBag is set, which startTryTrain does.
    // The bag itself is also new here, so a pointer taken earlier no longer equals
    // Grid::tryTrainbag.
    void WithRun() {
        Grid::tryTrainbag = std::make_shared<TryTrainbag>();
        Grid::tryTrainbag->startTryTrain();
    }
};

// The summary has to be taken before the run is dropped. In the other order inherit would be false
// and the area unset, as in the second half, where there is no bag.
TEST_F(CardSlotTest, AnUploadFromAnotherSceneKeepsTheRunInTheSummaryDropsItAndOpensTheTrial) {
    Go("Port");
    WithRun();
    DataSLController::UpdateCardSaveCallback(Reply("100"), true);
    ASSERT_TRUE(SLGameManager::miniSaveData6);
    EXPECT_TRUE(SLGameManager::miniSaveData6->inherit);
    EXPECT_EQ(SLGameManager::miniSaveData6->area, "15");
    EXPECT_FALSE(Grid::tryTrainbag->rogueLikeCardBag);
    EXPECT_EQ(LoadingSceneInitData::nextSceneName, "TryTrainScene");

    // Nothing in memory: nothing to drop, a summary without a run.
    Grid::tryTrainbag.reset();
    DataSLController::UpdateCardSaveCallback(Reply("100"), true);
    EXPECT_FALSE(SLGameManager::miniSaveData6->inherit);
    EXPECT_FALSE(SLGameManager::miniSaveData6->area);
}

TEST_F(CardSlotTest, InTheTrialTheMapsOwnSaveKeepsTheRunAndALaterOneEndsIt) {
    Go("TryTrainScene");
    WithRun();
    // autoSave marks the upload as the map's own. The first reply uses the mark up and keeps the
    // run.
    CardMapUI::GetInstance()->autoSave = true;
    DataSLController::UpdateCardSaveCallback(Reply("100"), true);
    EXPECT_FALSE(CardMapUI::GetInstance()->autoSave);
    EXPECT_TRUE(Grid::tryTrainbag->rogueLikeCardBag);
    EXPECT_TRUE(SLGameManager::miniSaveData6->inherit);

    // The same reply again, with autoSave now false: this time the run ends and the trial goes
    // back to its main page without leaving the scene.
    DataSLController::UpdateCardSaveCallback(Reply("100"), true);
    EXPECT_FALSE(Grid::tryTrainbag->rogueLikeCardBag);
    EXPECT_EQ(h->sceneName(), "TryTrainScene");
    EXPECT_EQ(RoadTrialInitData::RoadTrialId, RoadTrialId::main);
}

// An empty box name stands for a status that opens no dialog. For "555" the log line is expected
// instead, so the log check is true exactly when the box is empty.
TEST_F(CardSlotTest, FailedUploadsReturnToLoginAndOtherStatusesAreOnlyLogged) {
    for (const auto& [status, box] : std::vector<std::pair<std::string, std::string>>{
             {"301", "error_24"}, {"404", "error_25"}, {"600", "error_25"}, {"555", ""}}) {
        SCOPED_TRACE(status);
        // The scene name is static, so a "Login" left by the previous status would satisfy the
        // check below without the tap having done anything.
        LoadingSceneInitData::nextSceneName.clear();
        eng::LogCapture log;
        DataSLController::UpdateCardSaveCallback(Reply(status), false);
        EXPECT_EQ(BoxText(), box.empty() ? "" : LanguageUtil::get(box));
        EXPECT_EQ(log.Contains("UpdateCardSaveCallback,得到code为:555"), box.empty());
        if (!box.empty()) {
            eng::GameObject* yes = UIHelper::Get(ReminderUI::GetInstance()->ReminderUIDecendantsBag, "reminder_button_yes");
            ASSERT_TRUE(h->Tap(yes->path()));
            EXPECT_EQ(LoadingSceneInitData::nextSceneName, "Login");
        }
        EXPECT_FALSE(SLGameManager::miniSaveData6);
        h->Step(2);
    }
}

// The decision rests on the summary held before the reply. The reply itself says inherit true in
// the three cases, yet the run survives only where the old summary also said so; a missing summary
// counts as starting over.
TEST_F(CardSlotTest, ADownloadDropsTheRunWhenTheOldSummarySaysStartOver) {
    struct Case {
        const char* name;
        std::optional<bool> oldInherit;  // none: no slot "6" summary before the reply
        bool runKept;
    };
    for (const Case& c : {Case{"continued", true, true}, Case{"started over", false, false}, Case{"no summary", std::nullopt, false}}) {
        SCOPED_TRACE(c.name);
        // The previous round's reply left a summary with inherit true, which would turn "no
        // summary" into "continued".
        SLGameManager::miniSaveData6.reset();
        if (c.oldInherit) {
            SLGameManager::miniSaveData6.emplace();
            SLGameManager::miniSaveData6->inherit = *c.oldInherit;
        }
        Grid::tryTrainbag.reset();
        DataSLController::DownloadCardSaveCallback(
            Reply("100", {{"saveStr", TrialText(true, "4")}, {"miniStr", CardMini(true, "4")}, {"slot", "6"}}), true);
        ASSERT_TRUE(Grid::tryTrainbag);
        EXPECT_EQ(static_cast<bool>(Grid::tryTrainbag->rogueLikeCardBag), c.runKept);
        // Dropping the run takes only rogueLikeCardBag away; the area and the locked cards from
        // the save stay.
        EXPECT_EQ(Grid::tryTrainbag->curAreaId, "4");
        EXPECT_EQ(Grid::tryTrainbag->lockCardIdList, std::vector<std::string>{"card_3"});
        ASSERT_TRUE(SLGameManager::miniSaveData6);
        EXPECT_TRUE(SLGameManager::miniSaveData6->inherit) << "the reply's summary replaces the old one";
        EXPECT_EQ(RoadTrialInitData::RoadTrialId, RoadTrialId::map);
    }
}

TEST_F(CardSlotTest, AnEmptySaveStartsANewTrialAndBadRepliesChangeNothing) {
    // The slot is the number 6 here and the string "6" elsewhere; both are accepted.
    DataSLController::DownloadCardSaveCallback(Reply("100", {{"saveStr", ""}, {"miniStr", CardMini(false, nullptr)}, {"slot", 6}}),
                                               true);
    ASSERT_TRUE(Grid::tryTrainbag);
    EXPECT_TRUE(Grid::tryTrainbag->curAreaId.empty());
    EXPECT_FALSE(Grid::tryTrainbag->rogueLikeCardBag);
    ASSERT_TRUE(SLGameManager::miniSaveData6);
    EXPECT_FALSE(SLGameManager::miniSaveData6->inherit);

    WithRun();
    // The later checks compare pointers, so even a new bag with equal contents would count as a
    // change.
    const auto before = Grid::tryTrainbag;
    // The summaries in the bad replies that can be read have inherit false, so true here shows
    // whether one of them was stored.
    SLGameManager::miniSaveData6->inherit = true;
    struct Case {
        const char* name;
        json data;
        std::string box;
    };
    // Each case spoils one part of a reply that would otherwise load. A wrong slot is just logged,
    // while a missing slot or text that cannot be read opens the "Tid_1202" box. In the second
    // case the bag's text is good, so the summary must be checked before the bag is replaced.
    const std::vector<Case> cases = {
        {"slot 5", {{"saveStr", TrialText(false)}, {"miniStr", CardMini(false, nullptr)}, {"slot", "5"}}, ""},
        {"a summary that does not read", {{"saveStr", TrialText(false)}, {"miniStr", "{\"inherit\":3}"}, {"slot", "6"}}, "Tid_1202"},
        {"a state that does not read", {{"saveStr", "[]"}, {"miniStr", CardMini(false, nullptr)}, {"slot", "6"}}, "Tid_1202"},
        {"no slot", {{"saveStr", TrialText(false)}, {"miniStr", CardMini(false, nullptr)}}, "Tid_1202"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture log;
        DataSLController::DownloadCardSaveCallback(Reply("100", c.data), true);
        EXPECT_EQ(BoxText(), c.box.empty() ? "" : LanguageUtil::get(c.box));
        if (c.box.empty()) {
            EXPECT_TRUE(log.Contains("卡牌下载回调函数返回的卡槽值不为6,请检查逻辑!"));
        }
        EXPECT_EQ(Grid::tryTrainbag, before);
        EXPECT_TRUE(Grid::tryTrainbag->rogueLikeCardBag);
        EXPECT_TRUE(SLGameManager::miniSaveData6->inherit);
        // Closed before the next case, whose BoxText would otherwise read this box.
        CloseBox();
    }
    for (const auto& [status, box] : std::vector<std::pair<std::string, std::string>>{
             {"302", "IOSerror_14"}, {"301", "IOSerror_8"}, {"404", "IOSerror_2"}, {"600", "IOSerror_2"}}) {
        DataSLController::DownloadCardSaveCallback(Reply(status), false);
        EXPECT_EQ(BoxText(), LanguageUtil::get(box)) << status;
        EXPECT_EQ(Grid::tryTrainbag, before);
        CloseBox();
    }
}

}  // namespace
