// The arithmetic and effects of the card-run battle: damage, armour and healing, the player's card
// skills, the enemy's intents and skills, the statuses and the secret weapons.
#include <charconv>
#include <cmath>

#include "cards/RogueLikeCardSceneManager.h"
#include "cards/battle/RlcardScreen.h"
#include "engine/scene/SceneManager.h"
#include "shell/audio/AudioUtil.h"
#include "shell/log/tLog.h"
#include "shell/scene/LoadingSceneManager.h"
#include "shell/util/MathUtil.h"

using B = NewCardBuff;

// ---------------------------------------------------------------- helpers

int RogueLikeCardSceneManager::Buff(NewCardBuff buff, bool isEnemy) const {
    // An absent status reads as 0, so callers can add to it without checking first.
    const int32_t* v = BuffMap(isEnemy).get(BuffName(buff));
    return v ? *v : 0;
}

// Zero is stored as absence, which keeps spent statuses out of the map that DealWithBuff walks.
// Negative amounts stay, as a lowered strength needs them.
void RogueLikeCardSceneManager::SetBuff(NewCardBuff buff, int amount, bool isEnemy) {
    CardMap<int32_t>& map = BuffMap(isEnemy);
    if (amount == 0) map.erase(BuffName(buff));
    else map[BuffName(buff)] = amount;
}

std::shared_ptr<RLcardskillconf> RogueLikeCardSceneManager::SkillOf(const CardRef& card) {
    if (!card) return nullptr;
    const RogueLikeCardConf& conf = card->GetConf();
    // Logged once per card id. The null result is harmless further on, because
    // CalculatePlayerSkill returns the minimal wait for it.
    if (!conf.skill) ErrorOnce("skill:" + card->id, "RogueLikeCard: card \"" + card->id + "\" has no skill row; it does nothing");
    return conf.skill;
}

int RogueLikeCardSceneManager::SkillNumber(const RLcardenemyskillconf& skill, const std::string& column, const std::string& text) {
    // Empty text is a normal 0 and is not logged. Otherwise the whole text has to parse: "-3"
    // gives -3, while "12a" or a number too large for an int is logged and counts as 0.
    if (text.empty()) return 0;
    int v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec == std::errc() && p == text.data() + text.size()) return v;
    ErrorOnce("num:" + skill.id + ":" + column,
              "RogueLikeCard: enemy skill \"" + skill.id + "\" has " + column + " \"" + text + "\", not a whole number; 0 is used");
    return 0;
}

// ---------------------------------------------------------------- damage

int RogueLikeCardSceneManager::GetHurtNum(int num, bool isEnemy) {
    // A zero base stays zero, so strength cannot turn something without an attack into a hit.
    if (num == 0) return 0;
    const bool attacker = isEnemy, defender = !isEnemy;
    // The order matters, because each step rounds down. A base of 10 with strength 4 is 14;
    // weakness makes it 9, and vulnerability on the defender adds 9 / 2 = 4, giving 13.
    int v = num;
    if (int s = Buff(B::strengthshorttime, attacker); s != 0) v += s;
    if (int s = Buff(B::strengthlongtime, attacker); s != 0) v += s;
    if (v < 0) v = 0;
    // In single precision, as the card faces always showed it (12 → 8, 20 → 14).
    if (Holds(B::weakness, attacker)) v = static_cast<int>(static_cast<float>(v) * 0.7f);
    if (Holds(B::vulnerability, defender)) v = v + v / 2;
    // Overrides everything above, even a hit that negative strength had brought down to 0.
    if (Holds(B::hurt1, attacker)) return 1;
    return v;
}

int RogueLikeCardSceneManager::GetArmorNum(int num, bool isEnemy) {
    if (num == 0) return 0;
    int v = num;
    // Each agility is floored at 0 on its own, unlike strength in GetHurtNum, which is floored
    // once after both. A base of 3 with -5 and then +4 gives 4, not 2.
    if (int a = Buff(B::agilityshorttime, isEnemy); a != 0) v = std::max(0, v + a);
    if (int a = Buff(B::agilitylongtime, isEnemy); a != 0) v = std::max(0, v + a);
    if (Holds(B::def1, isEnemy)) return 1;
    return v;
}

void RogueLikeCardSceneManager::AddplayerArmor(int num) {
    if (num == 0) return;
    const int old = ourArmor;
    // Armour stops at 0 and the screen gets the real change: 3 armour with -5 shows -3. The shield
    // calls are named from the other side: the player's armour goes to EnemyShieldUI and the
    // enemy's to PlayerShieldUI, throughout this code.
    ourArmor = std::max(0, ourArmor + num);
    screen().EnemyShieldUI_ChangeNum(ourArmor - old);
}

void RogueLikeCardSceneManager::AddenemyArmor(int num) {
    if (num == 0) return;
    const int old = enemyArmor;
    enemyArmor = std::max(0, enemyArmor + num);
    screen().PlayerShieldUI_ChangeNum(enemyArmor - old);
}

namespace {
struct Side {
    int& hp;
    int& armor;
};
}  // namespace

