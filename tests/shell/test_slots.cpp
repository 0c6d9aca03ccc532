// The save slots: the archive room, the title's load list and the slot window against a real
// tidemark-server, and the four reply handlers against every status and every reply they must
// refuse. A refused or lost transfer changes neither the running game, the summaries nor the
// server's slot, and leaves nothing covering the screen.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardrun/CardMapUI.h"
#include "data/rows/world/PortConf.h"
#include "data/save/SaveText.h"
#include "engine/ui/Selectable.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/dialogs/JudgeUI.h"
#include "shell/login/LoginUI.h"
#include "shell/slots/ArchivesroomUI.h"
#include "shell/slots/DataSLController.h"
#include "shell/slots/DataSLwindowUI.h"
#include "shell/slots/DoadSavaDataUI.h"
#include "shell/slots/ShowLoading.h"
#include "tests/shell/SlotsFixture.h"

namespace {

using nlohmann::json;

// Expected texts are looked up by id, so the checks follow the loaded language table and not a
// copied literal.
std::string Tx(const std::string& id) { return LanguageUtil::get(id); }

// Builds a reply in the shape the handlers read: the status under code.code and the payload under
// data. Reply("301") gives {"code":{"code":"301"},"data":0}, so a reply with only a status carries
// the number 0 where a payload object would be.
json Reply(const std::string& status, json data = 0) { return {{"code", {{"code", status}}}, {"data", data}}; }

// Writes a summary through the game's own record writer. The write error is dropped and the result
// is dereferenced unchecked, so the fields set here must stay writable. The defaults, port 32221
// and 7 fights, are the values later tests look for in the panels.
std::string MiniText(const std::string& port = "32221", int fights = 7) {
    MiniSave m;
    m.port = port;
    m.area = "Tid_map_1001";
    m.totalFightNum = fights;
    m.time.year = 257;
    m.time.month = 3;
    m.time.day = 9;
    m.mapNum = "1001";
    m.forward = "8";
    std::string error;
    return *SaveText::WriteRecord(m, error);
}

// The reader's error text is dropped; a test that needs the reason for a refusal has to call
// ReadMiniSave itself.
std::optional<MiniSave> ReadMini(const std::string& text) {
    std::string error;
    return SLGameManager::ReadMiniSave(text, error);
}

// The panels above the title, which stays under every panel of the Login scene.
std::vector<std::string> Stack() {
    // LoginBg is removed only from the front, so stacks of other scenes come back unaltered. The
    // empty check must come first, because front() on an empty vector is undefined.
    std::vector<std::string> names = UIManager::StackNames();
    if (!names.empty() && names.front() == "LoginBg") names.erase(names.begin());
    return names;
}

// Drives the panels as a player would, by tapping parts found by name in a panel's bag. The bags
// are fetched from the singletons on each call, so a panel that was closed and opened again is
// seen in its present state.
class SlotPanelsTest : public SlotsTest {
protected:
    // A failed ASSERT here leaves only this helper, not the calling test, which runs on with the
    // tap undone. The first failure reported is therefore the one to read.
    void Tap(const DecendantsBag& bag, const std::string& part) {
        eng::GameObject* go = UIHelper::Get(bag, part);
        ASSERT_TRUE(go) << part;
        std::string error;
        ASSERT_TRUE(h->Tap(go->path(), &error)) << error;
    }
    void TapYes() { Tap(JudgeUI::GetInstance()->JudgeUIDecendantsBag, "judge_button_yes"); }
    void TapNo() { Tap(JudgeUI::GetInstance()->JudgeUIDecendantsBag, "judge_button_no"); }
    const DecendantsBag& Archive() { return ArchivesroomUI::GetInstance()->ArchivesroomUIDecendantsBag; }
    const DecendantsBag& LoadList() { return DoadSavaDataUI::GetInstance()->DoadSavaDataPanelBag; }
    const DecendantsBag& Window() { return DataSLwindowUI::GetInstance()->DataSLwindowUIBag; }
    // False means either hidden or not in the bag at all. A check that a part is not shown
    // therefore says more when another check finds the same part shown in the opposite state.
    bool Shown(const DecendantsBag& bag, const std::string& part) {
        eng::GameObject* go = UIHelper::Get(bag, part);
        return go && go->activeInHierarchy();
    }
    // A missing part yields a marker with its name, so the comparison fails readably where a null
    // object would be dereferenced.
    std::string PartText(const DecendantsBag& bag, const std::string& part) {
        eng::GameObject* go = UIHelper::Get(bag, part);
        return go ? h->ReadText(go->path()) : "<no " + part + ">";
    }
};

// Follows one save through the whole chain: item, slot window, confirmation, upload, handler,
// stored summary, redrawn room. The server's copy is then fetched separately, so a correct screen
// alone is not enough to pass.
TEST_F(SlotPanelsTest, SavingToSlot3FromTheArchiveRoomStoresTheReturnedSummaryAndRedrawsIt) {
    RealServer();
    NewGameInPort();
    // As the archives button opens it: on an emptied stack.
    UIManager::Clear();
    ArchivesroomUI::GetInstance()->InitArchivesUI();
    h->Step(1);
    // Text8 holds the saved time of a filled slot and Text9 stands in for an empty one. The two
    // swap once the upload is answered, which is why both are checked before and after.
    EXPECT_FALSE(Shown(Archive(), "Item_3_Text8"));
    EXPECT_TRUE(Shown(Archive(), "Item_3_Text9"));
    EXPECT_EQ(PartText(Archive(), "Text_gamecenter"), "船长");

    Tap(Archive(), "Item_3");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"DataSL", "DataSLwindow"}));
    EXPECT_EQ(PartText(Window(), "button_text_4"), Tx("Tid_1219"));
    EXPECT_FALSE(Shown(Window(), "text_3"));
    Tap(Window(), "button_4");
    TapYes();
    // The confirmation and the window close at once; the archive room stays under the overlay.
    EXPECT_EQ(Stack(), (std::vector<std::string>{"DataSL"}));
    // Checked before waiting for the reply, since the handler takes the overlay down again.
    EXPECT_TRUE(BusyUp());
    // The box text is the sign that the reply has been handled; before that the summary and the
    // item texts are still the old ones.
    ASSERT_TRUE(Until([&] { return !BoxText().empty(); }));
    EXPECT_EQ(BoxText(), Tx("IOSerror_9"));
    EXPECT_FALSE(BusyUp());
    ASSERT_TRUE(SLGameManager::miniSaveData3);
    EXPECT_EQ(SLGameManager::miniSaveData3->port, "32221");
    EXPECT_TRUE(Shown(Archive(), "Item_3_Text8"));
    EXPECT_FALSE(Shown(Archive(), "Item_3_Text9"));
    EXPECT_EQ(PartText(Archive(), "Item_3_Text8"), Grid::userData->timer.ToString());
    EXPECT_EQ(PartText(Archive(), "Item_3_Text1"), "3");
    // Slot 1 must stay empty, which shows that the reply was stored under its own slot number and
    // nowhere else.
    EXPECT_FALSE(SLGameManager::miniSaveData1);

    // A summary naming a port the tables lack still shows filled, with the id for its name.
    {
        eng::LogCapture log;
        // The text is read straight after this call with no frame stepped in between, so storing a
        // summary has to redraw the open room by itself.
        SLGameManager::SaveMiniSaveToM(MiniText("99999"), "miniSlot_2");
        EXPECT_EQ(PartText(Archive(), "Item_2_Text3"), "99999");
        EXPECT_TRUE(log.Contains("99999"));
    }

    // The server holds the running game's text in slot 3.
    const std::string text = *SLGameManager::GetDataStr();
    // The optional tells "no reply yet" from any reply, whatever its content. The callback writes
    // to it by reference, so the wait below must finish before it goes out of scope.
    std::optional<json> got;
    net->DownloadSave("3", [&](const json& r, bool) { got = r; });
    ASSERT_TRUE(Until([&] { return got.has_value(); }));
    EXPECT_EQ((*got)["data"]["saveStr"], text);

    // Back to the port: the panel stack is emptied and the port rebuilds its main screen.
    CloseBox();
    Tap(Archive(), "Button_2");
    ASSERT_FALSE(Stack().empty());
    EXPECT_EQ(Stack().front(), "PortMain");
}

