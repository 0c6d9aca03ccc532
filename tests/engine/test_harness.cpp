// The headless harness and the script runner: boot, taps as pointer input, exit codes and dumps.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/time/Random.h"
#include "tests/engine/EngineFixture.h"

using namespace eng;
using eng::testing::BootOptions;
using eng::testing::Harness;
using eng::testing::ScriptRunner;

namespace {
// VisibleText hands out the address of the component's own string, so the pointer is good only
// while the component lives, and an empty text still gives a non-null pointer.
struct Label : Behaviour {
    std::string text;
    const std::string* VisibleText() const override { return &text; }
};

// Remembers where the pointer went down this frame.
struct PointerProbe : Behaviour {
    // Starts at a point no tap in these tests aims at, so a press that never came can't pass for
    // one at the expected place.
    Vec2 downAt{-1, -1};
    int ups = 0;
    void Update() override {
        // The position is sampled only in the frame the button goes down; later movement leaves it
        // alone, and a second press overwrites it.
        if (Input::GetMouseButtonDown(0)) downAt = Input::mousePosition();
        if (Input::GetMouseButtonUp(0)) ++ups;
    }
};

// Only registers the builder; the objects are made when a Harness loads the scene. The boot
// options are not used.
void RegisterTestScene(const BootOptions&) {
    SceneManager::RegisterScene("HarnessTest", [](Scene&) {
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->rectTransform()->anchorMin = {0, 0};
        canvas->rectTransform()->anchorMax = {1, 1};
        // Anchors on opposite corners with no extra size make the canvas fill the root, so its
        // centre is the root's centre, which the tap test counts on.
        canvas->rectTransform()->sizeDelta = {0, 0};
        GameObject* b = GameObject::CreateUI("OkButton", canvas);
        // Measured from the canvas centre: with a root of 640 by 1136 the button would be at
        // screen point (420, 768).
        b->rectTransform()->anchoredPosition = {100, 200};
        b->AddComponent<Label>()->text = "确定";
        GameObject* off = GameObject::CreateUI("Hidden", canvas);
        off->AddComponent<Label>()->text = "看不见";
        off->SetActive(false);
        GameObject::Create("Probe")->AddComponent<PointerProbe>();
    });
}

class HarnessTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must come before a test constructs its Harness, because the constructor boots straight
        // into this scene.
        Harness::SetGame(RegisterTestScene, "HarnessTest");
    }
    void TearDown() override {
        Harness::SetGame(nullptr, "");
        EngineTest::TearDown();
    }
    // Runs a script and returns its exit code, with what it printed in `out`.
    static int Run(Harness& h, const std::string& script, std::string& out) {
        // Text already buffered has to go to the real stdout first, or it would end up in the
        // captured file.
        std::fflush(stdout);
        char path[] = "/tmp/tidemark-runner-XXXXXX";
        int fd = mkstemp(path);
        // Keeps a second handle on the real stdout, since the next dup2 replaces descriptor 1.
        int saved = dup(1);
        dup2(fd, 1);
        ScriptRunner r(h);
        int rc = r.RunText(script, "test.script");
        // The runner's output may still sit in the stdio buffer; it must be flushed while
        // descriptor 1 still points at the file.
        std::fflush(stdout);
        dup2(saved, 1);
        close(saved);
        FILE* f = fdopen(fd, "r");
        // Descriptor 1 was a duplicate of fd and shared its file offset, which now stands at the
        // end of the output. Without the rewind the read would find nothing.
        std::rewind(f);
        out.clear();
        char buf[512];
        while (size_t n = std::fread(buf, 1, sizeof buf, f)) out.append(buf, n);
        std::fclose(f);
        std::remove(path);
        return rc;
    }
};
}  // namespace

