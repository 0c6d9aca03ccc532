// Read-outs of the girls met: girl.ID.friendly (knowledge,gift,event) and girl.ID.relation.
#include <optional>
#include <string>

#include "data/player/UserData.h"
#include "shell/core/Grid.h"
#include "shell/script/ExpectValues.h"
#include "story/Girl.h"

namespace {
using Value = std::optional<std::string>;

// Dislike also answers for any value without a case of its own.
const char* RelationName(Relation r) {
    switch (r) {
        case Relation::Favorable: return "Favorable";
        case Relation::Love: return "Love";
        case Relation::Infatuation: return "Infatuation";
        default: return "Dislike";
    }
}

// Splits at the last dot, so an ID may itself hold dots: "a.b.relation" asks for the relation of
// "a.b". A missing dot or an empty ID is refused. Each refusal writes its reason to e, and the
// comma expression then returns no value.
Value ReadGirl(const std::string& rest, std::string& e) {
    const size_t dot = rest.rfind('.');
    if (dot == std::string::npos || dot == 0) return e = "needs girl.ID.friendly or girl.ID.relation", std::nullopt;
    const std::string id = rest.substr(0, dot), what = rest.substr(dot + 1);
    if (!Grid::userData) return e = "no game", std::nullopt;
    const Girl* girl = nullptr;
    for (const Girl& g : Grid::userData->allGirls)
        if (g.id == id) girl = &g;
    if (!girl) return e = "girl \"" + id + "\" has not been met", std::nullopt;
    if (what == "friendly")
        return std::to_string(girl->friendly[0]) + "," + std::to_string(girl->friendly[1]) + "," +
               std::to_string(girl->friendly[2]);
    if (what == "relation") return std::string(RelationName(girl->GetRelation()));
    return e = "\"" + what + "\" is neither friendly nor relation", std::nullopt;
}

// Registered while static objects are built, before a game need exist; ReadGirl looks at
// Grid::userData anew on each read.
const bool kKeys = ExpectValues::RegisterFamily("girl.", "girl.ID.friendly|relation", ReadGirl);
}  // namespace
