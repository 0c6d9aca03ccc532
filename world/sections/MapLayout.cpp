/*
 * Turns a parsed layout into a MapLayout, or into an empty result and one sentence about the first
 * fault met. Collection finds a key and checks its shape, Entries walks what it holds, and an
 * Entry around each element hands typed fields to the reader for that kind of object. A failed
 * Entry stays failed, so readers ask for their fields without checking each one, and Entries tests
 * the outcome afterwards. The caller's error string is shared all the way down. Read fills a local
 * MapLayout and returns it at the end, so a fault leaves the caller with no half-read layout.
 */
#include "world/sections/MapLayout.h"

#include <cstdint>
#include <type_traits>

#include "data/rows/Cells.h"

namespace {

using Json = MapLayout::Json;

// One entry being read: every failed field names itself once, the first fault is kept.
class Entry {
public:
    // Holds references to the element and to the caller's error string, so an Entry must not
    // outlive either. An element that is not an object fails here, which makes the getters below
    // return at once.
    Entry(const Json& e, std::string where, std::string& error) : e_(e), where_(std::move(where)), error_(error) {
        if (!e_.is_object()) Fail("is not an object");
    }
    bool ok() const { return ok_; }

    // A whole JSON number counts as text and is written out, so 12 and "12" both give "12". A
    // decimal, a boolean or a null is a fault.
    std::optional<std::string> Text(const char* key) {
        if (!ok_) return std::nullopt;
        auto it = e_.find(key);
        if (it == e_.end()) return Missing(key);
        if (it->is_string()) return it->get<std::string>();
        if (it->is_number_integer()) return it->dump();
        Fail(std::string("\"") + key + "\" is not text");
        return std::nullopt;
    }
    // Goes through text so that 7 and "7" meet the same parser. The 0 returned on failure looks
    // like a real value; ok() is what tells them apart.
    template <class T> T Whole(const char* key, int64_t lo, int64_t hi) {
        auto text = Number(key);
        if (!text) return T{};
        auto v = rows::ReadInt(*text);
        // The bounds are 64-bit, so one comparison serves both widths: 40000 passes for Int, but
        // for Short it exceeds 32767 and fails. The message picks its wording from hi alone, so a
        // new range would need its own wording.
        if (!v || *v < lo || *v > hi) {
            Fail(std::string("\"") + key + "\" \"" + rows::CutCell(*text) + "\" is not a " +
                 (hi == INT16_MAX ? "16-bit" : "32-bit") + " whole number");
            return T{};
        }
        return static_cast<T>(*v);
    }
    int16_t Short(const char* key) { return Whole<int16_t>(key, INT16_MIN, INT16_MAX); }
    int32_t Int(const char* key) { return Whole<int32_t>(key, INT32_MIN, INT32_MAX); }
    float Float(const char* key) {
        auto text = Number(key);
        if (!text) return 0;
        auto v = rows::ReadFloat(*text);
        if (!v) {
            Fail(std::string("\"") + key + "\" \"" + rows::CutCell(*text) + "\" is not a decimal number");
            return 0;
        }
        return *v;
    }
    // The pointer leads into the layout itself, so it holds only while that JSON lives unchanged.
    // Null means the key is missing or the entry had already failed.
    const Json* Node(const char* key) {
        if (!ok_) return nullptr;
        auto it = e_.find(key);
        if (it == e_.end()) {
            Missing(key);
            return nullptr;
        }
        return &*it;
    }
    // Later faults of the same entry are dropped, because they may follow from the first. A result
    // reads: "ports" entry "2": "row" is missing.
    void Fail(const std::string& why) {
        if (!ok_) return;
        ok_ = false;
        error_ = where_ + ": " + why;
    }

private:
    // Returns the empty optional so that a getter can report the fault and leave in one statement.
    std::optional<std::string> Missing(const char* key) {
        Fail(std::string("\"") + key + "\" is missing");
        return std::nullopt;
    }
    // A number may be written as text or as a JSON number.
    std::optional<std::string> Number(const char* key) {
        if (!ok_) return std::nullopt;
        auto it = e_.find(key);
        if (it == e_.end()) return Missing(key);
        // A string is passed on unparsed; Whole or Float decides whether it holds a number.
        if (it->is_string()) return it->get<std::string>();
        if (it->is_number()) return it->dump();
        Fail(std::string("\"") + key + "\" is not a number");
        return std::nullopt;
    }

