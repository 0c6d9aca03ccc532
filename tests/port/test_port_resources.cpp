// The shipped resources of the port and the HUD carry each part the code looks up, with its widget,
// their clips, texts whose ids the language tables hold and, but for the buildings' side-story
// markers, one part to a name.
#include <set>

#include "engine/anim/Animator.h"
#include "engine/res/Resources.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "port/PortParts.h"
#include "tests/engine/EngineFixture.h"
#include "tests/shell/UseAssets.h"

namespace {

using PortResourcesTest = EngineTest;

void ExpectNamesAndTexts(eng::GameObject* root) {
    std::multiset<std::string> names;
    std::vector<eng::GameObject*> todo{root};
    while (!todo.empty()) {
        eng::GameObject* g = todo.back();
        todo.pop_back();
        for (auto& ch : g->children()) {
            if (ch->name != "icon") names.insert(ch->name);  // each building button has its own marker
            todo.push_back(ch.get());
        }
        if (auto* t = g->GetComponent<eng::Text>(); t && t->text().find('_') != std::string::npos) {
            EXPECT_NE(LanguageUtil::get(t->text()), t->text()) << g->path();
        }
    }
    for (const std::string& n : names) EXPECT_EQ(names.count(n), 1u) << "two parts named " << n;
}

TEST_F(PortResourcesTest, EachResourceHasItsPartsClipsAndTexts) {
    UseAssetsAt(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
    for (const PortParts::Resource& res : PortParts::RequiredParts()) {
        SCOPED_TRACE(res.path);
        eng::GameObject* root = eng::Resources::Instantiate("Prefabs/" + res.path);
        ASSERT_TRUE(root);
        EXPECT_TRUE(root->GetComponent<eng::Canvas>());
        ExpectNamesAndTexts(root);
        for (const DialogParts::Part& p : res.parts) {
            const bool path = p.name.find('/') != std::string::npos;
            eng::GameObject* g = path ? root->FindChild(p.name) : root->FindDeep(p.name);
            ASSERT_TRUE(g) << p.name;
            if (p.kind == DialogParts::Part::Kind::Text) {
                EXPECT_TRUE(g->GetComponent<eng::Text>()) << p.name;
            }
            if (p.kind == DialogParts::Part::Kind::Button) {
                auto* b = g->GetComponent<eng::Button>();
                ASSERT_TRUE(b) << p.name;
                EXPECT_NE(b->transition, eng::Selectable::Transition::None) << p.name;
            }
            if (p.name.ends_with("_slider")) {
                auto* s = g->GetComponent<eng::Slider>();
                ASSERT_TRUE(s) << p.name;
                EXPECT_EQ(s->maxValue, 100.0f) << p.name;
                EXPECT_TRUE(s->fillRect) << p.name;
            }
        }
        for (const auto& [part, clip] : res.clips) {
            eng::GameObject* g = part.empty() ? root : root->FindChild(part);
            ASSERT_TRUE(g) << part;
            auto* animator = g->GetComponent<eng::Animator>();
            ASSERT_TRUE(animator) << part;
            EXPECT_TRUE(animator->FindClip(clip)) << clip;
        }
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
