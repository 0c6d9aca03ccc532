// The wharf's runner step drag-to (a drag through the event system from one object onto another, as
// the dock's pieces are moved) and its read-outs: the fleet's food, water, hull and supply share,
// the number of fleet ships and of bag ships.
#include <functional>
#include <optional>
#include <string>

#include "data/player/UserData.h"
#include "engine/testing/Harness.h"
#include "engine/ui/EventSystem.h"
#include "shell/core/Grid.h"
#include "shell/script/ExpectValues.h"
#include "shell/util/MathUtil.h"

namespace {
using eng::testing::ScriptRunner;

bool DragTo(ScriptRunner::Context& c, std::string& e) {
    // A line that names nothing to drag, or nowhere to drop, is a fault of the script.
    c.badScript = true;
    if (c.args.size() != 2) return e = "needs FROM and TO", false;
    eng::GameObject* from = c.harness.Find(c.args[0]);
    eng::GameObject* to = c.harness.Find(c.args[1]);
    if (!from || !from->activeInHierarchy()) return e = "no active object " + c.args[0], false;
    if (!to || !to->activeInHierarchy()) return e = "no active object " + c.args[1], false;
    if (!eng::EventSystem::GetEventHandler<eng::IBeginDragHandler>(from)) return e = c.args[0] + " cannot be dragged", false;
    eng::Vec2 a, b;
    if (!eng::testing::Harness::ScreenPointOf(from, a) || !eng::testing::Harness::ScreenPointOf(to, b))
        return e = "no screen point for " + c.args[0] + " or " + c.args[1], false;
    c.badScript = false;
    if (!c.harness.DragAt(a, {b.x - a.x, b.y - a.y})) return e = "the drag did not run", false;
    return true;
}

bool Key(const std::string& key, std::function<std::string(const UserData&)> read) {
    return ExpectValues::Register(key, [read](std::string& e) -> std::optional<std::string> {
        if (!Grid::userData) return e = "no game", std::nullopt;
        return read(*Grid::userData);
    });
}

const bool kKeys = (ScriptRunner::RegisterCommand("drag-to", "drag-to FROM TO   (drag the object at FROM and drop it on TO)", DragTo),
                    true) &&
                   Key("food", [](const UserData& u) { return std::to_string(u.team.totalFood); }) &&
                   Key("water", [](const UserData& u) { return std::to_string(u.team.totalWater); }) &&
                   Key("hull", [](const UserData& u) {
                       return std::to_string(u.team.totalHP) + "/" + std::to_string(u.team.totalMaxHP);
                   }) &&
                   Key("share", [](const UserData& u) { return MathUtil::DecimalsToPercent(u.team.maxSupplyPercent); }) &&
                   Key("fleet", [](const UserData& u) { return std::to_string(u.team.ships.size()); }) &&
                   Key("bag", [](const UserData& u) { return std::to_string(u.shipBag.size()); });
}  // namespace
