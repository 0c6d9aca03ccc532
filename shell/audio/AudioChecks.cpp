// check-data: every track the music rules can choose has a file below sound/ that loops for long
// enough, so a rule naming a track that tools/make-sample-sound does not write is caught.
#include <cstdio>
#include <string>

#include "data/rows/check/DataCheck.h"
#include "engine/audio/ClipLength.h"
#include "engine/core/Files.h"
#include "engine/res/Resources.h"
#include "shell/audio/AudioUtil.h"

namespace {

constexpr float kShortestLoop = 20.0f;  // seconds; shorter loops repeat too often to bear

const rows::RegisterReferenceCheck kTrackFiles([](rows::CheckContext& c) {
    // A folder of tables alone (a test's copy of them) carries no sounds to check.
    if (!eng::Files::IsDirectory(eng::Files::Join(eng::Resources::root(), "sound"))) return;
    for (const std::string& track : AudioUtil::AllTracks()) {
        const std::string path = AudioUtil::SoundPath + track;
        const std::string file = eng::Resources::Resolve(path, {".ogg", ".wav", ".mp3"});
        if (file.empty()) {
            c.Error(path + ": no sound file, but the music plays this track");
            continue;
        }
        std::string error;
        const float seconds = eng::ReadClipLength(file, &error);
        if (!error.empty()) {
            c.Error(path + ": " + error);
        } else if (seconds < kShortestLoop) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.1f", seconds);
            c.Error(path + ": plays " + buf + " s; a music track loops for 20 s or more");
        }
    }
});

}  // namespace
