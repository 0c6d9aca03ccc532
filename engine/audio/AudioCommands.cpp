// Runner command of the audio module.
#include "engine/audio/Audio.h"
#include "engine/testing/Harness.h"

namespace eng {
namespace {

// The lambda runs during static initialisation, so the command registers itself without being
// called from anywhere.
const bool kRegistered = [] {
    using testing::ScriptRunner;
    ScriptRunner::RegisterCommand(
        "expect-playing", "expect-playing CLIP   (a clip path or its last name, e.g. sound/music/title or title)",
        [](ScriptRunner::Context& c, std::string& error) {
            if (c.args.size() != 1) {
                error = "needs exactly one clip";
                return false;
            }
            if (Audio::IsPlaying(c.args[0])) return true;
            // Lists what does play, for example: "title" is not playing; playing:
            // sound/music/battle (loop) on Music; A paused voice fails the check above but is
            // still listed, marked as paused.
            error = "\"" + c.args[0] + "\" is not playing; playing:";
            auto all = Audio::NowPlaying();
            if (all.empty()) error += " nothing";
            for (auto& p : all)
                error += " " + p.clip + (p.paused ? " (paused)" : "") + (p.loop ? " (loop)" : "") + " on " + p.object + ";";
            return false;
        });
    return true;
}();

}  // namespace
}  // namespace eng
