#pragma once
// Card-run tests read a copy of the sample world, so each may break or reshape a table first.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "cards/RogueLikeCardBag.h"
#include "cards/TryTrainbag.h"
#include "shell/core/Global.h"
#include "shell/core/Grid.h"
#include "tests/data/SampleCopy.h"
#include "tests/engine/EngineFixture.h"
#include "tests/shell/UseAssets.h"

class CardRunTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        copy_ = std::make_unique<SampleCopy>();
        UseAssetsAt(copy_->dir());
        Global::isTest = false;
    }
    void TearDown() override {
        Global::isTest = false;
        Grid::tryTrainbag.reset();
        copy_.reset();
        ForgetReadAssets();
        EngineTest::TearDown();
    }
    // Edits a table of the copy; what was read before is forgotten.
    template <class F> void Edit(const std::string& table, F change) {
        copy_->Edit(table, change);
        ForgetReadAssets();
    }
    static std::shared_ptr<RogueLikeCardBag> NewRun(bool trial = false) {
        auto bag = std::make_shared<RogueLikeCardBag>();
        EXPECT_TRUE(bag->Init(trial));
        return bag;
    }

    std::unique_ptr<SampleCopy> copy_;
};
