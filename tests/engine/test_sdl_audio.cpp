// The SDL2_mixer backend on SDL's dummy audio driver: music and channels, stop, pause, volume,
// silence for missing or broken clips, and sources playing through it.
#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/sdl/MixerAudioBackend.h"
#include <SDL_mixer.h>
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/TempDir.h"

using namespace eng;
using Mixer = eng::sdl::MixerAudioBackend;

namespace {

// Each test gets a mixer opened on the dummy driver and a temporary folder for its sound files.
// Most tests drive the mixer directly through Voice(); one hands it over to Audio.
class SdlAudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Never a real sound card in tests.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string why;
        mixer_ = Mixer::Open(&why);
        ASSERT_NE(mixer_, nullptr) << why;
    }
    void TearDown() override {
        // In the test that moved mixer_ into Audio, mixer_ is already empty and the backend can
        // only be let go here. In the others the reset below closes it. Both come before the
        // engine's own teardown.
        Audio::SetBackend(nullptr);
        mixer_.reset();
        EngineTest::TearDown();
    }
    // A plain 16-bit mono WAV of a quiet tone.
    std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds) {
        // n counts samples: 0.5 seconds give 11025 of them, which is 22050 bytes of data.
        const int rate = 22050, n = static_cast<int>(seconds * rate);
        // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and
        // 8 for the data header make 36, plus the samples. The format says PCM, one channel, rate
        // * 2 bytes a second, 2 bytes a frame, 16 bits.
        std::string d = "RIFF" + Le(36 + n * 2, 4) + "WAVEfmt " + Le(16, 4) + Le(1, 2) + Le(1, 2) + Le(rate, 4) +
                        Le(rate * 2, 4) + Le(2, 2) + Le(16, 2) + "data" + Le(n * 2, 4);
        // The mask keeps the low 16 bits, so a sample of -1 becomes 0xffff, as signed 16-bit data
        // needs.
        for (int i = 0; i < n; ++i) d += Le(static_cast<int>(3000 * std::sin(i * 0.06)) & 0xffff, 2);
        auto clip = std::make_shared<AudioClip>();
        clip->path = "sound/" + name;
        clip->file = dir_.path + "/" + name + ".wav";
        EXPECT_TRUE(Files::WriteFileAtomic(clip->file, d));
        return clip;
    }
    // Lowest byte first: 22050 is 0x5622, so Le(22050, 4) gives the bytes 22 56 00 00.
    static std::string Le(int v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
        return s;
    }
    VoiceStart Voice(uint64_t id, const std::shared_ptr<AudioClip>& clip, bool loop, bool oneShot = false) {
        VoiceStart v;
        v.voice = id;
        // Only a raw pointer goes into the VoiceStart, so the shared_ptr has to stay with the
        // caller.
        v.clip = clip.get();
        v.loop = loop;
        v.oneShot = oneShot;
        v.owner = "Test";
        return v;
    }
    std::unique_ptr<Mixer> mixer_;
    TempDir dir_;
};

TEST_F(SdlAudioTest, OneLoopStreamsAsMusicTheRestPlayOnChannels) {
    auto music = Tone("loop", 2);
    auto click = Tone("click", 0.5f);
    mixer_->Play(Voice(1, music, true));
    mixer_->Play(Voice(2, music, true));   // a second loop while the first streams
    mixer_->Play(Voice(3, click, false, true));
    EXPECT_EQ(mixer_->soundOf(1), Mixer::Sound::Music);
    EXPECT_EQ(mixer_->soundOf(2), Mixer::Sound::Channel);
    EXPECT_EQ(mixer_->soundOf(3), Mixer::Sound::Channel);
    EXPECT_TRUE(mixer_->audible(1));
    EXPECT_TRUE(mixer_->audible(2));

    mixer_->Pause(1);
    mixer_->Pause(2);
    EXPECT_TRUE(mixer_->paused(1));
    EXPECT_TRUE(mixer_->paused(2));
    // A paused voice is not audible, yet it is not gone: Resume brings it back without a new Play.
    EXPECT_FALSE(mixer_->audible(1));
    mixer_->Resume(1);
    mixer_->Resume(2);
    EXPECT_TRUE(mixer_->audible(1));
    EXPECT_TRUE(mixer_->audible(2));

    mixer_->Stop(1);
    mixer_->Stop(2);
    EXPECT_EQ(mixer_->soundOf(1), Mixer::Sound::None);
    EXPECT_EQ(mixer_->soundOf(2), Mixer::Sound::None);
    EXPECT_FALSE(mixer_->audible(1));
    // The music slot is free again for the next loop.
    mixer_->Play(Voice(4, music, true));
    EXPECT_EQ(mixer_->soundOf(4), Mixer::Sound::Music);
    mixer_->Stop(99);  // unknown voices are nothing to stop
}

