/*
 * Lists the child names and kinds that the hub, the level-up panel and the ship diagram must
 * contain. Hub and LevelUp assemble the longer lists, partly in loops over numbered names, and
 * RequiredParts joins them with the short diagram list. The names repeat what the panels' code
 * looks up, so a renamed child has to change in both places.
 */
#include "fleet/shipyard/ShipyardParts.h"

#include <string>

namespace {
using K = DialogParts::Part::Kind;
using Parts = std::vector<DialogParts::Part>;

Parts Hub() {
    Parts p{{"title_text", K::Text}, {"npc_talk", K::Text}, {"npc_text", K::Text}, {"npc", K::Object}};
    for (const char* b : {"BuildShipBtn", "ShipLevelUPBtn", "BuildEquipBtn", "SeilShipBtn"}) {
        p.push_back({b, K::Button});
        // "Text" occurs under all four buttons, so the entry gives the path, such as
        // "frame/BuildShipBtn/Text".
        p.push_back({std::string("frame/") + b + "/Text", K::Text});
    }
    return p;
}

Parts LevelUp() {
    Parts p{{"titleTxt", K::Text}, {"selectBox", K::Object}, {"topBtn", K::Button}, {"nextBtn", K::Button},
            {"bgCollider", K::Button}, {"btn", K::Button}};
    // ShipLevelUpUI::RefreshUI switches these by name: "Tid_009" and "Image" show while a next
    // level exists, "EndText" when none does.
    for (const char* t : {"Tid_009", "moneyTxt", "EndText"}) p.push_back({std::string("frame/btn/") + t, K::Text});
    p.push_back({"frame/btn/Image", K::Object});
    for (const char* t : {"rank", "rank2", "lv", "lv2", "edc", "edc2", "armor", "armor2", "maxRoom", "maxRoom2", "shiplv_text",
                          "nameTxt", "Tid_003"})
        p.push_back({std::string("frame/content/") + t, K::Text});
    p.insert(p.end(), {{"frame/content/bgCollider/icon", K::Object}, {"frame/content/quality", K::Object}});
    for (int i = 0; i < 6; ++i)
        for (const char* c : {"icon", "needNumTxt", "numTxt"})
            p.push_back({"frame/content/item" + std::to_string(i) + "/" + c, K::Object});
    // The slot number appears twice in the level names: slot 2 gives
    // "frame/PageFile/item2/lv_text2", the label DoBuild rewrites.
    for (int i = 0; i < 8; ++i) {
        const std::string cell = "frame/PageFile/item" + std::to_string(i) + "/";
        p.insert(p.end(), {{cell + "icon", K::Object}, {cell + "lock", K::Object}, {cell + "lv_bg" + std::to_string(i), K::Object},
                           {cell + "lv_text" + std::to_string(i), K::Text}});
    }
    return p;
}
}  // namespace

// The list is built on the first call and kept, so the returned reference stays valid for later
// callers.
const std::vector<PortParts::Resource>& ShipyardParts::RequiredParts() {
    static const std::vector<PortParts::Resource> parts{
        {"UI/Port/ShipYard/Shipyard", Hub(), {}},
        {"UI/Port/ShipYard/ShipLevelUpPanel", LevelUp(), {}},
        {"UI/Port/ShipYard/ShipDiagram", {{"icon", K::Object}, {"title_text", K::Text}, {"descTxt", K::Text}, {"nameTxt", K::Text}}, {}},
    };
    return parts;
}
