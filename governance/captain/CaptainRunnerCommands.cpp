// Read-outs of the captain's window for scripts: the captain skills learnt and the gems held.
#include <optional>
#include <string>

#include "data/player/UserData.h"
#include "shell/core/Grid.h"
#include "shell/script/ExpectValues.h"

namespace {
// Initialising this constant registers both read-outs at program start; "gems" is registered only
// if "skills" returned true. The player data is looked up at each call, so none need exist yet.
const bool kKeys = ExpectValues::Register("skills",
                                          [](std::string& e) -> std::optional<std::string> {
                                              // The comma expression sets the error text, then
                                              // returns an empty result.
                                              if (!Grid::userData) return e = "no game", std::nullopt;
                                              std::string out;
                                              for (int32_t id : Grid::userData->characterSkill.characterSkillsLearned)
                                                  out += (out.empty() ? "" : ",") + std::to_string(id);
                                              // Ids 3 and 17 read "3,17"; an empty list reads
                                              // "none".
                                              return out.empty() ? std::string("none") : out;
                                          }) &&
                   ExpectValues::Register("gems", [](std::string& e) -> std::optional<std::string> {
                       if (!Grid::userData) return e = "no game", std::nullopt;
                       // Counts the bag's entries, not any amounts inside them.
                       return std::to_string(Grid::userData->backpack.treasureBag.size());
                   });
}  // namespace
