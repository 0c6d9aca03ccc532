// The girls: both tables of a girl, her dialogue rows and the chain of her events.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/rows/check/RefChecks.h"

namespace rows {
namespace {

// The columns of "Gossip" that must lead to "GirlStory" rows. They are matched by exact spelling,
// so "kindc" and "kindD" are different columns, and a new dialogue column goes unchecked until it
// is added here.
const char* const kGossipChats[] = {"firstc", "normalc", "kindc", "likec", "lovec", "kindD", "likeD", "loveD", "noD",
                                    "kindG", "likeG", "loveG", "noG", "normalS", "kindS", "likeS", "loveS", "loveSup"};

void CheckGirls(RefChecks& r) {
    // A port's girl: "0", or "girl,building" with a "girlconf" row and a building with a girl button.
    r.Each("port", [&](const std::string& key, const Json& row) {
        auto fnpc = RefChecks::Cell(row, "fnpc");
        if (!fnpc || *fnpc == "0") return;
        auto f = SplitComma(*fnpc);
        // The size test guards f[1]. With "4,8" girl 4 is looked up and building 8 has a button;
        // "4,5" is in range but has none, and "4,12" is out of range.
        auto building = f.size() == 2 ? ReadInt(f[1]) : std::nullopt;
        if (!building) {
            r.Err("port", key, "fnpc", "\"" + CutCell(*fnpc) + "\" is neither \"0\" nor girl,building");
            return;
        }
        r.Ref("port", key, "fnpc", f[0], "girlconf");
        if (*building < 1 || *building > 11)
            r.Err("port", key, "fnpc", "building \"" + f[1] + "\" is no port building (1 to 11)");
        // Only the pub, the palace and the square have a girl button.
        else if (*building != 3 && *building != 8 && *building != 10)
            r.Err("port", key, "fnpc", "building \"" + f[1] + "\" has no girl button (pub 3, palace 8, square 10)");
    });
    // This loop and the next look in opposite directions, so together they demand the same ids in
    // both tables.
    r.Each("girlconf", [&](const std::string& key, const Json&) {
        if (!r.Has("Gossip", key)) r.Err("girlconf", key, "", "no row of table \"Gossip\" has this id");
    });
    r.Each("Gossip", [&](const std::string& key, const Json& row) {
        if (!r.Has("girlconf", key)) r.Err("Gossip", key, "", "no row of table \"girlconf\" has this id");
        for (const char* c : kGossipChats) r.RefCell("Gossip", key, row, c, "GirlStory");
    });

    struct Event {
        std::string key, lastev;
    };
    std::map<std::string, std::vector<Event>> byGirl;  // in table order
    // Girls in the order they first appear, because the map sorts by id and would lose the table's
    // order for the error lines.
    std::vector<std::string> girls;
    r.Each("GirlEvent", [&](const std::string& key, const Json& row) {
        for (const char* c : {"chatid", "chooseAtalk", "chooseBtalk"}) r.RefCell("GirlEvent", key, row, c, "GirlStory");
        r.RefCell("GirlEvent", key, row, "girlID", "girlconf");
        auto girl = RefChecks::Cell(row, "girlID");
        auto last = RefChecks::Cell(row, "lastev");
        if (!girl || !last) return;
        // Must come before the push below, since byGirl[] creates the entry that this test looks
        // for.
        if (!byGirl.count(*girl)) girls.push_back(*girl);
        // The row's own id cell counts before its key, which is only the fallback; lastev is
        // compared with this value.
        byGirl[*girl].push_back({RefChecks::Cell(row, "id").value_or(key), *last});
    });

    // One chain from "null": one first event, each other event after exactly one of hers.
    for (auto& girl : girls) {
        auto& events = byGirl[girl];
        const std::string who = "the events of girl \"" + CutCell(girl) + "\"";
        // All ids are gathered first because an event may follow one that stands later in the
        // table.
        std::set<std::string> ids;
        for (auto& e : events) ids.insert(e.key);
        std::map<std::string, std::string> next;  // lastev -> the event after it
        std::set<std::string> reported;
        for (auto& e : events) {
            if (e.lastev != "null" && !ids.count(e.lastev)) {
                r.Err("GirlEvent", e.key, "lastev", "\"" + CutCell(e.lastev) + "\" is none of " + who);
                reported.insert(e.key);
                continue;
            }
            // With A after "null", B after A and C after A, next holds null to A and A to B; C
            // finds A taken and is reported as a branch.
            auto [it, fresh] = next.emplace(e.lastev, e.key);
            if (!fresh) {
                r.Err("GirlEvent", e.key, "lastev",
                      "\"" + CutCell(e.lastev) + "\" is already followed by \"" + it->second + "\": " + who + " branch");
                reported.insert(e.key);
            }
        }
        if (!next.count("null")) r.Err("GirlEvent", "", "lastev", who + " have none that follows \"null\"");
        std::set<std::string> reached;
        // Stops at an event nothing follows, or when insert meets one already reached, so a circle
        // cannot keep it running. With A after "null", B after A, and C and D after each other, it
        // reaches A and B, and the loop below reports C and D.
        for (std::string at = "null"; next.count(at) && reached.insert(next[at]).second;) at = next[at];
        // Events that already have an error are left out here, so each gets one line for its
        // lastev.
        for (auto& e : events)
            if (!reached.count(e.key) && !reported.count(e.key))
                r.Err("GirlEvent", e.key, "lastev", "cannot be reached from \"null\": " + who + " break off or run in a circle");
    }
}

// Registered at static construction and run after the built-in checks; CheckGirls keeps its maps
// local, so nothing carries over between runs.
const RegisterReferenceCheck kGirlChecks([](CheckContext& c) {
    RefChecks r(c);
    CheckGirls(r);
});

}  // namespace
}  // namespace rows
