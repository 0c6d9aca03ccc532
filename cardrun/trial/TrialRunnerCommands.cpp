// Runner steps of the card trial's map: what the map shows, a tap on a point named by its port or by
// the entry it holds, and slot "6"'s summary as the server keeps it.
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "cardrun/CardMainInterfaceUI.h"
#include "cardrun/CardMapUI.h"
#include "engine/ui/Selectable.h"
#include "cardrun/RoadTrialInitData.h"
#include "cards/TryTrainbag.h"
#include "data/save/SLGameManager.h"
#include "engine/platform/Http.h"
#include "engine/testing/Harness.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/net/NetMessager.h"
#include "shell/net/NetProtocol.h"
#include "shell/script/ExpectValues.h"

namespace {
using eng::testing::ScriptRunner;
using nlohmann::json;

// How long ExpectSlot waits for the server's reply before the step fails.
constexpr double kReplySeconds = 15;

// Scripts compare against these words through trial.roadTrialId, so changing one breaks their
// expectations. A value outside the enum comes back as its number.
std::string IdName(RoadTrialId id) {
    switch (id) {
        case RoadTrialId::map: return "map";
        case RoadTrialId::start: return "start";
        case RoadTrialId::main: return "main";
    }
    return std::to_string(static_cast<int>(id));
}

// %g drops trailing zeros, so a cell prints as "20,40". Two such numbers, the comma and the
// terminator fit well within 48 bytes.
std::string Cell(const eventPos& p) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%g,%g", p.x, p.y);
    return buf;
}

// Prints and changes nothing. As in the other steps here, a failure puts its reason into e and
// returns false, both in one statement through the comma operator.
bool State(ScriptRunner::Context& c, std::string& e) {
    if (!c.args.empty()) return e = "takes no arguments", false;
    // HasInstance is asked first, so the report does not call GetInstance when no map exists.
    const bool open = CardMapUI::HasInstance() && CardMapUI::GetInstance()->IsOpen();
    std::printf("trial: roadTrialId=%s autoSave=%s map=%s\n", IdName(RoadTrialInitData::RoadTrialId).c_str(),
                CardMapUI::HasInstance() && CardMapUI::GetInstance()->autoSave ? "true" : "false", open ? "open" : "closed");
    if (open) {
        const CardMapUI& map = *CardMapUI::GetInstance();
        for (const std::string& port : map.PointPorts()) {
            // "none" covers both a missing trial state and a port without a position.
            const eventPos* cell = Grid::tryTrainbag ? Grid::tryTrainbag->eventPosDic.get(port) : nullptr;
            std::printf("trial: point %s %s cell=%s\n", port.c_str(), map.PointState(port).c_str(), cell ? Cell(*cell).c_str() : "none");
        }
    }
    // Printed with the map closed too, since the positions belong to the trial state and not to
    // the map's panel.
    if (Grid::tryTrainbag) {
        std::string cells;
        for (const auto& [port, p] : Grid::tryTrainbag->eventPosDic) cells += (cells.empty() ? "" : " ") + port + "=" + Cell(p);
        std::printf("trial: eventPosDic %s\n", cells.empty() ? "(empty)" : cells.c_str());
    }
    return true;
}

// A port of the run, or the port holding entry `what`.
std::string PortNamed(const std::string& what) {
    RogueLikeCardBag* run = Grid::tryTrainbag ? Grid::tryTrainbag->rogueLikeCardBag.get() : nullptr;
    if (!run) return "";
    // A port id is tried before an entry name and may lie in any area of the run. The search by
    // entry below covers the current area.
    if (run->eventDic.contains(what)) return what;
    // When several ports hold the same entry, the first one in the order of GetPortByArea is
    // taken.
    for (const std::string& port : run->GetPortByArea(Grid::tryTrainbag->curAreaId))
        if (const std::string* w = run->eventDic.get(port); w && *w == what) return port;
    return "";
}

bool MapPoint(ScriptRunner::Context& c, std::string& e) {
    if (c.args.size() != 1) return e = "needs PORT or ENTRY", false;
    if (!CardMapUI::HasInstance() || !CardMapUI::GetInstance()->IsOpen()) return e = "the trial map is not open", false;
    const std::string port = PortNamed(c.args[0]);
    if (port.empty()) return e = "\"" + c.args[0] + "\" names no port of the trial's area", false;
    eng::GameObject* point = CardMapUI::GetInstance()->PointOf(port);
    // The tap is aimed at this child of the point, so a point without it counts as missing.
    eng::GameObject* button = point ? point->FindDeep("MonsterPoint0") : nullptr;
    if (!button) return e = "port " + port + " has no point on the map", false;
    eng::Vec2 at;
    if (!eng::testing::Harness::ScreenPointOf(button, at)) return e = "the point of port " + port + " is off the screen", false;
    c.harness.TapAt(at);
    // Gives the tap two harness steps to take effect before the next command runs.
    c.harness.Step(2);
    return true;
}

