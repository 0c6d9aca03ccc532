/*
 * Connects the script runner to the shell's scene changes and panel stack. Registration routes the
 * harness's scene loading through LoadingSceneManager and adds the panel commands, which report
 * failure by returning false with the reason in the error string. The two functions after it step
 * frames until a scene runs or the pending requests are gone.
 */
#include "shell/scene/ShellRunnerCommands.h"

#include <chrono>
#include <thread>

#include "engine/platform/Http.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/ui/UIManager.h"

void RegisterShellRunnerCommands() {
    using eng::testing::ScriptRunner;
    eng::testing::Harness::sceneLoader() = [](const std::string& name) { LoadingSceneManager::LoadingScene(name); };
    ScriptRunner::RegisterCommand("push-ui", "push-ui PATH", [](ScriptRunner::Context& c, std::string& e) {
        // The comma operator stores the message first and then yields false as the command's
        // result.
        if (c.args.size() != 1) return e = "needs the panel path below Prefabs/UI/", false;
        if (!UIManager::PushUI(c.args[0])) return e = "no UI resource Prefabs/UI/" + c.args[0], false;
        c.harness.Step(1);
        return true;
    });
    ScriptRunner::RegisterCommand("pop-ui", "pop-ui", [](ScriptRunner::Context& c, std::string& e) {
        if (UIManager::Count() == 0) return e = "the panel stack is empty", false;
        if (eng::GameObject* g = UIManager::PopUI()) eng::Object::Destroy(g);
        c.harness.Step(1);
        return true;
    });
    ScriptRunner::RegisterCommand("expect-stack", "expect-stack [NAME ...]  (bottom first)",
                                  [](ScriptRunner::Context& c, std::string& e) {
                                      auto names = UIManager::StackNames();
                                      // Both order and count must match: a stack of A below B
                                      // matches "A B" but not "B A", and no names at all expects
                                      // an empty stack.
                                      if (names == c.args) return true;
                                      e = "the stack is [";
                                      for (size_t i = 0; i < names.size(); ++i) e += (i ? " " : "") + names[i];
                                      e += "]";
                                      return false;
                                  });
}

bool EnterSceneForRunner(eng::testing::Harness& h, const std::string& scene, std::string& error) {
    LoadingSceneManager::LoadingScene(scene);
    // These frames let the change get under way. When the target is already the running scene, an
    // immediate check could take the old one for the new.
    h.Step(2);
    if (!h.StepUntil([&h, &scene] { return h.sceneName() == scene && !eng::SceneManager::loadPending(); }, 1200)) {
        error = "the " + scene + " scene did not start";
        return false;
    }
    h.Step(2);
    return true;
}

bool WaitForRepliesForRunner(eng::testing::Harness& h, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (eng::Http::pendingCount() > 0) {
        if (std::chrono::steady_clock::now() > until) return false;
        h.Step(1);
        // Replies arrive in real time, not in frames, so the short sleep gives them time and keeps
        // the loop from spinning.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    h.Step(3);
    return true;
}
