/*
 * Maps engine voices onto SDL_mixer's single music stream and its channels. Play offers a loop to
 * the stream while no voice holds it; other sounds, and loops that will not stream, go to a
 * channel as decoded chunks. musicVoice_ names the stream's holder, while channels_ and
 * channelVoice_ are checked against each other in ChannelOf, so a voice whose channel was reused
 * cannot disturb the new owner. The remaining controls test for the music voice first, then for a
 * channel. Loaded files stay cached by name until the destructor frees them.
 */
#include "engine/audio/sdl/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace eng::sdl {
namespace {
// Clamps to 0..1 before scaling to the mixer's 0..128, so 0.5 gives 64 and 3.0 gives 128. NaN and
// infinity give silence.
int MixVolume(float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::lround(std::fmin(1.0f, std::fmax(0.0f, v)) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string* why) {
    auto fail = [&](const std::string& m) -> std::unique_ptr<MixerAudioBackend> {
        if (why) *why = m;
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("no audio device: ") + SDL_GetError());
    Mix_Init(MIX_INIT_OGG);  // WAV needs no decoder library; a missing Ogg one shows per file
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Copied before the shutdown calls, which may replace the mixer's error text.
        std::string e = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail("the audio device will not open: " + e);
    }
    Mix_AllocateChannels(16);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback stops first so that nothing being freed is still in use, and chunks and music are
    // freed before the audio device closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [f, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    for (auto& [f, m] : music_)
        if (m) Mix_FreeMusic(m);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::Broken(const std::string& file) {
    // insert reports true only for a new name, so each file is logged once however often it is
    // played.
    if (warned_.insert(file).second)
        Log::Error("Audio: ", file, " cannot be played (", Mix_GetError(), "); it stays silent");
}

Mix_Chunk* MixerAudioBackend::Chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c) Broken(file);
    // A null result is stored too, so a broken file is not read from disk again on every Play.
    chunks_[file] = c;
    return c;
}

Mix_Music* MixerAudioBackend::Music(const std::string& file) {
    auto it = music_.find(file);
    if (it != music_.end()) return it->second;
    Mix_Music* m = Mix_LoadMUS(file.c_str());
    // Failure is cached without calling Broken, because Play can still try the same file as a
    // chunk.
    music_[file] = m;
    return m;
}

int MixerAudioBackend::ChannelOf(uint64_t voice) const {
    // Both maps must agree. If voice 5 ended on channel 3 and voice 9 then started there,
    // channels_ still maps 5 to 3 but channelVoice_ maps 3 to 9, so voice 5 gets -1.
    auto it = channels_.find(voice);
    if (it == channels_.end()) return -1;
    auto owner = channelVoice_.find(it->second);
    return owner != channelVoice_.end() && owner->second == voice ? it->second : -1;
}

void MixerAudioBackend::Play(const VoiceStart& v) {
    // A missing clip was reported by Resources when it loaded; it is silence here.
    if (!v.clip || v.clip->placeholder || v.clip->file.empty()) return;
    const std::string& file = v.clip->file;
    // musicVoice_ 0 means the stream is free, which is why the other methods rule out voice 0
    // before comparing. The stream stays held until Stop is called for its voice.
    if (v.loop && !v.oneShot && musicVoice_ == 0) {
        Mix_Music* m = Music(file);
        if (m && Mix_PlayMusic(m, -1) == 0) {
            Mix_VolumeMusic(MixVolume(v.volume));
            musicVoice_ = v.voice;
            musicPaused_ = false;
            return;
        }
        // The streaming decoders are stricter than the whole-file loader; try a channel.
        Log::Debug("Audio: ", file, " does not stream (", Mix_GetError(), "); playing it from memory");
    }
    Mix_Chunk* c = Chunk(file);
    if (!c) return;
    int ch = Mix_PlayChannel(-1, c, v.loop ? -1 : 0);
    if (ch < 0) {
        // Every channel busy: make room rather than drop the sound.
        Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
        ch = Mix_PlayChannel(-1, c, v.loop ? -1 : 0);
    }
    if (ch < 0) {
        Log::Warning("Audio: no mixer channel for ", v.clip->path, " (", Mix_GetError(), ")");
        return;
    }
    Mix_Volume(ch, MixVolume(v.volume));
    // Nothing clears these entries when a sound ends by itself. soundOf keeps answering Channel
    // for a finished voice until Stop, or until another voice takes the channel.
    channels_[v.voice] = ch;
    channelVoice_[ch] = v.voice;
}

void MixerAudioBackend::Stop(uint64_t voice) {
    if (voice != 0 && voice == musicVoice_) {
        Mix_HaltMusic();
        musicVoice_ = 0;
        musicPaused_ = false;
        return;
    }
    // Halts only a channel this voice still owns; the stale channels_ entry is dropped either way.
    int ch = ChannelOf(voice);
    if (ch >= 0) {
        Mix_HaltChannel(ch);
        channelVoice_.erase(ch);
    }
    channels_.erase(voice);
}

void MixerAudioBackend::Pause(uint64_t voice) {
    if (voice != 0 && voice == musicVoice_) {
        Mix_PauseMusic();
        musicPaused_ = true;
    } else if (int ch = ChannelOf(voice); ch >= 0) {
        Mix_Pause(ch);
    }
}

void MixerAudioBackend::Resume(uint64_t voice) {
    if (voice != 0 && voice == musicVoice_) {
        Mix_ResumeMusic();
        musicPaused_ = false;
    } else if (int ch = ChannelOf(voice); ch >= 0) {
        Mix_Resume(ch);
    }
}

void MixerAudioBackend::SetVolume(uint64_t voice, float volume) {
    if (voice != 0 && voice == musicVoice_) Mix_VolumeMusic(MixVolume(volume));
    else if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

MixerAudioBackend::Sound MixerAudioBackend::soundOf(uint64_t voice) const {
    if (voice != 0 && voice == musicVoice_) return Sound::Music;
    return ChannelOf(voice) >= 0 ? Sound::Channel : Sound::None;
}

bool MixerAudioBackend::audible(uint64_t voice) const {
    if (voice != 0 && voice == musicVoice_) return Mix_PlayingMusic() && !musicPaused_;
    int ch = ChannelOf(voice);
    // Mix_Playing also counts paused channels as playing, so the pause state needs its own test.
    return ch >= 0 && Mix_Playing(ch) && !Mix_Paused(ch);
}

bool MixerAudioBackend::paused(uint64_t voice) const {
    if (voice != 0 && voice == musicVoice_) return musicPaused_;
    int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Paused(ch);
}

}  // namespace eng::sdl
