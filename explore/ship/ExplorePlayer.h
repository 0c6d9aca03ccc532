#pragma once
// The player's fleet on the sea map. Taps turn it to one of eight headings; it sails at its own
// speed plus the wind, slides along coasts and anchors when blocked or paused; each new tile it
// enters brings the views and clears the fog along the leading edge, and the wall, port and
// fishing contacts run on frame counters. On arrival it settles a fight's contribution and
// arrest number, and nudges the fleet off the coast after a port. It also holds the discovery
// talk of ports and villages, the arrow toward a chosen port and the rain.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/res/ComponentRegistry.h"
#include "explore/map/MapView.h"
#include "shell/core/Global.h"

namespace eng {
class Prefab;
class SpriteRenderer;
}  // namespace eng
class ExploreSceneManager;
class Npcfleet;
class Rank;

class ExplorePlayer : public eng::Behaviour {
    ENG_COMPONENT(ExplorePlayer)
public:
    static constexpr float intervalTime = 0.15f;  // seconds between two accepted taps
    // A flagship of this id or above probes the coast a little below its middle.
    static constexpr int32_t kLowProbeShip = 2119;

    std::string forward = "8";  // "1" to "8", n x 45 degrees clockwise from north
    PlayerForward playerForward = PlayerForward::rest;
    PlayerForward playerForwardSave = PlayerForward::rest;
    float speed = 0;                // world units a second, from the fleet's speed at each tap
    eng::Vec2 curMoveSpeed{0, 0};   // the heading's velocity; zero while anchored
    float interval = intervalTime;  // tap cooldown left
    eng::Vec3 lastMousePosition{};
    std::string shipNum;            // the flagship's ship id ("" without one)
    eng::Vec2 offsetCheck{0, 0};    // probe point of the coast and contact tests
    int32_t wallCounter = 0;
    int32_t portCounter = Global::judgeCounter;
    int32_t fishCounter = 0;
    int32_t coordinateXold = 0, coordinateYold = 0;  // the previous frame's tile, 1-based
    bool judgeOver = false;                          // this frame's tap landed on a panel
    eng::Ref<eng::SpriteRenderer> spriteRender;
    eng::Ref<eng::GameObject> wave, rain, HintEffect;
    std::shared_ptr<eng::Prefab> collideEffect;  // the tap marker's template
    eng::Ref<ExploreSceneManager> exploreSceneManager;

    // The object's position plus the probe offset (z unchanged): where every contact test and
    // the NPC fleets measure from.
    eng::Vec3 GetPlayerPosition() const;

    void Start() override;
    void Update() override;

    void InitParameters();
    void InitComponents();
    // Stops the fleet: no wake, headings at rest, no velocity, the fleet bar's speed the fleet's own.
    void Anchor();
    // The rain roll when the fleet is put on the sea: one time in five.
    void WeatherEffect();

    // Discovery talk and reward of a port, supply port or capital the fog just uncovered; other
    // kinds of port are neither recorded nor rewarded.
    void ShowFindPort(const MapPort& port);
    void ShowFindCity(const MapCity& city);
    // Grants `value` exploration honour, then the governor's lines of "elsetalk" row messageId
    // with the port's name and the value put in.
    void GovernorSay(const std::string& messageId, Global::CallBack callBack, int32_t value,
                     const std::string& portName);
    void StartUpdate();

    // The contribution and arrest number of the fight just fought, once.
    void ShowContributyAndArrestNumber();
    void ChangeContribution(const Npcfleet& fleet, Rank& rank, bool isMerchant);

    void JudgePoint();
    bool MoveAndJudgeCollision();
    bool Drifting(eng::Vec2 offset);
    bool DriftingJudge(eng::Vec3 pos1, eng::Vec3 pos2);
    // (radius x cos(90 - angle), radius x sin(90 - angle)): a heading's velocity, in double.
    static eng::Vec2 getPointOnCircle(float radius, double angleDegree);
    void AddDirectionHint();
    // The arrow's rotation in degrees toward the chosen port, or toward its section.
    float GetAngle() const;

    // A step of `t` seconds (the frame time in play; tests give their own).
    bool MoveAndJudgeCollision(float t);

private:
    // Views and fog for the tile under `at` at rest, remembered as the previous tile.
    void ViewAround(eng::Vec3 at);
    void TrackTile();
    void DestroyWave();
    void NudgeOffCoast();
};
