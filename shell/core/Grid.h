#pragma once
// The game root: the player state, the loaded section, the dialogue owner, the pause flag, the two
// player settings and one handle per scene manager. Lives for the whole process; never saved.
#include <memory>

#include "engine/core/Object.h"

namespace eng {
class GameObject;
}
class BattleSceneManager;
class ExploreSceneManager;
class LoginSceneManager;
class Map;
class PortSceneManager;
class RoadTrialSceneManager;
class RogueLikeCardSceneManager;
class Roguelikecardbattleconf;
class Role;
class ShipBodyManager;
class TimePause;
class TryTrainbag;
class UserData;

class Grid {
public:
    Grid() = delete;

    inline static std::shared_ptr<UserData> userData;
    inline static std::shared_ptr<Map> map;
    static std::shared_ptr<Role> role;
    inline static eng::Ref<eng::GameObject> player;

private:
    friend class TimePause;
    inline static bool timePause_ = false;

public:
    // Read-only here: TimePause is its only writer.
    inline static const bool& timePause = timePause_;
    inline static bool offMusic = false;
    inline static bool battlespeedup = false;
    inline static bool noFloatingEvent = false;

    // Set by each manager when its scene starts and never cleared; a handle, so the manager of a
    // scene that has ended reads as none instead of dangling.
    inline static eng::Ref<ExploreSceneManager> exploreSceneManager;
    inline static eng::Ref<PortSceneManager> portSceneManager;
    inline static eng::Ref<BattleSceneManager> battleSceneManager;
    inline static eng::Ref<ShipBodyManager> shipBodyManager;
    inline static eng::Ref<RogueLikeCardSceneManager> rogueLikeCardSceneManager;
    inline static eng::Ref<LoginSceneManager> loginSceneManager;
    inline static eng::Ref<RoadTrialSceneManager> roadTrialSceneManager;

    inline static std::shared_ptr<TryTrainbag> tryTrainbag;
    // The last card-run battle's row, a copy made at each entry: read after its scene has closed.
    inline static std::shared_ptr<Roguelikecardbattleconf> lastRoguelikecardbattleconf;

    // A new game, and the root rebuilt after a save is loaded. Both need the player state and the
    // section, which are not built yet.
    static void GameStartInit();
    static void GameLoadInit();
    // Music and sounds off, or back on (the music resumes, or starts when it was not playing).
    static void SwitchMusic();
    // Starts the card trial, on the trial state kept for the process (made the first time).
    static void TryTrainLoadInit();
    // The stored music and battle-speed settings; a missing record leaves the value as it is.
    static void LoginSceneStart();
    static void ChangeBattleSpeed(bool speedup);
    // Signs in again with a stored WeChat refresh token, when there is one and the Login scene runs.
    static void WeChatAutoLogin();
};