    const Json& e_;
    std::string where_;
    std::string& error_;
    // Goes from true to false once and is not set back; every getter relies on it to stop after a
    // fault.
    bool ok_ = true;
};

std::string Where(const char* key, const std::string& entry) { return std::string("\"") + key + "\" entry \"" + entry + "\""; }

// A required or optional key holding a list (`array`) or an object of entries. None with `error`
// when the key is required and missing or has the wrong shape; `absent` tells an optional one apart.
const Json* Collection(const Json& layout, const char* key, bool array, bool required, std::string& error,
                       bool* absent = nullptr) {
    auto it = layout.find(key);
    if (it == layout.end()) {
        // Set to true here but not cleared elsewhere, so a caller that reuses one flag has to
        // reset it before the next key.
        if (absent) *absent = true;
        // A missing optional key leaves error as it was, since nothing went wrong.
        if (required) error = std::string("\"") + key + "\" is missing";
        return nullptr;
    }
    // The wrong shape is a fault for an optional key too; absent is then left alone, which is how
    // callers know to stop.
    if (array ? !it->is_array() : !it->is_object()) {
        error = std::string("\"") + key + "\" is not " + (array ? "a list" : "an object of entries");
        return nullptr;
    }
    return &*it;
}

// Walks an object of entries or a list, building one T per entry with `read`.
template <class T, class Read>
std::optional<std::vector<std::pair<std::string, T>>> Entries(const Json& node, const char* key, std::string& error,
                                                             Read read) {
    std::vector<std::pair<std::string, T>> out;
    size_t index = 0;
    for (auto it = node.begin(); it != node.end(); ++it, ++index) {
        // Iterators over a list have no key and key() would throw, so list entries are named by
        // their place from 0: the third one is "2".
        std::string name = node.is_object() ? it.key() : std::to_string(index);
        Entry e(*it, Where(key, name), error);
        T value = read(e);
        // Checked after the reader has run, because the reader goes through its fields even when
        // an early one fails. The partly filled value is discarded, along with the entries read
        // before it.
        if (!e.ok()) return std::nullopt;
        out.emplace_back(std::move(name), std::move(value));
    }
    return out;
}

// Pirates, treasure and royal fleets: the royals' position is a decimal, the others' whole.
template <class T> T ReadFleet(Entry& e) {
    T f;
    f.type = e.Short("type");
    if (auto id = e.Text("id")) f.id = *id;
    f.quality = e.Short("quality");
    // Chosen at compile time from the type of x: MapRoyals holds floats and takes decimals, while
    // MapPirate holds 16-bit numbers and takes whole ones within that range.
    if constexpr (std::is_same_v<decltype(f.x), float>) {
        f.x = e.Float("x");
        f.y = e.Float("y");
    } else {
        f.x = e.Short("x");
        f.y = e.Short("y");
    }
    f.row = e.Short("row");
    f.col = e.Short("col");
    return f;
}

// Leaves key, merchantSaveState and sp at their defaults; PathFleets fills in key, which depends
// on the fleet's place in the list.
PathFleetData ReadPathFleet(Entry& e) {
    PathFleetData f;
    f.type = e.Short("type");
    if (auto id = e.Text("id")) f.id = *id;
    f.quality = e.Short("quality");
    f.x = e.Float("x");
    f.y = e.Float("y");
    f.row = e.Short("row");
    f.col = e.Short("col");
    // The path must be a list with at least one point. The points are copied as JSON without being
    // looked at, so a malformed point is not noticed here.
    if (const Json* path = e.Node("path")) {
        if (!path->is_array()) e.Fail("\"path\" is not a list");
        else if (path->empty()) e.Fail("\"path\" is empty");
        else f.path = *path;
    }
    return f;
}

std::optional<std::vector<PathFleetData>> PathFleets(const Json& layout, const char* key, bool required,
                                                     std::string& error, bool& absent) {
    // An empty result has several causes: an optional key that is missing, a wrong shape or a bad
    // entry. Only the first sets absent, and it leaves error unwritten.
    const Json* node = Collection(layout, key, true, required, error, &absent);
    if (!node) return std::nullopt;
    auto entries = Entries<PathFleetData>(*node, key, error, ReadPathFleet);
    if (!entries) return std::nullopt;
    std::vector<PathFleetData> out;
    // The key is the same number that names the entry in a fault, so the third fleet has key "2".
    // Reordering the layout list therefore changes which fleet a key means.
    for (size_t k = 0; k < entries->size(); ++k) {
        (*entries)[k].second.key = std::to_string(k);
        out.push_back(std::move((*entries)[k].second));
    }
    return out;
}

}  // namespace

// The numbering differs from NpcQualityTypeName_TypeId below zero: -1 is D there, but has no case
// here and comes out as SS.
FishingRank MapLayout::RankOf(int32_t quality) {
    switch (quality) {
        case 0: return FishingRank::C;
        case 1: return FishingRank::B;
        case 2: return FishingRank::A;
        case 3: return FishingRank::S;
        default: return FishingRank::SS;
    }
}