TEST_F(SlotPanelsTest, AnAutosaveIsSilentAndDownloadsStoreUnderTheirSummaryNamesThenEnterThePort) {
    RealServer();
    NewGameInPort();
    // An amount chosen to be recognised again: after the running game is dropped, finding 4321
    // proves that the installed state came from the download.
    Grid::userData->money = 4321;
    std::string error;
    const std::string mini = *SaveText::WriteRecord(*SLGameManager::SaveMiniSave(-1), error);
    // Both uploads send the same texts, but only slot 5 uses the real handler. Slot 2 is thus
    // filled on the server while its local summary stays empty, and the later download has
    // something to fill in.
    net->UpdateSave(mini, *SLGameManager::GetDataStr(), "5", DataSLController::UpdateSaveCallback);
    net->UpdateSave(mini, *SLGameManager::GetDataStr(), "2", [](const json&, bool) {});
    // A silent autosave gives no box to wait for, so the transfers are left to settle before the
    // absence of a box is checked.
    Settle();
    EXPECT_EQ(BoxText(), "");
    // CheckData answers true for an empty summary. Its index is the slot number minus one, except
    // that -1 stands for the autosave in slot 5; CheckData(1) therefore asks about slot 2.
    EXPECT_FALSE(SLGameManager::CheckData(-1));
    EXPECT_TRUE(SLGameManager::CheckData(1)) << "slot 2 was uploaded without the handler";

    // Back on the title continue takes taps now, and a download replaces the game and enters the port.
    Go("Login");
    eng::GameObject* cont = UIHelper::Get(LoginUI::GetInstance()->LoginPanelBag, "button_1");
    ASSERT_TRUE(cont);
    EXPECT_TRUE(cont->GetComponent<eng::Button>()->interactable);
    Grid::userData.reset();
    net->DownloadSave("2", DataSLController::DownloadSaveCallback);
    ASSERT_TRUE(Until([&] { return h->sceneName() == "Port"; }));
    ASSERT_TRUE(Grid::userData);
    EXPECT_EQ(Grid::userData->money, 4321);
    EXPECT_FALSE(SLGameManager::CheckData(1)) << "stored as miniSlot_2";
    // The upload above already filled this summary. Without the reset the check after the download
    // would pass even if nothing had been stored.
    SLGameManager::miniSaveData5.reset();
    net->DownloadSave("5", DataSLController::DownloadSaveCallback);
    Settle();
    EXPECT_FALSE(SLGameManager::CheckData(-1)) << "stored as slotmini_auto";
    EXPECT_EQ(BoxText(), "");
}

