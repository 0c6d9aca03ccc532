#pragma once
// What the two ancestor yards share: the paged list of eight entries found below "PageFile", the
// requirement rows below "content", the build animation and the back button.
#include <string>

#include "data/save/SaveTypes.h"
#include "engine/core/GameObject.h"
#include "fleet/shipyard/BaseShipUI.h"
#include "shell/core/Global.h"
#include "shell/ui/UIHelper.h"

namespace yard {
constexpr int kPage = 8;
constexpr int kRequirementRows = 6;

// Shows the requirement rows (icon, amount needed red when short, "/" + held) and hides the rest.
void ShowRequirement(eng::GameObject* root, const SaveMap<int32_t>& need);
void HideRequirement(eng::GameObject* root);
void SetText(eng::GameObject* g, const std::string& text);
void SetSprite(eng::GameObject* g, const std::string& path);
}  // namespace yard
