#pragma once
// The rank task the palace hands out. Only the calendar's countdown exists so far; the task itself
// comes with the story book.
#include <cstdint>
#include <functional>
#include <optional>

class RankTask {
public:
    RankTask() = delete;

    // One day off the rank task under way in Grid.userData.task: its days left after the day, or
    // none when no rank task is held. Until the story book is built a test or its owner may
    // install `consume`; left empty the answer is none.
    static std::optional<int32_t> Consume();
    inline static std::function<std::optional<int32_t>()> consume;
};