// Takes a finished amount; strength and weakness are not applied here. penetrate skips armour, and
// nomalFight switches on the attacker's poison and the victim's thorns. The result is
// JudgeGameEnd's answer, and calling Lose is left to the caller.
bool RogueLikeCardSceneManager::playerGetHurt(int num, bool penetrate, bool nomalFight) {
    const bool attacker = true;
    // Stiffness on the attacker cuts the hit to 1 before armour is counted, so armour loses at
    // most 1 as well.
    if (num > 0 && Holds(B::stiffness, attacker)) num = 1;
    // Poison is added before armour is looked at, so a fully blocked hit still poisons.
    if (num != 0 && nomalFight && Holds(B::veneniferous, attacker)) ChangeBuff(B::poisoning, Buff(B::veneniferous, attacker), false);
    // Thorns strike back with nomalFight off; otherwise thorns on both sides would answer each
    // other without end. The returned hit still meets the enemy's armour, and stiffness on the
    // player reduces it to 1.
    if (num != 0 && nomalFight && Holds(B::thorns, false)) enemyGetHurt(Buff(B::thorns, false), false, false);
    int hpPart = num;
    float t = 0.01f;
    if (!penetrate && ourArmor > 0) {
        // With 5 armour, a hit of 8 shows -5 on the shield and leaves 3 for HP. A hit of exactly 5
        // takes the other branch: armour ends at 0 and HP is untouched.
        if (ourArmor < num) {
            t = screen().EnemyShieldUI_ChangeNum(-ourArmor);
            hpPart = num - ourArmor;
            ourArmor = 0;
        } else {
            t = screen().EnemyShieldUI_ChangeNum(-num);
            ourArmor -= num;
            hpPart = 0;
        }
    }
    // HP changes at once while its display waits for the shield animation, so the rules must read
    // curourHp, not the screen. The display gets the full hpPart, even where HP stopped at 0.
    curourHp -= hpPart;
    if (curourHp < 0) curourHp = 0;
    After(t, [this, hpPart] { screen().PlayerHpChange(-hpPart); });
    return JudgeGameEnd();
}

// The mirror of playerGetHurt with the player attacking: the player's veneniferous poisons the
// enemy, and the enemy's thorns hurt the player. A true result leaves Win to the caller.
bool RogueLikeCardSceneManager::enemyGetHurt(int num, bool penetrate, bool nomalFight) {
    const bool attacker = false;
    if (num > 0 && Holds(B::stiffness, attacker)) num = 1;
    if (num != 0 && nomalFight && Holds(B::veneniferous, attacker)) ChangeBuff(B::poisoning, Buff(B::veneniferous, attacker), true);
    if (num != 0 && nomalFight && Holds(B::thorns, true)) playerGetHurt(Buff(B::thorns, true), false, false);
    int hpPart = num;
    float t = 0.01f;
    if (!penetrate && enemyArmor > 0) {
        if (enemyArmor < num) {
            t = screen().PlayerShieldUI_ChangeNum(-enemyArmor);
            hpPart = num - enemyArmor;
            enemyArmor = 0;
        } else {
            t = screen().PlayerShieldUI_ChangeNum(-num);
            enemyArmor -= num;
            hpPart = 0;
        }
    }
    curenemyHp -= hpPart;
    if (curenemyHp < 0) curenemyHp = 0;
    After(t, [this, hpPart] { screen().EnemyHpChange(-hpPart); });
    return JudgeGameEnd();
}

void RogueLikeCardSceneManager::PlayerAddHp(int num) {
    const int old = curourHp;
    // Healing stops at the maximum and the screen shows the real gain: 68 of 70 healed by 5 shows
    // +2. There is no lower limit here, so a negative num must be handled by the caller.
    curourHp = std::min(ourHp, curourHp + num);
    screen().PlayerHpChange(curourHp - old);
}

void RogueLikeCardSceneManager::EnemyAddHp(int num) {
    const int old = curenemyHp;
    curenemyHp = std::min(enemyHp, curenemyHp + num);
    screen().EnemyHpChange(curenemyHp - old);
}

float RogueLikeCardSceneManager::ArmorExpire(bool isEnemy) {
    // The lasting status is tested first, so that a turn it already covers does not use up a
    // charge of the short one.
    if (Holds(B::dontlossparry, isEnemy)) return 0.01f;
    if (Holds(B::shorttimedontlossparry, isEnemy)) {
        ChangeBuff(B::shorttimedontlossparry, -1, isEnemy);
        return 0.01f;
    }
    // The returned wait is the shield animation's length, or 0.01 when there is nothing to
    // animate.
    int& armor = isEnemy ? enemyArmor : ourArmor;
    if (armor <= 0) return 0.01f;
    const int old = armor;
    armor = 0;
    return isEnemy ? screen().PlayerShieldUI_ChangeNum(-old) : screen().EnemyShieldUI_ChangeNum(-old);
}

// ---------------------------------------------------------------- player skills

