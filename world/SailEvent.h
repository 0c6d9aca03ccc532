#pragma once
// A random sea event picked for the day (a row of table "sailevent"). The least the calendar hands
// on to the sea-event panel; its effects come with the sea events.
#include <string>

class SailEvent {
public:
    std::string id;

    SailEvent() = default;
    explicit SailEvent(std::string id) : id(std::move(id)) {}
};
