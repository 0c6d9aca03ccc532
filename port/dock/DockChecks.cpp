// check-data: every "ship" row has its dock piece, so no ship the player can own shows nothing in
// the dock and cannot be moved.
#include <string>

#include "data/rows/check/DataCheck.h"
#include "engine/core/Files.h"
#include "engine/res/Resources.h"
#include "port/dock/DockUI.h"

namespace {

const rows::RegisterReferenceCheck kDockPieces([](rows::CheckContext& c) {
    // A folder of tables alone (a test's copy of them) carries no resources to check.
    if (!eng::Files::IsDirectory(eng::Files::Join(eng::Resources::root(), "Prefabs"))) return;
    const auto* ships = c.Table("ship");
    if (!ships || !ships->is_object()) return;
    for (const auto& [id, row] : ships->items()) {
        (void)row;
        const std::string path = "Prefabs/" + DockUI::PiecePath(id);
        if (eng::Resources::Resolve(path, {".json"}).empty())
            c.Error("ship " + id + ": no dock piece " + path + ".json; the dock cannot show or move it");
    }
});

}  // namespace
