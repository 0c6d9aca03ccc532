#pragma once
// The game's one music source and what plays on it: each scene's track (at sea and in port by the
// sea area of the section) and the one-shot sounds over it. Music and sounds go off together
// with Grid::offMusic. The source sits on a scene object and dies with it; until the next
// PlayGameMusic makes a new one, every call here does nothing.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "shell/util/StandInHook.h"

namespace eng {
class GameObject;
}

class AudioUtil {
public:
    AudioUtil() = delete;

    inline static const std::array<std::string, 2> BATTLE_MUSICS{"combat_1", "combat_2"};
    inline static const std::array<std::string, 5> OTHER_MUSICS{"m_asia", "m_europe", "m_south", "m_north", "m_africa"};
    inline static const std::array<std::string, 3> BACK_MUSICS{"BGM_3", "BGM_2", "BGM_1"};
    // Loops played by name rather than by a scene's rule: the team panel's, the prologue
    // battles' opening, the prologue's and the ending's scenes, and the card trial's menu and map.
    inline static const std::array<std::string, 7> NAMED_LOOPS{"gjg", "m_pre_battle", "m_pre_byelover", "m_pre_chase",
                                                               "m_pre_skyfleet", "m_mainUIMusic", "m_backGroundMusic"};
    // Every other clip played by name: the results' and the prologue's jingles and the one-shots.
    inline static const std::array<std::string, 40> NAMED_SOUNDS{
        "m_win",      "m_loss",     "m_pre_1",     "button",    "talk",        "buy",        "sellout",
        "reward",     "discovery",  "card_win",    "findport",  "findvillage", "repair",     "luckyevent",
        "unfortunate", "fire",      "hit",         "battleskill", "lightingcannon",
        "c_Enemy failure sound_1", "c_Enemy failure sound_2", "c_Enemy failure sound_3", "c_Enemy ability special effects_2",
        "card_select", "card_skill", "card_hit",   "card_loss", "GetCard",
        "RemoveCard",  "ReduceCoins", "ReduceHp",  "getSecret", "m_cardLevel", "AddPoint",   "ReplyLife",
        "m_openMap", "m_closeMap", "m_iconAppear", "m_completed", "m_lightSound"};
    // Every audio resource is read by name below this folder.
    inline static const std::string SoundPath = "sound/";

    // Puts a looping source on `gameObject` unless a live one exists.
    static void initAudio(eng::GameObject* gameObject);
    static void PlayGameMusic(eng::GameObject* gameObject, const std::string& sceneName);
    // Sets the clip even while music is off, so switching music on plays it.
    static void PlayMusic(const std::string& source, bool loop);
    // One-shot over the music, on the music source.
    static void PlaySound(const std::string& source);

    // The track of a scene; none when the music must stay as it is (a card-run battle of an
    // unknown type). Random picks draw from MathUtil, so they repeat under one seed.
    static std::optional<std::string> TrackFor(const std::string& sceneName);
    // Every looped track the game can play (the rules above and the named loops), each once: what
    // must ship below sound/ and loop for long enough.
    static std::vector<std::string> AllTracks();
    // The track of a sea area at sea ("Main") or in port.
    static std::string AreaTrack(int area, bool inPort);
    // The "area" cell of row `mapNum` of table "map"; 0 (and an error line) when the row or the
    // cell cannot be read.
    static int AreaOfSection(const std::string& mapNum);
    // The sea area of the current section: the section the hand-over record names, else the loaded
    // one, else 0.
    static int CurrentSeaArea();

    // The kind of the card run's battle row ("1" to "3"), read from the live card-run scene
    // manager, which installs this at registration; "" without one.
    inline static StandInHook<std::string()> cardRunBattleType;
};