// The summary's number is the fleet's strength, as the fleet bar shows it, and both slot panels name
// it as the fleet bar does; the honour is no part of it.
TEST_F(SlotPanelsTest, ASlotsFleetFieldIsTheFleetsStrengthUnderTheFleetBarsName) {
    NewGameInPort();
    Grid::userData->battleHonor = 350;
    const int64_t strength = Grid::userData->team.totalFightNum;
    // The strength must be above 0 and differ from the honour of 350. Otherwise a field left at 0
    // or filled from the honour would pass the text checks too.
    ASSERT_GT(strength, 0);
    ASSERT_NE(strength, 350);
    // SaveMiniSave takes the same index as CheckData, so 0 makes the summary for slot 1, which
    // both panels then address as 1.
    SLGameManager::miniSaveData1 = SLGameManager::SaveMiniSave(0);
    ASSERT_TRUE(SLGameManager::miniSaveData1);
    UIManager::Clear();
    DoadSavaDataUI::GetInstance()->ShowDoadSavaDataPanel();
    h->Step(1);
    EXPECT_EQ(PartText(LoadList(), "Item_1_Text7"), std::to_string(strength));
    EXPECT_EQ(PartText(LoadList(), "Item_1_Text6"), Tx("Tid_team_fight"));
    // The first argument picks the direction: false opens the window for loading, true for saving.
    // The second is the slot number counted from 1.
    DataSLwindowUI::GetInstance()->Init(false, 1);
    h->Step(1);
    EXPECT_EQ(PartText(Window(), "text_9"), std::to_string(strength));
    EXPECT_EQ(PartText(Window(), "text_5"), Tx("Tid_team_fight"));
}

