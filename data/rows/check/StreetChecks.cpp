// check-data for the street of plots: every building look has its plot visual and its sprite, a
// port's plots name real buildings, a drummer lists four materials, and no ship or ancestor
// equipment asks for money among its materials (the material check never counts money).
#include <string>

#include "data/rows/Cells.h"
#include "data/rows/check/DataCheck.h"
#include "data/rows/check/RefChecks.h"
#include "engine/core/Files.h"
#include "engine/scene/Application.h"

namespace rows {
namespace {

// The path is taken relative to the application's data folder, and callers add the extension
// themselves, so an error can quote the path without it.
bool HasAsset(const std::string& path) {
    return eng::Files::Exists(eng::Files::Join(eng::Application::dataPath(), path));
}

void CheckLooks(RefChecks& r) {
    r.Each("PortBuild", [&](const std::string& key, const Json& row) {
        auto icon = RefChecks::Cell(row, "icon");
        // A row without an icon cell is passed over here, and so is an empty icon by the test
        // inside the loop.
        if (!icon) return;
        // A "1051" look is drawn as either of two.
        for (const std::string& look : {*icon, *icon == "1051" ? std::string("1052") : std::string()}) {
            // For any look but "1051" the second entry of the list is empty and ends here. "1051"
            // goes round twice, so both PortBuilding1051.json and PortBuilding1052.json must
            // exist, and likewise both sprites.
            if (look.empty()) continue;
            const std::string visual = "Prefabs/UI/Port/PortBuilding/PortBuilding" + look;
            if (!HasAsset(visual + ".json"))
                r.Err("PortBuild", key, "icon", "\"" + CutCell(look) + "\" has no plot visual \"" + visual + "\"");
            const std::string sprite = "Sprites/icon/PortBuilding/" + look;
            if (!HasAsset(sprite + ".png"))
                r.Err("PortBuild", key, "icon", "\"" + CutCell(look) + "\" has no sprite \"" + sprite + "\"");
        }
    });
}

void CheckPlots(RefChecks& r) {
    r.Each("port", [&](const std::string& key, const Json& row) {
        auto builds = RefChecks::Cell(row, "builds");
        // "null" and "404" both stand for a port without plots; without this test they would be
        // looked up as building ids.
        if (builds && *builds != "null" && *builds != "404") {
            auto plots = SplitComma(*builds);
            if (plots.size() > 5) r.Err("port", key, "builds", "\"" + CutCell(*builds) + "\" lists more than five plots");
            for (const std::string& p : plots) {
                // These three values mark a plot with no building, so they need no PortBuild row,
                // though they still count towards the five.
                if (p == "-1" || p == "-0" || p == "0") continue;
                if (!r.Has("PortBuild", p)) {
                    r.Ref("port", key, "builds", p, "PortBuild");
                    // Leaving here matters: the at() below needs a row that exists, which Has has
                    // just established for the ids that get past this point.
                    continue;
                }
                const Json& b = r.context().Table("PortBuild")->at(p);
                // A building with no buildtype cell is reported as well, since an empty optional
                // differs from "2".
                if (RefChecks::Cell(b, "buildtype") != "2")
                    r.Err("port", key, "builds", "plot \"" + CutCell(p) + "\" is no ancestor building (buildtype \"2\")");
            }
        }
        auto drummer = RefChecks::Cell(row, "drummer");
        if (drummer && *drummer != "0") {
            auto ids = SplitComma(*drummer);
            // A wrong count does not stop the check; the ids that are listed are still looked up
            // below.
            if (ids.size() != 4)
                r.Err("port", key, "drummer", "\"" + CutCell(*drummer) + "\" lists " + std::to_string(ids.size()) +
                                                  " materials; the exchange has four rows");
            for (const std::string& id : ids) r.Ref("port", key, "drummer", id, "material");
        }
    });
}

void CheckNoMoney(RefChecks& r, const std::string& table, const char* column) {
    r.Each(table, [&](const std::string& key, const Json& row) {
        auto cell = RefChecks::Cell(row, column);
        if (!cell) return;
        // Just the first piece of each pair is compared. In "6093,500;1001,3" the first pair is
        // reported, while "1001,6093" passes because there 6093 is a count.
        for (const std::string& pair : Split(*cell, ';'))
            if (auto f = SplitComma(pair); !f.empty() && f.front() == "6093")
                r.Err(table, key, column, "asks for money \"6093\" among its materials; the price column says what it costs");
    });
}

void CheckUncle(RefChecks& r) {
    r.Each("EatingUncle", [&](const std::string& key, const Json& row) {
        auto info = RefChecks::Cell(row, "info");
        // Unlike the cells above, a missing one is an error here, and the else keeps the text
        // lookup from reading an empty optional.
        if (!info) r.Err("EatingUncle", key, "info", "missing: the uncle has nothing to say");
        else if (!r.context().KnowsText(*info)) r.Err("EatingUncle", key, "info", "text \"" + CutCell(*info) + "\" is in no language table");
    });
}

const RegisterReferenceCheck kStreetChecks([](CheckContext& c) {
    RefChecks r(c);
    CheckUncle(r);
    CheckLooks(r);
    CheckPlots(r);
    CheckNoMoney(r, "ship", "requirement");
    CheckNoMoney(r, "equip", "e_invitaion");
    CheckNoMoney(r, "upgradego", "material");
});

}  // namespace
}  // namespace rows
