#pragma once
// Card-run battles on the sample copy with the recording screen: a bare manager for the rules'
// arithmetic, or a whole battle entered as the scene does and stepped at 1/60 s.
#include <memory>
#include <string>
#include <vector>

#include "cards/RogueLikeCardSceneManager.h"
#include "cards/battle/FightCardUI.h"
#include "cards/battle/RlcardScreen.h"
#include "data/player/UserData.h"
#include "engine/core/GameObject.h"
#include "shell/scene/RogueLikeCardSceneInitData.h"
#include "tests/cards/CardRunFixture.h"

class RlcardTest : public CardRunTest {
protected:
    void SetUp() override {
        CardRunTest::SetUp();
        screen = std::make_shared<RecordingRlcardScreen>();
        RlcardScreen::Use(screen);
        Grid::userData = std::make_shared<UserData>();
        run = NewRun();
        Grid::userData->rogueLikeCardBag = run;
    }
    void TearDown() override {
        RlcardScreen::Use(nullptr);
        Grid::userData.reset();
        Grid::rogueLikeCardSceneManager = nullptr;
        Grid::lastRoguelikecardbattleconf.reset();
        RogueLikeCardSceneInitData::enemyId.reset();
        RogueLikeCardSceneInitData::cardBattleType = RogueLikeCardBattleType::None;
        CardRunTest::TearDown();
    }

    // A manager with no battle entered: the rules' operations on fields the test sets.
    RogueLikeCardSceneManager& Bare(int hp = 70, int enemyHp = 100) {
        auto* m = eng::GameObject::Create("RogueLikeCardSceneManager")->AddComponent<RogueLikeCardSceneManager>();
        Grid::rogueLikeCardSceneManager = m;
        m->SkipEntry();
        m->newCardState = NewCardState::none;
        m->curourHp = m->ourHp = hp;
        m->curenemyHp = m->enemyHp = enemyHp;
        m->rogueLikeCardBag = run;
        m->ourSecretWeaponList = &run->SecretWeaponList;
        m->cardStateTroupe = std::make_unique<CardStateTroupe>(*m);
        bare_ = true;
        return *m;
    }

    // A battle against `enemy` with this deck (the run's own deck when empty), entered and stepped
    // until the player's turn has begun.
    RogueLikeCardSceneManager& Enter(const std::string& enemy, const std::vector<std::string>& deck = {}, bool waitTurn = true) {
        if (!deck.empty()) {
            run->cardBag.clear();
            for (const std::string& id : deck) run->cardBag.push_back(std::make_shared<RogueLikeCard>(id, false));
        }
        RogueLikeCardSceneInitData::enemyId = enemy;
        RogueLikeCardSceneInitData::cardBattleType = RogueLikeCardBattleType::Street;
        auto* m = eng::GameObject::Create("RogueLikeCardSceneManager")->AddComponent<RogueLikeCardSceneManager>();
        Frames(1);
        if (waitTurn) WaitTurn(*m);
        return *m;
    }
    static bool WaitTurn(RogueLikeCardSceneManager& m, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if ((m.IsCanClick() && m.PowerRefilled()) || m.gameOver) return true;
            Frames(1);
        }
        return false;
    }
    // Plays every playable card and ends the turn until the battle is decided; the rounds played.
    static int Autoplay(RogueLikeCardSceneManager& m, int maxRounds = 100) {
        int rounds = 0;
        while (!m.gameOver && rounds < maxRounds) {
            if (!WaitTurn(m, 60 * 60)) break;
            if (m.gameOver) break;
            Frames(30);  // the deal finishes
            for (int slot = 1; slot <= 5; ++slot)
                if (m.HandSlot(slot) && m.CanCardBeShowOut(m.HandSlot(slot))) m.PlayCardFromDetail(slot);
            Frames(1);
            if (m.gameOver) break;
            m.EndTurnByButton();
            Frames(2);
            ++rounds;
        }
        for (int i = 0; i < 120 && !m.gameOver; ++i) Frames(1);
        Frames(3);  // the result panel after the gauge
        return rounds;
    }

    std::shared_ptr<RecordingRlcardScreen> screen;
    std::shared_ptr<RogueLikeCardBag> run;
    bool bare_ = false;
};