std::optional<std::vector<MapPort>> MapLayout::ReadPorts(const Json& layout, std::string& error) {
    const Json* node = Collection(layout, "ports", true, true, error);
    if (!node) return std::nullopt;
    auto entries = Entries<MapPort>(*node, "ports", error, [](Entry& e) {
        MapPort p;
        p.PortGroupTypeName_TypeId = static_cast<::PortGroupTypeName_TypeId>(e.Short("PortGroupTypeName_TypeId"));
        if (auto id = e.Text("portTypeId")) p.portTypeId = *id;
        p.portPosX = e.Short("portPosX");
        p.portPosY = e.Short("portPosY");
        p.row = e.Short("row");
        p.col = e.Short("col");
        return p;
    });
    if (!entries) return std::nullopt;
    std::vector<MapPort> out;
    // The names served the fault messages; a port is known by its place, so the list order is
    // kept.
    for (auto& [k, p] : *entries) out.push_back(std::move(p));
    return out;
}

// An empty list is valid and gives an empty vector, while a missing "cities" is a fault.
std::optional<std::vector<MapCity>> MapLayout::ReadCities(const Json& layout, std::string& error) {
    const Json* node = Collection(layout, "cities", true, true, error);
    if (!node) return std::nullopt;
    auto entries = Entries<MapCity>(*node, "cities", error, [](Entry& e) {
        MapCity c;
        if (auto t = e.Text("cityTypeId")) c.cityTypeId = *t;
        c.row = e.Short("row");
        c.col = e.Short("col");
        if (auto v = e.Text("villageId")) c.villageId = *v;
        return c;
    });
    if (!entries) return std::nullopt;
    std::vector<MapCity> out;
    for (auto& [k, c] : *entries) out.push_back(std::move(c));
    return out;
}

std::optional<MapLayout::Keyed<MapFish>> MapLayout::ReadFishings(const Json& layout, std::string& error) {
    bool absent = false;
    const Json* node = Collection(layout, "fishings", false, false, error, &absent);
    if (!node) {
        // A section without fishing is normal, so a missing key succeeds with an empty list; a
        // wrong shape falls through to the failure below.
        if (absent) return Keyed<MapFish>{};
        return std::nullopt;
    }
    return Entries<MapFish>(*node, "fishings", error, [](Entry& e) {
        MapFish f;
        f.fishingRank = RankOf(e.Int("quality"));
        f.row = e.Short("row");
        f.col = e.Short("col");
        // No scaling happens here: the numbers stay as the layout writes them, although MapFish
        // counts in world units.
        f.x = e.Float("x");
        f.y = e.Float("y");
        if (auto t = e.Text("type")) f.type = *t;
        return f;
    });
}

std::optional<MapLayout::Keyed<MapMonster>> MapLayout::ReadMonsters(const Json& layout, std::string& error) {
    const Json* node = Collection(layout, "monsters", false, true, error);
    if (!node) return std::nullopt;
    return Entries<MapMonster>(*node, "monsters", error, [](Entry& e) {
        MapMonster m;
        m.quality = e.Short("quality");
        m.type = e.Short("type");
        m.row = e.Short("row");
        m.col = e.Short("col");
        m.x = e.Short("x");
        m.y = e.Short("y");
        if (auto id = e.Text("id")) m.id = *id;
        return m;
    });
}

