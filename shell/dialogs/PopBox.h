#pragma once
// Gain and loss toasts. Each toast waits its turn (toasts made close together start one second
// apart), shows, rises over the screen and vanishes. It draws at the toast order of the panel
// stack but is not on the stack, so no panel operation closes it.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/SingletonBase.h"

class PopBox : public SingletonBase<PopBox> {
public:
    inline static const std::string PanelPath = "Common/TanKuang";

    // The toast made last.
    eng::Ref<eng::GameObject> instance;
    // Toasts made and not yet at the end of their rise: the place in line of the next one.
    int count = 0;

    // The caption ("Text_1") and the value ("Text_2"); a text left none keeps the resource's own.
    struct Texts {
        std::optional<std::string> caption;
        std::optional<std::string> value;
        bool operator==(const Texts&) const = default;
    };
    // The texts of toast `code` about `id` for `number` (negative for a loss). None when a row that
    // the code names is missing (logged); an unknown code keeps both texts of the resource.
    static std::optional<Texts> TextsFor(const std::string& code, const std::string& id, int64_t number);

    // Shows one toast; money that does not change ("6093" with 0) shows none.
    void PopMessage(const std::string& code, const std::string& id, int64_t number);
    // Puts the rise on the toast just made.
    void Moving();
};
