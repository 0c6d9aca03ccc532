/*
 * Reads the columns the fleet kinds share into a copy of the fleet, and assigns the copy back only
 * when the reader met no error. Derived kinds run this init from their own init or factory and
 * read their own columns around it.
 */
#include "data/rows/npc/Npcfleet.h"

#include "shell/core/Global.h"
#include "shell/log/tLog.h"

namespace {

// "1"–"4" are the four formations; anything else fights as the tiger.
Formation FormationOf(int32_t v) { return v >= 1 && v <= 4 ? static_cast<Formation>(v - 1) : Formation::tiger; }

}  // namespace

bool Npcfleet::init(const rows::Json& row) {
    rows::RowReader r(table_, row);
    Npcfleet next = *this;  // this fleet's shared part only; a kind keeps its own fields
    r.Text("id", next.id);
    r.Text("logoid", next.logoid);
    r.ShownText("name", next.name);
    r.Text("rank", next.rank);
    r.Text("captain", next.captain);
    r.NumberCode("nation", next.nation);
    r.Require("aiid");
    r.Text("npctype", next.npctype);
    r.Text("drop", next.drop);
    r.Text("desc", next.desc);
    r.Text("atkmes", next.atkmes);
    r.Text("captainname", next.captainname);

    // An absent "defmes" keeps what an earlier fill set; an absent "winmes" clears it.
    if (r.Has("defmes")) {
        std::string cell;
        if (r.Text("defmes", cell)) next.defmes = cell;
    }
    if (r.Has("winmes")) {
        std::string cell;
        if (r.Text("winmes", cell)) next.winmes = cell;
    } else {
        next.winmes.reset();
    }

    next.skills.clear();
    std::string skillCell;
    // A whole cell of "0" means no skills, while a "0" inside a list is an empty slot: "12,0"
    // gives skill 12 and then a nullopt, so a later skill keeps its position.
    if (r.Has("skills") && r.Text("skills", skillCell) && skillCell != "0") {
        for (const auto& sid : rows::SplitComma(skillCell)) {
            if (sid == "0") {
                next.skills.emplace_back(std::nullopt);
                continue;
            }
            if (!rows::TableHas(Skill::kTable, sid)) {
                r.FailCell("skills", skillCell, "names \"" + rows::CutCell(sid) + "\", which table \"skill\" lacks");
                continue;
            }
            Skill s;
            if (!s.InitSkill(sid)) {
                r.FailQuiet();
                // Going on instead of returning lets the remaining skills and columns be checked
                // in the same run.
                continue;
            }
            next.skills.emplace_back(std::move(s));
        }
    }

    // Set before the optional read, so a refill from a row without the column goes back to 1 and
    // does not keep the old level.
    next.minlevel = 1;
    if (r.Has("minlevel")) r.Int("minlevel", next.minlevel);
    r.Int("flagship", next.flagship);

    next.ships.clear();
    for (int n = 1; n <= Global::shipsInFleet; ++n) {
        std::string column = "ship" + std::to_string(n);
        std::string cell;
        r.Text(column.c_str(), cell);
        // Pushed even when the cell does not read, so "ship1" is at index 0 and "ship9" at index
        // 8.
        next.ships.push_back(std::move(cell));
    }

    next.formation = Formation::tiger;
    // Codes count from 1 and the enum from 0, so 3 is cast to value 2, while 0 or 5 gives the
    // tiger.
    if (r.Has("formation")) {
        int32_t v = 0;
        if (r.Int("formation", v)) next.formation = FormationOf(v);
    }

    if (!r.ok()) return false;
    // The qualified call assigns the shared part alone, so a derived fleet keeps its own fields.
    Npcfleet::operator=(next);
    return true;
}

std::string Npcfleet::GetDefmes() const {
    // A line that is set but empty counts as missing too.
    if (defmes && !defmes->empty()) return *defmes;
    tLog::Log("没有防守对话", "", 1);
    return atkmes;
}
