#pragma once
// The audio mixer's bookkeeping: every voice that plays, its clock and its volume, run once a
// frame on unscaled time (music does not slow down with the game). Sources start and stop voices;
// the backend only hears about it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

class AudioClip;
class AudioSource;

struct PlayingSound {
    uint64_t voice = 0;
    std::string clip;    // asset path, "sound/music/title"
    std::string object;  // path of the source's object
    bool loop = false;
    bool oneShot = false;
    bool paused = false;
    double time = 0;    // seconds into the clip
    float length = 0;   // 0: unknown, plays until stopped
    float volume = 0;   // what the backend was last told
};

class Audio {
public:
    // Voices in start order, paused ones included.
    static std::vector<PlayingSound> NowPlaying();
    // A voice that is not paused plays the clip with this path or with this last path component.
    static bool IsPlaying(std::string_view clipPathOrName);

    // Null puts the silent backend back. Voices move over to the new backend, from their start.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& backend();

    // Fills in clip.length from the file the first time it is asked (a broken file is reported once).
    static float ClipLength(AudioClip& clip);

    // --- for AudioSource -----------------------------------------------------
    static uint64_t StartVoice(AudioSource* source, std::shared_ptr<AudioClip> clip, bool loop, bool oneShot,
                               float volumeScale);
    static void StopVoice(uint64_t voice);
    static void StopVoicesOf(const AudioSource* source);
    static void PauseVoicesOf(const AudioSource* source, bool paused);
    static const PlayingSound* FindVoice(uint64_t voice);
};

// The ear of the scene: one master volume over every source.
class AudioListener {
public:
    static float volume();
    static void SetVolume(float v);  // clamped to 0..1
};

}  // namespace eng