float RogueLikeCardSceneManager::CalculatePlayerSkill(int step, const std::shared_ptr<RLcardskillconf>& skill, const CardRef& card) {
    // Applies a chain of skill rows for one step of the turn and returns the seconds to wait, or
    // -1 when a row has ended the battle.
    if (!skill) return 0.01f;
    float t = 0.01f;
    // The rest of the chain goes first, so the last row acts first. Each row checks its own stage,
    // which lets one card spread its effects over several steps. The chain's wait is kept only if
    // this row sets none of its own.
    if (skill->nextskill) t = CalculatePlayerSkill(step, skill->nextskill, card);
    if (skill->stage != step) return t;
    const int num = skill->num;
    const int played = static_cast<int>(ourBattleCard.size());
    if (skill->target == 1) {
        switch (skill->objects) {
            case 6:
                if (skill->alg == 2) {
                    // Multiplies both kinds of strength by num: 3 with num 2 is taken away and put
                    // back as 6. Zero or negative strength is left as it is, so a penalty is not
                    // enlarged.
                    for (B b : {B::strengthlongtime, B::strengthshorttime}) {
                        const int old = Buff(b, false);
                        if (old >= 1) {
                            ChangeBuff(b, -old, false);
                            t = ChangeBuff(b, num * old, false);
                        }
                    }
                } else if (skill->alg == 3) {
                    t = ChangeBuff(B::strengthlongtime, played, false);
                } else {
                    t = ChangeBuff(B::strengthlongtime, num, false);
                }
                break;
            case 7: t = ChangeBuff(B::agilitylongtime, num, false); break;
            case 9: {
                // HP paid as a price: armour, thorns and poison play no part. With 3 HP and a
                // price of 5 the screen shows -3, HP is set to 0 and the battle is lost.
                const int old = curourHp;
                curourHp -= num;
                t = screen().PlayerHpChange(-(old - std::max(0, curourHp)));
                if (curourHp < 0) {
                    curourHp = 0;
                    Lose();
                    return -1;
                }
                break;
            }
            case 10: t = ChangeBuff(B::thorns, num, false); break;
            case 11: t = ChangeBuff(B::parryeveryeound, num, false); break;
            case 12:
                // A new card with the same id and upgrade goes to the drop list, so the copy and
                // the played card are separate objects.
                if (skill->alg == 5 && card) MovePlayerCardToDropList(std::make_shared<RogueLikeCard>(card->id, card->lvup), false);
                break;
            case 14:
                if (skill->alg == 6) {
                    // The dropped cards are appended behind the draw list's present cards without
                    // shuffling, and the drop list has to be emptied afterwards or they would
                    // exist in both.
                    for (const CardRef& c : ourRLCardDropList) ourRLCardList.push_back(c);
                    screen().CardWarehouseUI_ShowAnim();
                    ourRLCardDropList.clear();
                    screen().CardWarehouseUI_ChangeNum(static_cast<int>(ourRLCardList.size()), 0);
                }
                break;
            case 15: t = ChangeBuff(B::strengthshorttime, skill->alg == 3 ? played : num, false); break;
            case 16: t = ChangeBuff(B::parryeveryeoundshorttime, num, false); break;
            case 18: t = ChangeBuff(B::veneniferous, num, false); break;
            case 20:
                // The energy is only stored here; RefreshPower pays it out at the next refill.
                // Algorithm 9 gives it only against a weakened enemy.
                if (skill->alg == 1 || (skill->alg == 9 && Holds(B::weakness, true))) t = ChangeBuff(B::getenergyshorttime, num, false);
                break;
            case 21: t = ChangeBuff(B::strengthshorttimenextround, num, false); break;
            // Saves unspent power: 2 left now become 2 extra at the next refill.
            case 25: t = ChangeBuff(B::getenergyshorttime, remainPower, false); break;
            case 32: t = ChangeBuff(B::agilityshorttime, num, false); break;
            default: break;
        }
    } else if (skill->target == 2) {
        switch (skill->objects) {
            case 1:
                // A fixed hit on a poisoned enemy. It does not pass through GetHurtNum, so
                // strength adds nothing; armour still absorbs it, and thorns do not answer.
                if (skill->alg == 7 && Holds(B::poisoning, true)) {
                    if (enemyGetHurt(num, false, false)) {
                        Win();
                        return -1;
                    }
                } else if (skill->alg == 4 && ourArmor > 0) {
                    if (enemyGetHurt(ourArmor, false, false)) {
                        Win();
                        return -1;
                    }
                }
                break;
            case 2: t = ChangeBuff(B::weakness, num, true); break;
            case 3: t = ChangeBuff(B::vulnerability, num, true); break;
            case 4: AddenemyArmor(num); break;
            case 5: t = ChangeBuff(B::cannotshowcard, num, true); break;
            case 15: t = ChangeBuff(B::strengthshorttime, num, true); break;
            case 19:
                if (skill->alg == 1) t = ChangeBuff(B::poisoning, num, true);
                else if (skill->alg == 2 && Holds(B::poisoning, true)) {
                    // Only the difference is added, so the total becomes num times the old one: 4
                    // poison with num 3 adds 8 and ends at 12.
                    const int old = Buff(B::poisoning, true);
                    t = ChangeBuff(B::poisoning, old * num - old, true);
                }
                break;
            case 22: t = ChangeBuff(B::stiffness, num, true); break;
            case 31: AddenemyArmor(-enemyArmor); break;
            default: break;
        }
    }
    return t;
}

