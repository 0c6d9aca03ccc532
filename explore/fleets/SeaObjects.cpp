#include "explore/fleets/SeaObjects.h"

#include "data/TimePause.h"
#include "shell/log/NotBuiltYet.h"

REGISTER_COMPONENT(Fish);
REGISTER_COMPONENT(Floating);
REGISTER_COMPONENT(Monster);
REGISTER_COMPONENT(Pirates);
REGISTER_COMPONENT(Treasurement);
REGISTER_COMPONENT(Royalship);
REGISTER_COMPONENT(PathMoveObject);
REGISTER_COMPONENT(Merchant);
REGISTER_COMPONENT(Warship);

void Fish::InitFishingPlay() {
    NotBuiltYet("Fish::InitFishingPlay");
    TimePause::Reduce();
}

void Floating::CreateFloatingUI() { NotBuiltYet("Floating::CreateFloatingUI"); }

void Monster::Fight() { NotBuiltYet("Monster::Fight"); }

void Pirates::init(const std::string& k, std::shared_ptr<MapPirate> e) {
    key = k;
    entry = std::move(e);
    NotBuiltYet("Pirates (the pirate fleet's behaviour)");
}

void Treasurement::init(const std::string& k, std::shared_ptr<MapTreasures> e) {
    key = k;
    entry = std::move(e);
    NotBuiltYet("Treasurement (the treasure ship's behaviour)");
}

void Royalship::init(const std::string& k, std::shared_ptr<MapRoyals> e) {
    key = k;
    entry = std::move(e);
    NotBuiltYet("Royalship (the royal fleet's behaviour)");
}

void PathMoveObject::UpdateView() { NotBuiltYet("PathMoveObject::UpdateView"); }

void Merchant::Init(std::shared_ptr<PathFleetData> entry) { data = std::move(entry); }

void Merchant::UpdateAI(PathFleetData&) { NotBuiltYet("Merchant::UpdateAI"); }

void Warship::Init(std::shared_ptr<PathFleetData> entry) { data = std::move(entry); }

void Warship::UpdateAIStatic(PathFleetData&) { NotBuiltYet("Warship::UpdateAIStatic"); }

void Warship::UpdateAI(Warship*, PathFleetData&) { NotBuiltYet("Warship::UpdateAI"); }
