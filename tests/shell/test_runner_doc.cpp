// The runner's reference is checked row by row against the registry: a command or key that is
// registered and not described, described and not registered, or described with stale arguments or
// folder is named, and regenerating keeps the words already written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "shell/script/ExpectValues.h"
#include "shell/script/RunnerDoc.h"

namespace {

// Tests the generator and the checker of the runner's reference on a small registry and a matching
// doc, then reads the live registry. kRegistry and kDoc are a pair, and a change to one needs the
// same change in the other. The registry is out of order on purpose of the test: the doc lists
// `card-result`, `dump`, `tap`, sorted by folder and then by name. Fault cases are made by editing
// kDoc through Replace, and Joined turns the checker's list into one text to compare.
const RunnerDoc::Registry kRegistry{
    {{"tap", "tap PATH", "engine/testing"},
     {"card-result", "card-result win|lose|pin   (ends the duel with that result)", "cards"},
     {"dump", "dump", "engine/testing"}},
    {{"money", "shell/core"}, {"fog.ROW_COL", "world/sections"}}};

// The doc as the generator writes it for kRegistry, words filled in.
const std::string kDoc =
    "# Runner\n"
    "\n"
    "<!-- BEGIN commands: generated rows, see the end of this file -->\n"
    "| command | arguments | what it does | registered in |\n"
    "|---|---|---|---|\n"
    "| `card-result` | `win\\|lose\\|pin` | ends the duel | `cards/` |\n"
    "| `dump` |  | prints the tree | `engine/testing/` |\n"
    "| `tap` | `PATH` | taps the object | `engine/testing/` |\n"
    "<!-- END commands -->\n"
    "\n"
    "<!-- BEGIN keys: generated rows, see the end of this file -->\n"
    "| key | what it reads | registered in |\n"
    "|---|---|---|\n"
    "| `money` | the money | `shell/core/` |\n"
    "| `fog.ROW_COL` | 1 when cleared | `world/sections/` |\n"
    "<!-- END keys -->\n"
    "\n"
    "Words after the tables stay.\n";

// Changes the first match only, in its own copy. A missing `from` fails the test, so a case cannot
// quietly run on an unedited doc; the second test of `at` is needed because replace throws when
// given npos.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
    size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

// Every fault ends in a newline and no faults give "", so an exact comparison also proves how many
// there are.
std::string Joined(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    return all;
}

TEST(RunnerDoc, ADocThatMatchesTheRegistryPassesAndRegeneratesToItself) {
    EXPECT_EQ(Joined(RunnerDoc::Check(kDoc, kRegistry)), "");
    std::string out, error;
    ASSERT_TRUE(RunnerDoc::Generate(kDoc, kRegistry, out, error)) << error;
    // Generating from a doc that is already right must change nothing, down to the last byte;
    // otherwise each run would leave a difference.
    EXPECT_EQ(out, kDoc);
}

TEST(RunnerDoc, EachFaultIsNamed) {
    struct Case {
        const char* what;
        std::string doc;
        std::string fault;
    };
    // Each row makes one edit to kDoc. A table cell must write a bar as \|, but the checker undoes
    // that before comparing, so its message shows win|lose|pin. Folders likewise lose their
    // closing slash when quoted as "world/market".
    const Case cases[] = {
        {"a command without a row", Replace(kDoc, "| `dump` |  | prints the tree | `engine/testing/` |\n", ""),
         "missing: the command `dump` (registered in engine/testing/) has no row"},
        {"a row without a command", Replace(kDoc, "<!-- END commands -->", "| `monkey` | `N` | taps | `shell/dev/` |\n<!-- END commands -->"),
         "extra: the row of the command `monkey` names no registered command"},
        {"stale arguments", Replace(kDoc, "`win\\|lose\\|pin`", "`win\\|lose`"),
         "the command `card-result`: the row's arguments are \"win|lose\", the registry's \"win|lose|pin\""},
        {"a stale folder", Replace(kDoc, "ends the duel | `cards/`", "ends the duel | `world/market/`"),
         "the command `card-result`: the row says it is registered in \"world/market\", the registry in \"cards\""},
        {"a command not described", Replace(kDoc, "taps the object", ""), "the command `tap`: \"what it does\" is empty"},
        {"a key without a row", Replace(kDoc, "| `money` | the money | `shell/core/` |\n", ""),
         "missing: the key `money` (registered in shell/core/) has no row"},
        {"a row without a key", Replace(kDoc, "<!-- END keys -->", "| `gold` | gold | `shell/core/` |\n<!-- END keys -->"),
         "extra: the row of the key `gold` names no registered key"},
        {"a key not described", Replace(kDoc, "1 when cleared", ""), "the key `fog.ROW_COL`: \"what it reads\" is empty"},
        {"no markers", "# Runner\n", "no \"<!-- BEGIN commands"},
    };
    for (const Case& c : cases) {
        std::string faults = Joined(RunnerDoc::Check(c.doc, kRegistry));
        // Looks for the expected fault among whatever was reported, so a case does not claim it is
        // the only one.
        EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ":\n" << faults;
    }
    // A row moved out of place is a fault of its own.
    std::string swapped = Replace(Replace(kDoc, "| `card-result` | `win\\|lose\\|pin` | ends the duel | `cards/` |\n", ""),
                                  "<!-- END commands -->",
                                  "| `card-result` | `win\\|lose\\|pin` | ends the duel | `cards/` |\n<!-- END commands -->");
    // The same rows are all present, with `card-result` now after `tap`. The whole text is
    // compared, so the order must be the single fault.
    EXPECT_EQ(Joined(RunnerDoc::Check(swapped, kRegistry)),
              "the rows are not in the generated order (by folder, then name) or form\n");
}

TEST(RunnerDoc, RegeneratingKeepsTheWordsDropsWhatIsGoneAndStartsANewCommandFromItsNote) {
    // A copy, because kRegistry is shared by the other tests.
    RunnerDoc::Registry registry = kRegistry;
    // Picks `dump` by its position, so reordering the commands in kRegistry would remove another
    // one here.
    registry.commands.erase(registry.commands.begin() + 2);  // dump is gone
    // The usage text supplies three cells: the name, the arguments "N", and the note in brackets,
    // which becomes the first description.
    registry.commands.push_back({"monkey", "monkey N   (N random taps; fails on a trap)", "shell/dev"});
    // A key has no note to draw on, so its description starts empty and the checker goes on asking
    // for it.
    registry.keys.push_back({"layout", "shell/dev"});
    std::string out, error;
    ASSERT_TRUE(RunnerDoc::Generate(kDoc, registry, out, error)) << error;
    EXPECT_EQ(out.find("`dump`"), std::string::npos);
    // These words exist only in the old doc, as the registry's note reads "ends the duel with that
    // result". Finding the short form shows that written words win over the note.
    EXPECT_NE(out.find("| `card-result` | `win\\|lose\\|pin` | ends the duel | `cards/` |"), std::string::npos);
    EXPECT_NE(out.find("| `monkey` | `N` | N random taps; fails on a trap | `shell/dev/` |"), std::string::npos);
    EXPECT_NE(out.find("| `layout` |  | `shell/dev/` |"), std::string::npos);
    EXPECT_NE(out.find("Words after the tables stay.\n"), std::string::npos);
    // The new key still needs its words.
    EXPECT_EQ(Joined(RunnerDoc::Check(out, registry)), "the key `layout`: \"what it reads\" is empty\n");
}

// The live registry knows where each entry was registered, from the project's root.
TEST(RunnerDoc, TheRegistryNamesTheRegisteringFolder) {
    EXPECT_EQ(eng::testing::SourceFolder(__FILE__), "tests/shell");
    RunnerDoc::Registry live = RunnerDoc::Live();
    // The member pointer lets one search serve both lists, whose entries keep their names in
    // different fields.
    auto folderOf = [](const auto& list, const std::string& name, auto field) {
        for (const auto& e : list)
            if (e.*field == name) return e.folder;
        // Must be a std::string: both returns of the lambda have to deduce the same type, and a
        // bare literal would not match the folder's. As a value it makes a missing entry readable
        // in the failure text.
        return std::string("(none)");
    };
    EXPECT_EQ(folderOf(live.commands, "tap", &RunnerDoc::Command::name), "engine/testing");
    EXPECT_EQ(folderOf(live.commands, "expect-value", &RunnerDoc::Command::name), "shell/script");
    EXPECT_EQ(folderOf(live.commands, "drag-to", &RunnerDoc::Command::name), "port/wharf");
    // Keys carry the folder that registered them, not that of `expect-value`, the command that
    // reads them.
    EXPECT_EQ(folderOf(live.keys, "money", &RunnerDoc::Key::key), "shell/core");
    EXPECT_EQ(folderOf(live.keys, "fog.ROW_COL", &RunnerDoc::Key::key), "world/sections");
}

}  // namespace
