/*
 * Turns the server's replies to save transfers into local state. The status picks a message, a
 * return to the login scene or success; on success the payload is parsed before summaries, the
 * running game or the trial bag change. A main-game download is installed through
 * SLGameManager::Load and ends in a scene change. The trial handlers share Grid::tryTrainbag and
 * SLGameManager::miniSaveData6: the summary held when a trial download arrives decides whether its
 * run is kept.
 */
#include "shell/slots/DataSLController.h"

#include <charconv>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "cardrun/CardMainInterfaceUI.h"
#include "cardrun/CardMapUI.h"
#include "cardrun/RoadTrialInitData.h"
#include "cardrun/RoadTrialSceneManager.h"
#include "cardrun/trial/TrialStateCheck.h"
#include "cards/CardLoseUI.h"
#include "cards/TryTrainbag.h"
#include "data/player/UserData.h"
#include "data/save/SLGameManager.h"
#include "data/save/SaveText.h"
#include "engine/core/GameObject.h"
#include "engine/platform/StoreSdk.h"
#include "engine/scene/SceneManager.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/LittleLoadingUI.h"
#include "shell/dialogs/ReminderUI.h"
#include "shell/log/tLog.h"
#include "shell/net/NetProtocol.h"
#include "shell/scene/LoadingSceneManager.h"

using nlohmann::json;

// SummaryName depends on this order: slot 1 reads index 4 and slot 4 reads index 7.
const std::array<std::string, 8> DataSLController::SlotsNames{
    SLGameManager::slotTxt[0],     SLGameManager::slotTxt[1],     SLGameManager::slotTxt[2],
    SLGameManager::slotTxt[3],     SLGameManager::miniSlotTxt[0], SLGameManager::miniSlotTxt[1],
    SLGameManager::miniSlotTxt[2], SLGameManager::miniSlotTxt[3]};

namespace {

void Box(const std::string& id, Global::CallBack then = nullptr) {
    ReminderUI::GetInstance()->InitReminderUI(id, "", std::move(then));
}

void BackToLogin() { LoadingSceneManager::LoadingScene("Login"); }

// The members of a 100 reply's "data"; `why` names the first that is missing or of the wrong kind.
struct Payload {
    // Points into the reply, so a Payload is usable only while that reply lives. Null when "data"
    // is missing or no object; `why` then already holds the reason and both readers just return
    // false.
    const json* data = nullptr;
    std::string why;

    explicit Payload(const json& reply) {
        auto it = reply.is_object() ? reply.find("data") : reply.end();
        if (!reply.is_object() || it == reply.end() || !it->is_object()) why = "\"data\" is no object";
        else data = &*it;
    }
    // Accepts a JSON string, an empty one included. Only the first failure is written to `why`, so
    // callers can chain the reads and log the member that stopped them.
    bool Text(const char* name, std::string& out) {
        if (!data) return false;
        auto it = data->find(name);
        if (it == data->end() || !it->is_string()) {
            if (why.empty()) why = std::string("\"data\".\"") + name + "\" is missing or no text";
            return false;
        }
        out = it->get<std::string>();
        return true;
    }
    // "slot", read as text (a number or a text of digits) and parsed as a whole number.
    bool Slot(int& out) {
        if (!data) return false;
        auto it = data->find("slot");
        std::string text;
        if (it != data->end() && it->is_number_integer()) text = std::to_string(it->get<int64_t>());
        else if (it != data->end() && it->is_string()) text = it->get<std::string>();
        // The whole text must be consumed: "5" gives 5, while "5x" stops at the x and is refused,
        // as are an empty text and a number too large for int. `out` may have been written on a
        // refusal ("5x" leaves 5), so use it only after true.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
            if (why.empty()) why = "\"data\".\"slot\" is no whole number";
            return false;
        }
        return true;
    }
};

// The summary name of a main-game slot; empty for a slot the main game does not have.
std::string SummaryName(int slot) {
    // Slot 5, the autosave, has a name outside SlotsNames. Slot 6 falls through to the empty name,
    // which makes the main-game handlers refuse a trial reply.
    if (slot == 5) return SLGameManager::autoMiniTxt;
    if (slot >= 1 && slot <= 4) return DataSLController::SlotsNames[static_cast<size_t>(slot + 3)];
    return {};
}

// A download's status: its message for a refusal (the main game's and the trial's are the same),
// a log line for one of no meaning; true only for 100.
bool DownloadSucceeded(const json& reply, const std::string& handler) {
    // Whatever the outcome, a false result has already been shown or logged here, so the callers
    // return without a message of their own.
    const std::string status = NetProtocol::StatusText(reply);
    if (status == "100") return true;
    if (status == "301") Box("IOSerror_8");
    else if (status == "302") Box("IOSerror_14");
    else if (status == "404" || status == "600") Box("IOSerror_2");
    else tLog::LogError(handler + "参数异常,得到code为:" + status, "");
    return false;
}

