#pragma once
// The eating uncle at his table, who only talks.
#include <string>

#include "shell/ui/SingletonBase.h"

class EatingUncleUI : public SingletonBase<EatingUncleUI> {
public:
    void InitEatingUncleUI();
    // The text id ("info") of a random row of table "EatingUncle"; "" when the table has none.
    static std::string GetId();
};
