#pragma once
// The card pick of events 1 and 2, shared by the street and trial twins: 2 or 6 cards drawn with
// the event port's seed, one kept or the event given up. Its draw also hands out the fixed-rank
// cards of other events.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/RogueLikeCard.h"
#include "engine/core/GameObject.h"
#include "shell/core/Global.h"
#include "shell/ui/SingletonBase.h"
#include "shell/ui/UIHelper.h"

template <class Mode, class Self>
class CardPickPanel : public SingletonBase<Self> {
public:
    inline static const std::string TwoPath = "RLCard/2-1extract";
    inline static const std::string SixPath = "RLCard/6-1extract";
    // Redraws of one position before the draw gives up on it.
    static constexpr int kMaxRedraws = 1000;
    inline static const std::string kNoPortLog = "这是一条测试日志,如果在正常游戏时看到说明随机掉落逻辑不正确!";

    eng::Ref<eng::GameObject> extract;
    DecendantsBag extractBag;
    int num = 2;
    std::vector<std::shared_ptr<RogueLikeCard>> cardList;
    std::shared_ptr<RogueLikeCard> rlCard;

    void TwoShowPanel();
    void SixShowPanel();
    // `rank` "" draws the ranks from the area's drop row; any other rank gives every card that
    // rank. `_num` 0 keeps the current num. Levelled cards come first.
    std::vector<std::shared_ptr<RogueLikeCard>> GetCardConfList(int _num, const std::string& rank);
    // The area's drop row for the current num (cdtype 3 for six cards, else 2); none when no row
    // applies.
    std::optional<std::string> GetIdByAreaId(const std::string& areaID);
    void RefreshUI();
    // Selects slot `index` (1-based).
    void Onclick(const std::shared_ptr<RogueLikeCard>& _card, int index);
    void RefreshSkill();
    void AddListeners();
    void RemoveListeners();
    void AddEffect(Global::CallBack callback);
    // Marks the port's event done and closes the event's panels.
    void GiveUpEvent();
    void DestroyPanel();

private:
    const std::string& Path() const { return num == 6 ? SixPath : TwoPath; }
    void Keep();
    void Open(const std::string& path, int count);
    Self& self() { return static_cast<Self&>(*this); }
};