void ReportUserToStore() { eng::StoreSdk::AnalyticsEvent("loadGame", Global::uid + " " + Global::username); }

}  // namespace

void DataSLController::DestroyLoadingPicture() {
    // Found by name because the static handlers hold no reference to the picture; when there is
    // none, nothing happens.
    if (eng::GameObject* picture = eng::GameObject::Find(LoadingPictureName)) eng::Object::Destroy(picture);
}

// ---- main game ----------------------------------------------------------------------------------

void DataSLController::UpdateSaveCallback(const json& reply, bool) {
    // Taken down before the status is looked at, so no return path below leaves the waiting
    // display up.
    LittleLoadingUI::GetInstance()->PopAndDestroy();
    const std::string status = NetProtocol::StatusText(reply);
    if (status == "100") {
        Payload p(reply);
        std::string miniText;
        int slot = 0;
        // Stops at the first unreadable member. `name` and `mini` then stay empty, and p.why
        // explains the failure.
        const bool read = p.Text("mini", miniText) && p.Slot(slot);
        const std::string name = read ? SummaryName(slot) : std::string();
        std::string error;
        std::optional<MiniSave> mini = read ? SLGameManager::ReadMiniSave(miniText, error) : std::nullopt;
        if (!read || name.empty() || !mini) {
            // Tested in the order the values were read, so the log names the earliest cause.
            // ReadMiniSave can return nothing without setting an error, which is reported as an
            // empty summary.
            const std::string why = !read          ? p.why
                                    : name.empty() ? "slot " + std::to_string(slot) + " is no main-game slot"
                                    : error.empty() ? "the stored summary is empty"
                                                    : error;
            tLog::LogError("UpdateSaveCallback: unreadable reply, nothing stored: " + why, "");
            Box("error_25");
            return;
        }
        // The autosave is silent; a slot the player chose says so.
        if (slot != 5) Box("IOSerror_9");
        // Stores the text as received; parsing it into `mini` only proved that it can be read.
        SLGameManager::SaveMiniSaveToM(miniText, name);
        return;
    }
    if (status == "301") {
        Box("error_24", BackToLogin);
        return;
    }
    // 404 and 600 are expected refusals and go unlogged; they share the player's message with
    // unknown statuses.
    if (status != "404" && status != "600") tLog::LogError("UpdateSaveCallback,得到code为:" + status, "");
    Box("error_25");
}

void DataSLController::DownloadSaveCallback(const json& reply, bool) {
    // Comes before any message box, because ShowLoading sorts the picture above every panel and it
    // would cover the message.
    DestroyLoadingPicture();
    if (!DownloadSucceeded(reply, "DownloadSaveCallback")) return;

    Payload p(reply);
    std::string saveText, miniText;
    int slot = 0;
    const bool read = p.Text("saveStr", saveText) && p.Text("miniStr", miniText) && p.Slot(slot);
    const std::string name = read ? SummaryName(slot) : std::string();
    std::string saveError, miniError;
    std::shared_ptr<UserData> ud = read && !name.empty() ? SLGameManager::ReadUserData(saveText, saveError) : nullptr;
    std::optional<MiniSave> mini = ud ? SLGameManager::ReadMiniSave(miniText, miniError) : std::nullopt;
    // Tests miniError, not `mini`: unlike in the upload handler, a summary that is absent without
    // an error is accepted and handed to Load as none.
    if (!read || name.empty() || !ud || !miniError.empty()) {
        const std::string why = !read           ? p.why
                                : name.empty()  ? "slot " + std::to_string(slot) + " is no main-game slot"
                                : !ud           ? "the save: " + saveError
                                                : "the summary: " + miniError;
        tLog::LogError("DownloadSaveCallback: unreadable reply, nothing installed: " + why, "");
        Box("Tid_1202");
        return;
    }
    // `ud` is given away here and must not be used afterwards. On a refusal the text goes to
    // Global::remindWord instead of a box, and the summary is not stored.
    if (!SLGameManager::Load(std::move(ud), mini)) {
        Global::NetWorkLoss = true;
        Global::remindWord = "存档校验失败!";
        BackToLogin();
        return;
    }
    SLGameManager::SaveMiniSaveToM(miniText, name);  // redraws both slot lists
    // Runs after Load has accepted the save, with the change to the port scene last.
    Grid::GameLoadInit();
    ReportUserToStore();
    LoadingSceneManager::LoadingScene("Port");
}

// ---- card trial ---------------------------------------------------------------------------------

namespace {

// Which view the trial scene builds next, then the rebuild.
void ShowTrialView(bool areaMap) {
    // The id is set even when there is no trial scene manager; only the rebuild is skipped then.
    RoadTrialInitData::RoadTrialId = areaMap ? RoadTrialId::map : RoadTrialId::main;
    if (RoadTrialSceneManager* trial = Grid::roadTrialSceneManager.get()) trial->RefreshUI(areaMap);
}

// Drops the current run alone: the bag and its other progress stay. Without a bag there is nothing
// to do.
void DropTrialRun() {
    if (Grid::tryTrainbag) Grid::tryTrainbag->rogueLikeCardBag.reset();
}

}  // namespace

