// Runner steps over the saves: a save-and-reload of the running game, a save text from a file,
// what the server holds in a slot (the archive room and the arrival autosave are the port's own).
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "cards/TryTrainbag.h"
#include "data/player/UserData.h"
#include "data/rows/world/PortConf.h"
#include "data/save/SLGameManager.h"
#include "data/save/SaveText.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Http.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/net/NetMessager.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/scene/ShellRunnerCommands.h"
#include "shell/slots/DataSLController.h"

namespace {
using eng::testing::ScriptRunner;
using nlohmann::json;

// Reads a save and its summary the way a download does and installs them; `e` carries the line of
// whichever step refused.
bool Install(const std::string& saveText, const std::string& miniText, std::string& e) {
    // Both texts are read before Load is called, so an unreadable summary is refused before
    // anything is installed.
    std::string error;
    std::shared_ptr<UserData> ud = SLGameManager::ReadUserData(saveText, error);
    // The comma expression first stores the message in e and then returns false; the other
    // refusals in these commands use the same form.
    if (!ud) return e = "the save does not read: " + error, false;
    std::optional<MiniSave> mini = SLGameManager::ReadMiniSave(miniText, error);
    // ReadMiniSave can return nothing and leave error empty, which is reported as an empty
    // summary.
    if (!mini) return e = "the summary does not read: " + (error.empty() ? std::string("it is empty") : error), false;
    if (!SLGameManager::Load(std::move(ud), mini)) return e = "SLGameManager::Load refused the save (see the log)", false;
    // Runs only once Load has accepted the save, because it belongs to the newly installed game.
    Grid::GameLoadInit();
    return true;
}

// Returns nothing on failure and leaves the reason in e, so a caller can test the result later and
// return without a message of its own.
std::optional<std::string> MiniText(const MiniSave& mini, std::string& e) {
    std::string error;
    std::optional<std::string> text = SaveText::WriteRecord(mini, error);
    if (!text) e = "the summary was not written: " + error;
    return text;
}

// Takes one of two paths: a trial with no game goes through its own text alone, while a running
// game goes through save text and summary, with the trial's state beside it if there is one. All
// texts are written before Install runs, so a failed write stops the step while the running game
// is still in place.
bool SaveReload(ScriptRunner::Context& c, std::string& e) {
    if (!c.args.empty()) return e = "takes no arguments", false;
    if (!Grid::userData && !Grid::tryTrainbag) return e = "no game (new-game or a load first)", false;
    if (!Grid::userData) {
        // The card trial played from the title: its state alone goes round.
        std::string error;
        std::optional<std::string> trialText = SaveText::WriteTryTrainbag(*Grid::tryTrainbag, error);
        if (!trialText) return e = "the trial state could not be written: " + error, false;
        std::shared_ptr<TryTrainbag> trial = SaveText::ReadTryTrainbag(*trialText, error);
        if (!trial) return e = "the trial state does not read back: " + error, false;
        // The live trial is replaced only after its copy was read back, so a failure above leaves
        // it untouched.
        Grid::tryTrainbag = std::move(trial);
        eng::Scene* scene = eng::SceneManager::GetActiveScene();
        return EnterSceneForRunner(c.harness, scene ? scene->name : "TryTrainScene", e);
    }
    std::optional<std::string> save = SLGameManager::GetDataStr();
    if (!save) return e = "the running game could not be written (see the log)", false;
    std::optional<MiniSave> mini = SLGameManager::SaveMiniSave(-1);
    if (!mini) return e = "no summary of the running game", false;
    // A failure here is caught by the check in front of Install, which returns with the message
    // MiniText left in e.
    std::optional<std::string> miniText = MiniText(*mini, e);
    // The card trial's state goes the same way, through its own slot text.
    std::shared_ptr<TryTrainbag> trial;
    if (Grid::tryTrainbag) {
        std::string error;
        std::optional<std::string> trialText = SaveText::WriteTryTrainbag(*Grid::tryTrainbag, error);
        if (!trialText) return e = "the trial state could not be written: " + error, false;
        trial = SaveText::ReadTryTrainbag(*trialText, error);
        if (!trial) return e = "the trial state does not read back: " + error, false;
    }
    // The test of miniText must come first, since Install receives the dereferenced text.
    if (!miniText || !Install(*save, *miniText, e)) return false;
    // The trial's copy waits until Install has succeeded, so a refused save does not swap it in.
    if (trial) Grid::tryTrainbag = std::move(trial);
    eng::Scene* scene = eng::SceneManager::GetActiveScene();
    return EnterSceneForRunner(c.harness, scene ? scene->name : "Port", e);
}

// Builds the missing summary by hand and then shares Install with save-reload, so the file passes
// the same reading steps.
bool LoadSave(ScriptRunner::Context& c, std::string& e) {
    if (c.args.size() != 1) return e = "needs FILE", false;
    std::string text, why;
    if (!eng::Files::ReadFile(c.args[0], text, &why)) return e = "cannot read " + c.args[0] + ": " + why, false;
    // A save file holds no summary: the game comes back in the home port, as a new game starts.
    MiniSave mini;
    mini.port = "32221";
    std::optional<PortConf> port = PortConf::ById(*mini.port);
    if (!port) return e = "the home port 32221 has no \"port\" row", false;
    // The area comes from the port's own row, so port and map in the summary agree; without that
    // row the step has already stopped.
    mini.mapNum = port->area;
    mini.forward = "8";
    mini.player_x = 36.9f;
    mini.player_y = 38.05f;
    std::optional<std::string> miniText = MiniText(mini, e);
    if (!miniText || !Install(text, *miniText, e)) return false;
    return EnterSceneForRunner(c.harness, "Port", e);
}

// Compares only the port in the slot's summary and installs nothing, so the running game is not
// replaced by this check.
bool ExpectServerSlot(ScriptRunner::Context& c, std::string& e) {
    if (c.args.size() != 2) return e = "needs SLOT PORT", false;
    NetMessager* net = Global::netMsger.get();
    if (!net) return e = "no server client (sign-in first)", false;
    std::optional<json> reply;
    // The callback fills a local of this function, so the result may be read only after the wait
    // below; a reply still absent then is a failure.
    net->DownloadSave(c.args[0], [&reply](const json& r, bool) { reply = r; });
    if (!WaitForRepliesForRunner(c.harness) || !reply) return e = "no reply to DownloadSaves " + c.args[0], false;
    const json* data = reply->contains("data") ? &(*reply)["data"] : nullptr;
    // Each test guards the next: operator[] on a const json needs an existing key, and
    // get<std::string> throws on another type. A slot without a summary therefore ends in a
    // message with the raw reply.
    if (!data || !data->is_object() || !data->contains("miniStr") || !(*data)["miniStr"].is_string())
        return e = "slot " + c.args[0] + " holds nothing (" + reply->dump() + ")", false;
    std::string error;
    std::optional<MiniSave> mini = SLGameManager::ReadMiniSave((*data)["miniStr"].get<std::string>(), error);
    if (!mini) return e = "slot " + c.args[0] + "'s summary does not read: " + error, false;
    // A summary without a port compares as the word null, so "expect-server-slot 2 null" passes
    // for such a slot.
    const std::string port = mini->port.value_or("null");
    if (port != c.args[1]) return e = "slot " + c.args[0] + " was saved in port " + port + ", not " + c.args[1], false;
    return true;
}

// The constant exists only to run this lambda during static initialization, which makes the
// commands known without a call from elsewhere.
const bool kRegistered = [] {
    ScriptRunner::RegisterCommand("save-reload", "save-reload   (the running game saved, read back, installed, its scene again; the card trial's state too, or alone when the trial was entered from the title)",
                                  SaveReload);
    ScriptRunner::RegisterCommand("load-save", "load-save FILE   (a save text installed in the home port, then Port)", LoadSave);
    ScriptRunner::RegisterCommand("expect-server-slot", "expect-server-slot SLOT PORT   (the server's summary of SLOT names PORT)",
                                  ExpectServerSlot);
    return true;
}();

}  // namespace
