/*
 * Keeps a fixed list of the JSON data tables, with the kind and column facts of each, and a map
 * from table name to a function that tries to read one row through its row class. The list is
 * built once and stays constant, so Find can hand out pointers into it. The map starts with the
 * row classes included here and grows through RegisterReader. Only the table name joins the two,
 * and neither checks the other: "battleevent" is listed as RowClass but has no reader until one is
 * registered. Register such readers before walking the list, and expect null from Reader.
 */
#include "data/rows/TableRegistry.h"

#include <map>

#include "data/rows/fleet/AutoSkill.h"
#include "data/rows/fleet/EquipConf.h"
#include "data/rows/fleet/SailorConf.h"
#include "data/rows/fleet/ShipConf.h"
#include "data/rows/fleet/Skill.h"
#include "data/rows/fleet/UpgradegoConf.h"
#include "data/rows/items/DiscovryConf.h"
#include "data/rows/items/FishConf.h"
#include "data/rows/items/GemConf.h"
#include "data/rows/items/MinitoyConf.h"
#include "data/rows/items/SecretTreasureConf.h"
#include "data/rows/research/AncestorSkillConf.h"
#include "data/rows/research/CharacterSkillConf.h"
#include "data/rows/research/ScienceConf.h"
#include "data/rows/trade/Drop.h"
#include "data/rows/trade/JshipConf.h"
#include "data/rows/trade/MaterialConf.h"
#include "data/rows/trade/QuarterlyEffect.h"
#include "data/rows/trade/ShipGoodsConf.h"
#include "data/rows/trade/goodsConf.h"
#include "data/rows/world/CountryConf.h"
#include "data/rows/world/MapConf.h"
#include "data/rows/world/PortBuildConf.h"
#include "data/rows/world/PortConf.h"
#include "data/rows/world/VillageConf.h"
#include "data/rows/world/WorldConf.h"

