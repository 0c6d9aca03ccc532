#pragma once
// The busy overlay shown while a request or a load runs. It is no panel: it sits at the top level
// of the scene, off the panel stack, draws above every panel and takes every tap while shown, and
// goes with the scene. At most one is shown: a new one replaces the one still up.
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"

namespace eng {
class Text;
}

class LittleLoadingUI : public SingletonBase<LittleLoadingUI> {
public:
    inline static const std::string ResourcePath = "Prefabs/UI/LittleLoadingUI";

    eng::Ref<eng::GameObject> littleLoadingUI;
    eng::Ref<eng::Text> LoadingText;

    // Shows the overlay with text id `str` ("" = the resource's own text).
    void Init(const std::string& str);
    void PopAndDestroy();
};