bool RogueLikeCardSceneManager::CanCardBeShowOut(const CardRef& card) {
    // The card must not be null. Power equal to the cost is enough, and cannotparry refuses just
    // the cards that give armour. With onlyonecardcanshow the first card still passes, because
    // ourBattleCard is empty then.
    const RogueLikeCardConf& conf = card->GetConf();
    if (remainPower < conf.cost) return false;
    if (Holds(B::cannotshowcard, false)) return false;
    if (Holds(B::cannotparry, false) && conf.def > 0) return false;
    if (!ourBattleCard.empty() && Holds(B::onlyonecardcanshow, false)) return false;
    return true;
}

// ---------------------------------------------------------------- enemy skills

EnemySkillRef RogueLikeCardSceneManager::GetEnemySkill() {
    // Picks the enemy's next skill and moves the cooldowns on by one round, so it must run once
    // per round; an extra call would shorten every running cooldown.
    EnemySkillRef forced;
    // Skills whose count has run out return to the list. Erasing breaks the walk over the map, so
    // it starts again after each one, and the key is copied because the original goes with its
    // entry. States 2 and 3 force the skill on its return; if several return together, the last
    // one found wins.
    for (bool found = true; found && !enemyskillCD.empty();) {
        found = false;
        for (const auto& [key, left] : enemyskillCD) {
            if (left > 0) continue;
            EnemySkillRef skill = CdSkill(key);
            const std::string k = key;
            enemyskillCD.erase(k);
            enemyskillList.push_back(skill);
            if (skill->cdstate == 2 || skill->cdstate == 3) forced = skill;
            found = true;
            break;
        }
    }
    // Counting down after the release gives the cooldown its length. A skill with cd 3 is stored
    // as 2, passes through 1 and 0, and can be picked again on the third round after its use; with
    // cd 1 it is back the next round.
    for (auto& entry : enemyskillCD) entry.second -= 1;
    EnemySkillRef intent = forced;
    if (!intent) {
        if (enemyskillList.empty()) {
            // Nothing to pick this round: the enemy does nothing.
            if (!noIntentLogged_) tLog::LogError("RogueLikeCard: enemy \"" + roguelikecardbattleconf.id + "\" has no skill it can play this round", "");
            noIntentLogged_ = true;
            return nullptr;
        }
        // Gives each listed skill a band of 10000 numbers: with 3 skills, a draw of 25000 picks
        // index 2. The upper bound must be exclusive, or the top value would point past the end.
        const int r = MathUtil::GetIntRandom(0, 10000 * static_cast<int>(enemyskillList.size()), true);
        intent = enemyskillList[static_cast<size_t>(r / 10000)];
    }
    auto drop = [&] {
        // Removes just one matching entry, and returns to the loop's caller before the erased
        // iterator could be used again.
        for (auto it = enemyskillList.begin(); it != enemyskillList.end(); ++it)
            if (*it == intent) {
                enemyskillList.erase(it);
                break;
            }
    };
    // A skill with a cooldown leaves the list while it waits. In states 3 and 4 it gets no
    // cooldown entry either, so nothing brings it back in this method. Other skills without a
    // cooldown stay available.
    if (intent->cd >= 1) {
        drop();
        if (intent->cdstate != 3 && intent->cdstate != 4) enemyskillCD.emplace(CdKey(intent), intent->cd - 1);
    } else if (intent->cdstate == 3 || intent->cdstate == 4) {
        drop();
    }
    return intent;
}

void RogueLikeCardSceneManager::CurseCards(const std::string& id, int count) {
    // The cards are not upgraded, and the pile's number on screen is left to the caller.
    for (int i = 0; i < count; ++i) ourRLCardList.push_back(std::make_shared<RogueLikeCard>(id, false));
}

