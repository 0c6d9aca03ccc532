#pragma once
// The base of the sea map's route fleets (merchants; royal, treasure and war fleets): the step
// along a route between two end ports, the view that follows a moving record, the battle start,
// the encounter talks (begging off, the bribe and its answer, payment, open attack, the chase
// warning) and the mark of a fleet dealt with in the section's save.
//
// Merchant and war fleets are records of the section that move every frame, seen or not; the
// object with this component exists only while its record is on screen.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/rows/npc/PathFleet.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "explore/fleets/ShipType.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Global.h"
#include "shell/scene/BattleSceneInitData.h"
#include "world/MerchantSaveState.h"

namespace eng {
class SpriteRenderer;
}
class PathFleetData;

class PathMoveObject : public eng::Behaviour {
public:
    std::shared_ptr<PathFleet> fleet;  // the fleet's row; none when the row is missing
    eng::Ref<eng::GameObject> wave;
    std::optional<std::string> key;  // "row_col" for royal and treasure fleets, the list place for the rest
    bool isDialog = false;           // the contact talk was shown (once per object)
    std::shared_ptr<MerchantSaveState> saveState;
    bool initDataDone = false;
    std::string oldFrame;
    NpcTypeName_TypeId fleetType = NpcTypeName_TypeId::none;
    eng::Ref<eng::SpriteRenderer> sprite;
    ShipType shipType = ShipType::Merchant;

    // Base: the key and the done flag.
    virtual void Init(const JsonDataManager::Table& fleetJD, std::shared_ptr<PathFleetData> mData);
    // A contact fight is due.
    virtual bool JudgeFight() = 0;
    // Near enough for the observe panel's attack.
    virtual bool CanAttack() = 0;
    virtual void ShowDiag() {}
    virtual void EndDiag() {}
    virtual void GiveMoney() {}

    void Awake() override;

    // One frame along the route: toward the point sailed to, and at a point the next one (at an
    // end the way back, after 480 frames in port). An empty route or a point off it is an error
    // line and no move.
    static void MoveOnPath(PathFleetData& fleetData);
    // The object follows its record: picture and wake by heading, position, drawing order, and a
    // contact fight (a war fleet talks first, once).
    void UpdateView();
    // The player's probe point nearer than `distance` scaled units.
    bool CanAttack(float distance) const;
    // The battle against this fleet; `flag` true when the fleet attacks. False (an error line once
    // per object) when the fleet's rows cannot start one.
    bool Fight(bool flag);
    // Marks this fleet as dealt with in the current section's save (nothing without a key).
    void InTileMapClear();

    void Beg(const std::string& talkId);
    void Bribery(const std::string& talkId);
    void JudgeBribery();
    void GiveMoneySuccess(const std::string& talkId);
    void BeginFight(const std::string& talkId);
    bool RoyalFight() { return Fight(true); }
    void ShowChaseDiag();
    static void ShowDiagCallBack();

    // The player's probe point; none while there is no ship at sea.
    static std::optional<eng::Vec3> PlayerPoint();
    // Row `id` of a fleet table held by the caller; none when the table or row is missing.
    static const JsonDataManager::Json* RowOf(const JsonDataManager::Table& table, const std::string& id);
    // The fleet nation's name for "{%a}" and "{a%}".
    std::string NationName() const;

protected:
    // Lines of "elsetalk" row `talkId`, each looked up and passed through `line`, as one chat at
    // height `y`. A missing row is an error line and no chat (no pause level taken).
    static void PlayTalk(const std::string& talkId, int y, const std::function<std::string(std::string)>& line,
                         Global::CallBack callBack, bool stopDestory);
    // A callback that runs `f` on this object while it lives; once it is gone, the chat's pause
    // level is given back instead.
    Global::CallBack OnThis(std::function<void(PathMoveObject&)> f);
    // A talk line with "{%a}" as the fleet nation's name.
    std::function<std::string(std::string)> WithNation() const;

    bool battleErrorShown_ = false;
};
