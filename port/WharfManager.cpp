/*
 * Leaves port by loading the scene named "Main", without further checks.
 */
#include "port/WharfManager.h"

#include "shell/scene/LoadingSceneManager.h"

void WharfManager::ExitPortYesBtn() { LoadingSceneManager::LoadingScene("Main"); }
