#include "app/GameRegistry.h"

#include "shell/LoginSceneManager.h"

namespace tidemark {

void RegisterGame() { LoginSceneManager::Register(); }

}  // namespace tidemark
