// Music and sounds on the one source, and the music switch.
#include <set>
#include <string>
#include <vector>

#include "cards/RogueLikeCardSceneManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "shell/audio/AudioUtil.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/core/Global.h"
#include "shell/ui/UIManager.h"
#include "tests/shell/DialogsFixture.h"

namespace {
// Clips that play, one-shots apart from the music.
std::vector<std::string> Music() {
    // Paused music is left out as well, so an empty result means that nothing is heard, not that
    // no clip is set.
    std::vector<std::string> out;
    for (auto& p : eng::Audio::NowPlaying())
        if (!p.oneShot && !p.paused) out.push_back(p.clip);
    return out;
}
// Sound effects only; they end by themselves, so a test that wants them gone has to step the game
// first.
std::vector<std::string> OneShots() {
    std::vector<std::string> out;
    for (auto& p : eng::Audio::NowPlaying())
        if (p.oneShot) out.push_back(p.clip);
    return out;
}
using Clips = std::vector<std::string>;
}  // namespace

using MusicTest = DialogsTest;

// Areas 1 to 4 and 6 to 9 have tracks of their own region. Area 5 shares the European ones with
// everything outside the range, here 0, 10 and -1, so an unknown area still gets music.
TEST_F(MusicTest, SeaAreaTracksAtSeaAndInPort) {
    struct Case {
        int area;
        const char* atSea;
        const char* inPort;
    };
    const Case cases[] = {
        {1, "m_north", "m_portnorth"},   {2, "m_north", "m_portnorth"},   {3, "m_asia", "m_portasia"},
        {6, "m_asia", "m_portasia"},     {4, "m_south", "m_portsouth"},   {7, "m_south", "m_portsouth"},
        {8, "m_africa", "m_portafrica"}, {9, "m_africa", "m_portafrica"}, {5, "m_europe", "m_porteurope"},
        {0, "m_europe", "m_porteurope"}, {10, "m_europe", "m_porteurope"}, {-1, "m_europe", "m_porteurope"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AudioUtil::AreaTrack(c.area, false), c.atSea) << c.area;
        EXPECT_EQ(AudioUtil::AreaTrack(c.area, true), c.inPort) << c.area;
    }
    // With no section named anywhere the area is 0; else the sea's and the port's music follow the
    // area of the section the sea map is handed (102 is in area 6).
    ExploreSceneInitData::mapNum.reset();
    EXPECT_EQ(AudioUtil::TrackFor("Main"), "m_europe");
    EXPECT_EQ(AudioUtil::TrackFor("Port"), "m_porteurope");
    ExploreSceneInitData::mapNum = "102";
    EXPECT_EQ(AudioUtil::TrackFor("Main"), "m_asia");
    EXPECT_EQ(AudioUtil::TrackFor("Port"), "m_portasia");
    // The section is shared state, and the tracks expected in other tests would follow it.
    ExploreSceneInitData::mapNum.reset();
}

// Rows 103 and 104 exist but have no usable area, while 999 has no row at all. Both ways end in
// area 0, which plays the European music, and they differ only in the line logged.
TEST_F(MusicTest, TheAreaOfASectionComesFromItsMapRow) {
    struct Case {
        const char* mapNum;
        int area;
        const char* logged;
    };
    const Case cases[] = {
        {"101", 5, ""},
        {"102", 6, ""},
        {"103", 0, "row 103 has no whole-number \"area\""},
        {"104", 0, "row 104 has no whole-number \"area\""},
        {"999", 0, "table map has no row 999"},
    };
    for (const Case& c : cases) {
        eng::LogCapture log;
        EXPECT_EQ(AudioUtil::AreaOfSection(c.mapNum), c.area) << c.mapNum;
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << log.text();
        } else {
            // A section that resolves must log nothing, so the fallback cannot be taken unnoticed.
            EXPECT_EQ(log.text(), "");
        }
    }
}

