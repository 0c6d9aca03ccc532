/*
 * Keeps a list of playing voices and runs a clock for each, while the backend is only told to
 * start, stop or adjust them. StartVoice adds an entry and returns its id; later calls find
 * entries by that id or by their source. Once a frame Tick advances the clocks, passes on changed
 * volume and pitch, and drops voices whose source is gone or whose clip has run out. All of it
 * shares one State, and Hook has to register Tick before any voice can advance.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLength.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

// The source reference can turn null while the entry is still listed, so Tick checks it each time.
// Holding the clip by shared_ptr keeps it alive for a listed voice even after the source switches
// to another clip.
struct Voice {
    PlayingSound info;
    Ref<AudioSource> source;
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1;
    // Last pitch given to the backend; Tick compares against it so that only changes are sent.
    float sentPitch = 1;
    uint64_t startFrame = 0;
};

struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    std::vector<Voice> voices;
    // Incremented before use, so the first id is 1 and 0 can mean "no voice". A reset does not
    // rewind it, so an id kept from before cannot match a newer voice.
    uint64_t nextVoice = 0;
    float listenerVolume = 1;
    std::unordered_set<std::string> probed;  // files whose length was read (or failed to read)
    bool hooked = false;
};

// Never destroyed: sources may still stop voices while the process exits.
State& S() {
    static State* s = new State;
    return *s;
}

std::string PathOf(const AudioSource* s) {
    return s && s->gameObject() ? s->gameObject()->path() : std::string("?");
}

// Source volume 0.5, one-shot scale 0.8 and listener volume 0.5 give 0.2. Muting only zeroes the
// result; the voice's clock runs on.
float EffectiveVolume(const Voice& v, const AudioSource* s) {
    if (!s || s->mute()) return 0;
    return s->volume() * v.volumeScale * S().listenerVolume;
}

void Tick();

// Called from each entry point that changes state a reset must undo; the flag keeps Tick from
// being registered twice, which would run the clocks at double speed.
void Hook() {
    State& st = S();
    if (st.hooked) return;
    st.hooked = true;
    Engine::AddSystem(FramePhase::LateUpdate, Tick);
    Engine::AddResetHook([] {
        State& s = S();
        // Goes to the backend directly, since StopVoice would erase from the vector being walked.
        for (auto& v : s.voices) s.backend->Stop(v.info.voice);
        s.voices.clear();
        s.listenerVolume = 1;
        s.probed.clear();
    });
}

void Tick() {
    State& st = S();
    const double dt = Time::unscaledDeltaTime();
    const uint64_t frame = Time::frameCount();
    // Ids are collected here and stopped after the loop, because StopVoice erases from st.voices
    // and would invalidate the iteration.
    std::vector<uint64_t> ended;
    for (auto& v : st.voices) {
        AudioSource* src = v.source.get();
        if (!src) {
            ended.push_back(v.info.voice);
            continue;
        }
        // A voice started during this frame has not played any of it yet.
        if (!v.info.paused && v.startFrame != frame) {
            // At pitch 2 a frame of 0.016 s moves the clock 0.032 s; at pitch 0 it stands still.
            v.info.time += dt * src->pitch();
            double len = v.info.length;
            if (v.info.oneShot && len <= 0) {
                ended.push_back(v.info.voice);  // nothing tells when it ends; a one-shot never holds on
                continue;
            }
            // The small tolerance absorbs rounding in the summed time, so a clip does not last an
            // extra frame.
            if (len > 0 && v.info.time >= len - 1e-6) {
                if (v.info.loop) {
                    // Keeps the overshoot so loops do not drift: with length 2, a time of 2.03
                    // becomes 0.03, and 4.5 after a long frame becomes 0.5.
                    v.info.time = std::fmod(v.info.time, len);
                } else {
                    ended.push_back(v.info.voice);
                    continue;
                }
            }
        }
        // Paused voices get here too, so they resume at the current volume.
        float vol = EffectiveVolume(v, src);
        if (vol != v.info.volume) {
            v.info.volume = vol;
            st.backend->SetVolume(v.info.voice, vol);
        }
        if (src->pitch() != v.sentPitch) {
            v.sentPitch = src->pitch();
            st.backend->SetPitch(v.info.voice, v.sentPitch);
        }
    }
    for (uint64_t id : ended) Audio::StopVoice(id);
}

}  // namespace

// Returns copies, and leaves out voices whose source is gone but which Tick has not yet removed.
std::vector<PlayingSound> Audio::NowPlaying() {
    std::vector<PlayingSound> out;
    for (auto& v : S().voices)
        if (v.source) out.push_back(v.info);
    return out;
}

bool Audio::IsPlaying(std::string_view name) {
    for (auto& v : S().voices) {
        if (!v.source || v.info.paused) continue;
        const std::string& p = v.info.clip;
        size_t slash = p.rfind('/');
        // For "sound/music/title" both the full path and "title" match, but "music/title" does
        // not.
        std::string_view last = slash == std::string::npos ? std::string_view(p) : std::string_view(p).substr(slash + 1);
        if (p == name || last == name) return true;
    }
    return false;
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    State& st = S();
    if (!backend) backend = std::make_unique<NullAudioBackend>();
    // The old backend must hear the stops before it is replaced. Voice ids stay the same, so ids
    // held by sources remain valid.
    for (auto& v : st.voices) st.backend->Stop(v.info.voice);
    st.backend = std::move(backend);
    for (auto& v : st.voices) {
        st.backend->Play({v.info.voice, v.clip.get(), v.info.loop, v.info.oneShot, v.info.volume, v.sentPitch,
                          v.info.object});
        // VoiceStart has no paused flag, so a paused voice is started and then paused.
        if (v.info.paused) st.backend->Pause(v.info.voice);
    }
}

AudioBackend& Audio::backend() { return *S().backend; }

float Audio::ClipLength(AudioClip& clip) {
    if (clip.length > 0 || clip.file.empty()) return clip.length;
    State& st = S();
    Hook();
    // A failed insert means this file was already tried, so a broken one is neither read nor
    // logged again until a reset clears the set.
    if (!st.probed.insert(clip.file).second) return clip.length;
    std::string error;
    clip.length = ReadClipLength(clip.file, &error);
    if (!error.empty()) Log::Error("Audio: cannot tell the length of ", error, "; the clip plays until stopped");
    return clip.length;
}

uint64_t Audio::StartVoice(AudioSource* source, std::shared_ptr<AudioClip> clip, bool loop, bool oneShot,
                           float volumeScale) {
    if (!source || !clip) return 0;
    Hook();
    State& st = S();
    Voice v;
    v.info.voice = ++st.nextVoice;
    v.info.clip = clip->path;
    v.info.object = PathOf(source);
    v.info.loop = loop;
    v.info.oneShot = oneShot;
    v.info.length = ClipLength(*clip);
    v.source = source;
    // Moved only after the path and length were read through clip above.
    v.clip = std::move(clip);
    v.volumeScale = volumeScale;
    v.sentPitch = source->pitch();
    v.startFrame = Time::frameCount();
    v.info.volume = EffectiveVolume(v, source);
    st.backend->Play({v.info.voice, v.clip.get(), loop, oneShot, v.info.volume, v.sentPitch, v.info.object});
    st.voices.push_back(std::move(v));
    return st.voices.back().info.voice;
}

// An unknown or already ended id, 0 included, does nothing, so callers may pass a stale one.
void Audio::StopVoice(uint64_t voice) {
    State& st = S();
    auto it = std::find_if(st.voices.begin(), st.voices.end(), [&](const Voice& v) { return v.info.voice == voice; });
    if (it == st.voices.end()) return;
    st.voices.erase(it);
    st.backend->Stop(voice);
}

void Audio::StopVoicesOf(const AudioSource* source) {
    std::vector<uint64_t> ids;
    for (auto& v : S().voices)
        if (v.source == source) ids.push_back(v.info.voice);
    for (uint64_t id : ids) StopVoice(id);
}

void Audio::PauseVoicesOf(const AudioSource* source, bool paused) {
    State& st = S();
    for (auto& v : st.voices) {
        // Voices already in the wanted state are skipped, so the backend hears one call per real
        // change.
        if (v.source != source || v.info.paused == paused) continue;
        v.info.paused = paused;
        if (paused) st.backend->Pause(v.info.voice);
        else st.backend->Resume(v.info.voice);
    }
}

// The pointer leads into the voice vector, so use it at once: starting or stopping any voice can
// invalidate it.
const PlayingSound* Audio::FindVoice(uint64_t voice) {
    if (voice == 0) return nullptr;
    for (auto& v : S().voices)
        if (v.info.voice == voice) return &v.info;
    return nullptr;
}

float AudioListener::volume() { return S().listenerVolume; }
void AudioListener::SetVolume(float v) {
    Hook();
    // Clamping would let NaN through, hence the finite check. Playing voices pick up the new value
    // at the next Tick.
    S().listenerVolume = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
}

}  // namespace eng
