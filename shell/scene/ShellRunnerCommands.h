#pragma once
// Script-runner steps that know the game's shell: scene changes through the Loading scene, and the
// panel stack (push-ui PATH, pop-ui, expect-stack NAME...).
#include <string>

namespace eng::testing {
class Harness;
}

void RegisterShellRunnerCommands();

// A runner step's scene change as the game makes it: through the Loading scene (even when the
// target is the scene already running), then frames until the target runs; false with `error` set
// when it does not start.
bool EnterSceneForRunner(eng::testing::Harness& h, const std::string& scene, std::string& error);
// Frames run in real time until every server request is answered (or `seconds` pass), then a few
// more so the routines that waited on them resume; false on the time limit.
bool WaitForRepliesForRunner(eng::testing::Harness& h, double seconds = 15);
