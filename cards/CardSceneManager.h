#pragma once
#include "engine/res/ComponentRegistry.h"
#include "shell/scene/PlaceholderScene.h"

// Until the duel has its screen, the only way out of it is back to the scene it was opened from.
PLACEHOLDER_SCENE_MANAGER(CardSceneManager, "Card", PlaceholderWay::Previous)
