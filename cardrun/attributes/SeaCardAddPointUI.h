#pragma once
// Event 3 of the trial: a free attribute point and two "Z" cards.
#include <memory>

#include "cardrun/attributes/AttributePoint.h"
#include "shell/ui/SingletonBase.h"

class SeaCardAddPointUI : public SingletonBase<SeaCardAddPointUI>, public AttributePoint {
public:
    std::shared_ptr<RogueLikeCardBag> rogueLikeCardBag;
    int num = 1;

    SeaCardAddPointUI() : AttributePoint(RunMode::Trial, false) {}

    // Ends the event as carried out.
    void DestroyPanel();
    // Ends the event as declined.
    void GiveUp();

protected:
    std::shared_ptr<RogueLikeCardBag> Run() override { return rogueLikeCardBag; }
    void TakeRun() override { rogueLikeCardBag = RunSide::Bag(RunMode::Trial); }
    std::shared_ptr<AttributePoint> Self() override { return shared_from_this(); }
    int Step() const override { return num; }
    void Carried() override { DestroyPanel(); }
    void Declined() override { GiveUp(); }
};
