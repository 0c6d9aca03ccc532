#pragma once
// The named parts of the common dialogs, looked up the same way everywhere: a part the resource
// lacks is an error line naming the resource and the part, and only that part is skipped.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "shell/ui/UIHelper.h"

namespace eng {
class Text;
}

class DialogParts {
public:
    DialogParts() = delete;

    static eng::GameObject* Find(const DecendantsBag& bag, const std::string& resource, const std::string& part);
    static eng::Text* FindText(const DecendantsBag& bag, const std::string& resource, const std::string& part);
    // Sets the text of the part; false when it is missing.
    static bool SetText(const DecendantsBag& bag, const std::string& resource, const std::string& part,
                        const std::string& text);
    static bool SetActive(const DecendantsBag& bag, const std::string& resource, const std::string& part, bool on);
    // Adds a click handler to the part's button.
    static bool OnClick(const DecendantsBag& bag, const std::string& resource, const std::string& part,
                        std::function<void()> handler);

    struct Part {
        enum class Kind { Object, Text, Button };
        std::string name;
        Kind kind;
    };
    // The parts each dialog resource must have (resource path below Prefabs/UI/), for the data checks.
    static const std::vector<std::pair<std::string, std::vector<Part>>>& RequiredParts();
};
