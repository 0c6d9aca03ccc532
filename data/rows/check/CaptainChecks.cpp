// The captain's window has a button for each of 24 captain skills; a shorter tree leaves some empty.
#include <string>

#include "data/rows/check/RefChecks.h"

namespace rows {
namespace {

constexpr size_t kSkillButtons = 24;

const RegisterReferenceCheck kCaptainChecks([](CheckContext& c) {
    const Json* skills = c.Table("CharacterSkill");
    if (skills && skills->is_object() && skills->size() < kSkillButtons)
        c.Error("table \"CharacterSkill\": " + std::to_string(skills->size()) + " rows, fewer than the " +
                std::to_string(kSkillButtons) + " buttons of the captain's window");
});

}  // namespace
}  // namespace rows
