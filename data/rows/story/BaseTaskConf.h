#pragma once
// The columns every story step shares (main story and side stories).
#include <string>
#include <vector>

#include "data/rows/Cells.h"

class BaseTaskConf {
public:
    std::string id;
    std::vector<std::string> type;  // [event code, place, sub, nation], as many as given
    int32_t delay = 0;
    std::string chatid;     // "talk" row of the step's dialogue
    std::string leadstory;  // the step before
    std::string nextstory;  // the step after, "0" at the end
    rows::Dict<std::string> status;  // condition code -> its parameters, in order of first use
    std::string gift;
    int32_t part = 0;
    std::string title;
    std::string target;

    BaseTaskConf() = default;

    // "code,p1,...,pn" entries joined by ";": an entry without "," is ignored, and a code met again
    // gets ",", and the new parameters appended to its old ones.
    static rows::Dict<std::string> ReadStatus(const std::string& cell);

protected:
    void InitBaseTaskConf(rows::RowReader& r);
};