namespace rows {

namespace {

// Shared by "elsetalk", "GirlStory", "outPortTalk" and "talk", each of which uses it for two of
// its column lists, so a change here alters both lists in all four. MakeTables copies it, so the
// first call to Tables() must come after this file's static initialisation.
const std::vector<std::string> kTalkColumns{"message", "part", "name", "icon"};

// Names are matched exactly, letter case included: "roguelikecardconf" and "RogueLikeCardConf" are
// two tables of different kinds. A name should stand here once, because Find returns the first
// match and would never reach a second entry.
std::vector<TableInfo> MakeTables() {
    // The four column lists after the kind are told apart by position alone, so an empty one is
    // still written as {} when a later one is filled: "talk" fills the first three, "areaconfig"
    // the first and the fourth.
    std::vector<TableInfo> t{
        {"ancestorscience", TableKind::RowClass, {}, {}, {}, {}},
        {"areaconfig", TableKind::Raw, {"world", "name"}, {}, {}, {"name"}},
        {"assesstask", TableKind::Raw, {"rank", "num", "goods", "info", "desc", "result"}, {}, {}, {"info", "desc"}},
        {"autoskill", TableKind::RowClass, {}, {}, {}, {}},
        {"barsailor", TableKind::Raw, {}, {}, {}, {}},
        {"battleevent", TableKind::RowClass, {}, {}, {}, {}},
        {"bfleet", TableKind::RowClass, {}, {}, {}, {}},
        {"bwelcome", TableKind::Raw, {}, {}, {}, {}},
        {"cannonroom", TableKind::RowClass, {}, {}, {}, {}},
        {"captain", TableKind::RowClass, {}, {}, {}, {}},
        {"card", TableKind::RowClass, {}, {"effect"}, {}, {}},
        {"cardeffect", TableKind::RowClass, {}, {}, {}, {}},
        {"CharacterSkill", TableKind::RowClass, {}, {}, {}, {}},
        {"country", TableKind::RowClass, {}, {}, {}, {}},
        {"deckcost", TableKind::Raw, {}, {}, {}, {}},
        {"discovry", TableKind::RowClass, {}, {}, {}, {}},
        {"drop", TableKind::RowClass, {}, {"drop"}, {}, {}},
        {"drummer", TableKind::Raw, {"materialname", "rare", "fish", "num"}, {}, {}, {}},
        {"EatingUncle", TableKind::Raw, {}, {}, {}, {}},
        {"elsetalk", TableKind::Raw, kTalkColumns, kTalkColumns, {"part"}, {}},
        {"engineroom", TableKind::RowClass, {}, {}, {}, {}},
        {"equip", TableKind::RowClass, {}, {"e_status"}, {}, {}},
        {"eventfinish", TableKind::RowClass, {}, {}, {}, {}},
        {"fish", TableKind::RowClass, {}, {}, {}, {}},
        {"gameCfg", TableKind::Flat, {"gameFps", "secondsPerDay", "sailorStarvedLossRatePerDay", "sailorThirstLossRatePerDay"}, {}, {}, {}},
        {"gameConfig", TableKind::Flat, {}, {}, {}, {}},
        {"gem", TableKind::RowClass, {}, {}, {}, {}},
        {"girlconf", TableKind::RowClass, {}, {}, {}, {}},
        {"GirlEvent", TableKind::RowClass, {}, {}, {}, {}},
        {"girlpackage", TableKind::Flat, {"1", "2", "3"}, {}, {}, {}},
        {"GirlStory", TableKind::Raw, kTalkColumns, kTalkColumns, {"part"}, {}},
        {"goods", TableKind::RowClass, {}, {}, {}, {}},
        {"Gossip", TableKind::RowClass, {}, {}, {}, {}},
        {"hfleet", TableKind::RowClass, {}, {}, {}, {}},
        {"history", TableKind::RowClass, {}, {}, {}, {}},
        {"Identity", TableKind::Raw, {"salary", "award"}, {}, {}, {}},
        {"jship", TableKind::RowClass, {}, {}, {}, {}},
        {"kfleet", TableKind::RowClass, {}, {}, {}, {}},
        {"kitchen", TableKind::RowClass, {}, {}, {}, {}},
        {"map", TableKind::RowClass, {}, {}, {}, {}},
        {"marketTask", TableKind::RowClass, {}, {}, {}, {}},
        {"material", TableKind::RowClass, {}, {}, {}, {}},
        {"mfleet", TableKind::RowClass, {}, {}, {}, {}},
        {"minitoy", TableKind::RowClass, {}, {}, {}, {}},
        {"monster", TableKind::RowClass, {}, {}, {}, {}},
        {"newcardbattle", TableKind::CardRun, {}, {}, {}, {}},
        {"newcardCfg", TableKind::Raw, {}, {}, {}, {}},
        {"newcardevent", TableKind::CardRun, {}, {}, {}, {}},
        {"npcbattle", TableKind::RowClass, {}, {}, {}, {}},
        {"npcboat", TableKind::RowClass, {}, {}, {}, {}},
        {"npcchat", TableKind::RowClass, {}, {"message"}, {}, {}},
        {"npcdeck", TableKind::RowClass, {}, {"card"}, {}, {}},
        {"npctype", TableKind::RowClass, {}, {}, {}, {}},
        {"outPortTalk", TableKind::Raw, kTalkColumns, kTalkColumns, {"part"}, {}},
        {"pfleet", TableKind::RowClass, {}, {}, {}, {}},
        {"port", TableKind::RowClass, {}, {}, {}, {}},
        {"PortBuild", TableKind::RowClass, {}, {}, {}, {}},
        {"portnpc", TableKind::Raw, {}, {}, {}, {}},
        {"proloot", TableKind::Raw, {}, {}, {}, {}},
        {"QuarterlyEffect", TableKind::RowClass, {}, {}, {}, {}},
        {"ranktask", TableKind::RowClass, {}, {}, {}, {}},
        {"rfleet", TableKind::RowClass, {}, {}, {}, {}},
        {"roguelikebuffinfo", TableKind::CardRun, {}, {}, {}, {}},
        {"roguelikecardbattleconf", TableKind::CardRun, {}, {}, {}, {}},
        {"roguelikecardconf", TableKind::CardRun, {}, {}, {}, {}},
        {"RogueLikeCardConf", TableKind::Raw, {}, {}, {}, {}},
        {"roguelikecarddrop", TableKind::CardRun, {}, {}, {}, {}},
        {"roguelikecardenemyskill", TableKind::CardRun, {}, {}, {}, {}},
        {"roguelikecardevent", TableKind::CardRun, {}, {}, {}, {}},
        {"roguelikecardlvupconf", TableKind::CardRun, {}, {}, {}, {}},
        {"roguelikecardskill", TableKind::CardRun, {}, {}, {}, {}},
        {"roguelikeunlock", TableKind::CardRun, {}, {}, {}, {}},
        {"sailevent", TableKind::RowClass, {}, {}, {}, {}},
        {"sailor", TableKind::RowClass, {}, {}, {}, {}},
        {"sailorlvup", TableKind::Raw, {"expneed"}, {}, {}, {}},
        {"sailorrankup", TableKind::Raw, {"maxlevel", "statusper"}, {}, {}, {}},
        {"sailorroom", TableKind::RowClass, {}, {}, {}, {}},
        {"science", TableKind::RowClass, {}, {}, {}, {}},
        {"secretweapon", TableKind::RowClass, {}, {}, {}, {}},
        {"sfleet", TableKind::RowClass, {}, {}, {}, {}},
        {"shiliTaskTalk", TableKind::Flat, {}, {}, {}, {}},
        {"ship", TableKind::RowClass, {}, {}, {}, {}},
        {"shipgoods", TableKind::RowClass, {}, {}, {}, {}},
        {"sidestory", TableKind::RowClass, {}, {}, {}, {}},
        {"skill", TableKind::RowClass, {}, {}, {}, {}},
        {"story", TableKind::RowClass, {}, {}, {}, {}},
        {"storybattle", TableKind::Raw, {}, {}, {}, {}},
        {"talk", TableKind::Raw, kTalkColumns, kTalkColumns, {"part"}, {}},
        {"terrain", TableKind::Raw, {"landforms"}, {}, {}, {}},
        {"tfleet", TableKind::RowClass, {}, {}, {}, {}},
        {"trainingroom", TableKind::RowClass, {}, {}, {}, {}},
        {"treasure", TableKind::RowClass, {}, {}, {}, {}},
        {"upgradego", TableKind::RowClass, {}, {}, {}, {}},
        {"village", TableKind::RowClass, {}, {}, {}, {}},
        {"wager", TableKind::RowClass, {}, {}, {}, {}},
        {"warehouse", TableKind::RowClass, {}, {}, {}, {}},
        {"warroom", TableKind::RowClass, {}, {}, {}, {}},
        {"wfleet", TableKind::RowClass, {}, {}, {}, {}},
        {"world", TableKind::RowClass, {}, {}, {}, {}},
        // The ship interior's figures: the part images of each animation, one table per body type.
        {"short", TableKind::Raw, {"part"}, {"part"}, {}, {}},
        {"skin", TableKind::Raw, {"part"}, {"part"}, {}, {}},
        {"fat", TableKind::Raw, {"part"}, {"part"}, {}, {}},
        {"girl", TableKind::Raw, {"part"}, {"part"}, {}, {}},
        {"soldier", TableKind::Raw, {"part"}, {"part"}, {}, {}},
    };
    // The language tables, in the order later ones overwrite earlier texts.
    for (const char* name : {"chatId_zh", "cmsg_zh", "zh", "Name_Tid_zh", "TaskTalk_zh", "StoryTalk_zh",
                             "storyconfiginfo_zh", "storytalkTID_zh", "talk_zh", "girltalktid_zh"})
        t.push_back({name, TableKind::Language, {}, {}, {}, {}});
    // The language tables now stand last in one run, and a loader that follows the list keeps
    // their order of overwriting. For an id held by both "zh" and "talk_zh", the text of "talk_zh"
    // wins. Sorting the list by name would change such results.
    return t;
}

// A reader through the fill by row, or through the constructor by id where that is the class's
// only way in.
template <class T, bool (T::*Fill)(const Json&)> TableReader ByRow() {
    // Fill is a template argument, so the lambda captures nothing and each class gets its own
    // function. The key is not passed on: a fill called this way can learn its row's id only from
    // the row itself.
    return [](const std::string&, const Json& row) {
        // A new object for each call, dropped at the end, so nothing read from one row reaches the
        // next. Only the success flag goes back to the caller.
        T c;
        return (c.*Fill)(row);
    };
}
// The row argument is ignored here: the answer is about whatever T::ById finds for the key, not
// about the Json passed in. A caller holding a changed copy of a row would not get that copy
// tested.
template <class T> TableReader ById() {
    return [](const std::string& key, const Json&) { return T::ById(key).has_value(); };
}

// Built on the first call, so RegisterReader works even from another file's static initialiser,
// whatever the order. std::less<> lets Reader search with a string_view without building a string
// first.
std::map<std::string, TableReader, std::less<>>& Readers() {
    // Keys are table names as MakeTables spells them, not class names: "treasure" is read by
    // SecretTreasureConf. If a key were written twice in this list, the map would keep the first
    // and drop the second without a word, whereas RegisterReader replaces.
    static std::map<std::string, TableReader, std::less<>> readers{
        {"ancestorscience", ByRow<AncestorSkillConf, &AncestorSkillConf::Init>()},
        {"autoskill", ByRow<AutoSkill, &AutoSkill::InitAutoSkill>()},
        {"CharacterSkill", ByRow<CharacterSkillConf, &CharacterSkillConf::InitCharacterSkillConf>()},
        {"country", ByRow<CountryConf, &CountryConf::InitCountry>()},
        {"discovry", ById<DiscovryConf>()},
        {"drop", ByRow<Drop, &Drop::InitDrop>()},
        {"equip", ByRow<EquipConf, &EquipConf::InitEquipConf>()},
        {"fish", ByRow<FishConf, &FishConf::Init>()},
        {"gem", ById<GemConf>()},
        {"goods", ByRow<goodsConf, &goodsConf::InitGoodsConf>()},
        {"jship", ByRow<JshipConf, &JshipConf::InitConf>()},
        {"map", ByRow<MapConf, &MapConf::InitMapConf>()},
        {"material", ByRow<MaterialConf, &MaterialConf::InitMaterial>()},
        {"minitoy", ById<MinitoyConf>()},
        {"port", ByRow<PortConf, &PortConf::InitPortConf>()},
        {"PortBuild", ById<PortBuildConf>()},
        {"QuarterlyEffect", ByRow<QuarterlyEffect, &QuarterlyEffect::InitQuarterlyEffect>()},
        {"sailor", ByRow<SailorConf, &SailorConf::InitSailorConf>()},
        {"science", ByRow<ScienceConf, &ScienceConf::InitScienceConf>()},
        {"ship", ByRow<ShipConf, &ShipConf::InitShipConf>()},
        {"shipgoods", ById<ShipGoodsConf>()},
        {"skill", ByRow<Skill, &Skill::InitSkill>()},
        {"treasure", ByRow<SecretTreasureConf, &SecretTreasureConf::Init>()},
        {"upgradego", ByRow<UpgradegoConf, &UpgradegoConf::InitUpgradegoConf>()},
        {"village", ByRow<VillageConf, &VillageConf::Init>()},
        {"world", ByRow<WorldConf, &WorldConf::Init>()},
    };
    return readers;
}

}  // namespace

const std::vector<TableInfo>& TableRegistry::Tables() {
    // A local static is initialised once, even when several threads make the first call together,
    // and the vector never grows afterwards, so references to its entries hold.
    static const std::vector<TableInfo> tables = MakeTables();
    return tables;
}

const TableInfo* TableRegistry::Find(std::string_view name) {
    // The loop variable must stay a reference: the address returned has to point into the static
    // list, not at a copy that ends with the loop. Case counts, so "Talk" gives null while "talk"
    // is found.
    for (auto& t : Tables())
        if (t.name == name) return &t;
    return nullptr;
}

bool TableRegistry::IsArrayColumn(const TableInfo& t, std::string_view column) {
    // Goes by the table's entry alone and looks at no row; with an empty list the answer is false
    // for every column.
    for (auto& c : t.arrayColumns)
        if (c == column) return true;
    return false;
}

bool TableRegistry::IsNumberArrayColumn(const TableInfo& t, std::string_view column) {
    // Searched on its own, without asking IsArrayColumn, so a column meant to count as both must
    // stand in both lists.
    for (auto& c : t.numberArrayColumns)
        if (c == column) return true;
    return false;
}

// Replaces a reader already held for the table, built-in ones included, and does not test that the
// name is in Tables().
void TableRegistry::RegisterReader(const std::string& table, TableReader reader) { Readers()[table] = std::move(reader); }

// Map nodes do not move, so the pointer stays good while readers for other tables are added. After
// a new registration for the same table it leads to the new reader.
const TableReader* TableRegistry::Reader(std::string_view table) {
    auto& readers = Readers();
    auto it = readers.find(table);
    return it == readers.end() ? nullptr : &it->second;
}

}  // namespace rows