// Keys are read in a fixed order and the first fault ends the read, so a layout lacking both
// "ports" and "cities" reports just "ports".
std::optional<MapLayout> MapLayout::Read(const Json& layout, std::string& error) {
    if (!layout.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    MapLayout out;
    auto ports = ReadPorts(layout, error);
    if (!ports) return std::nullopt;
    out.ports = std::move(*ports);

    // Both values may be text or a whole number, which is stored as its digits. They belong to no
    // entry, so the fault names the key alone.
    for (auto [key, into] : {std::pair<const char*, std::string*>{"terrain", &out.terrain}, {"giftbattle", &out.giftbattle}}) {
        auto it = layout.find(key);
        if (it == layout.end() || !(it->is_string() || it->is_number_integer())) {
            error = std::string("\"") + key + "\" is missing or not text";
            return std::nullopt;
        }
        *into = it->is_string() ? it->get<std::string>() : it->dump();
    }

    const Json* tiles = Collection(layout, "tiles", true, true, error);
    if (!tiles) return std::nullopt;
    // The limit in the message is written out as text, so it has to be changed together with
    // Map::kSide.
    if (tiles->size() > static_cast<size_t>(Map::kSide)) {
        error = "\"tiles\" has " + std::to_string(tiles->size()) + " rows, at most 100 fit";
        return std::nullopt;
    }
    for (size_t i = 0; i < tiles->size(); ++i) {
        const Json& row = (*tiles)[i];
        // Rows and columns are counted from 1 in messages, unlike list entries: the cell at [5][7]
        // is reported as row 6 column 8.
        const std::string where = "\"tiles\" row " + std::to_string(i + 1);
        if (!row.is_array()) {
            error = where + ": is not a list";
            return std::nullopt;
        }
        if (row.size() > static_cast<size_t>(Map::kSide)) {
            error = where + ": has " + std::to_string(row.size()) + " columns, at most 100 fit";
            return std::nullopt;
        }
        std::vector<std::string> ids;
        ids.reserve(row.size());
        for (size_t j = 0; j < row.size(); ++j) {
            // Ten thousand of these: the place of a fault is only spelt out when there is one.
            const Json& cell = row[j];
            // The quick path for text ids, which builds no Entry and no place string. A cell that
            // is not an object gets end() and drops to the Entry below, which names the fault;
            // whole-number ids take that route as well.
            auto it = cell.is_object() ? cell.find("typeId") : cell.end();
            if (it != cell.end() && it->is_string()) {
                ids.push_back(it->get<std::string>());
                continue;
            }
            Entry e(cell, where + " column " + std::to_string(j + 1), error);
            auto id = e.Text("typeId");
            if (!e.ok()) return std::nullopt;
            ids.push_back(std::move(*id));
        }
        // Rows are stored at their own length without padding, so users must check the size before
        // indexing.
        out.tiles.push_back(std::move(ids));
    }

    const Json* floatings = Collection(layout, "floatings", false, true, error);
    if (!floatings) return std::nullopt;
    auto fl = Entries<MapFloating>(*floatings, "floatings", error, [](Entry& e) {
        MapFloating f;
        // Read at 32 bits to match the enum's base type; the cast keeps the number, so -1 becomes
        // D and 4 becomes SS.
        f.quality = static_cast<NpcQualityTypeName_TypeId>(e.Int("quality"));
        f.type = e.Short("type");
        f.row = e.Short("row");
        f.col = e.Short("col");
        f.x = e.Short("x");
        f.y = e.Short("y");
        return f;
    });
    if (!fl) return std::nullopt;
    out.floatings = std::move(*fl);

    const Json* pirates = Collection(layout, "pirates", false, true, error);
    if (!pirates) return std::nullopt;
    auto pi = Entries<MapPirate>(*pirates, "pirates", error, ReadFleet<MapPirate>);
    if (!pi) return std::nullopt;
    out.pirates = std::move(*pi);

    bool absent = false;
    // Three outcomes: a present key fills the optional, even with an empty list; a missing key
    // leaves it empty; a wrong shape or bad entry fails the whole read.
    if (const Json* node = Collection(layout, "treasures", false, false, error, &absent)) {
        auto t = Entries<MapTreasures>(*node, "treasures", error, ReadFleet<MapTreasures>);
        if (!t) return std::nullopt;
        out.treasures = std::move(*t);
    } else if (!absent) {
        return std::nullopt;
    }
    // Needed because Collection does not clear the flag. After missing treasures it would still be
    // true, and malformed royals would pass as merely missing.
    absent = false;
    if (const Json* node = Collection(layout, "royals", false, false, error, &absent)) {
        auto r = Entries<MapRoyals>(*node, "royals", error, ReadFleet<MapRoyals>);
        if (!r) return std::nullopt;
        out.royals = std::move(*r);
    } else if (!absent) {
        return std::nullopt;
    }

    auto fish = ReadFishings(layout, error);
    if (!fish) return std::nullopt;
    out.fishings = std::move(*fish);

    auto monsters = ReadMonsters(layout, error);
    if (!monsters) return std::nullopt;
    out.monsters = std::move(*monsters);

    auto cities = ReadCities(layout, error);
    if (!cities) return std::nullopt;
    out.cities = std::move(*cities);

    absent = false;
    // Required, so a missing list is a fault and the flag needs no look here.
    auto merchants = PathFleets(layout, "merchants", true, error, absent);
    if (!merchants) return std::nullopt;
    out.merchants = std::move(*merchants);
    absent = false;
    auto war = PathFleets(layout, "warFleet", false, error, absent);
    // No fleets and no absent flag means a shape or entry fault, with error already set.
    if (war) out.warFleets = std::move(*war);
    else if (!absent) return std::nullopt;
    return out;
}
