// Runner steps over the nation standing: hostility with a nation, paying it off at the
// government, promotion, and the read-outs of contribution and titles.
#include <optional>
#include <string>

#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "engine/testing/Harness.h"
#include "shell/core/Grid.h"
#include "shell/script/ExpectValues.h"
#include "world/nation/GreeterHooks.h"
#include "world/nation/Titles.h"

namespace {
using eng::testing::ScriptRunner;

// Nations that get a "contribution." read-out below; one left off this list can still be named in
// a step but cannot be read back under that name.
constexpr CountryType kNations[] = {CountryType::Country_Ice,     CountryType::Country_Peace,
                                    CountryType::Country_God,     CountryType::Country_Free,
                                    CountryType::Country_PengLai, CountryType::Country_NewCountry,
                                    CountryType::Country_None};

// Looked up afresh by each step and read-out, since commands are registered whether or not a game
// exists. The pointer leads into the player data, so it must not be kept beyond the step.
Rank* Standing(std::string& e) {
    if (!Grid::userData) {
        e = "no game (new-game or a load first)";
        return nullptr;
    }
    return &Grid::userData->rank;
}

// Accepts a nation by its number only. `out` is written only on success; on failure `e` holds the
// reason, and the comma expression makes the return value false.
bool Nation(const std::string& text, CountryType& out, std::string& e) {
    auto n = rows::ReadInt(text);
    if (!n || !rows::IsKnown(static_cast<CountryType>(*n))) return e = "\"" + text + "\" is no nation number", false;
    out = static_cast<CountryType>(*n);
    return true;
}

// The government's speaker says the lines; none when the port has not installed its greeters.
std::optional<ChatSpeaker> Government(std::string& e) {
    // The hook is tested before it is called, so a run without the port's registration ends in a
    // readable error.
    if (!GreeterHooks::greeterOf) return e = "no port greeter is installed to speak", std::nullopt;
    return GreeterHooks::greeterOf(PortBuildId::govt);
}

// The flag exists only so that its initializer runs the registrations during static
// initialization. The lambdas touch the game state and the greeter hook later, when a step or
// read-out runs, so the order of static objects does not matter to them.
const bool kRegistered = [] {
    ScriptRunner::RegisterCommand(
        "contribution", "contribution NATION N   (adds N to the contribution with a nation, no bound, with its toast)",
        [](ScriptRunner::Context& c, std::string& e) {
            if (c.args.size() != 2) return e = "needs NATION N", false;
            CountryType nation{};
            // Arguments are checked before the standing is fetched, and nothing changes until all
            // checks have passed.
            if (!Nation(c.args[0], nation, e)) return false;
            auto n = rows::ReadInt(c.args[1]);
            if (!n) return e = "N must be a whole number", false;
            Rank* rank = Standing(e);
            if (!rank) return false;
            rank->ChangeContribution(*n, nation);
            c.harness.Step(1);
            return true;
        });
    ScriptRunner::RegisterCommand("donation", "donation NATION   (the government offers to forgive a hostile nation's grudge)",
                                  [](ScriptRunner::Context& c, std::string& e) {
                                      if (c.args.size() != 1) return e = "needs NATION", false;
                                      CountryType nation{};
                                      if (!Nation(c.args[0], nation, e)) return false;
                                      Rank* rank = Standing(e);
                                      if (!rank) return false;
                                      // Fetched before Donation is called, so a missing greeter
                                      // fails the step with the standing untouched.
                                      std::optional<ChatSpeaker> speaker = Government(e);
                                      if (!speaker) return false;
                                      rank->Donation(*speaker, nation);
                                      c.harness.Step(2);
                                      return true;
                                  });
    ScriptRunner::RegisterCommand("promote", "promote   (the government promotes to the honour title the total honour reaches)",
                                  [](ScriptRunner::Context& c, std::string& e) {
                                      if (!c.args.empty()) return e = "takes no arguments", false;
                                      Rank* rank = Standing(e);
                                      if (!rank) return false;
                                      // The same order as in donation: without a speaker the step
                                      // fails before the identity can change.
                                      std::optional<ChatSpeaker> speaker = Government(e);
                                      if (!speaker) return false;
                                      rank->UpdateIdentity(*speaker);
                                      c.harness.Step(2);
                                      return true;
                                  });
    // The nation is captured by value because the read-out runs long after the loop variable is
    // gone.
    for (CountryType nation : kNations)
        ExpectValues::Register("contribution." + Rank::Key(nation), [nation](std::string& e) -> std::optional<std::string> {
            Rank* rank = Standing(e);
            if (!rank) return std::nullopt;
            return std::to_string(rank->GetContribution(nation));
        });
    // Compares by enumerator name, such as "Knight", so scripts do not depend on the numbers
    // behind the titles. With no game loaded it yields nothing and `e` says why.
    ExpectValues::Register("nobility", [](std::string& e) -> std::optional<std::string> {
        Rank* rank = Standing(e);
        if (!rank) return std::nullopt;
        return Titles::EnumName(rank->nobility);
    });
    // Follows the nobility read-out, but for the honour title, for example "Captain".
    ExpectValues::Register("identity", [](std::string& e) -> std::optional<std::string> {
        Rank* rank = Standing(e);
        if (!rank) return std::nullopt;
        return Titles::EnumName(rank->identity);
    });
    return true;
}();

}  // namespace
