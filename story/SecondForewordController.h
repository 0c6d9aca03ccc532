#pragma once
#include "engine/res/ComponentRegistry.h"
#include "shell/scene/PlaceholderScene.h"

PLACEHOLDER_SCENE_MANAGER(SecondForewordController, "Foreword_2", PlaceholderWay::Skip)