void DataSLController::UpdateCardSaveCallback(const json& reply, bool) {
    LittleLoadingUI::GetInstance()->PopAndDestroy();
    const std::string status = NetProtocol::StatusText(reply);
    if (status == "100") {
        // The summary first, from the run as it stands: the steps below may drop it.
        CardMiniSave mini;
        if (Grid::tryTrainbag && Grid::tryTrainbag->rogueLikeCardBag) {
            mini.area = Grid::tryTrainbag->curAreaId;
            mini.inherit = true;
        }
        // Replaced even when no run exists, then by a default summary. DownloadCardSaveCallback
        // later reads `inherit` from it to decide whether a downloaded run survives.
        SLGameManager::miniSaveData6 = mini;
        eng::Scene* scene = eng::SceneManager::GetActiveScene();
        // No active scene counts as being outside the trial. The return matters: the view changes
        // further down are for a trial scene that is already up.
        if (!scene || scene->name != "TryTrainScene") {
            DropTrialRun();
            LoadingSceneManager::LoadingScene("TryTrainScene");
            return;
        }
        // A one-time flag: the reply to an autosave clears it and leaves the player on the map
        // with the run intact. A later reply, unless the flag is set again, takes the path below
        // and ends the run's view.
        if (CardMapUI::HasInstance() && CardMapUI::GetInstance()->autoSave) {
            CardMapUI::GetInstance()->autoSave = false;
            return;
        }
        // The run in memory goes only after its summary was taken above; then the map and the lose
        // screen close and the main view is rebuilt.
        DropTrialRun();
        CardMapUI::GetInstance()->Destrory();
        CardLoseUI::GetInstance()->PopAndDestroy();
        ShowTrialView(false);
        return;
    }
    if (status == "301") return Box("error_24", BackToLogin);
    // Unlike a main-game upload, these refusals also lead back to the login scene.
    if (status == "404" || status == "600") return Box("error_25", BackToLogin);
    tLog::LogError("UpdateCardSaveCallback,得到code为:" + status, "");
}

void DataSLController::DownloadCardSaveCallback(const json& reply, bool) {
    LittleLoadingUI::GetInstance()->PopAndDestroy();
    if (!DownloadSucceeded(reply, "DownloadCardSaveCallback")) return;

    Payload p(reply);
    std::string saveText, miniText;
    int slot = 0;
    if (!p.Text("saveStr", saveText) || !p.Text("miniStr", miniText) || !p.Slot(slot)) {
        tLog::LogError("DownloadCardSaveCallback: unreadable reply, nothing installed: " + p.why, "");
        Box("Tid_1202");
        return;
    }
    if (slot != 6) {
        tLog::LogError("卡牌下载回调函数返回的卡槽值不为6,请检查逻辑!", "");
        return;
    }
    // Both texts read before anything changes.
    std::string error;
    // An empty save text is valid and yields a fresh bag with `error` empty. A null bag therefore
    // means that a text was present and could not be read.
    std::shared_ptr<TryTrainbag> bag =
        saveText.empty() ? std::make_shared<TryTrainbag>() : SaveText::ReadTryTrainbag(saveText, error);
    std::string miniError;
    std::optional<CardMiniSave> mini = bag ? SLGameManager::ReadCardMiniSave(miniText, miniError) : std::nullopt;
    // As with main-game downloads, only an error refuses the summary; one that is merely absent
    // leaves miniSaveData6 empty below.
    if (!bag || !miniError.empty()) {
        tLog::LogError("DownloadCardSaveCallback: unreadable reply, nothing installed: " +
                           (bag ? "the summary: " + miniError : "the trial state: " + error),
                       "");
        Box("Tid_1202");
        return;
    }
    // A state that parses can still be refused. This is the last check before the shared trial
    // state changes.
    if (std::optional<std::string> why = TrialStateCheck::Refusal(*bag)) {
        tLog::LogError("DownloadCardSaveCallback: unusable trial state, nothing installed: " + *why, "");
        Box("Tid_1202");
        return;
    }
    // The summary held before this reply: a trial started over (inherit cleared, or no summary at
    // all) keeps its other progress and loses the run.
    const bool inherit = SLGameManager::miniSaveData6 && SLGameManager::miniSaveData6->inherit;
    if (!inherit) bag->rogueLikeCardBag.reset();
    Grid::tryTrainbag = std::move(bag);
    // Must follow the reading of `inherit`: replaced earlier, the downloaded summary would decide
    // whether its own run is kept.
    SLGameManager::miniSaveData6 = std::move(mini);
    CardMainInterfaceUI::GetInstance()->Destroy();
    // Last, so that the map view is built from the new bag and summary.
    ShowTrialView(true);
}

REGISTER_COMPONENT(DataSLController);
