/*
 * Flattens a panel's object tree into a map from name to object and works on the parts through it.
 * The walk that fills the map also adds or removes the press effect, and the text replacement then
 * runs over the finished map. Entries are references that may no longer resolve, so readers call
 * get() and test for null.
 */
#include "shell/ui/UIHelper.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/cache/LanguageUtil.h"
#include "shell/ui/ButtonScale.h"

namespace {
void Walk(eng::GameObject* node, DecendantsBag& bag, bool isScale) {
    for (auto& ch : node->children()) {
        eng::GameObject* child = ch.get();
        // An object whose name is already taken gets neither an entry nor a change of effect, but
        // its children are still visited.
        if (!bag.count(child->name)) {
            if (isScale) UIHelper::AddButtonScale(child);
            else UIHelper::RemoveButtonScale(child);
            bag.emplace(child->name, child);
        }
        Walk(child, bag, isScale);
    }
}
}  // namespace

DecendantsBag UIHelper::BuildDecendantsBag(eng::GameObject* father, DecendantsBag* decendantsBag, bool isScale) {
    // Starting from the caller's map lets several trees share one bag; names already in it win
    // over those found now.
    DecendantsBag bag = decendantsBag ? *decendantsBag : DecendantsBag{};
    if (father) Walk(father, bag, isScale);
    if (decendantsBag) *decendantsBag = bag;
    return bag;
}

DecendantsBag UIHelper::BuildDecendantsBagAndReplaceTextByTid(eng::GameObject* father, DecendantsBag* decendantsBag,
                                                              bool isScale) {
    DecendantsBag bag = BuildDecendantsBag(father, decendantsBag, isScale);
    ReplaceTextByTid(bag);
    return bag;
}

// Each label's current text serves as the id, so a second run would look up the text that the
// first one put there.
void UIHelper::ReplaceTextByTid(const DecendantsBag& bag) {
    for (auto& [name, ref] : bag)
        if (eng::GameObject* g = ref.get())
            if (auto* t = g->GetComponent<eng::Text>()) t->SetText(LanguageUtil::get(t->text()));
}

DecendantsBag UIHelper::BuildChildBag(eng::GameObject* father) {
    DecendantsBag bag;
    if (!father) return bag;
    // emplace keeps the first of several children with the same name.
    for (auto& ch : father->children()) bag.emplace(ch->name, ch.get());
    return bag;
}

void UIHelper::AddButtonScale(eng::GameObject* child, bool) {
    auto* button = child->GetComponent<eng::Button>();
    if (!button || child->GetComponent<ButtonScale>()) return;
    // A button with transition None stays without the effect; any other transition becomes
    // SpriteSwap before the component is added.
    if (button->transition == eng::Selectable::Transition::None) return;
    if (button->transition != eng::Selectable::Transition::SpriteSwap)
        button->transition = eng::Selectable::Transition::SpriteSwap;
    child->AddComponent<ButtonScale>();
}

void UIHelper::SetButtonEnabled(eng::GameObject* child, bool on) {
    if (!child) return;
    if (auto* button = child->GetComponent<eng::Button>()) button->interactable = on;
    auto* group = child->GetComponent<eng::CanvasGroup>();
    // The group is added once and reused by later calls, which only change its alpha.
    if (!group) group = child->AddComponent<eng::CanvasGroup>();
    group->alpha = on ? 1.0f : 0.45f;
}

void UIHelper::RemoveButtonScale(eng::GameObject* child, bool) {
    if (!child->GetComponent<eng::Button>()) return;
    if (auto* s = child->GetComponent<ButtonScale>()) eng::Object::Destroy(s);
}

void UIHelper::SetHideOrShowByTag(eng::GameObject* go, const std::string& tag, bool show) {
    if (!go) return;
    if (go->tag == tag) go->SetActive(show);
    for (auto& ch : go->children()) SetHideOrShowByTag(ch.get(), tag, show);
}

// Null means either an unknown name or an entry whose object no longer resolves.
eng::GameObject* UIHelper::Get(const DecendantsBag& bag, const std::string& name) {
    auto it = bag.find(name);
    return it == bag.end() ? nullptr : it->second.get();
}
