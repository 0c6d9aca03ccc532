// check-data for the card-run battle's screen: every panel the battle opens has the parts and the
// clips its code looks up, and the deal's clips fit before the player's turn opens.
#include <set>
#include <string>

#include "cards/battle/ui/RlcardBattleParts.h"
#include "data/rows/check/RefChecks.h"
#include "engine/core/Files.h"
#include "engine/res/Resources.h"
#include "engine/scene/Application.h"

namespace rows {
namespace {

using PJson = nlohmann::json;  // the prefab reader's tree

// Looks at direct children only and returns the first with that name. The pointer leads into the
// caller's tree and is valid only as long as that tree lives.
const PJson* Child(const PJson& node, const std::string& name) {
    auto kids = node.find("children");
    if (kids == node.end() || !kids->is_array()) return nullptr;
    for (const auto& kid : *kids)
        if (kid.is_object() && kid.value("name", "") == name) return &kid;
    return nullptr;
}

// A part by its path from the root, or else by its name anywhere below (depth first).
const PJson* Find(const PJson& root, const std::string& part) {
    // An empty part name means the root itself, which is how a clip played on the panel's root is
    // written.
    if (part.empty()) return &root;
    if (part.find('/') != std::string::npos) {
        const PJson* at = &root;
        size_t from = 0;
        // Follows the path one direct child at a time: "a/b" finds "a" under the root, then "b"
        // under "a". A missing step makes the pointer null and ends the walk; no deeper search is
        // tried.
        while (at && from <= part.size()) {
            const size_t to = part.find('/', from);
            at = Child(*at, part.substr(from, to == std::string::npos ? std::string::npos : to - from));
            if (to == std::string::npos) break;
            from = to + 1;
        }
        return at;
    }
    auto kids = root.find("children");
    if (kids == root.end() || !kids->is_array()) return nullptr;
    // A child is tested before its own descendants, and its whole subtree before the next sibling.
    // Where a name occurs twice, this order decides which node's animator is checked.
    for (const auto& kid : *kids) {
        if (!kid.is_object()) continue;
        if (kid.value("name", "") == part) return &kid;
        if (const PJson* deeper = Find(kid, part)) return deeper;
    }
    return nullptr;
}

// Reads the node's own components, not those of its children, and takes the first Animator with a
// text controller. An empty result means there is none.
std::string Controller(const PJson& node) {
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (const auto& comp : *comps)
            if (comp.is_object() && comp.value("type", "") == "Animator" && comp.contains("controller") && comp["controller"].is_string())
                return comp["controller"].get<std::string>();
    return {};
}

// The clip's length in the controller, or a negative number when it has none.
float ClipLength(const std::string& controller, const std::string& clip) {
    std::string text;
    if (!eng::Files::ReadFile(eng::Files::Join(eng::Application::dataPath(), controller + ".json"), text)) return -1;
    // Parsing with exceptions off turns malformed JSON into a discarded value, which is no object,
    // so the next line answers -1 just as for an unreadable file.
    const Json c = Json::parse(text, nullptr, false);
    if (!c.is_object() || !c.contains("clips") || !c["clips"].is_array()) return -1;
    // The loop does not stop at a match, so the last clip of that name with a numeric length wins.
    // A clip without such a length counts as absent.
    float length = -1;
    for (const auto& k : c["clips"])
        if (k.is_object() && k.value("name", "") == clip && k.contains("length") && k["length"].is_number()) length = k["length"].get<float>();
    return length;
}

const RegisterReferenceCheck kRlcardBattleChecks([](CheckContext& c) {
    // Negative means not measured. The timing comparison at the end runs only when both clips were
    // found, since a missing one already has its own error.
    float deal = -1, banner = -1;
    for (const RlcardBattleParts::Resource& r : RlcardBattleParts::Resources()) {
        const std::string path = "Prefabs/UI/RLCard/" + r.path;
        // The nodes found below point into this prefab's tree, so it must stay alive until the end
        // of the loop body.
        auto prefab = eng::Resources::LoadPrefab(path);
        if (!prefab || !prefab->root.is_object()) {
            c.Error(path + ": missing; the card battle opens it");
            continue;
        }
        for (const auto& part : r.parts)
            if (!Find(prefab->root, part.name)) c.Error(path + ": no part \"" + part.name + "\"");
        // Remembers parts already reported for lacking an animator, so a part with several clips
        // gives one line and not one per clip.
        std::set<std::string> told;
        for (const auto& [part, clip] : r.clips) {
            const PJson* node = Find(prefab->root, part);
            if (!node) continue;  // said above
            const std::string where = part.empty() ? std::string("the root") : "\"" + part + "\"";
            const std::string controller = Controller(*node);
            if (controller.empty()) {
                if (told.insert(part).second) c.Error(path + ": " + where + " has no animator; its clips would last no time");
                continue;
            }
            const float length = ClipLength(controller, clip);
            if (length < 0) c.Error(path + ": " + where + " has no clip \"" + clip + "\" in " + controller);
            // These two lengths feed the comparison after the loop. The match is on exact
            // resource, clip and part names; after a rename the length stays at -1 and the
            // comparison is skipped without a message.
            if (r.path == "Battle/newcardbattle" && clip == "playercardselectnew_1" && part == "playercard_1") deal = length;
            if (r.path == "Battle/statusB" && clip == "statusB") banner = length;
        }
    }
    // Equality still passes. For example, a deal clip of 0.5 s takes 2 s for four deals, so with a
    // banner of 1 s kTurnOpensAfter must be at least 1 s.
    if (deal >= 0 && banner >= 0 && 4 * deal > RlcardBattleParts::kTurnOpensAfter + banner)
        c.Error("Prefabs/UI/RLCard/Battle/newcardbattle: four deals of \"playercardselectnew_1\" (" + std::to_string(4 * deal) +
                " s) outlast the opening of the player's turn (" + std::to_string(RlcardBattleParts::kTurnOpensAfter + banner) + " s)");
});

}  // namespace
}  // namespace rows
