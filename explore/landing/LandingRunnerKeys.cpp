// Read-outs of the landing screens for `expect-value`.
#include <optional>
#include <string>

#include "explore/landing/VillageUI.h"
#include "shell/script/ExpectValues.h"
#include "world/CityInfo.h"

namespace {

// Reads the live record of the village on screen, so a feast shows at once; with no screen or
// record it reports an error instead of 0.
const bool kKeys = ExpectValues::Register("village.friendly", [](std::string& error) -> std::optional<std::string> {
    if (!VillageUI::HasInstance() || !VillageUI::GetInstance()->cityInfo) return error = "no village screen open", std::nullopt;
    return std::to_string(VillageUI::GetInstance()->cityInfo->friendly);
});

}  // namespace
