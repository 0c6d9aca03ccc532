#pragma once
// What actually makes sound. The engine keeps every voice's clock itself (from the clip length),
// so a backend only starts, stops and adjusts voices; it never decides whether something plays.
#include <cstdint>
#include <string>
#include <unordered_map>

namespace eng {

class AudioClip;

struct VoiceStart {
    uint64_t voice = 0;            // the engine's id, unique for the process run
    const AudioClip* clip = nullptr;  // never null; the asset outlives the voice
    bool loop = false;
    bool oneShot = false;
    float volume = 1;  // source volume x mute x listener volume x one-shot scale
    float pitch = 1;
    std::string owner;  // path of the playing object, for logs
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    virtual void Play(const VoiceStart& v) = 0;
    // Also called when the engine's clock says a clip without loop has run out.
    virtual void Stop(uint64_t voice) = 0;
    virtual void Pause(uint64_t voice) = 0;
    virtual void Resume(uint64_t voice) = 0;
    virtual void SetVolume(uint64_t voice, float volume) = 0;
    virtual void SetPitch(uint64_t voice, float pitch) = 0;
};

// Headless: silent, but says at debug level what would play, so a log shows the music.
class NullAudioBackend final : public AudioBackend {
public:
    const char* name() const override { return "null"; }
    void Play(const VoiceStart& v) override;
    void Stop(uint64_t voice) override;
    void Pause(uint64_t voice) override;
    void Resume(uint64_t voice) override;
    void SetVolume(uint64_t voice, float volume) override;
    void SetPitch(uint64_t, float) override {}

private:
    std::unordered_map<uint64_t, std::string> clips_;  // voice -> clip path, for the stop lines
};

}  // namespace eng
