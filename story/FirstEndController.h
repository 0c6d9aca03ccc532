#pragma once
#include "engine/res/ComponentRegistry.h"
#include "shell/scene/PlaceholderScene.h"

PLACEHOLDER_SCENE_MANAGER(FirstEndController, "End_1", PlaceholderWay::None)
