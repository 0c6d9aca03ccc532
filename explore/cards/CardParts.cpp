/*
 * Supplies the cards with pictures, image setting and closing. Picture tries the atlas on the card
 * first and a loose sprite file second; SetImage puts the result on a named part, and CloseOwn
 * removes one particular card.
 */
#include "explore/cards/CardParts.h"

#include "engine/res/Resources.h"
#include "engine/ui/Graphic.h"
#include "shell/cache/IconAtlasManagers.h"
#include "shell/dialogs/DialogParts.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace cards {

// The body lives here and not in the header, so each atlas type used elsewhere needs an explicit
// instantiation below, or linking fails.
template <class Atlas>
std::shared_ptr<eng::Sprite> Picture(eng::GameObject* panel, const std::string& folder, const std::string& name) {
    // A null panel, a missing atlas and an unknown name all fall through to the loose sprite.
    if (panel)
        if (Atlas* atlas = panel->GetComponentInChildren<Atlas>(true))
            if (std::shared_ptr<eng::Sprite> s = atlas->Get(name)) return s;
    return eng::Resources::LoadSprite("Sprites/icon/" + folder + "/" + name);
}

template std::shared_ptr<eng::Sprite> Picture<FishIconManager>(eng::GameObject*, const std::string&, const std::string&);
template std::shared_ptr<eng::Sprite> Picture<DiscoveryIconManager>(eng::GameObject*, const std::string&,
                                                                    const std::string&);
template std::shared_ptr<eng::Sprite> Picture<PreciousIconManager>(eng::GameObject*, const std::string&,
                                                                   const std::string&);

void SetImage(const DecendantsBag& bag, const std::string& resource, const std::string& part,
              std::shared_ptr<eng::Sprite> sprite) {
    eng::GameObject* g = DialogParts::Find(bag, resource, part);
    if (!g) return;
    auto* image = g->GetComponent<eng::Image>();
    // The part exists but carries no image component, so it is logged and left unchanged.
    if (!image) {
        tLog::LogError("UI resource " + resource + ": part \"" + part + "\" has no Image", "");
        return;
    }
    image->SetSprite(std::move(sprite));
}

// The return value tells a button handler whether to go on with its follow-up work.
bool CloseOwn(const eng::Ref<eng::GameObject>& panel) {
    eng::GameObject* p = panel.get();
    if (!p) return false;
    UIManager::PopSpecifiedUI(p);
    return true;
}

}  // namespace cards
