/*
 * Sails the player's fleet over the sea map. A tap in JudgePoint sets a heading and a velocity
 * that last until the ship anchors, and Update applies them frame by frame through
 * MoveAndJudgeCollision. A blocked step is retried as a slide along one axis, and if that fails
 * too the ship anchors. After the move, Update follows the tile for view and mist, then asks about
 * map edges, ports, fish, floats and monsters, the first three behind frame counters. Start must
 * set the ship number and probe offset before the sprite, collider and collision tests use them.
 */
#include "explore/ship/ExplorePlayer.h"

#include <cmath>

#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "explore/ExploreSceneManager.h"
#include "explore/WindUtil.h"
#include "explore/map/TileMapUtil.h"
#include "explore/map/WaveUtil.h"
#include "explore/scene/ClickedEffectControl.h"
#include "explore/ship/HeadingUtil.h"
#include "governance/HeadUI.h"
#include "shell/cache/PrefabDataManager.h"
#include "shell/core/Grid.h"
#include "shell/display/OrderInLayerUtil.h"
#include "shell/display/SpriteUtil.h"
#include "shell/log/tLog.h"
#include "shell/scene/ExploreSceneInitData.h"
#include "shell/scene/LoadingSceneInitData.h"
#include "shell/util/MathUtil.h"
#include "world/sections/LocationUtil.h"
#include "world/sections/MapChangeUtil.h"

REGISTER_COMPONENT(ExplorePlayer);

namespace {
// The section change and the scene's hand-over read the ship through these.
const StandInInstall kShipHooks([] {
    ExploreSceneInitData::shipForward = [](eng::GameObject& ship) -> std::optional<std::string> {
        if (auto* player = ship.GetComponent<ExplorePlayer>()) return player->forward;
        return std::nullopt;
    };
    // Hands over the probe point, offset included, not the bare transform position.
    ExploreSceneInitData::shipPosition = [](eng::GameObject& ship) -> std::optional<eng::Vec3> {
        if (auto* player = ship.GetComponent<ExplorePlayer>()) return player->GetPlayerPosition();
        return std::nullopt;
    };
});
}  // namespace

namespace {

constexpr float kStepShare = 0.7f;   // of each step the fleet covers
constexpr float kSlideShare = 0.6f;  // of the blocked step a slide along one axis keeps
constexpr float kNudge = 0.71f;      // off the coast after a port, a little over a tile

int64_t TeamSpeed() { return Grid::userData ? Grid::userData->team.speed : 0; }

eng::Vec3 Plus(eng::Vec3 p, eng::Vec2 o) { return {p.x + o.x, p.y + o.y, p.z}; }

}  // namespace

// The point that stands for the ship in collision tests: 0.25 below the transform for ship ids
// from kLowProbeShip up, the transform itself for the others.
eng::Vec3 ExplorePlayer::GetPlayerPosition() const { return Plus(gameObject()->transform()->position(), offsetCheck); }

void ExplorePlayer::Start() {
    InitParameters();
    InitComponents();
    ViewAround(GetPlayerPosition());
    collideEffect = PrefabDataManager::getPrefab("explore/collideEffect");
    ShowContributyAndArrestNumber();
    if (ExploreSceneManager* m = exploreSceneManager.get()) m->CheckNewArea();
    NudgeOffCoast();
    // Repeated because the nudge may have put the ship on another tile than the first call showed.
    ViewAround(GetPlayerPosition());
}

void ExplorePlayer::InitParameters() {
    wallCounter = 0;
    fishCounter = 0;
    // Starts full, so a press during the first intervalTime seconds of the scene is ignored.
    interval = intervalTime;
    portCounter = Global::judgeCounter;
    if (ExploreSceneInitData::forward) forward = *ExploreSceneInitData::forward;
    playerForward = playerForwardSave = PlayerForward::rest;
    shipNum.clear();
    if (Grid::userData)
        if (auto flagship = Grid::userData->team.GetUltimateShip()) shipNum = flagship->shipConf.id;
    // An empty ship number, as without a flagship, gives no id and so no offset.
    const auto id = rows::ReadInt(shipNum);
    offsetCheck = id && *id >= kLowProbeShip ? eng::Vec2{0, -0.25f} : eng::Vec2{0, 0};
    curMoveSpeed = {0, 0};
}