void RogueLikeCardSceneManager::CalculateEnemySkill(int step, const EnemySkillRef& skill) {
    if (!skill) return;
    // The same last-row-first order as the player's chains. There is no result to return, because
    // the branches call Win or Lose themselves.
    if (skill->nextskill) CalculateEnemySkill(step, skill->nextskill);
    if (skill->stage != step) return;
    const int num = skill->num;
    // For skill damage outside the normal attack: the amount is taken as given, armour still
    // absorbs it, and the player's thorns and the enemy's veneniferous stay out of it.
    auto hurtPlayer = [this](int amount) {
        if (playerGetHurt(amount, false, false)) Lose();
    };
    if (skill->target == 1) {
        switch (skill->objects) {
            case 1:
                if (skill->alg == 10) {
                    const int change = 1 - curenemyHp;
                    curenemyHp = 1;
                    screen().EnemyHpChange(change);
                } else if (skill->alg == 12) {
                    EnemyAddHp(num);
                } else if (skill->alg == 11) {
                    // Unlike the capped healing above, this can also be a price in HP. With 3 HP
                    // and num -5 the screen shows -3, HP is set to 0 and the player wins.
                    const int old = curenemyHp;
                    curenemyHp += num;
                    screen().EnemyHpChange(std::max(0, curenemyHp) - old);
                    if (curenemyHp < 0) {
                        curenemyHp = 0;
                        Win();
                    }
                }
                break;
            case 3: ChangeBuff(B::vulnerability, num, true); break;
            case 6:
                if (skill->alg == 2) {
                    // Adding the amount to itself doubles it; num is not used.
                    if (Holds(B::strengthlongtime, true)) ChangeBuff(B::strengthlongtime, Buff(B::strengthlongtime, true), true);
                } else {
                    ChangeBuff(B::strengthlongtime, num, true);
                }
                break;
            case 11: ChangeBuff(B::parryeveryeound, num, true); break;
            case 12: ChangeBuff(B::strengtheveryround, num, true); break;
            case 15: ChangeBuff(B::thorns, num, true); break;
            case 26:
                // The clearing has to come first: once nobadbuff is held, ChangeBuff refuses any
                // change to the enemy's bad statuses, removals included.
                RemoveAllBadBuff();
                ChangeBuff(B::nobadbuff, num, true);
                break;
            case 28:
                // Strength multiplied for a short while: 2 with num 3 becomes 6, and the
                // lossstrength added below makes DealWithBuffHelp take away what is left of it,
                // the original 2 included.
                for (B b : {B::strengthlongtime, B::strengthshorttime}) {
                    const int old = Buff(b, true);
                    if (old >= 1) {
                        ChangeBuff(b, -old, true);
                        ChangeBuff(b, num * old, true);
                    }
                }
                ChangeBuff(B::lossstrength, 1, true);
                break;
            case 31: ChangeBuff(B::dontlossparry, num, true); break;
            case 32: ChangeBuff(B::shorttimedontlossparry, num, true); break;
            case 33:
                // The battle starts over against the same enemy, with the run's HP as it stands.
                SetState(NewCardState::endgame);
                if (eng::SceneManager::HasScene(kSceneName)) LoadingSceneManager::LoadingScene(kSceneName);
                break;
            default: break;
        }
    } else if (skill->target == 2) {
        switch (skill->objects) {
            case 1:
                if (skill->alg == 3) {
                    if (Holds(B::vulnerability, false)) hurtPlayer(num);
                } else if (skill->alg == 14) {
                    if (enemyArmor > 0) hurtPlayer(enemyArmor);
                } else if (skill->alg == 13) {
                    if (curenemyHp > 0) hurtPlayer(curenemyHp);
                } else if (skill->alg == 9) {
                    // Either or: armour on the player is stripped completely and HP is spared, and
                    // the hit lands only when there was none.
                    if (ourArmor > 0) AddplayerArmor(-ourArmor);
                    else hurtPlayer(num);
                }
                break;
            case 2:
                if (skill->alg == 2) {
                    // Adds num - 1 times the present amount, so 2 turns of weakness with num 3
                    // become 6.
                    if (Holds(B::weakness, false)) ChangeBuff(B::weakness, Buff(B::weakness, false) * (num - 1), false);
                } else {
                    ChangeBuff(B::weakness, num, false);
                }
                break;
            case 3: ChangeBuff(B::vulnerability, num, false); break;
            case 5: ChangeBuff(B::cannotshowcard, num, false); break;
            case 6:
                if (skill->alg == 2) {
                    if (Holds(B::strengthlongtime, false)) ChangeBuff(B::strengthlongtime, Buff(B::strengthlongtime, false), false);
                } else {
                    ChangeBuff(B::strengthlongtime, num, false);
                }
                break;
            case 7: ChangeBuff(B::agilityshorttime, num, false); break;
            case 8: ChangeBuff(B::cannotparry, num, false); break;
            case 13: AddplayerArmor(num); break;
            case 14:
                // Algorithm 3 needs a vulnerable player and 8 a weakened one; any other value
                // applies without a condition. RefreshPower also accepts a negative amount and
                // takes it off the next refill.
                if ((skill->alg == 3 && Holds(B::vulnerability, false)) || (skill->alg == 8 && Holds(B::weakness, false)) ||
                    (skill->alg != 3 && skill->alg != 8))
                    ChangeBuff(B::getenergyshorttime, num, false);
                break;
            case 17:
                if (skill->alg == 7) {
                    if (Holds(B::poisoning, false)) {
                        // Poison is turned into one hit and used up: 4 poison with num 2 is
                        // cleared and then deals 8, part of which armour may absorb.
                        const int p = Buff(B::poisoning, false);
                        ChangeBuff(B::poisoning, -p, false);
                        hurtPlayer(p * num);
                    }
                } else if (skill->alg == 6) {
                    if (Holds(B::poisoning, false)) ChangeBuff(B::poisoning, Buff(B::poisoning, false) * (num - 1), false);
                } else if (skill->alg == 5) {
                    // The fewer cards on the table, the more poison: num 2 with 3 cards adds 4,
                    // and with 5 cards nothing. Beyond 5 the amount turns negative and lowers the
                    // poison.
                    ChangeBuff(B::poisoning, num * (5 - static_cast<int>(ourBattleCard.size())), false);
                } else {
                    ChangeBuff(B::poisoning, num, false);
                }
                break;
            case 18:
                if (skill->alg == 8 && Holds(B::weakness, false)) ChangeBuff(B::cannotparry, num, false);
                break;
            case 19: ChangeBuff(B::agilitylongtime, num, false); break;
            case 20: ChangeBuff(B::parryeveryenemycard, num, false); break;
            case 21:
                CurseCards("curse_002", 2);
                break;
            case 22:
                CurseCards("curse_001", 2);
                break;
            case 23: ChangeBuff(B::strengthshorttime, num, false); break;
            case 24:
                CurseCards("curse_003", 2);
                break;
            case 25:
                CurseCards("curse_001", 2);
                CurseCards("curse_002", 2);
                CurseCards("curse_003", 2);
                break;
            case 27: ChangeBuff(B::stiffness, num, false); break;
            case 29: ChangeBuff(B::onlyonecardcanshow, num, false); break;
            case 30: ChangeBuff(B::allcardcost0, num, false); break;
            default: break;
        }
        // The pile numbers are refreshed once here for the four cases that add curses, after their
        // last card is in.
        if (skill->objects == 21 || skill->objects == 22 || skill->objects == 24 || skill->objects == 25)
            screen().CardWarehouseUI_ChangeNum(static_cast<int>(ourRLCardList.size()), static_cast<int>(ourRLCardDropList.size()));
    }
}