// Slot 1 is filled and slot 2 is left empty, so each panel is seen in both states. The list
// ignores a tap on the empty slot, while the window lets its button be pressed and answers with a
// box.
TEST_F(SlotPanelsTest, AnEmptySlotDoesNothingInTheListAndSaysSoInTheWindow) {
    SLGameManager::miniSaveData1 = ReadMini(MiniText());
    DoadSavaDataUI::GetInstance()->ShowDoadSavaDataPanel();
    h->Step(1);
    EXPECT_TRUE(Shown(LoadList(), "Item_1_Text3"));
    EXPECT_EQ(PartText(LoadList(), "Item_1_Text3"), *PortConf::GetName("32221"));
    EXPECT_EQ(PartText(LoadList(), "Item_1_Text5"), Tx("Tid_map_1001"));
    EXPECT_EQ(PartText(LoadList(), "Item_1_Text7"), "7");
    EXPECT_FALSE(Shown(LoadList(), "Item_2_Text3"));
    EXPECT_TRUE(Shown(LoadList(), "Item_2_Text9"));

    Tap(LoadList(), "Item_2");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"loginDataSL"}));

    DataSLwindowUI::GetInstance()->Init(false, 2);
    h->Step(1);
    // For an empty slot text_10 takes the place of the summary's texts, of which text_4 is one.
    EXPECT_TRUE(Shown(Window(), "text_10"));
    EXPECT_FALSE(Shown(Window(), "text_4"));
    Tap(Window(), "button_4");
    EXPECT_EQ(BoxText(), "当前存档位置为空");
    CloseBox();
    Tap(Window(), "button_exit");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"loginDataSL"}));

    // The close button destroys the list itself; a redraw after that finds it closed.
    Tap(LoadList(), "Button_2");
    h->Step(1);
    EXPECT_FALSE(DoadSavaDataUI::GetInstance()->DoadSavaDataPanel);
    // There is nothing to compare after this call: slot 2 is stored while the list is gone, and
    // the test passes if the redraw does not reach for the destroyed panel.
    SLGameManager::SaveMiniSaveToM(MiniText(), "miniSlot_2");
}

// The fake server records its requests, which makes both answers provable: No must leave the
// record empty, and Yes must add exactly one request, for slot 3.
TEST_F(SlotPanelsTest, AnsweringNoClosesTheConfirmationAndTheWindowAndYesLoadsUnderThePicture) {
    FakeServer();
    Grid::GameStartInit();
    // The text is taken while a game exists and the game is dropped afterwards, so the server can
    // answer with a readable save although nothing is running.
    const std::string save = *SLGameManager::GetDataStr();
    Grid::userData.reset();
    // The script captures the save text by reference and runs when a request arrives, so that
    // string has to live until the load has finished. Status 100 marks success.
    fake->SetScript([&](const FakeGameServer::Request&) {
        return FakeGameServer::Answer{200, fake->Reply(100, {{"saveStr", save}, {"miniStr", MiniText()}, {"slot", "3"}})};
    });
    SLGameManager::miniSaveData3 = ReadMini(MiniText());
    DoadSavaDataUI::GetInstance()->ShowDoadSavaDataPanel();
    h->Step(1);
    Tap(LoadList(), "Item_3");
    h->Step(1);  // the button's loader starts
    Tap(Window(), "button_4");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"loginDataSL", "DataSLwindow", "JudgeUI"}));
    TapNo();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"loginDataSL"}));
    EXPECT_TRUE(fake->requests().empty());

    Tap(LoadList(), "Item_3");
    h->Step(1);
    Tap(Window(), "button_4");
    TapYes();
    // A load is covered by the scene picture and not by the small overlay used for saving. It must
    // stay up until the port is entered.
    EXPECT_TRUE(PictureUp());
    EXPECT_FALSE(h->ReadText("SceneLoading(Clone)/scenechange_text").empty());
    ASSERT_TRUE(Until([&] { return h->sceneName() == "Port"; }));
    EXPECT_FALSE(PictureUp());
    ASSERT_TRUE(Grid::userData);
    // An ASSERT, because the next line indexes the first request and must not run on an empty
    // record.
    ASSERT_EQ(fake->requests().size(), 1u);
    EXPECT_NE(fake->requests()[0].text.find("\"slot\":\"3\""), std::string::npos);
}

