#pragma once
#include "engine/res/ComponentRegistry.h"
#include "shell/scene/PlaceholderScene.h"

PLACEHOLDER_SCENE_MANAGER(SecondEndController, "End_2", PlaceholderWay::None)
