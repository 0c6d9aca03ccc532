// check-data on the ship interior's drawings: each ship model has one with a room button per
// cabin, and all rest their "content" at one place, away from the header's side markers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "tests/data/SampleCopy.h"

namespace {
using OJson = nlohmann::ordered_json;

// Copies the sample's drawings, header or figures into a temporary directory, breaks them there
// and looks for each break in the text CheckLines returns. Both tests first demand an empty report
// for the unbroken copy, so the lines found later come from the edits. All changes go to the copy,
// and the assets in the source tree are only read.
const std::string kAssets = std::string(TIDEMARK_SOURCE_DIR) + "/assets";
const std::string kShips = "/Prefabs/UI/ShipBody/Ships/";
const std::string kHeader = "/Prefabs/UI/ShipBody/ShipMainUI.json";

// ASSERT_TRUE can only be used in a function returning void, so a failed read is recorded here and
// the function still returns its string.
std::string Read(const std::string& path) {
    std::string s;
    EXPECT_TRUE(eng::Files::ReadFile(path, s)) << path;
    return s;
}

// The drawings and the header of the sample, copied into `dir`.
void CopyDrawings(const std::string& dir) {
    ASSERT_TRUE(eng::Files::MakeDirs(dir + kShips));
    for (const std::string& name : eng::Files::ListDir(kAssets + kShips))
        ASSERT_TRUE(eng::Files::WriteFileAtomic(dir + kShips + name, Read(kAssets + kShips + name)));
    // The header's directory is the parent of the drawings' one, so the MakeDirs call above has
    // already created it.
    ASSERT_TRUE(eng::Files::WriteFileAtomic(dir + kHeader, Read(kAssets + kHeader)));
}

// Parses into ordered_json, which keeps the keys in file order, so the rewritten file differs in
// the change and the layout only.
void Edit(const std::string& path, const std::function<void(OJson&)>& change) {
    OJson j = OJson::parse(Read(path));
    change(j);
    ASSERT_TRUE(eng::Files::WriteFileAtomic(path, j.dump(1)));
}

// Searches depth first and returns the first node of that name, or null. The pointer leads into
// the caller's tree, so changes through it are part of what Edit writes back.
OJson* Find(OJson& node, const std::string& name) {
    if (node.value("name", "") == name) return &node;
    if (node.contains("children"))
        for (OJson& c : node["children"])
            if (OJson* f = Find(c, name)) return f;
    return nullptr;
}
}  // namespace

TEST(ShipBodyChecks, TheSampleDrawingsPassAndEachBreakIsReported) {
    SampleCopy copy;
    CopyDrawings(copy.dir());
    EXPECT_EQ(CheckLines(copy.dir(), "ship"), "");

    Edit(copy.dir() + kShips + "Shipbody_2106.json", [](OJson& j) {
        OJson& kids = (*Find(j, "content"))["children"];
        for (auto it = kids.begin(); it != kids.end(); ++it)
            if ((*it)["name"] == "room_3") {
                // Erasing invalidates the iterator, so the loop has to end here.
                kids.erase(it);
                break;
            }
    });
    // Moves one drawing's x alone, which is enough to set it apart from the place the others
    // share.
    Edit(copy.dir() + kShips + "Shipbody_2107.json", [](OJson& j) { (*Find(j, "content"))["rect"]["pos"][0] = 12; });
    ASSERT_TRUE(eng::Files::Remove(copy.dir() + kShips + "Shipbody_2108.json"));
    Edit(copy.dir() + kHeader, [](OJson& j) {
        OJson* rest = Find(j, "contentLeft");
        (*rest)["rect"]["pos"] = OJson::array({0, -40});
    });
    const std::string lines = CheckLines(copy.dir(), "ship");
    for (const char* want : {"has no room button \"room_3\"", "Shipbody_2107.json\" rests its \"content\" elsewhere",
                             "no ship-interior drawing \"Prefabs/UI/ShipBody/Ships/Shipbody_2108.json\"",
                             "header marker \"contentLeft\" lies where the drawings rest"})
        EXPECT_NE(lines.find(want), std::string::npos) << want << "\n--- report:\n" << lines;
    // Only the left marker was moved onto the resting place, so a line about the right one would
    // be a false report.
    EXPECT_EQ(lines.find("contentRight"), std::string::npos) << lines;
}

// Every sailor's animation has its row in the part table of its body type and a figure (template
// and skeleton data) for each room kind.
TEST(ShipBodyChecks, EachSailorAnimationNeedsItsPartRowAndAFigurePerRoomKind) {
    SampleCopy copy;
    const std::string anim = "/Prefabs/UI/ShipBody/ShipAnim/";
    // The figures lie two levels deep, by body type and then by room key, and are copied in the
    // same layout.
    for (const std::string& body : eng::Files::ListDir(kAssets + anim))
        for (const std::string& key : eng::Files::ListDir(kAssets + anim + body)) {
            const std::string d = anim + body + "/" + key + "/";
            ASSERT_TRUE(eng::Files::MakeDirs(copy.dir() + d));
            for (const std::string& f : eng::Files::ListDir(kAssets + d))
                ASSERT_TRUE(eng::Files::WriteFileAtomic(copy.dir() + d + f, Read(kAssets + d + f)));
        }
    EXPECT_EQ(CheckLines(copy.dir(), "sailor"), "");

    std::string first, second;
    // The ids of the first two rows are read from the table, so the expected lines do not depend
    // on which sailors the sample lists first. The part before the underscore names the part
    // table: "short_404" is an unknown row of a body type that has figures, while "ghost_001"
    // names a body type with none.
    copy.Edit("sailor", [&](auto& j) {
        auto it = j.begin();
        first = it.key();
        (*it)["anime"] = "short_404";
        ++it;
        second = it.key();
        (*it)["anime"] = "ghost_001";
    });
    // The expected line names "short_404" for this file, so a sailor whose part row is missing
    // still has its figures checked, found by body type.
    ASSERT_TRUE(eng::Files::Remove(copy.dir() + anim + "short/2605/short_SkeletonData.json"));
    const std::string lines = CheckLines(copy.dir(), "sailor");
    for (const std::string& want : std::vector<std::string>{
             "row \"" + first + "\" column \"anime\": \"short_404\" is no row of part table \"short\"",
          "no figure \"Prefabs/UI/ShipBody/ShipAnim/short/2605/short_SkeletonData.json\" for \"short_404\"",
          "row \"" + second + "\" column \"anime\": \"ghost_001\" is no row of part table \"ghost\"",
          "no figure \"Prefabs/UI/ShipBody/ShipAnim/ghost/2608/anim.json\""})
        EXPECT_NE(lines.find(want), std::string::npos) << want << "\n--- report:\n" << lines;
}
