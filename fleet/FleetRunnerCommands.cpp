// Runner read-outs of the ship interior: the ship on view.
#include <string>

#include "fleet/ShipBodyManager.h"
#include "shell/core/Grid.h"
#include "shell/script/ExpectValues.h"

namespace {
const bool kKeys = ExpectValues::Register("shipBodyIndex", [](std::string& error) -> std::optional<std::string> {
    if (!Grid::shipBodyManager) return error = "not in the ship interior", std::nullopt;
    return std::to_string(Grid::shipBodyManager->index);
});
}  // namespace
