#pragma once
// The card trial's run map: the current area's ports as points on a 5 x 5 board beside the run's
// HP, deck, attributes, area texts, a tip and the held weapons. A tapped point plays the NPC's talk,
// then opens its event or starts its battle. Every opening uploads slot "6"; the back button saves
// and returns to the main menu. The singleton outlives the trips to the battle and back.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

class CardIconManager;
class RogueLikeCardBag;
class SecretWeapon;

class CardMapUI : public SingletonBase<CardMapUI> {
public:
    inline static const std::string PanelPath = "RLCardScene/CardMap";
    inline static const std::string PointPath = "RLCardScene/MonsterPoint";
    inline static const std::string NextPath = "RLCardScene/CardMapBtn";
    inline static const std::string MaskPath = "Common/mask";
    inline static const std::string kBossRefused = "Tid_1234";
    inline static const std::string kWrongKindLog = "type不符合预期,type为:";

    eng::Ref<eng::GameObject> gameObject;
    DecendantsBag cardMapBag;
    eng::Ref<CardIconManager> cardIconManager;
    std::shared_ptr<RogueLikeCardBag> rogueLikeCardBag;
    eng::Vec2 startPos{-150.0f, 80.0f};
    float ratio = 4.1f;
    std::vector<eng::Ref<eng::Transform>> MonsterPointList;
    // Created on first use: ports done or revealed since the map last finished placing.
    std::optional<std::vector<std::string>> portsToShow;
    bool openFlag = false;
    eng::Ref<eng::GameObject> mask;
    eng::Ref<eng::GameObject> nextBtn;
    // From an opening until its upload's reply.
    bool autoSave = false;

    void InitCardMapUI(bool openFlag);
    void Refresh();
    void InitWeapon();
    void InitSecretWeapon(eng::GameObject* child, const SecretWeapon& weapon);
    void CurrentEventPort();
    void CreatePort(float row, float col, const std::string& eventName, const std::string& port);
    // false puts the input mask up, true takes it down.
    void AddMask(bool isShow);
    void AddNextButton();
    void UpdateArea();
    void AddItemToshow(const std::string& portId);
    void Back();
    void GiveUp();
    // Closes the map with its own points, next-area panel and mask; a box above them stays.
    void Destrory();
    void RefreshMapName();
    void PlayMusic();

    // A point's tap (its button), by the port it stands for.
    void OnPointTap(const std::string& port);
    // The point panel of a port, or null.
    eng::GameObject* PointOf(const std::string& port) const;
    // The port of each point on screen, in MonsterPointList's order.
    const std::vector<std::string>& PointPorts() const { return pointPorts_; }
    // The animation state a point was last given ("MonsterPoint0" …), for the runner.
    std::string PointState(const std::string& port) const;
    // The tip last drawn.
    const std::string& Tip() const { return tip_; }
    // The map panel is up with its children.
    bool IsOpen() const { return gameObject.get() && !cardMapBag.empty(); }

private:
    void PopPoints();
    // `step` after `seconds` on the trial hub, unless this opening of the map has gone by then.
    void Later(float seconds, std::function<void()> step);
    size_t DoneAndRevealed() const;
    // Once every done and revealed port has its point (or was skipped): 1 s later the mask drops.
    void AfterPlacing();

    std::vector<std::string> pointPorts_;
    std::vector<std::string> pointStates_;
    std::string tip_;
    size_t placed_ = 0;  // points made or skipped in this placing
};