// ---- the handlers, status by status ----

class SlotRepliesTest : public SlotPanelsTest {
protected:
    // The base set-up has to run first, as the game is started on top of it. The summaries stay
    // empty, so a later non-empty one must have been stored by the handler under test.
    void SetUp() override {
        SlotPanelsTest::SetUp();
        Grid::GameStartInit();
        running = Grid::userData;
        runningText = *SLGameManager::GetDataStr();
        validMini = MiniText("32222", 3);
    }
    // The running game and the summaries are as they were.
    void ExpectUnchanged() {
        // The pointer catches a state that was replaced, even by an equal one; the text catches a
        // state that was edited in place. The loop covers the autosave at -1 and slots 1 to 4 at 0
        // to 3.
        EXPECT_EQ(Grid::userData, running);
        EXPECT_EQ(*SLGameManager::GetDataStr(), runningText);
        for (int i = -1; i < 4; ++i) EXPECT_TRUE(SLGameManager::CheckData(i)) << i;
    }
    // Sharing ownership keeps the first state alive, so a new state can never be given the same
    // address and pass for the old one.
    std::shared_ptr<UserData> running;
    std::string runningText, validMini;
};

// The handler is called directly, without a server. Only 301 leads to Login, and only once the
// player has confirmed the box, which is why the scene name is read after the tap.
TEST_F(SlotRepliesTest, UploadStatusesShowTheirTexts) {
    struct Case {
        std::string status;
        std::string box;
        bool toLogin;
    };
    const std::vector<Case> cases = {
        {"301", "error_24", true}, {"404", "error_25", false}, {"600", "error_25", false},
        {"302", "error_25", false}, {"", "error_25", false},
    };
    LoadingSceneInitData::nextSceneName.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The overlay is raised by hand because no window started this upload; the handler must
        // still take it down for each status.
        LittleLoadingUI::GetInstance()->Init("");
        eng::LogCapture log;
        DataSLController::UpdateSaveCallback(Reply(c.status), false);
        EXPECT_FALSE(BusyUp());
        EXPECT_EQ(BoxText(), Tx(c.box));
        // 302 and the empty status show the same box as 404 and 600, but only they are logged,
        // because the handler does not know them. The log is what tells the two groups apart.
        EXPECT_EQ(log.Contains("UpdateSaveCallback,得到code为:"), c.status != "404" && c.status != "600" && c.status != "301");
        ExpectUnchanged();
        Tap(ReminderUI::GetInstance()->ReminderUIDecendantsBag, "reminder_button_yes");
        EXPECT_EQ(LoadingSceneInitData::nextSceneName == "Login", c.toLogin);
        LoadingSceneInitData::nextSceneName.clear();
        h->Step(3);
    }
}

TEST_F(SlotRepliesTest, DownloadStatusesShowTheirTexts) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"301", "IOSerror_8"}, {"302", "IOSerror_14"}, {"404", "IOSerror_2"}, {"600", "IOSerror_2"}, {"777", ""}};
    for (const auto& [status, box] : cases) {
        SCOPED_TRACE(status);
        eng::LogCapture log;
        DataSLController::DownloadSaveCallback(Reply(status), false);
        // An empty entry means that no box may appear. Status 777 is such a case: the player sees
        // nothing and only the log names the status.
        EXPECT_EQ(BoxText(), box.empty() ? "" : Tx(box));
        EXPECT_EQ(log.Contains("DownloadSaveCallback参数异常,得到code为:777"), status == "777");
        ExpectUnchanged();
        CloseBox();
    }
}

