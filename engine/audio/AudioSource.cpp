/*
 * Holds a source's settings and turns its calls into voices kept by Audio. Play stores the id of
 * the main voice in voice_, which isPlaying and time look up; one-shots are reachable only through
 * the source pointer. Volume, mute and pitch are not pushed from here, as Audio reads them from
 * the source every frame.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/PropertyReader.h"
#include "engine/res/Resources.h"

namespace eng {

REGISTER_COMPONENT(AudioSource);

// voice_ is left out and stays 0, otherwise the copy could stop or report the original's voice.
AudioSource::AudioSource(const AudioSource& o)
    : Behaviour(o),
      clip_(o.clip_),
      loop_(o.loop_),
      volume_(o.volume_),
      mute_(o.mute_),
      pitch_(o.pitch_),
      playOnAwake_(o.playOnAwake_) {}  // a copy starts silent; its own OnEnable decides

AudioSource::~AudioSource() { Audio::StopVoicesOf(this); }

// A voice already playing keeps its own clip; the new one is heard at the next Play.
void AudioSource::SetClip(const std::string& path) {
    if (path.empty()) clip_.reset();
    else clip_ = Resources::LoadAudio(path);
}

void AudioSource::SetVolume(float v) { volume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }
void AudioSource::SetPitch(float v) { pitch_ = std::isfinite(v) ? std::clamp(v, 0.0f, 3.0f) : 1.0f; }

void AudioSource::Play() {
    // Stops only the main voice, so one-shots play on through a restart.
    Audio::StopVoice(voice_);
    voice_ = 0;
    if (!clip_) {
        Log::Warning("AudioSource on ", gameObject() ? gameObject()->path() : std::string("?"),
                     ": Play without a clip");
        return;
    }
    voice_ = Audio::StartVoice(this, clip_, loop_, false, 1.0f);
}

void AudioSource::Stop() {
    Audio::StopVoicesOf(this);
    voice_ = 0;
}

void AudioSource::Pause() { Audio::PauseVoicesOf(this, true); }
void AudioSource::UnPause() { Audio::PauseVoicesOf(this, false); }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource on ", gameObject() ? gameObject()->path() : std::string("?"),
                     ": PlayOneShot without a clip");
        return;
    }
    // A negative or non-finite scale becomes silence, while values above 1 are kept.
    if (!std::isfinite(volumeScale) || volumeScale < 0) volumeScale = 0;
    Audio::StartVoice(this, std::move(clip), false, true, volumeScale);
}

bool AudioSource::isPlaying() const {
    // voice_ is not cleared when a clip runs out by itself; the lookup then finds nothing, which
    // counts as not playing.
    const PlayingSound* p = Audio::FindVoice(voice_);
    return p && !p->paused;
}

float AudioSource::time() const {
    const PlayingSound* p = Audio::FindVoice(voice_);
    return p ? static_cast<float>(p->time) : 0.0f;
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::ReadProperties(PropertyReader& r) {
    std::string path;
    if (r.Read("clip", path)) SetClip(path);
    r.Read("loop", loop_);
    // Read writes straight into the field, so the setter runs afterwards to bring it into range:
    // 1.7 becomes 1.
    if (r.Read("volume", volume_)) SetVolume(volume_);
    r.Read("mute", mute_);
    if (r.Read("pitch", pitch_)) SetPitch(pitch_);
    r.Read("playOnAwake", playOnAwake_);
}

std::string AudioSource::DumpInfo() const {
    std::string s = clip_ ? clip_->path : std::string("no clip");
    if (loop_) s += ", loop";
    if (isPlaying()) s += ", playing";
    return s;
}

}  // namespace eng
