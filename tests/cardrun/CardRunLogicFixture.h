#pragma once
// The card run's NPC and draws without a screen: a copy of the sample tables (each test may reshape
// a few rows), a player state with a street run, the current port and sea area, and the street and
// card chats recorded as they are queued instead of shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/RogueLikeCardBag.h"
#include "data/player/UserData.h"
#include "engine/core/Log.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "shell/dialogue/Role.h"
#include "shell/scene/PortSceneInitData.h"
#include "tests/data/SampleCopy.h"
#include "tests/engine/EngineFixture.h"
#include "tests/shell/UseAssets.h"
#include "world/Map.h"

class CardRunLogicTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        copy_ = std::make_unique<SampleCopy>();
        UseAssetsAt(copy_->dir());
        Global::isTest = false;
        Global::freeBattle = false;
        Grid::userData = std::make_shared<UserData>();
        Grid::map = std::make_shared<Map>();
        Grid::map->mapConf.area = "2";
        Grid::role = std::make_shared<Role>();
        PortSceneInitData::portTypeId = "32229";
        streetOpener_ = Role::streetOpener;
        cardOpener_ = Role::cardOpener;
        Role::streetOpener = [this](StreetNpcChatData d) {
            street.push_back(std::move(d));
            return false;
        };
        Role::cardOpener = [this](CardNpcChatData d) {
            card.push_back(std::move(d));
            return false;
        };
        eng::Log::SetSink([this](eng::LogLevel l, const std::string& m) {
            if (l == eng::LogLevel::Error) errors.push_back(m);
        });
    }
    void TearDown() override {
        eng::Log::SetSink(nullptr);
        Role::streetOpener = streetOpener_;
        Role::cardOpener = cardOpener_;
        Global::isTest = false;
        Global::freeBattle = false;
        Grid::userData.reset();
        Grid::map.reset();
        Grid::role.reset();
        Grid::tryTrainbag.reset();
        PortSceneInitData::portTypeId.reset();
        copy_.reset();
        ForgetReadAssets();
        EngineTest::TearDown();
    }
    template <class F> void Edit(const std::string& table, F change) {
        copy_->Edit(table, change);
        ForgetReadAssets();
    }
    std::shared_ptr<RogueLikeCardBag> NewStreetRun() {
        auto bag = std::make_shared<RogueLikeCardBag>();
        EXPECT_TRUE(bag->Init(false));
        Grid::userData->rogueLikeCardBag = bag;
        return bag;
    }
    // The texts of the street chats queued so far, one string per chat (lines joined by "|").
    std::vector<std::string> StreetSaid() const {
        std::vector<std::string> out;
        for (const auto& d : street) {
            std::string s;
            for (const auto& m : d.messageList) s += (s.empty() ? "" : "|") + LanguageUtil::get(m);
            out.push_back(s);
        }
        return out;
    }
    bool Logged(const std::string& part) const {
        for (const auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<SampleCopy> copy_;
    std::vector<StreetNpcChatData> street;
    std::vector<CardNpcChatData> card;
    std::vector<std::string> errors;

private:
    std::function<bool(StreetNpcChatData)> streetOpener_;
    std::function<bool(CardNpcChatData)> cardOpener_;
};
