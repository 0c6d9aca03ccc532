/*
 * Makes no sound and writes debug lines instead. Play remembers the clip path under the voice id,
 * because the later calls carry only the id and need the path to name the clip. For an id that is
 * not in the map they do nothing.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace eng {

void NullAudioBackend::Play(const VoiceStart& v) {
    clips_[v.voice] = v.clip->path;
    Log::Debug("Audio: play ", v.clip->path, v.loop ? " (loop)" : "", v.oneShot ? " (one shot)" : "", " on ", v.owner,
               " at volume ", v.volume);
}

void NullAudioBackend::Stop(uint64_t voice) {
    auto it = clips_.find(voice);
    if (it == clips_.end()) return;
    Log::Debug("Audio: stop ", it->second);
    // Erased last, since the log line reads the path from this entry.
    clips_.erase(it);
}

void NullAudioBackend::Pause(uint64_t voice) {
    if (auto it = clips_.find(voice); it != clips_.end()) Log::Debug("Audio: pause ", it->second);
}

void NullAudioBackend::Resume(uint64_t voice) {
    if (auto it = clips_.find(voice); it != clips_.end()) Log::Debug("Audio: resume ", it->second);
}

void NullAudioBackend::SetVolume(uint64_t voice, float volume) {
    if (auto it = clips_.find(voice); it != clips_.end()) Log::Debug("Audio: volume of ", it->second, " now ", volume);
}

}  // namespace eng
