#pragma once
// Checks shared by the tests of shipped UI resources: every child's name is its own (texts are
// replaced through a bag of names, where the first of a name wins), and every text id written
// into a text is in the language tables (else it would show as the id itself).
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/scene/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/cache/LanguageUtil.h"

// `shared` names may stand more than once (a marker each button of a screen carries).
inline void ExpectOwnNamesAndKnownTextIds(eng::GameObject* root, const std::set<std::string>& shared = {}) {
    std::multiset<std::string> names;
    std::vector<eng::GameObject*> todo{root};
    while (!todo.empty()) {
        eng::GameObject* g = todo.back();
        todo.pop_back();
        for (auto& ch : g->children()) {
            if (!shared.count(ch->name)) names.insert(ch->name);
            todo.push_back(ch.get());
        }
        if (auto* t = g->GetComponent<eng::Text>(); t && t->text().find('_') != std::string::npos) {
            EXPECT_NE(LanguageUtil::get(t->text()), t->text()) << g->path();
        }
    }
    for (const std::string& n : names) EXPECT_EQ(names.count(n), 1u) << "two parts named " << n;
}

// Each part is found below `root` (a name with "/" is a path from it) and is of its kind; a button
// has a transition, which the press effect and its click need.
inline void ExpectParts(eng::GameObject* root, const std::vector<DialogParts::Part>& parts) {
    for (const DialogParts::Part& p : parts) {
        eng::GameObject* g = p.name.find('/') != std::string::npos ? root->FindChild(p.name) : root->FindDeep(p.name);
        ASSERT_TRUE(g) << p.name;
        if (p.kind == DialogParts::Part::Kind::Text) {
            EXPECT_TRUE(g->GetComponent<eng::Text>()) << p.name;
        }
        if (p.kind == DialogParts::Part::Kind::Button) {
            auto* b = g->GetComponent<eng::Button>();
            ASSERT_TRUE(b) << p.name;
            EXPECT_NE(b->transition, eng::Selectable::Transition::None) << p.name;
        }
    }
}

// Each (part, clip): the part ("" = the root, else a path from it) has an animator with that clip.
inline void ExpectClips(eng::GameObject* root, const std::vector<std::pair<std::string, std::string>>& clips) {
    for (const auto& [part, clip] : clips) {
        eng::GameObject* g = part.empty() ? root : root->FindChild(part);
        ASSERT_TRUE(g) << part;
        auto* animator = g->GetComponent<eng::Animator>();
        ASSERT_TRUE(animator) << part;
        EXPECT_TRUE(animator->FindClip(clip)) << clip;
    }
}

// Every listed panel (path below Prefabs/UI/) of the shipped assets: a canvas at its root, its own
// names (but `shared`), known text ids and its parts; `more` looks further at each root.
inline void ExpectShippedPanels(const std::vector<std::pair<std::string, std::vector<DialogParts::Part>>>& panels,
                                const std::function<void(eng::GameObject*)>& more = {},
                                const std::set<std::string>& shared = {}) {
    eng::Application::SetDataPath(std::string(TIDEMARK_SOURCE_DIR) + "/assets");
    LanguageUtil::ResetForTest();
    JsonDataManager::Clear();
    for (auto& [resource, parts] : panels) {
        SCOPED_TRACE(resource);
        eng::GameObject* root = eng::Resources::Instantiate("Prefabs/UI/" + resource);
        ASSERT_TRUE(root);
        EXPECT_TRUE(root->GetComponent<eng::Canvas>());
        ExpectOwnNamesAndKnownTextIds(root, shared);
        ExpectParts(root, parts);
        if (more) more(root);
    }
    LanguageUtil::ResetForTest();
    JsonDataManager::Clear();
}