TEST_F(HarnessTest, BootsIntoTheFirstSceneBeforeAnyFrameAndFindsByPathAndText) {
    Harness h;
    EXPECT_EQ(h.sceneName(), "HarnessTest");
    EXPECT_NE(h.Find("Canvas/OkButton"), nullptr);
    EXPECT_NE(h.Find("Canvas/Hidden"), nullptr) << "paths reach inactive objects";
    EXPECT_EQ(h.FindByText("确定"), h.Find("Canvas/OkButton"));
    EXPECT_FALSE(h.HasVisibleText("看不见")) << "inactive texts are not visible";
    // Reading a parent gathers the text below it, and the inactive label adds nothing.
    EXPECT_EQ(h.ReadText("Canvas"), "确定");
}

TEST_F(HarnessTest, TapIsPointerInputAtTheObjectsScreenPoint) {
    Harness h;
    auto* probe = h.Find("Probe")->GetComponent<PointerProbe>();
    std::string err;
    ASSERT_TRUE(h.TapText("确定", &err)) << err;
    Vec2 expected = Vec2{100, 200} + RectTransform::rootSize() * 0.5f;
    EXPECT_EQ(probe->downAt, expected);
    // TapText runs both press and release itself; the test steps no frames.
    EXPECT_EQ(probe->ups, 1);
    EXPECT_FALSE(h.Tap("Canvas/Hidden", &err));
    EXPECT_NE(err.find("inactive"), std::string::npos);
    EXPECT_FALSE(h.Tap("Canvas/Nope", &err));
    EXPECT_NE(err.find("no object"), std::string::npos);
}

TEST_F(HarnessTest, RunnerExitCodesAndFailureReport) {
    Harness h;
    std::string out;
    EXPECT_EQ(Run(h, "# comment\nexpect-scene HarnessTest\nframes 3\nexpect-text 确定\nexpect-no-text 看不见\n", out), 0)
        << out;
    // A failed expectation gives 1. The report counts script lines from one, so the second command
    // is named as test.script:2.
    EXPECT_EQ(Run(h, "frames 1\nexpect-text 没有这个\n", out), 1);
    EXPECT_NE(out.find("test.script:2: expect-text 没有这个"), std::string::npos) << out;
    EXPECT_NE(out.find("failed: no visible text \"没有这个\""), std::string::npos) << out;
    EXPECT_NE(out.find("scene HarnessTest"), std::string::npos) << "a dump follows the failure";
    // Unknown commands are found before anything runs.
    uint64_t before = Time::frameCount();
    // An unknown command gives 2, and the unchanged frame count below proves that the valid
    // "frames 5" before it did not run either.
    EXPECT_EQ(Run(h, "frames 5\nfly away\n", out), 2);
    EXPECT_NE(out.find("test.script:2: fly away"), std::string::npos) << out;
    EXPECT_NE(out.find("unknown command \"fly\""), std::string::npos) << out;
    EXPECT_EQ(Time::frameCount(), before);
    // A known command with a bad argument counts as a failure, 1, and not as an unknown command,
    // 2.
    EXPECT_EQ(Run(h, "frames many\n", out), 1);
    EXPECT_NE(out.find("usage: frames N"), std::string::npos) << out;
}

TEST_F(HarnessTest, SameSeedGivesTheSameRunAndDumpIsStable) {
    std::string first, second;
    // Each pass boots and destroys its own Harness, so the second run can match only if booting
    // with the seed resets what the first left behind. The random number added to the dump extends
    // the comparison to the generator's state after ten frames.
    for (std::string* out : {&first, &second}) {
        BootOptions o;
        o.seed = 9;
        Harness h(o);
        h.Step(10);
        *out = h.DumpTree() + std::to_string(Random::Range(0, 1000000));
    }
    EXPECT_EQ(first, second);
    // Each level is indented by two more spaces, and Label is listed under its base type,
    // Behaviour.
    EXPECT_NE(first.find("  Canvas [RectTransform]\n    OkButton [RectTransform, Behaviour]\n"), std::string::npos)
        << first;
    EXPECT_NE(first.find("Hidden (inactive)"), std::string::npos);
}
