#pragma once
#include "engine/res/ComponentRegistry.h"
#include "shell/scene/PlaceholderScene.h"

PLACEHOLDER_SCENE_MANAGER(FirstForewordController, "Foreword_1", PlaceholderWay::Skip)
