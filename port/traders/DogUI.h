#pragma once
// The street's dog: for 500 money a hint where a hidden item of the sea area lies, one level more
// with every hint paid (1 to 4, then 1 again; back to 1 with every scene change).
#include <string>
#include <vector>

#include "shell/ui/SingletonBase.h"

class DogUI : public SingletonBase<DogUI> {
public:
    bool fristTips = false;  // the hint shown was paid for
    int lv = 1;

    void InitDog();
    void Refresh();
    void PayMoneyGetInfo();
    std::string GetMessage();
    std::string GetTitle() const;
    std::string GetBtnTxt() const;
    // The hint's text id: one of the area's unobtained items of this level, else any of the area's
    // hints; "" when the area has none.
    std::string SearchData() const;
    static std::string RandMsg(const std::vector<std::string>& list);
    // For the dog's own resource to bind; nothing here calls it.
    void ClickDog();
};