// Compares the server's copy with the two arguments and installs nothing, so the running game's
// trial stays as it is.
bool ExpectSlot(ScriptRunner::Context& c, std::string& e) {
    if (c.args.size() != 2 || (c.args[0] != "true" && c.args[0] != "false"))
        return e = "needs INHERIT (true or false) and AREA (none: no area)", false;
    NetMessager* net = Global::netMsger.get();
    if (!net) return e = "no server client (sign-in first)", false;
    // Shared with the callback because a reply may arrive after the timeout has ended this
    // function. A plain local would be gone by then.
    auto reply = std::make_shared<std::optional<json>>();
    net->DownloadSave("6", [reply](const json& r, bool) { *reply = r; });
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(kReplySeconds);
    // The harness is stepped inside the wait so that the game goes on running and the reply can be
    // delivered. The steady clock keeps the limit independent of changes to the system time.
    while (!reply->has_value() && std::chrono::steady_clock::now() < until) {
        c.harness.Step(1);
        // Sleeps while some request is still unanswered. Once replies are waiting for all pending
        // requests, the next step follows at once.
        if (eng::Http::repliesWaiting() < eng::Http::pendingCount()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!reply->has_value()) return e = "no reply to the download of slot \"6\"", false;
    const json& r = **reply;
    if (NetProtocol::StatusText(r) != "100") return e = "the download of slot \"6\" answered " + NetProtocol::StatusText(r), false;
    // Presence is tested before each lookup, because operator[] on a const json object must not be
    // given a missing key.
    const json* data = r.contains("data") ? &r["data"] : nullptr;
    if (!data || !data->is_object() || !data->contains("miniStr") || !(*data)["miniStr"].is_string())
        return e = "the reply holds no summary", false;
    std::string error;
    std::optional<CardMiniSave> mini = SLGameManager::ReadCardMiniSave((*data)["miniStr"].get<std::string>(), error);
    if (!mini) return e = "the stored summary does not read: " + error, false;
    const std::string inherit = mini->inherit ? "true" : "false";
    // A missing area and an empty one both become "none", so AREA none matches either.
    const std::string area = mini->area && !mini->area->empty() ? *mini->area : "none";
    if (inherit != c.args[0] || area != c.args[1])
        return e = "slot \"6\" holds inherit " + inherit + ", area " + area + "; expected " + c.args[0] + ", " + c.args[1], false;
    return true;
}

// The initializer runs during static initialization, which registers the commands without a call
// from elsewhere. The bool merely gives it a place to run.
const bool kCommands = [] {
    ScriptRunner::RegisterCommand("trial-state",
                                  "trial-state   (prints the trial map's points by port with their animation state and cell, "
                                  "eventPosDic, autoSave and RoadTrialId; the run itself: cardrun-state)",
                                  State);
    ScriptRunner::RegisterCommand("map-point",
                                  "map-point PORT|ENTRY   (taps the trial map's point of a port, or of the area's port holding "
                                  "an entry such as event_1)",
                                  MapPoint);
    ScriptRunner::RegisterCommand("expect-trial-slot",
                                  "expect-trial-slot INHERIT AREA   (slot \"6\"'s summary on the server, downloaded and compared, "
                                  "nothing installed; AREA none: no area)",
                                  ExpectSlot);
    return true;
}();

// The && chain registers the keys in order and goes on while Register returns true.
const bool kKeys = ExpectValues::Register("trial.autoSave",
                                          [](std::string&) -> std::optional<std::string> {
                                              return CardMapUI::HasInstance() && CardMapUI::GetInstance()->autoSave ? "true" : "false";
                                          }) &&
                   ExpectValues::Register("trial.roadTrialId", [](std::string&) -> std::optional<std::string> {
                       return IdName(RoadTrialInitData::RoadTrialId);
                   }) &&
                   // The main menu's continue button: "true" when it can be tapped.
                   ExpectValues::Register("trial.continue", [](std::string& error) -> std::optional<std::string> {
                       CardMainInterfaceUI* menu = CardMainInterfaceUI::HasInstance() ? CardMainInterfaceUI::GetInstance().get() : nullptr;
                       eng::GameObject* panel = menu ? menu->gameObject.get() : nullptr;
                       eng::GameObject* button = panel ? panel->FindDeep("Button_2") : nullptr;
                       auto* s = button ? button->GetComponent<eng::Selectable>() : nullptr;
                       // A menu that is not open is reported as an error, so a script can tell it
                       // from a button that is there but disabled.
                       if (!s) return error = "the trial's main menu is not open", std::nullopt;
                       return s->interactable ? "true" : "false";
                   });

}  // namespace
