/*
 * Drives audio sources through simulated frames and checks the result from three sides: the
 * source, the list of voices in Audio, and the calls a backend receives. A typical test makes a
 * speaker, starts a clip, steps frames and compares the clip clock with the time that has passed.
 * A voice that does not loop ends when its clock reaches the length read from the clip file, so
 * the expected times depend on the test assets. The backend and the log level outlive a single
 * test, so the tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLength.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineFixture.h"

namespace eng {
namespace {

class AudioTest : public EngineTest {
protected:
    // Audio runs on real frame time: 60 frames are one second whatever the time scale.
    static void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Sources name a clip by its resource path without an extension, such as "audio/music_a".
    // Nothing sounds until the caller uses Play.
    AudioSource* MakeSource(const std::string& clip, bool loop = false) {
        GameObject* go = GameObject::Create("Speaker");
        auto* src = go->AddComponent<AudioSource>();
        src->SetClip(clip);
        src->SetLoop(loop);
        return src;
    }
    // ReadClipLength takes a real file path with its extension, and the source folder in front
    // makes it independent of the working directory.
    static std::string AssetFile(const std::string& name) {
        return std::string(TIDEMARK_SOURCE_DIR) + "/tests/engine/assets/audio/" + name;
    }
};

// Three outcomes are kept apart: a length with no error, zero with no error for a format that is
// not read, and zero with an error for a file that is damaged or absent.
TEST_F(AudioTest, ClipLengthComesFromTheFileHeader) {
    struct Case {
        const char* file;
        float seconds;
        const char* error;  // part of the error, or null when the file is sound
    } cases[] = {
        {"music_a.wav", 2.0f, nullptr},  // with an odd-sized chunk before fmt
        {"click.wav", 0.5f, nullptr},
        {"waves.ogg", 1.5f, nullptr},
        {"jingle.mp3", 0.0f, nullptr},  // not a format we read: unknown, not broken
        {"broken.wav", 0.0f, "data chunk at byte 36 claims 10000 bytes but only 100 follow"},
        {"MusicBox.json", 0.0f, nullptr},
        {"no-such.wav", 0.0f, "cannot be opened"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so the message of a broken file cannot show up in the next
        // one.
        std::string error;
        float len = ReadClipLength(AssetFile(c.file), &error);
        EXPECT_NEAR(len, c.seconds, 1e-4f) << c.file;
        if (c.error) {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.file << ": " << error;
            EXPECT_NE(error.find(c.file), std::string::npos) << "the error names the file: " << error;
        } else {
            EXPECT_EQ(error, "") << c.file;
        }
    }
}

// A damaged clip has no known length, so no clock can end it. Starting it again must not repeat
// the report.
TEST_F(AudioTest, BrokenClipIsReportedOnceAndPlaysUntilStopped) {
    LogCapture log;
    AudioSource* src = MakeSource("audio/broken");
    src->Play();
    src->Play();
    EXPECT_NE(log.text().find("broken.wav"), std::string::npos) << log.text();
    // The first and the last match are at the same place only if the name occurs once; the check
    // before it rules out no match at all.
    EXPECT_EQ(log.text().find("broken.wav"), log.text().rfind("broken.wav")) << "reported once: " << log.text();
    Seconds(30);
    EXPECT_TRUE(src->isPlaying());
}

TEST_F(AudioTest, HowLongAClipPlays) {
    struct Case {
        const char* clip;
        bool loop;
        float pitch;
        float timeScale;
        float seconds;
        bool playing;
        // For a loop this is what remains after the full passes: 4.5 s of a 2 s clip is two passes
        // and 0.5 s.
        float time;  // clip clock afterwards, when still playing
    } cases[] = {
        {"audio/music_a", false, 1, 1, 1.9f, true, 1.9f},
        {"audio/music_a", false, 1, 1, 2.1f, false, 0},
        {"audio/music_a", false, 1, 0, 2.1f, false, 0},  // the paused game does not stall music
        {"audio/music_a", false, 2, 1, 1.1f, false, 0},  // double pitch, half the time
        {"audio/music_a", true, 1, 1, 2.5f, true, 0.5f},
        {"audio/music_a", true, 1, 1, 4.5f, true, 0.5f},
        {"audio/waves", false, 1, 1, 1.4f, true, 1.4f},
        {"audio/waves", false, 1, 1, 1.6f, false, 0},
        {"audio/jingle", false, 1, 1, 100, true, 100},  // unknown length: until stopped
        {"audio/missing", false, 1, 1, 100, true, 100},  // a missing file plays as silence
    };
    for (const Case& c : cases) {
        // Drops the speaker and voice of the previous case. A loop left over from it would break
        // the later checks that nothing is playing.
        Engine::Shutdown();
        Time::SetTimeScale(c.timeScale);
        AudioSource* src = MakeSource(c.clip, c.loop);
        src->SetPitch(c.pitch);
        src->Play();
        EXPECT_TRUE(src->isPlaying());
        Seconds(c.seconds);
        EXPECT_EQ(src->isPlaying(), c.playing) << c.clip << " after " << c.seconds << " s";
        EXPECT_EQ(Audio::IsPlaying(c.clip), c.playing) << c.clip;
        // The clip clock runs at the pitch, hence the product. The tolerance of 0.02 s is a little
        // more than one frame (1/60 s, about 0.017).
        if (c.playing) EXPECT_NEAR(src->time(), c.time * c.pitch, 0.02f) << c.clip;
        else EXPECT_TRUE(Audio::NowPlaying().empty()) << c.clip;
    }
}

TEST_F(AudioTest, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
    AudioSource* src = MakeSource("audio/music_a", true);
    src->Play();
    src->PlayOneShot(Resources::LoadAudio("audio/click"), 0.5f);
    src->PlayOneShot(Resources::LoadAudio("audio/jingle"));  // length unknown: gone after one frame
    // The voices are listed in the order they were started, which the indexes below rely on.
    auto now = Audio::NowPlaying();
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ(now[0].clip, "audio/music_a");
    EXPECT_TRUE(now[0].loop);
    EXPECT_FALSE(now[0].oneShot);
    EXPECT_EQ(now[1].clip, "audio/click");
    EXPECT_TRUE(now[1].oneShot);
    EXPECT_FLOAT_EQ(now[1].volume, 0.5f);
    EXPECT_EQ(now[0].object, "Speaker");

    Frames(2);
    EXPECT_FALSE(Audio::IsPlaying("jingle"));
    EXPECT_TRUE(Audio::IsPlaying("click"));
    // With the two frames above, 38 frames or about 0.63 s have passed, more than the 0.5 s of the
    // click. The looping clip is untouched.
    Seconds(0.6f);
    EXPECT_FALSE(Audio::IsPlaying("click"));
    EXPECT_TRUE(src->isPlaying());

    // A one-shot alone does not make the source "playing"; Stop silences it too.
    src->Stop();
    src->PlayOneShot(Resources::LoadAudio("audio/click"));
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(Audio::IsPlaying("audio/click"));
    src->Stop();
    EXPECT_TRUE(Audio::NowPlaying().empty());
}

TEST_F(AudioTest, PauseFreezesTheClockAndPlayRestarts) {
    AudioSource* src = MakeSource("audio/music_a");
    src->Play();
    Seconds(0.5f);
    src->Pause();
    // A paused voice does not count as playing but keeps its place in the list, marked as paused.
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FALSE(Audio::IsPlaying("music_a"));
    ASSERT_EQ(Audio::NowPlaying().size(), 1u);
    EXPECT_TRUE(Audio::NowPlaying()[0].paused);
    // Longer than the whole 2 s clip: if the clock still ran, the voice would have ended by now.
    Seconds(5);
    EXPECT_NEAR(src->time(), 0.5f, 0.02f);
    src->UnPause();
    Seconds(1);
    EXPECT_NEAR(src->time(), 1.5f, 0.02f);
    // Play does not carry on from 1.5 s: it starts a new voice at zero in place of the old one.
    src->Play();
    EXPECT_EQ(src->time(), 0.0f);
    EXPECT_EQ(Audio::NowPlaying().size(), 1u) << "a restart replaces the voice";
}

TEST_F(AudioTest, DisablingOrDestroyingTheSourceSilencesIt) {
    AudioSource* a = MakeSource("audio/music_a", true);
    a->Play();
    a->PlayOneShot(Resources::LoadAudio("audio/click"));
    // Deactivation silences the clip and its one-shot at once, with no frame in between.
    a->gameObject()->SetActive(false);
    EXPECT_TRUE(Audio::NowPlaying().empty());

    AudioSource* b = MakeSource("audio/waves", true);
    b->Play();
    Object::Destroy(b->gameObject());
    // Destroy is deferred to the end of a frame, so the voice is gone only after this step.
    Frames(1);
    EXPECT_TRUE(Audio::NowPlaying().empty());
}

TEST_F(AudioTest, PlayOnAwakeFromAPrefabAndOnActivation) {
    GameObject* box = Resources::Instantiate("audio/MusicBox");
    ASSERT_NE(box, nullptr);
    auto* src = box->GetComponent<AudioSource>();
    ASSERT_NE(src, nullptr);
    // No frame has run since Instantiate: a source with playOnAwake starts while the prefab is
    // being created.
    EXPECT_TRUE(src->isPlaying());
    EXPECT_TRUE(src->loop());
    EXPECT_FLOAT_EQ(src->volume(), 0.5f);

    // Each time an inactive source with playOnAwake comes alive, it starts over.
    box->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    box->SetActive(true);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(src->time(), 0.0f);

    // With the flag off, reactivation neither resumes nor restarts the clip that deactivation
    // stopped.
    src->SetPlayOnAwake(false);
    box->SetActive(false);
    box->SetActive(true);
    EXPECT_FALSE(src->isPlaying());
}

// Records what the backend hears, to hold the interface to its promises.
struct RecordingBackend final : AudioBackend {
    // Borrowed from the test, so the vector must live longer than the backend.
    std::vector<std::string>* log;
    explicit RecordingBackend(std::vector<std::string>* l) : log(l) {}
    const char* name() const override { return "recording"; }
    void Play(const VoiceStart& v) override {
        // std::to_string writes six decimals and the first four characters are kept, so 0.400000
        // is recorded as "0.40". The digits are cut, not rounded.
        log->push_back("play " + v.clip->path + (v.loop ? " loop" : "") + " " + std::to_string(v.volume).substr(0, 4));
    }
    void Stop(uint64_t) override { log->push_back("stop"); }
    void Pause(uint64_t) override { log->push_back("pause"); }
    void Resume(uint64_t) override { log->push_back("resume"); }
    void SetVolume(uint64_t, float v) override { log->push_back("volume " + std::to_string(v).substr(0, 4)); }
    void SetPitch(uint64_t, float p) override { log->push_back("pitch " + std::to_string(p).substr(0, 4)); }
};

TEST_F(AudioTest, BackendHearsStartsEndsAndVolumeChanges) {
    std::vector<std::string> heard;
    // Audio takes ownership of the backend, which writes into a local vector. It therefore has to
    // be replaced before this test returns.
    Audio::SetBackend(std::make_unique<RecordingBackend>(&heard));
    AudioListener::SetVolume(0.5f);
    AudioSource* src = MakeSource("audio/click");
    src->SetVolume(0.8f);
    // The backend gets the product of listener and source volume: 0.5 x 0.8 = 0.40.
    src->Play();
    Frames(1);
    src->SetMute(true);
    Frames(1);
    src->SetMute(false);
    // Unmuting and this change fall in the same frame, and the backend hears one volume for both:
    // 1.0 x 0.8 = 0.80.
    AudioListener::SetVolume(1.0f);
    src->SetPitch(0.5f);
    Frames(1);
    Seconds(1.2f);  // 0.5 s clip at half pitch: ends by now, and the backend is told
    std::vector<std::string> expected = {"play audio/click 0.40", "volume 0.00", "volume 0.80", "pitch 0.50",
                                         "stop"};
    EXPECT_EQ(heard, expected);
    Audio::SetBackend(nullptr);
    EXPECT_STREQ(Audio::backend().name(), "null");
}

TEST_F(AudioTest, NullBackendLogsWhatPlaysAtDebugLevel) {
    LogLevel before = Log::GetLevel();
    Log::SetLevel(LogLevel::Debug);
    {
        // The inner scope ends the capture before the log level is put back.
        LogCapture log;
        AudioSource* src = MakeSource("audio/music_a", true);
        src->Play();
        src->Stop();
        EXPECT_TRUE(log.Contains("Audio: play audio/music_a (loop) on Speaker")) << log.text();
        EXPECT_TRUE(log.Contains("Audio: stop audio/music_a")) << log.text();
    }
    Log::SetLevel(before);
}

TEST_F(AudioTest, RunnerExpectsPlayingMusic) {
    // The harness boots a fresh engine, so it must exist before the source is made.
    eng::testing::Harness h;
    MakeSource("audio/music_a", true)->Play();
    eng::testing::ScriptRunner runner(h);
    // A clip can be named by its last part or by its full path.
    EXPECT_EQ(runner.RunText("expect-playing music_a\nexpect-playing audio/music_a\n"), 0);
    ::testing::internal::CaptureStdout();
    // When the expectation fails, the runner prints what is playing instead, so the output is
    // captured around this call.
    int failed = runner.RunText("expect-playing click\n");
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(failed, 1);
    EXPECT_NE(out.find("playing: audio/music_a (loop) on Speaker"), std::string::npos) << out;
}

}  // namespace
}  // namespace eng