TEST_F(MusicTest, SceneTracksAndTheCardRunBattleByItsType) {
    EXPECT_EQ(AudioUtil::TrackFor("Card"), "m_cards");
    EXPECT_EQ(AudioUtil::TrackFor("ShipBody"), "m_cabin");
    std::set<std::string> battle, other;
    // The track is drawn at random, so the draws are gathered into sets and compared with the full
    // lists: every listed track has to turn up and no other may. If a list grows much longer,
    // forty draws may no longer reach all of it.
    for (int i = 0; i < 40; ++i) {
        battle.insert(*AudioUtil::TrackFor("Battle"));
        other.insert(*AudioUtil::TrackFor("default"));
    }
    EXPECT_EQ(battle, (std::set<std::string>(AudioUtil::BATTLE_MUSICS.begin(), AudioUtil::BATTLE_MUSICS.end())));
    EXPECT_EQ(other, (std::set<std::string>(AudioUtil::OTHER_MUSICS.begin(), AudioUtil::OTHER_MUSICS.end())));

    // No live manager counts as an unknown type.
    EXPECT_EQ(AudioUtil::TrackFor("RogueLikeCard"), std::nullopt);
    auto* manager = eng::GameObject::Create("RogueLikeCardSceneManager")->AddComponent<RogueLikeCardSceneManager>();
    Grid::rogueLikeCardSceneManager = manager;
    struct Case {
        const char* type;
        std::optional<std::string> track;
    };
    // The track's number is not the type's: type 1 plays BGM_3, type 2 BGM_1 and type 3 BGM_2. Any
    // other type gives no track.
    const Case cases[] = {{"1", "BGM_3"}, {"2", "BGM_1"}, {"3", "BGM_2"}, {"4", std::nullopt}, {"", std::nullopt}};
    for (const Case& c : cases) {
        // Changed on the same live manager, so the type has to be read at each call and not
        // remembered from the first.
        manager->roguelikecardbattleconf.type = c.type;
        EXPECT_EQ(AudioUtil::TrackFor("RogueLikeCard"), c.track) << c.type;
    }

    // An unknown type leaves the music that plays.
    eng::GameObject* host = eng::GameObject::Create("MusicHost");
    AudioUtil::PlayGameMusic(host, "Port");
    eng::LogCapture log;
    // The loop above left a type without a track, so this call is logged but the port music
    // started before it goes on.
    AudioUtil::PlayGameMusic(host, "RogueLikeCard");
    EXPECT_TRUE(log.Contains("Play BGM!!!!!"));
    EXPECT_EQ(Music(), Clips{"sound/m_porteurope"});
    manager->roguelikecardbattleconf.type = "1";
    AudioUtil::PlayGameMusic(host, "RogueLikeCard");
    EXPECT_EQ(Music(), Clips{"sound/BGM_3"});
}

TEST_F(MusicTest, MusicOffSilencesSoundsAndKeepsTheLastClipForWhenItComesBack) {
    eng::GameObject* host = eng::GameObject::Create("MusicHost");
    AudioUtil::PlayGameMusic(host, "Card");
    AudioUtil::PlaySound("button");
    EXPECT_EQ(Music(), Clips{"sound/m_cards"});
    EXPECT_EQ(OneShots(), Clips{"sound/button"});

    // The switch silences the music but keeps the source and its clip.
    Grid::SwitchMusic();
    EXPECT_TRUE(Grid::offMusic);
    EXPECT_TRUE(Music().empty());
    AudioUtil::PlaySound("button");
    // While music is off the new clip is put on the source without playing, so nothing is heard
    // yet the clip's path has changed.
    AudioUtil::PlayMusic("m_asia", true);
    EXPECT_TRUE(Music().empty());
    EXPECT_EQ(Global::audioPlayer->clip()->path, "sound/m_asia");

    // On again: the clip set while off plays, not the one that was paused.
    Grid::SwitchMusic();
    EXPECT_FALSE(Grid::offMusic);
    EXPECT_EQ(Music(), Clips{"sound/m_asia"});
    h->Step(12);
    EXPECT_EQ(OneShots(), Clips{});  // the first click ran out, the second never played
}

TEST_F(MusicTest, TheSourceGoesWithItsObjectAndAMissingSoundPlaysNothing) {
    eng::GameObject* host = eng::GameObject::Create("MusicHost");
    AudioUtil::PlayGameMusic(host, "Card");
    // The audio source sits on the host object and goes with it. After a step the shared player
    // reads as empty, and the two calls that follow must cope with that and play nothing.
    eng::Object::Destroy(host);
    h->Step(1);
    EXPECT_FALSE(Global::audioPlayer);
    AudioUtil::PlayMusic("m_asia", true);
    AudioUtil::PlaySound("button");
    EXPECT_TRUE(eng::Audio::NowPlaying().empty());

    // A new host brings a new source, so music works again after the old one is gone.
    AudioUtil::PlayGameMusic(eng::GameObject::Create("NextHost"), "ShipBody");
    EXPECT_EQ(Music(), Clips{"sound/m_cabin"});
    // A missing sound and a missing track end differently: the sound is just not played, while the
    // track is logged with its path and the cabin music stops as well.
    AudioUtil::PlaySound("no_such_sound");
    EXPECT_EQ(OneShots(), Clips{});
    eng::LogCapture log;
    AudioUtil::PlayMusic("no_such_track", true);
    EXPECT_TRUE(log.Contains("sound/no_such_track"));
    EXPECT_TRUE(eng::Audio::NowPlaying().empty());
}

TEST_F(MusicTest, AButtonPressClicksUnlessMusicIsOff) {
    for (bool off : {false, true}) {
        AudioUtil::PlayGameMusic(eng::GameObject::Create("MusicHost"), "Card");
        // Sets the flag directly instead of calling SwitchMusic, so the only thing that differs
        // between the passes is what the click reads.
        Grid::offMusic = off;
        ASSERT_TRUE(UIManager::PushUI("Test/TestPanel"));
        h->Step(1);
        Tap("UI/TestPanel(Clone)/frame/closeBtn");
        EXPECT_EQ(OneShots(), off ? Clips{} : Clips{"sound/button"}) << off;
        // Lets the click run out, so that the second pass does not count the one from the first.
        h->Step(12);
    }
}
