#pragma once
// A new game in the home port with a full duel deck, and the way into a duel of the scene "Card".
#include <string>
#include <vector>

#include "cards/CardSceneManager.h"
#include "cards/duel/CardSceneUI.h"
#include "data/rows/cards/Npcdeck.h"
#include "port/CommonUI.h"
#include "shell/ui/UIManager.h"
#include "shell/util/MathUtil.h"
#include "tests/port/PortFixture.h"

class DuelTest : public PortTest {
protected:
    void SetUp() override {
        PortTest::SetUp();
        CardSceneInitData::talkIdOnPort.reset();
        CardSceneInitData::chatIdOnPort.reset();
        CardSceneInitData::dropCardId.reset();
        CardSceneInitData::money = 0;
        CardSceneInitData::cardBattleType = CardBattleType::NULL_;
        PortSceneInitData::cardResult = CardResult::none;
    }
    void TearDown() override {
        MathUtil::ForceDraws({});
        CardSceneInitData::cardBattleType = CardBattleType::NULL_;
        CardSceneInitData::dropCardId.reset();
        PortTest::TearDown();
    }
    void FillDeck(int cards = 10) {
        for (int i = 1; i <= cards; ++i) User().AddCard("card_" + std::to_string(i), true);
    }
    // Into "Card" against `deck`; the draws are forced so both hands are the pools' first five
    // and the opponent plays its cards in board order.
    void EnterDuel(const std::string& deck, CardBattleType type, int32_t money = 0) {
        ASSERT_TRUE(CardSceneInitData::InitBattle(deck, type, ""));
        CardSceneInitData::money = money;
        MathUtil::ForceDraws({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        Go("Card");
    }
    static CardSceneManager& Duel() { return *CardSceneManager::Find(); }
    bool TapPath(const std::string& path) {
        std::string error;
        const bool ok = h->Tap(path, &error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }
};
