#pragma once
#include "engine/res/ComponentRegistry.h"
#include "shell/scene/PlaceholderScene.h"

PLACEHOLDER_SCENE_MANAGER(ThirdEndController, "End_3", PlaceholderWay::None)
