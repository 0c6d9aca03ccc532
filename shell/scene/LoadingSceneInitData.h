#pragma once
// Where the last scene change came from and went to.
#include <string>

class LoadingSceneInitData {
public:
    inline static std::string preSceneName;
    inline static std::string nextSceneName;
    // Moves the next name into the previous one; nothing in the game calls it.
    static void SetNextSceneNmae(const std::string& sceneName) {
        preSceneName = nextSceneName;
        nextSceneName = sceneName;
    }
};
