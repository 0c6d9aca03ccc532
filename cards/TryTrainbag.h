#pragma once
// The card trial's whole state (Grid.tryTrainbag), saved whole in server slot "6".
#include <memory>
#include <string>
#include <vector>

#include "cards/RogueLikeCardBag.h"

class TryTrainbag {
public:
    // A trial that has never been played: no run, no area, nothing unlocked.
    TryTrainbag() = default;

    std::shared_ptr<RogueLikeCardBag> rogueLikeCardBag;  // none without a run; set to none to drop it
    std::string curAreaId;
    std::vector<std::string> lockCardIdList;
    std::vector<std::string> lockSecretWeaponIdList;
    std::vector<std::string> curExecuteEvent;

    // A fresh run in the first area of the trial's fixed order. The run's own set-up comes with
    // the card run.
    void startTryTrain();

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("rogueLikeCardBag", self.rogueLikeCardBag);
        v("curAreaId", self.curAreaId);
        v("lockCardIdList", self.lockCardIdList);
        v("lockSecretWeaponIdList", self.lockSecretWeaponIdList);
        v("curExecuteEvent", self.curExecuteEvent);
    }
};