void ExplorePlayer::InitComponents() {
    auto* sr = gameObject()->GetComponent<eng::SpriteRenderer>();
    if (!sr) sr = gameObject()->AddComponent<eng::SpriteRenderer>();
    sr->sortingOrder = 3;
    spriteRender = sr;
    SpriteUtil::ChangeShipSpriteRendererSprite(sr, shipNum, ExploreSceneInitData::forward.value_or(forward));
    auto* collider = gameObject()->GetComponent<eng::CircleCollider2D>();
    if (!collider) collider = gameObject()->AddComponent<eng::CircleCollider2D>();
    collider->SetRadius(Global::collisionRadius);
    // Keeps the circle centred on the same point that the collision tests probe.
    collider->offset = offsetCheck;
}

void ExplorePlayer::ViewAround(eng::Vec3 at) {
    const X_Y tile = LocationUtil::FindLocation(at.x, at.y);
    if (MapView::HasInstance()) {
        auto view = MapView::GetInstance();
        view->CreateView(tile.x, tile.y, PlayerForward::rest);
        view->RemoveMist(tile.x, tile.y, PlayerForward::rest);
    }
    // Stored even without a MapView, since TrackTile measures the next tile change from here.
    coordinateXold = tile.x;
    coordinateYold = tile.y;
}

// Acts just after a port, and only when the ship stands in something solid. Right, left, down and
// up are tried in turn: from x 10 it tests 10.71, then 9.29. If the four are blocked the ship
// stays where it is.
void ExplorePlayer::NudgeOffCoast() {
    if (LoadingSceneInitData::preSceneName != "Port" || !TileMapUtil::CheckCollide(GetPlayerPosition())) return;
    eng::Transform* t = gameObject()->transform();
    const eng::Vec3 at = t->position();
    for (eng::Vec2 d : {eng::Vec2{kNudge, 0}, eng::Vec2{-kNudge, 0}, eng::Vec2{0, -kNudge}, eng::Vec2{0, kNudge}}) {
        const eng::Vec3 moved = Plus(at, d);
        // The probe offset goes into the test but not into the stored position, which is the
        // transform's own.
        if (!TileMapUtil::CheckCollide(Plus(moved, offsetCheck))) {
            t->SetPosition(moved);
            return;
        }
    }
}

void ExplorePlayer::Update() {
    // A pause drops the course as well: after it the ship rests until a new tap. The counters
    // below stand still meanwhile.
    if (Grid::timePause) {
        Anchor();
        return;
    }
    interval -= eng::Time::deltaTime();
    JudgePoint();
    // A press on the UI skips the rest of this one frame; the course is kept and sailing goes on
    // in the next.
    if (judgeOver) {
        judgeOver = false;
        return;
    }
    // Comes after JudgePoint, so Space wins over a tap made in the same frame.
    if (eng::Input::GetKeyDown(eng::KeyCode::Space)) Anchor();
    if (MoveAndJudgeCollision()) {
        const auto n = rows::ReadInt(forward);
        // Text outside "1" to "8" counts as rest, which keeps the cast within the eight headings.
        playerForward = n && *n >= 1 && *n <= 8 ? static_cast<PlayerForward>(*n) : PlayerForward::rest;
        // The wake is rebuilt just on a change of heading. Anchor sets both fields to rest, so
        // setting off again on the old heading counts as a change and brings the wake back.
        if (playerForward != playerForwardSave) {
            DestroyWave();
            if (!shipNum.empty()) {
                eng::GameObject* made = nullptr;
                WaveUtil::creatWave(gameObject(), shipNum, forward, made);
                wave = made;
            }
        }
    } else {
        Anchor();
    }
    TrackTile();
    playerForwardSave = playerForward;
    OrderInLayerUtil::ChangeOrder(gameObject());

    // The edge is tested in the frame after the counter reaches 0, and a hit then holds off the
    // next test for judgeCounter frames.
    if (wallCounter > 0) --wallCounter;
    else if (MapChangeUtil::JudgeMapWall(gameObject())) wallCounter = MapChangeUtil::judgeCounter;

    if (portCounter > 0) {
        // Out of a port the first prompt waits until the fleet has moved off, then 70 frames.
        if (LoadingSceneInitData::preSceneName == "Port" && portCounter == Global::judgeCounter) {
            if (playerForward != PlayerForward::rest) portCounter = Global::judgeCounter - 1;
        } else {
            --portCounter;
        }
    }
    // Not an else of the block above: a counter that drops from 1 to 0 is followed by the port
    // test in the same frame.
    if (portCounter <= 0) {
        portCounter = 0;
        if (TileMapUtil::JudgePortAndEnter(this, false)) portCounter = Global::judgeCounter;
    }

    if (fishCounter > 0) --fishCounter;
    else if (TileMapUtil::JudgeFishContact()) fishCounter = Global::fishCounter;

    TileMapUtil::JudgeFloatPickUp(this);
    TileMapUtil::JudgeMonster(this);
    AddDirectionHint();
}

