/*
 * Puts the pub's static state back before each test, then lets the test open the panel itself with
 * OpenPub. The recruit panel's singleton and the scene data outlive a single test, which is why
 * SetUp clears them and TearDown drops the singleton again.
 */
#pragma once
// A new game in the home port with its pub open, and the helpers the pub's tests share.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "governance/PubMainUI.h"
#include "governance/pub/PubManager.h"
#include "governance/pub/RecruitCrewUI.h"
#include "shell/ui/UIManager.h"
#include "shell/util/MathUtil.h"
#include "tests/port/PortFixture.h"

class PubTest : public PortTest {
protected:
    void SetUp() override {
        PortTest::SetUp();
        RecruitCrewUI::DestroyInstance();
        CardSceneInitData::talkIdOnPort.reset();
        CardSceneInitData::chatIdOnPort.reset();
        PortSceneInitData::sailorChoose = -1;
    }
    void TearDown() override {
        RecruitCrewUI::DestroyInstance();
        // An empty list takes away draws a test forced, so they do not reach the next test.
        MathUtil::ForceDraws({});
        PortTest::TearDown();
    }
    void OpenPub() {
        UIManager::Clear();
        PubMainUI::InitPubMainUI();
        h->Step(2);
    }
    // Invokes onClick directly, without a tap or a look at interactable, so it also fires a
    // disabled button.
    static void Click(eng::GameObject* g) {
        ASSERT_TRUE(g);
        auto* b = g->GetComponent<eng::Button>();
        ASSERT_TRUE(b) << g->name;
        b->onClick.Invoke();
    }
    static std::string TextOf(eng::GameObject* g) {
        auto* t = g ? g->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    static eng::GameObject* Officer(const std::string& name) { return RecruitCrewUI::GetInstance()->PreRecruitCrewGetChild(name); }
    // Ids run from card_1 to card_N; FillDeck(3) adds card_1, card_2 and card_3.
    void FillDeck(int cards) {
        for (int i = 1; i <= cards; ++i) User().AddCard("card_" + std::to_string(i), true);
    }
    static bool OnStack(const std::string& name) {
        for (const std::string& n : UIManager::StackNames())
            if (n == name) return true;
        return false;
    }
};