std::string RogueLikeCardSceneManager::GetTalk() {
    // The division is done in double, as whole numbers would give 0 for any wounded enemy. An
    // enemy without maximum HP counts as being at 0.
    const double x = enemyHp > 0 ? static_cast<double>(curenemyHp) / static_cast<double>(enemyHp) : 0.0;
    const std::string& type = roguelikecardbattleconf.type;
    if (type == "2") {
        if (x < 0.2) return "你就这么想要快点结束战斗吗…";
        if (x < 0.5) return "可笑的冒险者…面对一个和你同样渺小的人…胜利又有什么意义呢？";
        return "";
    }
    const bool is61 = roguelikecardbattleconf.id == "enemy_61";
    if (!is61 && type != "3") return "";
    std::string line;
    // The flag is spent the first time the enemy is seen below or off its full HP, even if a later
    // rule replaces this line, so the first-wound line cannot come up afterwards.
    if (isFristInjure && curenemyHp != enemyHp) {
        isFristInjure = false;
        line = is61 ? "触摸虚影的感觉如何？" : "哦？新来的冒险者吗…有趣有趣~";
    }
    // From here on, later rules overwrite earlier ones: the half-HP line replaces the first-wound
    // line, and a special skill's line replaces both.
    if (x < 0.5) {
        if (x >= 0.2) line = is61 ? "有趣的冒险者…看样子那些蠢笨的信徒说的没错…" : "看样子我们的主人又有新玩具了哈哈哈~你叫什么名字来着？";
        else line = is61 ? "哦？你要击败一个并不真实的虚影…没关系，毕竟世界也未必是真实的…" : "不…时机尚未成熟…主人还没有真正降临，希望主人不要怪罪下来…";
    }
    if (rLcardenemyskillconf) {
        if (is61 && rLcardenemyskillconf->id == "enemyskill_81") line = "我们重新再来一次…你觉得怎么样？";
        if (!is61 && rLcardenemyskillconf->cd > 0) line = "哈哈哈！这是主人给我的力量…湮灭吧，愚蠢的冒险者…";
    }
    return line;
}

// ---------------------------------------------------------------- statuses

float RogueLikeCardSceneManager::ChangeBuff(NewCardBuff buff, int num, bool isEnemy) {
    // The block works in both directions: while the enemy holds nobadbuff, its bad statuses can
    // neither grow nor shrink through this method. The player has no such protection.
    if (isEnemy && Holds(B::nobadbuff, true) && IsBadBuff(buff)) return 0.01f;
    if (num > 0) AudioUtil::PlaySound("c_Enemy ability special effects_2");
    if (num == 0) return 0.01f;
    // A sum of 0 removes the status through SetBuff, so taking away the exact amount is how a
    // status is ended. The result is the time its icon needs.
    SetBuff(buff, Buff(buff, isEnemy) + num, isEnemy);
    return screen().CardBuffUI_Refresh(BuffName(buff), isEnemy);
}

void RogueLikeCardSceneManager::DealWithBuff(int step, bool isEnemy) {
    CardMap<int32_t>& map = BuffMap(isEnemy);
    // Erasing inside the walk would invalidate its iterator, so the names are gathered first.
    std::vector<std::string> zero;
    for (const auto& [k, v] : map)
        if (v == 0) zero.push_back(k);
    for (const std::string& k : zero) map.erase(k);
    // A fixed list of statuses is handed on, because the effects add to and erase from the map
    // while the list is worked through over several delayed calls. Names that BuffByName does not
    // know are left out.
    std::vector<NewCardBuff> keys;
    for (const auto& [k, v] : map)
        if (auto b = BuffByName(k)) keys.push_back(*b);
    DealWithBuffHelp(std::move(keys), 0, isEnemy, step);
}

void RogueLikeCardSceneManager::PoisonStrike(bool isEnemy) {
    // This runs after the poison animation, and something else may have ended the battle by then.
    if (gameOver) return;
    // The amount is read at the strike, not when the animation began. Armour is ignored: 5 poison
    // on 3 HP shows -3 and ends the battle. The poison itself is lowered elsewhere, in the step 0
    // pass.
    const int amount = Buff(B::poisoning, isEnemy);
    int& hp = isEnemy ? curenemyHp : curourHp;
    const int old = hp;
    hp -= amount;
    const int shown = std::max(0, hp) - old;
    if (isEnemy) screen().EnemyHpChange(shown);
    else screen().PlayerHpChange(shown);
    if (hp <= 0) {
        hp = 0;
        if (isEnemy) Win();
        else Lose();
    }
}

