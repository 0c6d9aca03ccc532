#pragma once
// Event 3 of the street run: a free attribute point and two "Z" cards.
#include <memory>

#include "cardrun/attributes/AttributePoint.h"
#include "shell/ui/SingletonBase.h"

class AddPointUI : public SingletonBase<AddPointUI>, public AttributePoint {
public:
    int num = 1;

    AddPointUI() : AttributePoint(RunMode::Street, false) {}

    // Ends the event as carried out.
    void DestroyPanel();
    // Ends the event as declined.
    void GiveUp();

protected:
    std::shared_ptr<AttributePoint> Self() override { return shared_from_this(); }
    int Step() const override { return num; }
    void Carried() override { DestroyPanel(); }
    void Declined() override { GiveUp(); }
};
