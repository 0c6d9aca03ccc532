#pragma once
// A pirate fleet guarding a spot. Seeing the ship from an explored tile and judging itself strong
// enough, it warns the player and chases on a leash, falling back when it strays too far or loses
// sight; touching the ship starts the battle at once, whatever the state.
#include <memory>
#include <string>

#include "data/rows/npc/Pfleet.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/res/ComponentRegistry.h"
#include "shell/cache/JsonDataManager.h"
#include "world/sections/MapPirate.h"

class IntelligentlyNpcMove;

class Pirates : public eng::Behaviour {
    ENG_COMPONENT(Pirates)
public:
    // Table "pfleet", read on the first pirate and kept for the process.
    inline static JsonDataManager::Table pfleetJD;

    std::string key;  // "row_col"
    std::shared_ptr<Pfleet> pfleet;  // none when the row is missing: the pirate then stands still
    std::string logoid;
    eng::Vec3 m_originalPos{};
    MoveState m_state = MoveState::guard;
    int durationTime = 0;
    eng::Ref<eng::GameObject> wave;
    eng::Ref<IntelligentlyNpcMove> npcMove;
    int x = 0, y = 0;  // the placement's tile
    std::shared_ptr<MapPirate> priateData;

    // Binds the placement; a pirate saved while chasing counts as chasing again.
    void init(std::shared_ptr<MapPirate> mapPirate);
    void Start() override;
    void Update() override;

    void UpdateAI();
    void JudgeFight();
    void SaveTempData();
    // Strong enough: 100 x its fight number / the player's, rounded down, at least 90.
    bool IsCanFight();
    void JudgeFrame(const std::string& frame);
    void CreatWave(const std::string& frame);
    void ShowDiag();
    static void ShowDiagCallBack();

    // The percentage IsCanFight compares, in 64 bits; 0 when the player's number is 0.
    static int64_t StrengthRatio(int64_t enemy, int64_t player);

private:
    bool battleErrorShown_ = false;
};