float RogueLikeCardSceneManager::DealWithBuffHelp(std::vector<NewCardBuff> buffkeys, int i, bool isEnemy, int step) {
    // The end of the list hands the turn on, but only in step 0: after the enemy's statuses a new
    // round begins, and after the player's the enemy acts. An empty list comes straight here, so a
    // side without statuses does not stall the battle.
    if (i >= static_cast<int>(buffkeys.size())) {
        if (step == 0) {
            if (isEnemy) SetState(NewCardState::beginround);
            else EnemyFightCallBack();
        }
        return 0;
    }
    const NewCardBuff b = buffkeys[static_cast<size_t>(i)];
    // An earlier status in the same pass may have changed it; lossstrength, for example, can clear
    // the strength before its own turn.
    const int amount = Buff(b, isEnemy);  // read when its turn comes
    float wait = 0.01f;
    if (step == 1) {
        // Gives its armour once and then removes itself, unlike parryeveryeound below, which stays
        // and pays on each pass.
        if (b == B::parryeveryeoundshorttime && amount != 0) {
            if (isEnemy) AddenemyArmor(amount);
            else AddplayerArmor(amount);
            wait = ChangeBuff(b, -amount, isEnemy);
        } else if (b == B::poisoning && amount >= 1) {
            // Only the strike waits for the animation. wait keeps its 0.01, so the next status is
            // handled while the animation is still running.
            playPoisoning = true;
            const float t = isEnemy ? screen().AttackPoisonUI_AttackEnemy() : screen().AttackPoisonUI_AttackPlayer();
            After(t, [this, isEnemy] { PoisonStrike(isEnemy); });
        }
    } else {
        switch (b) {
            // −1 each turn
            case B::weakness:
            case B::vulnerability:
            case B::cannotshowcard:
            case B::cannotparry:
            case B::poisoning:
            case B::hurt1:
            case B::def1:
            case B::stiffness:
            case B::onlyonecardcanshow:
            case B::allcardcost0:
                // The amount is a number of turns here: going from 1 to 0 erases the status.
                wait = ChangeBuff(b, -1, isEnemy);
                break;
            // cleared at the end of the turn
            case B::strengthshorttime:
            case B::agilityshorttime:
            case B::parryeveryenemycard:
                // Taking off the full amount clears a negative value as well, so a temporary
                // strength loss of -2 also ends here.
                wait = ChangeBuff(b, -amount, isEnemy);
                break;
            case B::parryeveryeound:
                if (isEnemy) AddenemyArmor(amount);
                else AddplayerArmor(amount);
                break;
            case B::strengtheveryround:
                // The status itself stays, so the strength piles up: with 2 it adds 2 on each
                // pass.
                wait = ChangeBuff(B::strengthlongtime, amount, isEnemy);
                break;
            case B::strengthshorttimenextround:
                // Turns the stored amount into short-time strength. If the side had none when the
                // pass began, it is not in the fixed list, so it survives this pass and is cleared
                // in the next one.
                wait = ChangeBuff(B::strengthshorttime, amount, isEnemy);
                ChangeBuff(b, -amount, isEnemy);
                break;
            case B::lossstrength:
                // Only positive strength is removed; a penalty below zero remains.
                if (int s = Buff(B::strengthlongtime, isEnemy); s >= 1) ChangeBuff(B::strengthlongtime, -s, isEnemy);
                if (int s = Buff(B::strengthshorttime, isEnemy); s >= 1) ChangeBuff(B::strengthshorttime, -s, isEnemy);
                ChangeBuff(b, -1, isEnemy);
                break;
            default:
                break;
        }
    }
    // One status per call, so that the animations follow each other. The list is moved from call
    // to call, which is why the lambda is mutable.
    After(wait, [this, keys = std::move(buffkeys), i, isEnemy, step]() mutable { DealWithBuffHelp(std::move(keys), i + 1, isEnemy, step); });
    return wait;
}

void RogueLikeCardSceneManager::RemoveAllBadBuff() {
    // Collected first, because ChangeBuff erases from enemyBuff and would break the walk. It does
    // nothing while nobadbuff is held.
    std::vector<std::pair<NewCardBuff, int>> bad;
    for (const auto& [k, v] : enemyBuff)
        if (auto b = BuffByName(k); b && IsBadBuff(*b)) bad.emplace_back(*b, v);
    for (const auto& [b, v] : bad) ChangeBuff(b, -v, true);
}

void RogueLikeCardSceneManager::PlayerCardShowTrigger() {
    // The status sits on the player but arms the enemy: with 2, each call gives the enemy 2
    // armour.
    if (Holds(B::parryeveryenemycard, false)) AddenemyArmor(Buff(B::parryeveryenemycard, false));
}

// ---------------------------------------------------------------- secret weapons

