// The shipped resources of the port and the HUD carry each part the code looks up, with its widget,
// their clips, texts whose ids the language tables hold and, but for the buildings' side-story
// markers, one part to a name.
#include "engine/anim/Animator.h"
#include "engine/res/Resources.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "port/PortParts.h"
#include "tests/engine/EngineFixture.h"
#include "tests/shell/ResourceChecks.h"
#include "tests/shell/UseAssets.h"

namespace {

using PortResourcesTest = EngineTest;

TEST_F(PortResourcesTest, EachResourceHasItsPartsClipsAndTexts) {
    UseAssetsAt(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
    for (const PortParts::Resource& res : PortParts::RequiredParts()) {
        SCOPED_TRACE(res.path);
        eng::GameObject* root = eng::Resources::Instantiate("Prefabs/" + res.path);
        ASSERT_TRUE(root);
        EXPECT_TRUE(root->GetComponent<eng::Canvas>());
        ExpectOwnNamesAndKnownTextIds(root, {"icon"});  // each building button has its own marker
        ExpectParts(root, res.parts);
        for (const DialogParts::Part& p : res.parts) {
            if (!p.name.ends_with("_slider")) continue;
            eng::GameObject* g = root->FindDeep(p.name);
            auto* s = g ? g->GetComponent<eng::Slider>() : nullptr;
            ASSERT_TRUE(s) << p.name;
            EXPECT_EQ(s->maxValue, 100.0f) << p.name;
            EXPECT_TRUE(s->fillRect) << p.name;
        }
        ExpectClips(root, res.clips);
    }
    // The side-story markers start hidden; the sea marks too, so the port shows none.
    eng::GameObject* main = eng::Resources::Instantiate("Prefabs/UI/Port/PortMain");
    ASSERT_TRUE(main);
    for (const char* b : {"portwharf_image", "fort_image", "transferBtn"}) EXPECT_FALSE(main->FindChild(std::string(b) + "/icon")->activeSelf()) << b;
    eng::GameObject* bar = eng::Resources::Instantiate("Prefabs/UI/Common/TeamInfo");
    ASSERT_TRUE(bar);
    for (const char* m : {"little_sea", "little_sea_Red", "Chicken_Pop"}) EXPECT_FALSE(bar->FindDeep(m)->activeSelf()) << m;
}

}  // namespace
