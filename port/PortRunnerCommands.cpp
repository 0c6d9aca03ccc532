// Runner steps and read-outs of the port: an arrival from the sea, the archive room as its button
// opens it, a shortcut to the arrival autosave, and the port's state, owner and the count of ports
// taken.
#include <optional>
#include <string>

#include "data/player/UserData.h"
#include "data/rows/world/PortConf.h"
#include "engine/testing/Harness.h"
#include "explore/ExploreSceneManager.h"
#include "port/PortSceneManager.h"
#include "port/PortSenceUI.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/net/NetMessager.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/scene/PortSceneInitData.h"
#include "shell/scene/ShellRunnerCommands.h"
#include "shell/script/ExpectValues.h"
#include "shell/slots/ArchivesroomUI.h"
#include "world/Map.h"
#include "world/PortInfo.h"

namespace {
using eng::testing::ScriptRunner;

// An arrival from the sea: the sea map first when the game is elsewhere, the port's section when
// it lies in another, the ship's place kept as the sea keeps it, then the port on its main screen.
bool GotoPort(ScriptRunner::Context& c, std::string& e) {
    if (c.args.size() != 1) return e = "needs ID", false;
    const std::string id = c.args[0];
    std::optional<PortConf> port = PortConf::ById(id);
    if (!port) return e = "\"" + id + "\" is no row of table \"port\"", false;
    if (!Grid::userData) return e = "no game (new-game or a load first)", false;
    if (c.harness.sceneName() != "Main") {
        if (!EnterSceneForRunner(c.harness, "Main", e)) return false;
        // Its manager is known once the preload is over.
        if (!c.harness.StepUntil([] { return static_cast<bool>(Grid::exploreSceneManager); }, 1200))
            return e = "the sea map did not finish loading", false;
    }
    if (!Grid::map || Grid::map->mapNum != port->area) {
        eng::testing::ScriptRunner inner(c.harness);
        if (inner.RunText("section-load " + port->area, "goto-port") != 0) return e = "section " + port->area + " did not load", false;
    }
    ExploreSceneInitData::StorePlayerLocation();
    PortSceneInitData::portTypeId = id;
    PortSceneInitData::portLocationType = PortBuildId::main;
    return EnterSceneForRunner(c.harness, "Port", e);
}

PortInfo* CurrentPort(std::string& e) {
    PortSceneManager* m = Grid::portSceneManager.get();
    if (!m || !m->portInfo) {
        e = "no port scene";
        return nullptr;
    }
    return m->portInfo.get();
}

const char* StateName(PortState s) {
    switch (s) {
        case PortState::Peace: return "Peace";
        case PortState::Boom: return "Boom";
        case PortState::Confusion: return "Confusion";
    }
    return "unknown";
}

bool Archives(ScriptRunner::Context& c, std::string& e) {
    if (!c.args.empty()) return e = "takes no arguments", false;
    if (c.harness.sceneName() != "Port") return e = "the archive room is in the Port scene (now " + c.harness.sceneName() + ")", false;
    PortSenceUI::GetInstance()->InitArchivesroom();
    if (!ArchivesroomUI::GetInstance()->ArchivesUI) return e = "the archive room did not open", false;
    c.harness.Step(1);
    return true;
}

bool Autosave(ScriptRunner::Context& c, std::string& e) {
    if (!c.args.empty()) return e = "takes no arguments", false;
    PortSceneManager* port = Grid::portSceneManager.get();
    if (!port || c.harness.sceneName() != "Port") return e = "the autosave is the Port scene's", false;
    if (!Global::netMsger) return e = "no server client (sign-in first)", false;
    if (!Grid::userData) return e = "no game to save", false;
    // The arrival's own upload, without the arrival count.
    port->SavaData();
    if (!WaitForRepliesForRunner(c.harness)) return e = "no reply to the autosave", false;
    return true;
}

const bool kCommands = [] {
    ScriptRunner::RegisterCommand("goto-port", "goto-port ID   (an arrival from the sea at port ID, main screen)", GotoPort);
    ScriptRunner::RegisterCommand("archives", "archives   (opens the port's archive room)", Archives);
    ScriptRunner::RegisterCommand("autosave", "autosave   (the port's arrival autosave to slot 5)", Autosave);
    return ExpectValues::Register("portState",
                                  [](std::string& e) -> std::optional<std::string> {
                                      PortInfo* p = CurrentPort(e);
                                      if (!p) return std::nullopt;
                                      return std::string(StateName(p->portState));
                                  }) &&
           ExpectValues::Register("portOwner",
                                  [](std::string& e) -> std::optional<std::string> {
                                      PortInfo* p = CurrentPort(e);
                                      if (!p) return std::nullopt;
                                      return std::to_string(static_cast<int32_t>(p->countryType));
                                  }) &&
           ExpectValues::Register("occupiedPorts", [](std::string& e) -> std::optional<std::string> {
               if (!Grid::userData) return e = "no game", std::nullopt;
               return std::to_string(Grid::userData->rank.GetOccupyPortNumber());
           });
}();

}  // namespace