int RogueLikeCardSceneManager::CalculatePlayerSecretWeapon(int step) {
    // Lets the held relics react to one step. The result is -1 when a relic has won the battle, 5
    // or 9 when relic 5 or 9 fires, otherwise 0. Those two answer different steps, so neither can
    // overwrite the other's result.
    if (!ourSecretWeaponList) return 0;
    int result = 0;
    int place = 0;
    for (const auto& weapon : *ourSecretWeaponList) {
        // The place counts from 1 and includes relics that do nothing in this step, so it matches
        // the relic's position in the list.
        ++place;
        const std::string& id = weapon->id;
        bool acted = false, counted = false;
        if (id == "secretweapon_3" && step == 4) {
            // Raises the base, not the power in hand; RefreshPower carries it over at its next
            // call.
            basePower += 1;
            acted = true;
        } else if (id == "secretweapon_4" && step == 1) {
            acted = true;
            if (enemyGetHurt(3, false, false)) {
                // The early return skips the shared refresh at the end of the loop, so the relic
                // is shown as used here, before Win.
                screen().MagicWeaponUI_Refresh(place, id, true);
                Win();
                return -1;
            }
        } else if (id == "secretweapon_5" && step == 8) {
            // Fires in rounds divisible by 3, going by roundNum and not by its own counter, which
            // serves to show the progress.
            if (roundNum % 3 == 0) {
                weapon->num = 0;
                acted = true;
                result = 5;
            } else {
                weapon->num += 1;
                counted = true;
            }
        } else if (id == "secretweapon_6" && step == 4) {
            ChangeBuff(B::agilitylongtime, 1, false);
            acted = true;
        } else if (id == "secretweapon_9" && step == 5) {
            // Nine calls bring the counter from 0 to 9, and the tenth fires and starts over.
            // SecretWeapon::Init does not reset this relic, so the count carries on into the next
            // battle.
            if (weapon->num < 9) {
                weapon->num += 1;
                counted = true;
            } else {
                weapon->num = 0;
                acted = true;
                result = 9;
            }
        } else if (id == "secretweapon_10" && step == 4) {
            PlayerAddHp(2);
            acted = true;
        } else if (id == "secretweapon_11" && step == 4) {
            ChangeBuff(B::strengthlongtime, 1, false);
            acted = true;
        } else if (id == "secretweapon_12") {
            if (step == 4) {
                basePower += 1;
                acted = true;
            } else if (step == 5) {
                // The price of the extra power: the fourth count in a turn adds cannotshowcard,
                // after which CanCardBeShowOut refuses further cards. Step 6 starts the count
                // again.
                weapon->num += 1;
                counted = true;
                if (weapon->num >= 4) ChangeBuff(B::cannotshowcard, 1, false);
            } else if (step == 6) {
                weapon->num = 0;
                counted = true;
            }
        } else if (id == "secretweapon_14" && step == 4) {
            basePower += 1;
            CurseCards("curse_003", 2);
            screen().CardWarehouseUI_ChangeNum(static_cast<int>(ourRLCardList.size()), static_cast<int>(ourRLCardDropList.size()));
            acted = true;
        } else if (id == "secretweapon_15" && step == 2) {
            // In single precision: 7 of 70 is not below a tenth.
            if (weapon->num == 1 && static_cast<float>(curourHp) < static_cast<float>(ourHp) * 0.1f) {
                // Heals up to half of the maximum, halves rounded up: 70 gives 35 and 71 gives 36.
                // At 6 of 70 HP that is a gain of 29. The charge is then spent, and the relic's
                // Init does not restore it.
                const int target = static_cast<int>(static_cast<float>(ourHp) * 0.5f + 0.5f);
                PlayerAddHp(target - curourHp);
                weapon->num = 0;
                acted = true;
            }
        } else if (id == "secretweapon_16" && step == 4) {
            // Goes through ChangeBuff, so an enemy holding nobadbuff is not affected if weakness
            // counts as a bad status.
            ChangeBuff(B::weakness, 1, true);
            acted = true;
        } else if (id == "secretweapon_17" && step == 4) {
            ChangeBuff(B::vulnerability, 1, true);
            acted = true;
        } else if (id == "secretweapon_18" && step == 6) {
            AddplayerArmor(4);
            acted = true;
        } else if (id == "secretweapon_20" && step == 4) {
            ChangeBuff(B::thorns, 3, false);
            acted = true;
        }
        // The last argument tells a relic that fired from one that merely counted.
        if (acted || counted) screen().MagicWeaponUI_Refresh(place, id, acted);
    }
    return result;
}

void RogueLikeCardSceneManager::RefreshPower() {
    // Starts from the base, so unspent power is lost unless a skill stored it. With a base of 3, 2
    // stored energy and relic 5 firing, the result is 6.
    remainPower = basePower;
    if (int e = Buff(B::getenergyshorttime, false); e != 0) {
        remainPower += e;
        // The stored energy is removed as soon as it is paid, or the next refill would pay it
        // again.
        ChangeBuff(B::getenergyshorttime, -e, false);
    }
    // This call also advances relic 5's counter, so the refill should run once per round.
    if (CalculatePlayerSecretWeapon(8) == 5) remainPower += 1;
    screen().EnergUI_ChangeNum(remainPower, basePower);
    powerRefilled_ = true;
}
