#include "cards/TryTrainbag.h"

#include "shell/core/Global.h"

void TryTrainbag::startTryTrain() {
    rogueLikeCardBag = std::make_shared<RogueLikeCardBag>();
    curAreaId = std::to_string(Global::eventAreaList[0]);
}