void ExplorePlayer::TrackTile() {
    const eng::Vec3 p = gameObject()->transform()->position();
    const X_Y tile = LocationUtil::FindLocation(p.x, p.y);
    const int x = tile.x, y = tile.y, xo = coordinateXold, yo = coordinateYold;
    // The work below runs just when the ship has entered another tile.
    if (x == xo && y == yo) return;
    HeadUI::Refresh();
    if (MapView::HasInstance()) {
        auto view = MapView::GetInstance();
        // The leading column, then the leading row: a diagonal step runs both.
        if (x == xo + 1 || x == xo - 1) {
            const PlayerForward h = x == xo + 1 ? PlayerForward::right : PlayerForward::left;
            view->CreateView(static_cast<int16_t>(x), static_cast<int16_t>(y), h);
            view->RemoveMist(x, y, h);
            // On a diagonal step the column being left needs its new row cleared too: from (5,5)
            // to (6,6) this clears (5,6), and the row part below clears (6,5).
            if (y != yo) view->RemoveMist(x == xo + 1 ? x - 1 : x + 1, y, h);
        }
        if (y == yo + 1 || y == yo - 1) {
            const PlayerForward h = y == yo + 1 ? PlayerForward::up : PlayerForward::down;
            view->CreateView(static_cast<int16_t>(x), static_cast<int16_t>(y), h);
            view->RemoveMist(x, y, h);
            if (x != xo) view->RemoveMist(x, y == yo + 1 ? y - 1 : y + 1, h);
        }
        // A jump of two tiles or more is not covered by the leading edges, so the full view around
        // the ship is built anew.
        if (std::abs(xo - x) > 1 || std::abs(yo - y) > 1) {
            tLog::LogError("移动加载tile时，不止一个单位！", "");
            view->CreateView(static_cast<int16_t>(x), static_cast<int16_t>(y), PlayerForward::rest);
            view->RemoveMist(x, y, PlayerForward::rest);
        }
    }
    coordinateXold = x;
    coordinateYold = y;
}

void ExplorePlayer::JudgePoint() {
    eng::Vec2 screen;
    // A press before the interval has run out is dropped, not kept for later.
    if (!eng::Input::GetMouseButtonDown(0) || interval > 0) return;
    if (!eng::EventSystem::FramePressPoint(screen)) screen = eng::Input::mousePosition();
    if (eng::EventSystem::IsPointerOverUI(screen)) {
        judgeOver = true;
        return;
    }
    // Turns the team's speed into world units per second; MoveAndJudgeCollision reverses the
    // formula for the speed it shows.
    speed = Global::SPEED_TO_PIXEL * static_cast<float>(TeamSpeed()) / static_cast<float>(Global::TilePixel);
    interval = intervalTime;
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    eng::Vec3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    world.z = 0;
    lastMousePosition = world;
    const float bearing = MathUtil::getAngle(gameObject()->transform()->position(), world);
    const int32_t h = HeadingUtil::FromBearing(bearing);
    forward = std::to_string(h);
    SpriteUtil::ChangeShipSpriteRendererSprite(spriteRender.get(), shipNum, forward);
    // Headings are steps of 45 degrees clockwise from up: 2 gives 90 degrees and sails right, 8
    // gives 360 and sails up.
    curMoveSpeed = getPointOnCircle(speed, h * 45.0);
    if (collideEffect) {
        if (eng::GameObject* marker = collideEffect->Instantiate(nullptr)) {
            marker->transform()->SetPosition({world.x, world.y, 0});
            // Added when the prefab lacks it, since this component is what removes the marker.
            if (!marker->GetComponent<ClickedEffectControl>()) marker->AddComponent<ClickedEffectControl>();
        }
    }
}