TEST_F(SdlAudioTest, MoreEffectsThanChannelsStillPlay) {
    auto click = Tone("click", 0.5f);
    mixer_->Play(Voice(100, Tone("music", 1), true));  // takes the music stream
    // These voices loop, so none can run out before the checks. With the stream taken by voice
    // 100, they all have to go to channels.
    for (uint64_t v = 1; v <= 40; ++v) mixer_->Play(Voice(v, click, true));
    // SDL_mixer starts with 8 channels by default, so 40 voices at once need many more than that.
    for (uint64_t v = 1; v <= 40; ++v) EXPECT_EQ(mixer_->soundOf(v), Mixer::Sound::Channel) << v;
    // Stopping one voice leaves the others alone.
    mixer_->Stop(7);
    EXPECT_FALSE(mixer_->audible(7));
    EXPECT_TRUE(mixer_->audible(8));
}

TEST_F(SdlAudioTest, ALoopTheStreamRefusesPlaysFromMemory) {
    // This file has an odd-sized chunk before its format; the whole-file loader copes.
    auto odd = Resources::LoadAudio("audio/music_a");
    // A placeholder would be silent and would say nothing about how this file is played.
    ASSERT_FALSE(odd->placeholder);
    LogCapture log;
    mixer_->Play(Voice(1, odd, true));
    // Any kind of sound will do here, so the check holds whichever way the backend plays the file.
    EXPECT_NE(mixer_->soundOf(1), Mixer::Sound::None);
    EXPECT_TRUE(mixer_->audible(1));
    EXPECT_FALSE(log.Contains("[warn]")) << log.text();
}

TEST_F(SdlAudioTest, MissingAndBrokenClipsAreSilentAndReportedOnce) {
    std::string bad = dir_.path + "/noise.wav";
    // The text has the RIFF and WAVE marks but no format chunk, so there is nothing to decode.
    ASSERT_TRUE(Files::WriteFileAtomic(bad, "RIFF....WAVEjunkjunkjunk"));
    auto broken = std::make_shared<AudioClip>();
    broken->path = "sound/noise";
    broken->file = bad;
    LogCapture log;
    auto missing = Resources::LoadAudio("audio/not_there");
    ASSERT_TRUE(missing->placeholder);
    // Drops the message from loading, so the next check sees only what the mixer itself adds.
    log.Clear();
    mixer_->Play(Voice(1, missing, true));
    EXPECT_EQ(mixer_->soundOf(1), Mixer::Sound::None);
    EXPECT_EQ(log.text(), "");  // Resources said it when the clip loaded

    mixer_->Play(Voice(2, broken, false, true));
    // A loop between two one-shots: a second report for either kind of playing would show up in
    // the count below.
    mixer_->Play(Voice(3, broken, true));
    mixer_->Play(Voice(4, broken, false, true));
    EXPECT_EQ(mixer_->soundOf(2), Mixer::Sound::None);
    EXPECT_EQ(mixer_->soundOf(3), Mixer::Sound::None);
    EXPECT_TRUE(log.Contains(bad)) << log.text();
    size_t first = log.text().find(bad);
    // The search goes on one character after the first hit, so npos means the path was logged
    // exactly once.
    EXPECT_EQ(log.text().find(bad, first + 1), std::string::npos) << log.text();
}

TEST_F(SdlAudioTest, SourcesPlayThroughTheMixerAndStopWithTheirObject) {
    Audio::SetBackend(std::move(mixer_));
    // mixer_ is empty after the move, so the test reaches the mixer through Audio, which now holds
    // it.
    auto* mixer = dynamic_cast<Mixer*>(&Audio::backend());
    ASSERT_NE(mixer, nullptr);
    GameObject* go = GameObject::Create("Speaker");
    auto* src = go->AddComponent<AudioSource>();
    // With this off, the single voice expected below comes from the Play() call.
    src->SetPlayOnAwake(false);
    src->SetClip(Tone("sea", 2));
    src->SetLoop(true);
    src->Play();
    Frames(1);
    // An ASSERT, because the next line reads element 0.
    ASSERT_EQ(Audio::NowPlaying().size(), 1u);
    uint64_t voice = Audio::NowPlaying()[0].voice;
    EXPECT_TRUE(mixer->audible(voice));
    src->SetMute(true);
    Frames(1);  // the volume reaches the backend in the frame
    // Muting changes the volume only: the voice keeps its place on the music stream.
    EXPECT_EQ(mixer->soundOf(voice), Mixer::Sound::Music);
    Object::Destroy(go);
    Frames(1);
    EXPECT_EQ(mixer->soundOf(voice), Mixer::Sound::None);
}

TEST_F(SdlAudioTest, TheSampleSoundsDecode) {
    const std::string root = std::string(TIDEMARK_SOURCE_DIR) + "/assets/sound/";
    for (const char* f : {"music/harbour_theme.ogg", "effect/click.ogg"}) {
        // Mix_LoadWAV decodes the whole file into memory, OGG as well as WAV, and needs the audio
        // device that SetUp opened.
        Mix_Chunk* c = Mix_LoadWAV((root + f).c_str());
        EXPECT_NE(c, nullptr) << f << ": " << Mix_GetError() << " (tools/make-sample-sound writes it)";
        if (c) Mix_FreeChunk(c);
    }
    // The theme must open as a stream too, since a loop can end up on either route.
    Mix_Music* m = Mix_LoadMUS((root + "music/harbour_theme.ogg").c_str());
    EXPECT_NE(m, nullptr) << "the music loop streams";
    if (m) Mix_FreeMusic(m);
}

}  // namespace
