#pragma once
// Event 4 of the street run: an attribute point for 15 HP.
#include <memory>

#include "cardrun/attributes/AttributePoint.h"
#include "shell/ui/SingletonBase.h"

class AddLittleByHp : public SingletonBase<AddLittleByHp>, public AttributePoint {
public:
    int hp = 15;

    AddLittleByHp() : AttributePoint(RunMode::Street, true) {}

    // Ends the event as carried out.
    void AddRefreshUI();
    // Marks the port done and closes the event's panels; the give-up button adds the frame's step.
    void GiveUpEvent();
    // Closes the event's panels only.
    void DestroyPanel();

protected:
    std::shared_ptr<AttributePoint> Self() override { return shared_from_this(); }
    int Price() const override { return hp; }
    void Carried() override { AddRefreshUI(); }
    void Declined() override;
};
