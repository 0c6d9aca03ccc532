/*
 * Moves route fleets as plain records and lets a scene object mirror its record, open a battle and
 * run the encounter talks. MoveOnPath works on the record alone; UpdateView then copies heading
 * and position to the object and asks the subclass's JudgeFight whether contact leads to Fight or,
 * for a war fleet, to ShowDiag. Most talks pass through PlayTalk, and callbacks that need the
 * fleet are wrapped by OnThis, because the object may be gone before the chat ends. A chat holds a
 * pause level, so an ending without a battle has to give it back.
 */
#include "explore/fleets/PathMoveObject.h"

#include <cmath>
#include <set>

#include "data/TimePause.h"
#include "data/player/UserData.h"
#include "data/rows/Cells.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "explore/ship/ExplorePlayer.h"
#include "explore/fleets/FleetHeading.h"
#include "explore/fleets/IntelligentlyNpcMove1.h"
#include "explore/fleets/NpcBattleStart.h"
#include "explore/map/TileMapUtil.h"
#include "explore/map/WaveUtil.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/chat/NpcChatControl.h"
#include "shell/chat/NpcChatUI.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/display/OrderInLayerUtil.h"
#include "shell/display/SpriteUtil.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"
#include "shell/util/StringUtil.h"
#include "world/Rank.h"
#include "world/sections/PathFleetData.h"

namespace {

// Takes a whole number or a string holding one; any other shape gives no value, which MoveOnPath
// reports instead of sailing to a made-up tile.
std::optional<int32_t> PointCell(const nlohmann::ordered_json& point, const char* name) {
    if (!point.is_object()) return std::nullopt;
    auto it = point.find(name);
    if (it == point.end()) return std::nullopt;
    if (it->is_number_integer()) return it->get<int32_t>();
    if (it->is_string()) return rows::ReadInt(it->get<std::string>());
    return std::nullopt;
}

// One error line per fleet record and fault: the route step runs every frame.
void RouteError(const PathFleetData& f, const std::string& why) {
    // The set lasts for the whole process. The point's index is part of some lines, so a fault at
    // another point of the same route is still told.
    static std::set<std::string> told;
    const std::string line = "PathMoveObject::MoveOnPath: fleet \"" + f.id + "\" (" + f.key + "): " + why + "; not moved";
    if (told.insert(line).second) tLog::LogError(line, "");
}

}  // namespace

void PathMoveObject::Awake() { sprite = gameObject()->GetComponent<eng::SpriteRenderer>(); }

void PathMoveObject::Init(const JsonDataManager::Table&, std::shared_ptr<PathFleetData> mData) {
    if (mData) key = mData->key;
    initDataDone = true;
}

std::optional<eng::Vec3> PathMoveObject::PlayerPoint() {
    eng::GameObject* ship = Grid::player.get();
    ExplorePlayer* p = ship ? ship->GetComponent<ExplorePlayer>() : nullptr;
    if (!p) return std::nullopt;
    return p->GetPlayerPosition();
}

const JsonDataManager::Json* PathMoveObject::RowOf(const JsonDataManager::Table& table, const std::string& id) {
    if (!table || !table->is_object()) return nullptr;
    auto it = table->find(id);
    return it != table->end() && it->is_object() ? &*it : nullptr;
}

std::string PathMoveObject::NationName() const {
    return Rank::GetCountryName(fleet ? fleet->nation : CountryType::Country_None);
}

