#pragma once
// The thief, who sells the port's gem or rare material once.
#include <string>

#include "shell/ui/SingletonBase.h"

class ThiefUI : public SingletonBase<ThiefUI> {
public:
    void InitThiefUI(const std::string& gem);
    void OkFun(int price, const std::string& gemId);
    // A gem's own price; a material by its rarity: SS 200000, S 150000, else 100000.
    static int Price(const std::string& id);
};
