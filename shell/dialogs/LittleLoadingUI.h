#pragma once
// The busy overlay shown while a request runs. Not built yet: this stand-in only says so, once.
#include <string>

#include "shell/ui/SingletonBase.h"

class LittleLoadingUI : public SingletonBase<LittleLoadingUI> {
public:
    // Shows the overlay with text id `str` ("" = the resource's own text).
    void Init(const std::string& str);
    void PopAndDestroy();
};