TEST_F(SlotRepliesTest, RefusedRepliesChangeNothing) {
    const std::string save = runningText;
    struct Case {
        const char* name;
        bool upload;
        json data;
        std::string box;
    };
    // Each case spoils one part of an otherwise good reply, save for the one whose data is just 0.
    // Slots 0 and 6 lie directly outside the range 1 to 5, and 6 comes once as a number and once
    // as a string. The newer format is made by cutting the save at its last "saveFormat" key and
    // appending 99, so whatever follows that key is lost.
    const std::vector<Case> cases = {
        {"upload of slot 0", true, {{"mini", validMini}, {"slot", "0"}}, "error_25"},
        {"upload of slot 6", true, {{"mini", validMini}, {"slot", 6}}, "error_25"},
        {"upload of slot 7", true, {{"mini", validMini}, {"slot", "7"}}, "error_25"},
        {"upload of slot x", true, {{"mini", validMini}, {"slot", "x"}}, "error_25"},
        {"upload without a slot", true, {{"mini", validMini}}, "error_25"},
        {"upload of a summary that does not read", true, {{"mini", "{\"port\":"}, {"slot", "3"}}, "error_25"},
        {"upload of a summary with a bad date", true, {{"mini", "{\"time\":{\"month\":13}}"}, {"slot", "3"}}, "error_25"},
        {"upload of an empty summary", true, {{"mini", ""}, {"slot", "3"}}, "error_25"},
        {"upload with data 0", true, 0, "error_25"},
        {"download of slot 0", false, {{"saveStr", save}, {"miniStr", validMini}, {"slot", "0"}}, "Tid_1202"},
        {"download of slot 6", false, {{"saveStr", save}, {"miniStr", validMini}, {"slot", "6"}}, "Tid_1202"},
        {"download of a save that is no JSON", false, {{"saveStr", "{"}, {"miniStr", validMini}, {"slot", "2"}}, "Tid_1202"},
        {"download of a newer format", false,
         {{"saveStr", save.substr(0, save.rfind("\"saveFormat\"")) + "\"saveFormat\":99}"}, {"miniStr", validMini}, {"slot", "2"}},
         "Tid_1202"},
        {"download of a summary that does not read", false, {{"saveStr", save}, {"miniStr", "[1]"}, {"slot", "2"}}, "Tid_1202"},
        {"download without a save", false, {{"miniStr", validMini}, {"slot", "2"}}, "Tid_1202"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture log;
        // Status 100 with true takes the success path, so the refusal has to come from checking
        // the data and not from the status.
        if (c.upload) DataSLController::UpdateSaveCallback(Reply("100", c.data), true);
        else DataSLController::DownloadSaveCallback(Reply("100", c.data), true);
        EXPECT_EQ(BoxText(), Tx(c.box));
        EXPECT_TRUE(log.Contains("unreadable reply")) << log.text();
        ExpectUnchanged();
        EXPECT_EQ(h->sceneName(), "Login");
        CloseBox();
    }
    // A save the reader takes but Load refuses (its summary names no port) goes back to Login.
    DataSLController::DownloadSaveCallback(Reply("100", {{"saveStr", save}, {"miniStr", MiniText("99999")}, {"slot", "2"}}), true);
    // This refusal shows no box of its own: the message and the network-loss flag are left in
    // Global while the scene change to Login is under way.
    EXPECT_EQ(Global::remindWord, "存档校验失败!");
    EXPECT_TRUE(Global::NetWorkLoss);
    EXPECT_EQ(LoadingSceneInitData::nextSceneName, "Login");
    // True means that slot 2 is still empty, so the refused summary was not kept.
    EXPECT_TRUE(SLGameManager::CheckData(1));
}

// With no running game there is nothing to write, so the save must stop between the confirmation
// and the upload. The box then lies directly on the archive room, with the slot window already
// closed.
TEST_F(SlotRepliesTest, AFailedWriteUploadsNothingAndLeavesNoOverlay) {
    FakeServer();
    Grid::userData.reset();
    ArchivesroomUI::GetInstance()->InitArchivesUI();
    DataSLwindowUI::GetInstance()->Init(true, 2);
    h->Step(1);
    auto& window = DataSLwindowUI::GetInstance()->DataSLwindowUIBag;
    ASSERT_TRUE(h->Tap(UIHelper::Get(window, "button_4")->path()));
    ASSERT_TRUE(h->Tap(UIHelper::Get(JudgeUI::GetInstance()->JudgeUIDecendantsBag, "judge_button_yes")->path()));
    EXPECT_EQ(BoxText(), Tx("error_25"));
    EXPECT_FALSE(BusyUp());
    EXPECT_EQ(Stack(), (std::vector<std::string>{"DataSL", "ReminderUI"}));
    // A request sent by mistake might leave only on a later frame, so several frames pass before
    // the record is checked.
    h->Step(10);
    EXPECT_TRUE(fake->requests().empty());
}

// ---- lost and broken transfers against the real server ----

TEST_F(SlotPanelsTest, LostOrBrokenTransfersChangeNothingAndLeaveNothingUp) {
    // The modes break the transfer in different ways, yet each must end in the same error_26 box
    // for both the upload and the download.
    for (const char* mode : {"garbage", "bad-cipher", "drop", "delay:1500"}) {
        SCOPED_TRACE(mode);
        NetMessager::SER_URL.clear();
        server.reset();
        RealServer({"--fail", std::string("UploadSaves=") + mode, "--fail", std::string("DownloadSaves=") + mode});
        Grid::GameStartInit();
        const auto running = Grid::userData;
        const std::string text = *SLGameManager::GetDataStr();
        std::string error;
        const std::string mini = *SaveText::WriteRecord(*SLGameManager::SaveMiniSave(2), error);

        LittleLoadingUI::GetInstance()->Init("");
        net->UpdateSave(mini, text, "3", DataSLController::UpdateSaveCallback);
        ASSERT_TRUE(Until([&] { return !BoxText().empty(); }));
        EXPECT_EQ(BoxText(), Tx("error_26"));
        EXPECT_FALSE(BusyUp());
        EXPECT_TRUE(SLGameManager::CheckData(2));
        CloseBox();

        // A title-screen load: the picture goes with the failure, the running game stays.
        DoadSavaDataUI::GetInstance()->ShowDoadSavaDataPanel();
        // The loader is put on a bare button instead of being reached through the window. It needs
        // one frame to start before its slot is set and DoLoad is called.
        eng::GameObject* button = eng::GameObject::CreateUI("Loader", UIManager::root());
        button->AddComponent<eng::Image>();
        button->AddComponent<eng::Button>();
        auto* loader = button->AddComponent<ShowLoading>();
        h->Step(1);
        loader->num = 3;
        loader->isload = true;
        loader->DoLoad();
        EXPECT_TRUE(PictureUp());
        ASSERT_TRUE(Until([&] { return !BoxText().empty(); }));
        h->Step(2);
        EXPECT_EQ(BoxText(), Tx("error_26"));
        EXPECT_FALSE(PictureUp());
        EXPECT_EQ(Grid::userData, running);
        EXPECT_EQ(h->sceneName(), "Login");
        CloseBox();

        // The server's slot 3 was never written.
        NetMessager::SER_URL.clear();
        // The failing server is stopped before another starts on the same data directory. The new
        // one runs without the fail switches, so its answer shows what was really stored.
        server.reset();
        ServerProcess again(dir.path + "/server", ServerProcess::Config(kNetKey));
        ASSERT_TRUE(again.Start());
        NetMessager::SER_URL = Base(again.port());
        std::optional<json> got;
        net->DownloadSave("3", [&](const json& r, bool) { got = r; });
        ASSERT_TRUE(Until([&] { return got.has_value(); }));
        // 302 is the status for a slot that holds nothing.
        EXPECT_EQ((*got)["code"]["code"], "302");
    }
}

// The reply is delayed by 400 so that the port, the archive room and the slot window are gone when
// the handler runs. It must then work without any of the panels it was started from.
TEST_F(SlotPanelsTest, AReplyAfterItsWindowAndSceneAreGoneStillRuns) {
    RealServer({"--fail", "UploadSaves=delay:400"});
    NewGameInPort();
    ArchivesroomUI::GetInstance()->InitArchivesUI();
    Tap(Archive(), "Item_1");
    Tap(Window(), "button_4");
    TapYes();
    // The port goes while the upload waits.
    Go("Login");
    // Either sign ends the wait, since the handler may store the summary of slot 1 or show a box.
    // The check below accepts silence or one of two texts, so the test fixes that the handler runs
    // and not which way it ends.
    ASSERT_TRUE(Until([&] { return !SLGameManager::CheckData(0) || !BoxText().empty(); }));
    EXPECT_TRUE(BoxText().empty() || BoxText() == Tx("IOSerror_9") || BoxText() == Tx("error_25"));
}

}  // namespace