void PathMoveObject::MoveOnPath(PathFleetData& fleetData) {
    if (!fleetData.merchantSaveState) return;
    MerchantSaveState& s = *fleetData.merchantSaveState;
    const auto& route = fleetData.path;
    if (!route.is_array() || route.empty()) return RouteError(fleetData, "the route has no points");
    const int32_t count = static_cast<int32_t>(route.size());
    const int32_t index = s.m_pathTileIndexCounter;
    // The counter comes from the saved state and need not fit the route. It is tested before the
    // cast to size_t below, which would turn a negative index into a huge one.
    if (index < 0 || index >= count) return RouteError(fleetData, "point " + std::to_string(index) + " is off the route");
    const auto row = PointCell(route[static_cast<size_t>(index)], "row");
    const auto col = PointCell(route[static_cast<size_t>(index)], "col");
    if (!row || !col) return RouteError(fleetData, "point " + std::to_string(index) + " has no whole row and col");

    // Half a tile is the integer half of the tile's 70.
    const float tx = (*row * Global::TilePixel + Global::TilePixel / 2) / 100.0f;
    // Row gives x and col gives y, both aimed at the tile's centre: row 10 becomes (10 * 70 + 35)
    // / 100 = 7.35.
    const float ty = (*col * Global::TilePixel + Global::TilePixel / 2) / 100.0f;
    const float dx = tx - s.x, dy = ty - s.y;
    const float f = std::sqrt(dx * dx + dy * dy);
    const eng::Vec3 from{s.x, s.y, 0};
    // Speed is in scaled units, position units times TilePixel, so the step is divided by it
    // again. With sp 2, dx 3 and dy 4, f is 5 and x grows by 2 * 3 / 5 / 70, about 0.017. When the
    // step would reach the point, the fleet is set on it exactly, which prevents overshooting; at
    // f = 0 a speed of 0 or more also lands there, so nothing is divided by 0.
    if (fleetData.sp < f * Global::TilePixel) {
        s.x += fleetData.sp * dx / f / Global::TilePixel;
        s.y += fleetData.sp * dy / f / Global::TilePixel;
    } else {
        s.x = tx;
        s.y = ty;
    }
    s.inScreen = IntelligentlyNpcMove1::InScreen(s.x, s.y);
    // A fleet that did not move keeps its facing.
    if (s.x != from.x || s.y != from.y) s.frame = FleetHeading::Toward(from, {s.x, s.y, 0});

    // Arrival is judged on the offsets from before this frame's step.
    if (std::fabs(dx) < Global::MIN_DIST && std::fabs(dy) < Global::MIN_DIST) {
        const bool last = index == count - 1, first = index == 0;
        // On a route of one point both flags are true and this branch wins; the next index is then
        // -1, the range test below rejects it and the fleet stays at point 0.
        if (last) s.m_pathDirectionId = -1;
        else if (first) s.m_pathDirectionId = 1;
        if (last || first) {
            s.merchantFleetState = MoveState::inPort;
            // Only the state and the wait are set here. This method neither counts the wait down
            // nor tests it, so holding the fleet in port is up to the caller.
            s.m_stayInPortCounter = static_cast<int32_t>(Global::GAME_FPS * Global::MerchantFleetStayInPortTime);
        }
        // Between the ends the saved direction is kept. On four points the fleet goes 0, 1, 2, 3,
        // turns to -1 at point 3 and comes back 2, 1, 0.
        const int32_t next = index + s.m_pathDirectionId;
        if (next >= 0 && next < count) s.m_pathTileIndexCounter = next;
    }
}

void PathMoveObject::UpdateView() {
    if (!saveState) return;
    const bool inPort = saveState->merchantFleetState == MoveState::inPort;
    // A fleet lying in port shows no wake, whatever its heading.
    if (inPort && wave) {
        eng::Object::Destroy(wave.get());
        wave.reset();
    }
    const std::string frame = saveState->frame.value_or("");
    // This runs every frame, so picture and wake are rebuilt only when the heading's frame
    // changes; the old wake was made for the old heading and has to go with it.
    if (frame != oldFrame) {
        const std::string logoid = saveState->logoid.value_or("");
        SpriteUtil::ChangeShipSpriteRendererSprite(sprite.get(), logoid, frame);
        if (wave) eng::Object::Destroy(wave.get());
        wave.reset();
        oldFrame = frame;
        if (!inPort && !logoid.empty() && !frame.empty()) {
            eng::GameObject* made = nullptr;
            WaveUtil::creatWave(gameObject(), logoid, frame, made);
            wave = made;
        }
    }
    // The position is set before JudgeFight is asked, because CanAttack(distance) measures from
    // the transform and would otherwise use last frame's place.
    transform()->SetPosition({saveState->x, saveState->y, 0});
    OrderInLayerUtil::ChangeOrder(gameObject());
    if (!JudgeFight()) return;
    if (fleetType != NpcTypeName_TypeId::warFleet) {
        Fight(true);
    } else if (!isDialog) {
        // Set before the talk opens, so later frames of the same contact do not start it again.
        isDialog = true;
        ShowDiag();
    }
}

bool PathMoveObject::CanAttack(float distance) const {
    auto p = PlayerPoint();
    if (!p) return false;
    const eng::Vec3 at = transform()->position();
    // Differences are scaled by TilePixel before the comparison: a ship 0.5 away on x alone is 35
    // units off. A distance exactly equal to the limit is not near enough.
    const float dx = (p->x - at.x) * Global::TilePixel, dy = (p->y - at.y) * Global::TilePixel;
    return std::sqrt(dx * dx + dy * dy) < distance;
}

bool PathMoveObject::Fight(bool flag) {
    std::string error;
    if (NpcBattleStart::Start(fleetType, fleet, key, flag, error)) return true;
    // UpdateView may call this every frame while contact lasts; the flag is not reset, so a start
    // that keeps failing does not flood the log.
    if (!battleErrorShown_) tLog::LogError("PathMoveObject::Fight: " + error + "; no battle", "");
    battleErrorShown_ = true;
    return false;
}

void PathMoveObject::InTileMapClear() {
    if (!key) return;
    TileMapUtil::ClearInSection(fleetType, *key);
}

