// The music that ships: every track the rules can choose is there, loops for long enough and is
// not silent; the title's track sounds through SDL_mixer (on SDL's dummy driver); and a missing or
// broken track leaves its scene silent with one error line.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLength.h"
#include "engine/audio/sdl/MixerAudioBackend.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "data/rows/check/DataCheck.h"
#include "shell/audio/AudioUtil.h"
#include "shell/core/Global.h"
#include "tests/shell/DialogsFixture.h"

namespace {

// Hits may overlap, because the next search starts one character after the last hit: "aa" is found
// twice in "aaa".
size_t Count(const std::string& text, const std::string& needle) {
    size_t n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

// The loudest sample of a clip as the mixer decodes it, 0..1; below 0 when it does not decode.
float Peak(const std::string& file) {
    // Mix_LoadWAV converts the clip to the format of the open device, so OpenMixer has to run
    // first. With no device open the load fails and the result is -1, just as for a broken file.
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c) return -1;
    const auto* s = reinterpret_cast<const Sint16*>(c->abuf);  // the device format: 16-bit samples
    int peak = 0;
    // alen is in bytes, so half of it is the number of samples, with all channels interleaved.
    // Each sample is widened to int before abs, since -32768 has no positive counterpart in 16
    // bits.
    for (Uint32 i = 0; i < c->alen / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    Mix_FreeChunk(c);
    // Dividing by 32768 puts the lowest sample, -32768, at exactly 1; a peak of 8192 gives 0.25,
    // the bar the tests set.
    return static_cast<float>(peak) / 32768.0f;
}

// Half a second of a quiet 16-bit mono tone as a WAV file.
std::string ShortWav() {
    // Writes the low byte first, the order RIFF uses: 22050 is 0x5622, so le(22050, 4) gives the
    // bytes 22 56 00 00.
    auto le = [](int v, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
        return out;
    };
    // n is 11025 samples, which at 22050 a second is the 0.5 s that the data check is expected to
    // report.
    const int rate = 22050, n = rate / 2;
    // The 36 is what follows the RIFF size field before the samples: 4 bytes of "WAVE", 24 of the
    // fmt chunk and 8 of the data header. With 22050 bytes of samples the size field holds 22086.
    std::string d = "RIFF" + le(36 + n * 2, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(rate, 4) +
                    le(rate * 2, 4) + le(2, 2) + le(16, 2) + "data" + le(n * 2, 4);
    // The mask keeps the low 16 bits of a negative sample, so -1 is written as ff ff.
    for (int i = 0; i < n; ++i) d += le(static_cast<int>(3000 * std::sin(i * 0.06)) & 0xffff, 2);
    return d;
}

// Written on SDL's audio thread and read by the test's thread, hence atomic.
std::atomic<int> g_mixedPeak{0};
// Post-mix hook: SDL_mixer calls it with the finished mix of each buffer, and it only reads the
// samples. The peak grows from buffer to buffer, so whoever starts a measurement sets g_mixedPeak
// to 0 first.
void MeasureMix(void*, Uint8* stream, int len) {
    const auto* s = reinterpret_cast<const Sint16*>(stream);
    int peak = g_mixedPeak.load();
    for (int i = 0; i < len / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    g_mixedPeak.store(peak);
}

// A test that decodes or listens calls OpenMixer before anything else; the others leave mixer_
// null, and TearDown then has no backend to take away.
class MusicTracksTest : public DialogsTest {
protected:
    // The hook is removed while the mixer is still open, and the backend goes before the base
    // fixture is torn down.
    void TearDown() override {
        if (mixer_) {
            Mix_SetPostMix(nullptr, nullptr);
            eng::Audio::SetBackend(nullptr);
        }
        DialogsTest::TearDown();
    }
    // SDL_mixer on the dummy driver: no sound card, but the mixing runs in real time.
    eng::sdl::MixerAudioBackend* OpenMixer() {
        // SDL reads the variable when audio is initialised, so it is set before Open. The last
        // argument replaces a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string why;
        auto mixer = eng::sdl::MixerAudioBackend::Open(&why);
        EXPECT_NE(mixer, nullptr) << why;
        // The pointer is taken before the ownership moves to eng::Audio. It stays null when
        // opening failed, so ASSERT_TRUE(OpenMixer()) ends the test after the reason is printed.
        mixer_ = mixer.get();
        if (mixer) eng::Audio::SetBackend(std::move(mixer));
        return mixer_;
    }
    // Not owned; it also tells TearDown that this test put a backend in place.
    eng::sdl::MixerAudioBackend* mixer_ = nullptr;
};

}  // namespace

TEST_F(MusicTracksTest, EveryTrackTheRulesCanChooseShipsLoopsAndIsNotSilent) {
    ASSERT_TRUE(OpenMixer());
    UseAssetsAt(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
    for (const std::string& track : AudioUtil::AllTracks()) {
        // Any of the three formats will do; an empty path means that none was found.
        const std::string file = eng::Resources::Resolve(AudioUtil::SoundPath + track, {".ogg", ".wav", ".mp3"});
        ASSERT_FALSE(file.empty()) << track << " (tools/make-sample-sound writes it)";
        std::string error;
        const float seconds = eng::ReadClipLength(file, &error);
        EXPECT_EQ(error, "") << track;
        EXPECT_GE(seconds, 20.0f) << track;
        EXPECT_LE(seconds, 40.0f) << track;
        // The limit is 1 MiB and is strict: a file of 1048576 bytes fails.
        EXPECT_LT(std::filesystem::file_size(file), 1u << 20) << track;
        EXPECT_GT(Peak(file), 0.25f) << track << " decodes to (near) silence";
    }
}

// Every clip the game's code plays by a name written in it, read from the sources: a name that
// is in no list of AudioUtil would have no file check-data looks for.
TEST_F(MusicTracksTest, EveryClipTheCodePlaysByNameIsListedShipsAndIsNotSilent) {
    // Sounds and tracks go into one set, because the scan below doesn't tell a PlaySound name from
    // a PlayMusic one.
    std::set<std::string> listed(AudioUtil::NAMED_SOUNDS.begin(), AudioUtil::NAMED_SOUNDS.end());
    for (const std::string& t : AudioUtil::AllTracks()) listed.insert(t);
    // Group 3 runs from the opening bracket to the next semicolon, across line ends too. For
    // AudioUtil::PlaySound("fire"); it holds "fire" and the closing bracket, and the literal
    // pattern then takes out fire. A call that chooses between two literals yields both.
    const std::regex call(R"(Audio(Util)?::Play(Sound|Music)\(([^;]*))");
    const std::regex literal(R"re("([^"]+)")re");
    std::set<std::string> named;
    for (const char* folder : {"app", "battle", "cardrun", "cards", "data", "explore", "fleet", "governance", "port",
                               "shell", "story", "world"}) {
        const std::filesystem::path root = std::filesystem::path(TIDEMARK_SOURCE_DIR) / folder;
        // A folder that does not exist is passed over, so the list may name more folders than the
        // tree has.
        if (!std::filesystem::exists(root)) continue;
        for (const auto& f : std::filesystem::recursive_directory_iterator(root)) {
            if (f.path().extension() != ".cpp" && f.path().extension() != ".h") continue;
            std::string text;
            ASSERT_TRUE(eng::Files::ReadFile(f.path().string(), text));
            for (auto m = std::sregex_iterator(text.begin(), text.end(), call); m != std::sregex_iterator(); ++m) {
                // Kept in a named string because the iterator below points into it; a temporary
                // would be gone after the loop's first expression.
                const std::string args = (*m)[3];
                for (auto l = std::sregex_iterator(args.begin(), args.end(), literal); l != std::sregex_iterator(); ++l)
                    named.insert((*l)[1]);
            }
        }
    }
    // Without this check a pattern that matches nothing would leave the set empty, and the loop
    // below would pass without testing a name.
    EXPECT_TRUE(named.count("fire") && named.count("m_win")) << "the scan finds the calls";
    for (const std::string& n : named) EXPECT_TRUE(listed.count(n)) << n << " is played by name but in no list";

    ASSERT_TRUE(OpenMixer());
    UseAssetsAt(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
    for (const std::string& sound : AudioUtil::NAMED_SOUNDS) {
        const std::string file = eng::Resources::Resolve(AudioUtil::SoundPath + sound, {".ogg", ".wav", ".mp3"});
        ASSERT_FALSE(file.empty()) << sound << " (tools/make-sample-sound writes it)";
        EXPECT_GT(Peak(file), 0.25f) << sound << " decodes to (near) silence";
    }
}

TEST_F(MusicTracksTest, TheTitlesTrackSoundsThroughTheMixerAndComesBackAfterMusicOff) {
    ASSERT_TRUE(OpenMixer());
    UseAssetsAt(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
    AudioUtil::PlayGameMusic(eng::GameObject::Create("TitleHost"), "default");
    ASSERT_TRUE(Global::audioPlayer && Global::audioPlayer->clip());
    // The name is read from the player, so the test holds for whichever track the "default" scene
    // chooses.
    const std::string track = Global::audioPlayer->clip()->name();
    EXPECT_TRUE(eng::Audio::IsPlaying(track));
    // Returns the loudest mixed sample since the call. It leaves early once 2000 is reached, while
    // a quiet mix uses all 100 rounds of at least 10 ms. The peak is cleared before the hook is
    // set, so an earlier measurement does not count.
    auto heard = [&] {
        g_mixedPeak = 0;
        Mix_SetPostMix(MeasureMix, nullptr);
        // The dummy driver mixes in real time; a fifth of a second is several buffers.
        for (int i = 0; i < 100 && g_mixedPeak.load() < 2000; ++i) {
            SDL_Delay(10);
            // Frames go on during the wait, so the engine's own audio work is not held up.
            h->Step(1);
        }
        Mix_SetPostMix(nullptr, nullptr);
        return g_mixedPeak.load();
    };
    EXPECT_GE(heard(), 2000) << track << ": the mixed samples stay (near) zero";

    // SwitchMusic is a toggle: the first call turns the music off and the second turns it on, so
    // the order of these steps matters.
    Grid::SwitchMusic();
    EXPECT_FALSE(eng::Audio::IsPlaying(track));
    EXPECT_LT(heard(), 2000) << "music off is quiet";
    Grid::SwitchMusic();
    EXPECT_TRUE(eng::Audio::IsPlaying(track));
    EXPECT_GE(heard(), 2000) << "music on again sounds";
}

TEST_F(MusicTracksTest, AMissingOrUnreadableTrackIsOneErrorLineAndTheSceneGoesOnSilent) {
    // Three kinds of failure are set up: an .ogg that is plain text, a .wav with a RIFF start and
    // junk after it, and a track with no file.
    TestAssets assets("tidemark-music-");
    assets.AddMissing("sound", {"m_cards"}, ".ogg", "not a sound at all");
    assets.AddMissing("sound", {"m_cabin"}, ".wav", "RIFF....WAVEjunkjunkjunk");
    // The real track is linked in as the good one to play before and after each failure.
    std::filesystem::create_symlink(std::string(TIDEMARK_SOURCE_DIR) + "/assets/sound/m_asia.ogg",
                                    assets.path() + "/sound/m_asia.ogg");
    UseAssetsAt(assets.path());
    eng::GameObject* host = eng::GameObject::Create("MusicHost");
    AudioUtil::initAudio(host);
    struct Case {
        const char* scene;
        const char* track;
    };
    for (const Case& c : {Case{"Card", "sound/m_cards"}, Case{"ShipBody", "sound/m_cabin"}, Case{"Port", "sound/m_porteurope"} /* no file */}) {
        // A track must be playing first; otherwise the silence checked below would not show that
        // the failed change stopped it.
        AudioUtil::PlayMusic("m_asia", true);
        ASSERT_TRUE(eng::Audio::IsPlaying("m_asia"));
        // Opened after the good track has started and anew in each round, so only the failed
        // change is counted.
        eng::LogCapture log;
        AudioUtil::PlayGameMusic(host, c.scene);
        EXPECT_EQ(Count(log.text(), "[error]"), 1u) << c.scene << "\n" << log.text();
        EXPECT_TRUE(log.Contains(c.track)) << log.text();
        EXPECT_TRUE(eng::Audio::NowPlaying().empty()) << c.scene << ": the last track does not carry on";
        // Off and on again: still silent, and a good track plays after it.
        Grid::SwitchMusic();
        // Turning the music on again must not bring back m_asia, the last track that did play.
        Grid::SwitchMusic();
        EXPECT_TRUE(eng::Audio::NowPlaying().empty()) << c.scene;
        AudioUtil::PlayMusic("m_asia", true);
        EXPECT_TRUE(eng::Audio::IsPlaying("m_asia")) << c.scene;
    }
}

TEST_F(MusicTracksTest, CheckDataNamesEveryTrackWithoutAFileThatLoops) {
    TestAssets assets("tidemark-music-check-");
    assets.AddMissing("sound", {"m_asia"}, ".wav", ShortWav());
    assets.AddMissing("sound", {"m_north"}, ".ogg", "not a sound at all");
    std::string lines;
    // rfind with position 0 matches only at the start of the text. This keeps the sound errors and
    // drops what the check says about the rest of this nearly empty folder.
    for (const std::string& e : rows::CheckData(assets.path(), {}).errors)
        if (e.rfind("sound/", 0) == 0) lines += e + "\n";
    // 0.5 s is the length of ShortWav, 11025 samples at 22050 a second. The file can be read, so
    // the complaint is about its length alone.
    EXPECT_NE(lines.find("sound/m_asia: plays 0.5 s; a music track loops for 20 s or more\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("sound/m_north: " + assets.path() + "/sound/m_north.ogg: does not start with OggS\n"),
              std::string::npos)
        << lines;
    // A sample of the tracks without a file; the check may name others as well.
    for (const char* missing : {"m_europe", "combat_2", "BGM_1", "m_cards", "m_cabin", "m_portafrica"})
        EXPECT_NE(lines.find(std::string("sound/") + missing + ": no sound file, but the music plays this track\n"),
                  std::string::npos)
            << missing << "\n" << lines;

    // A folder of tables alone has no sounds to check.
    TestAssets tables("tidemark-music-tables-");
    tables.AddMissing("JsonData", {"tiny"}, ".json", "{}");
    for (const std::string& e : rows::CheckData(tables.path(), {}).errors) EXPECT_NE(e.rfind("sound/", 0), 0u) << e;
}
