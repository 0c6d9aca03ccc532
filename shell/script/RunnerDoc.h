#pragma once
// docs/runner.md against the runner's registry: its two tables (the script commands and the
// `expect-value` keys) have one row per registered name, with the arguments and the folder the
// registry holds. `tidemark --runner-doc FILE` rewrites the tables, keeping each row's words;
// `tidemark --runner-doc-check FILE` (a ctest) names every row that is missing, extra or stale.
#include <string>
#include <vector>

namespace RunnerDoc {

struct Command {
    std::string name;
    std::string usage;   // as registered: "NAME ARGS   (note)"
    std::string folder;  // "port/wharf"
};
struct Key {
    std::string key;  // a family by its shape
    std::string folder;
};
struct Registry {
    std::vector<Command> commands;
    std::vector<Key> keys;
};

// What this process has registered.
Registry Live();

// `doc` with both tables rebuilt from `registry`: rows by folder, then name; a row's "what it
// does" is kept from `doc`, or taken from the usage's note for a new command. False (and `error`)
// when `doc` lacks a table's markers.
bool Generate(const std::string& doc, const Registry& registry, std::string& out, std::string& error);

// One line per fault (a registered name without a row, a row without a registered name, stale
// arguments or folder, a row with nothing in "what it does"); empty when the doc is right.
std::vector<std::string> Check(const std::string& doc, const Registry& registry);

// The words a failed check ends with: how to bring the doc up to date.
std::string HowToRegenerate(const std::string& docPath);

}  // namespace RunnerDoc