void PathMoveObject::PlayTalk(const std::string& talkId, int y, const std::function<std::string(std::string)>& line,
                              Global::CallBack callBack, bool stopDestory) {
    JsonDataManager::Table row = JsonDataManager::getDataById("elsetalk", talkId);
    if (!row || !row->is_object()) {
        tLog::LogError("PathMoveObject: table \"elsetalk\" has no row \"" + talkId + "\"; no talk", "");
        return;
    }
    // Static because `column` returns a reference, which must stay valid when the row lacks that
    // column. A missing column then counts as an empty list.
    static const JsonDataManager::Json kNone = JsonDataManager::Json::array();
    auto column = [&](const char* name) -> const JsonDataManager::Json& {
        auto it = row->find(name);
        return it != row->end() ? *it : kNone;
    };
    std::vector<std::string> lines;
    // The text is looked up before `line` runs, since the placeholders stand in the translated
    // text and not in its id. `line` is used only inside this loop, so callers may let it capture
    // locals by reference.
    for (const auto& m : column("message")) lines.push_back(line(LanguageUtil::get(m.is_string() ? m.get<std::string>() : "")));
    NpcChatControl::PlayNpcChat(column("icon"), column("part"), column("name"), lines, y, "", "", std::move(callBack),
                                stopDestory, 0);
}

Global::CallBack PathMoveObject::OnThis(std::function<void(PathMoveObject&)> f) {
    // A weak handle and not a bare `this`: the chat can outlive the fleet. If it does, `f` never
    // runs, and without the Reduce below the sea would stay paused.
    eng::Ref<PathMoveObject> self(this);
    return [self, f = std::move(f)] {
        if (PathMoveObject* p = self.get()) return f(*p);
        tLog::LogError("PathMoveObject: the fleet of this talk is gone; the talk's pause is given back", "");
        TimePause::Reduce();
    };
}

std::function<std::string(std::string)> PathMoveObject::WithNation() const {
    // The name is copied into the function when it is made, so using it later needs neither the
    // fleet's row nor this object.
    return [nation = NationName()](std::string s) {
        StringUtil::ReplaceAll(s, "{%a}", nation);
        return s;
    };
}

void PathMoveObject::Beg(const std::string& talkId) {
    PlayTalk(talkId, 400, WithNation(), OnThis([](PathMoveObject& p) { p.EndDiag(); }), false);
}

void PathMoveObject::Bribery(const std::string& talkId) {
    // The sum named in the talk is the team's total fight number, or 0 without user data. Nothing
    // is paid here; that is left to GiveMoney once the player has answered.
    const int64_t bribe = Grid::userData ? Grid::userData->team.totalFightNum : 0;
    PlayTalk(
        talkId, 400,
        [&](std::string s) {
            StringUtil::ReplaceAll(s, "{%d}", std::to_string(bribe));
            return s;
        },
        OnThis([](PathMoveObject& p) { p.JudgeBribery(); }), true);
}

// Runs when the bribe talk has ended and asks for the answer in the same chat box, which is why
// Bribery passes true for `stopDestory`. The first callback leads to the battle, the second to the
// payment.
void PathMoveObject::JudgeBribery() {
    auto box = NpcChatUI::GetInstance();
    eng::Ref<PathMoveObject> self(this);
    const bool shown = box->ShowYesOrNo(
        [self] {
            // Set before Fight, so the hand-over already holds it when the battle starts.
            BattleSceneInitData::isBribery = true;
            PathMoveObject* p = self.get();
            // A fleet that is gone is treated like a failed start: both fall through to the
            // clean-up.
            if (p && p->Fight(true)) return;
            // No battle after all: the box and its level go, or the sea would stay stopped.
            UIManager::PopSpecifiedUI("NpcChat");
            TimePause::Reduce();
        },
        [self] {
            if (PathMoveObject* p = self.get()) p->GiveMoney();
        });
    if (shown) box->SetOptionTexts("Tid_921", "Tid_119");
}

void PathMoveObject::GiveMoneySuccess(const std::string& talkId) {
    // This talk is found by its id alone, with no placeholders to fill. EndDiag lets the subclass
    // finish the encounter before the pause level goes.
    NpcChatControl::PlayNpcChat(talkId, 400, "", "", OnThis([](PathMoveObject& p) {
                                    p.EndDiag();
                                    TimePause::Reduce();
                                }),
                                false, 0);
}

void PathMoveObject::BeginFight(const std::string& talkId) {
    PlayTalk(
        talkId, 400, WithNation(),
        OnThis([](PathMoveObject& p) {
            // The battle's scene change clears the pause; without a battle the level goes here.
            if (!p.RoyalFight()) TimePause::Reduce();
        }),
        false);
}

void PathMoveObject::ShowChaseDiag() {
    const std::string nation = NationName();
    // The row's name is a text id; the warning names the fleet as the player reads it.
    const std::string name = fleet ? LanguageUtil::get(fleet->name) : "";
    // The "else_6" text writes its marks as "{a%}" and "{b%}", not "{%a}", so WithNation would
    // leave them unfilled. The callback is static and touches no fleet, so it needs no OnThis.
    PlayTalk(
        "else_6", 420,
        [&](std::string s) {
            StringUtil::ReplaceAll(s, "{a%}", nation);
            StringUtil::ReplaceAll(s, "{b%}", name);
            return s;
        },
        [] { ShowDiagCallBack(); }, false);
}

void PathMoveObject::ShowDiagCallBack() { TimePause::Reduce(); }