// Angles run clockwise from up, so they are turned into the usual counter-clockwise ones first: 0
// gives (0, radius), 90 gives (radius, 0).
eng::Vec2 ExplorePlayer::getPointOnCircle(float radius, double angleDegree) {
    const double theta = (90.0 - angleDegree) * 3.141592653589793 / 180.0;
    return {static_cast<float>(radius * std::cos(theta)), static_cast<float>(radius * std::sin(theta))};
}

bool ExplorePlayer::MoveAndJudgeCollision() { return MoveAndJudgeCollision(eng::Time::deltaTime()); }

bool ExplorePlayer::MoveAndJudgeCollision(float t) {
    // Without a course the wind is not applied either, so an anchored ship does not drift.
    if (curMoveSpeed.x == 0 && curMoveSpeed.y == 0) return false;
    const eng::Vec2 wind = WindUtil::WindForce(t);
    const eng::Vec2 step{curMoveSpeed.x * t + wind.x, curMoveSpeed.y * t + wind.y};
    // A frame of no time moves nothing and says nothing new about the speed (0 / 0 otherwise).
    if (t > 0) {
        // Speed over the full step, wind included and before kStepShare cuts it. Without wind a
        // team speed of 12 comes out as 12 again.
        const float shown = std::sqrt(step.x * step.x + step.y * step.y) / t * static_cast<float>(Global::TilePixel) /
                            Global::SPEED_TO_PIXEL;
        if (std::isfinite(shown)) WindUtil::SetBuffspeed(static_cast<int64_t>(std::nearbyint(shown)));
    }
    auto* collider = gameObject()->GetComponent<eng::CircleCollider2D>();
    // Switched off so that the ship's own circle cannot count as the obstacle. Both ways out must
    // switch it on again: the free move here, the blocked one in DriftingJudge.
    if (collider) collider->SetEnabled(false);
    eng::Transform* tr = gameObject()->transform();
    const eng::Vec3 at = tr->position();
    const eng::Vec2 offset{kStepShare * step.x, kStepShare * step.y};
    const eng::Vec3 target{at.x + offset.x, at.y + offset.y, at.z};
    if (!TileMapUtil::CheckCollide(Plus(target, offsetCheck))) {
        tr->SetPosition(target);
        if (collider) collider->SetEnabled(true);
        return true;
    }
    return Drifting(offset);
}

// The offset already carries kStepShare, so a slide covers 0.6 * 0.7 = 0.42 of the full step on
// its axis.
bool ExplorePlayer::Drifting(eng::Vec2 offset) {
    const eng::Vec3 at = gameObject()->transform()->position();
    const eng::Vec3 pos1{at.x, at.y + kSlideShare * offset.y, 0};
    const eng::Vec3 pos2{at.x + kSlideShare * offset.x, at.y, 0};
    return DriftingJudge(pos1, pos2);
}

// The first free point wins, so the vertical slide is preferred to the horizontal one. With both
// blocked the ship stays put, and the false result makes Update anchor it.
bool ExplorePlayer::DriftingJudge(eng::Vec3 pos1, eng::Vec3 pos2) {
    bool moved = false;
    for (const eng::Vec3& p : {pos1, pos2}) {
        if (TileMapUtil::CheckCollide(Plus(p, offsetCheck))) continue;
        gameObject()->transform()->SetPosition({p.x, p.y, 0});
        moved = true;
        break;
    }
    if (auto* collider = gameObject()->GetComponent<eng::CircleCollider2D>()) collider->SetEnabled(true);
    return moved;
}

void ExplorePlayer::DestroyWave() {
    if (eng::GameObject* w = wave.get()) eng::Object::Destroy(w);
    wave.reset();
}

// Ends the course but keeps the heading text and the sprite. It may run frame after frame while
// the ship rests, as repeating it changes nothing further.
void ExplorePlayer::Anchor() {
    DestroyWave();
    playerForward = playerForwardSave = PlayerForward::rest;
    curMoveSpeed = {0, 0};
    WindUtil::SetBuffspeed(TeamSpeed());
}
