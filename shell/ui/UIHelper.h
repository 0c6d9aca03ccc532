#pragma once
// Finds a panel's parts by name, replaces the text ids written into its texts and puts the press
// effect on its buttons.
#include <map>
#include <string>

#include "engine/core/GameObject.h"

using DecendantsBag = std::map<std::string, eng::Ref<eng::GameObject>>;

class UIHelper {
public:
    // Depth-first, parent before children; the first object of a name wins (father not entered).
    static DecendantsBag BuildDecendantsBag(eng::GameObject* father, DecendantsBag* decendantsBag, bool isScale);
    static DecendantsBag BuildDecendantsBagAndReplaceTextByTid(eng::GameObject* father, DecendantsBag* decendantsBag,
                                                               bool isScale);
    static void ReplaceTextByTid(const DecendantsBag& bag);
    static DecendantsBag BuildChildBag(eng::GameObject* father);
    static void AddButtonScale(eng::GameObject* child, bool scale = true);
    static void RemoveButtonScale(eng::GameObject* child, bool scale = true);
    // Turns a button on or off and makes it look so: the press effect keeps a disabled button
    // looking live, so the button and its label are faded through a canvas group.
    static void SetButtonEnabled(eng::GameObject* child, bool on);
    static void SetHideOrShowByTag(eng::GameObject* go, const std::string& tag, bool show);
    // The bag's object of `name`, or null (a missing part is the caller's data error).
    static eng::GameObject* Get(const DecendantsBag& bag, const std::string& name);
};
