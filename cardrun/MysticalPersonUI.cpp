#include "cardrun/MysticalPersonUI.h"

#include "cards/view/CardFaceParts.h"
#include "engine/core/GameObject.h"
#include "shell/ui/UIManager.h"

CardIconManager* MysticalPersonUI::GetCardIconManager() { return cardface::MainCardAtlas(); }

void MysticalPersonUI::DestroyPanel() {
    for (int i = 0; i < 2; ++i)
        if (eng::GameObject* top = UIManager::PopUI()) eng::Object::Destroy(top);
}
