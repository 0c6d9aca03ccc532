/*
 * Finds the button "earth" beneath its own object at start and logs an error if it is absent; a
 * click then asks MapMainUI for the current section's map.
 */
#include "explore/map/EarthUI.h"

#include "explore/fishing/FishingUI.h"
#include "explore/map/MapMainUI.h"
#include "shell/chat/StreetNpcChatUI.h"
#include "shell/log/tLog.h"

REGISTER_COMPONENT(EarthUI);

void EarthUI::Start() {
    eng::GameObject* g = gameObject()->FindDeep("earth");
    earth = g ? g->GetComponent<eng::Button>() : nullptr;
    if (!earth) {
        tLog::LogError("UI resource Common/Earth has no button \"earth\"", "");
        return;
    }
    // Show is static, so the handler keeps no reference to this component.
    earth->onClick.Add([] { Show(); });
}

void EarthUI::Show() {
    if (StreetNpcChatUI::HasInstance() && StreetNpcChatUI::GetInstance()->NpcChat) return;
    if (FishingUI::IsOpen()) return;
    MapMainUI::ShowThumbMap();
}
