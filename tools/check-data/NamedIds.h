#pragma once
// Rows that code names by id. check-data fails when one is missing, so a table edit cannot break
// a literal in the code unseen. Each feature adds the ids it writes out.
#include <string>
#include <vector>

#include "data/rows/check/DataCheck.h"

inline std::vector<rows::NamedId> NamedIds() {
    std::vector<rows::NamedId> ids{
        {"port", "32221"},  // the start port
        // captain skills the code tests by id (fleet size, formations, ports, buildings, trade)
        {"CharacterSkill", "1"},
        {"CharacterSkill", "2"},
        {"CharacterSkill", "3"},
        {"CharacterSkill", "4"},
        {"CharacterSkill", "5"},
        {"CharacterSkill", "6"},
        {"CharacterSkill", "7"},
        {"CharacterSkill", "9"},
        {"CharacterSkill", "10"},
        {"CharacterSkill", "11"},
        {"CharacterSkill", "12"},
        {"CharacterSkill", "14"},
        {"CharacterSkill", "15"},
        {"CharacterSkill", "16"},
        {"CharacterSkill", "17"},
        {"CharacterSkill", "18"},
        {"CharacterSkill", "19"},
        {"CharacterSkill", "20"},
        {"CharacterSkill", "22"},
        {"CharacterSkill", "23"},
        {"CharacterSkill", "24"},
        {"port", "32229"},  // the card-run port
        {"world", "1"},
        {"world", "2"},
        {"ship", "2104"},
        {"ship", "2106"},
        {"ship", "2107"},
        {"ship", "2108"},
        {"ship", "2109"},
        {"ship", "2111"},
        {"ship", "2120"},
        {"ship", "2121"},
        {"ship", "2122"},
        {"equip", "1615"},
        {"equip", "1009"},
        {"equip", "1012"},
        {"equip", "1013"},
        {"equip", "1017"},
        {"equip", "1020"},
        {"equip", "equip_1005"},
        {"skill", "3802"},
        {"skill", "3804"},
        {"skill", "3807"},
        {"skill", "3809"},
        {"skill", "3815"},
        {"skill", "3821"},
        {"sailor", "6001"},
        {"sailor", "1170"},
        {"sailor", "6037"},
        {"sailor", "6038"},
        {"sailor", "6039"},
        {"material", "6803"},
        {"material", "6804"},
        {"drop", "find_port"},
        {"drop", "find_supply"},
        {"drop", "find_captal"},
    };
    for (const char* c : {"31001", "31002", "31003", "31004", "31005", "31011"}) ids.push_back({"country", c});
    for (int i = 1001; i <= 1031; ++i) ids.push_back({"QuarterlyEffect", std::to_string(i)});
    for (int i = 6901; i <= 6907; ++i) ids.push_back({"material", std::to_string(i)});
    for (int i = 1; i <= 10; ++i) ids.push_back({"treasure", "treasure_" + std::to_string(i)});
    for (const char* r : {"C", "B", "A", "S", "SS"}) {
        ids.push_back({"drop", std::string("r_discovery_") + r});
        ids.push_back({"drop", std::string("r_ndiscovery_") + r});
    }
    // Fleets, events, story and cards.
    ids.push_back({"pfleet", "2712"});  // the test set-up's enemy
    ids.push_back({"monster", "9504"});  // the map's "2150"
    ids.push_back({"monster", "9505"});  // the map's "2152"
    ids.push_back({"sfleet", "20061"});  // a story battle against it leads to the ending
    for (const char* c : {"48", "49", "52", "61"}) ids.push_back({"npcchat", c});
    ids.push_back({"history", "historyevent_1"});  // the prologue's
    ids.push_back({"story", "mainstory_1"});
    for (const char* r : {"C", "B", "A", "S", "SS"}) ids.push_back({"npcdeck", std::string("market_") + r});
    for (int i = 1; i <= 21; ++i) ids.push_back({"secretweapon", "secretweapon_" + std::to_string(i)});
    // Chats the chat boxes and runner scripts queue by id.
    for (const char* c : {"30001", "30003", "35010", "treasure_2"}) ids.push_back({"elsetalk", c});
    // Texts the chat boxes, their panels and the after-battle talk show by id.
    for (const char* t : {"cmsg_chat_name_6001", "cmsg_chat_name_6004"}) ids.push_back({"cmsg_zh", t});
    for (const char* t : {"chatId_144", "chatId_446"}) ids.push_back({"chatId_zh", t});
    for (const char* t : {"Tid_897", "Tid_898", "Tid_1112"}) ids.push_back({"zh", t});
    // The port: the greeters' fallback row and the lines and texts the port names by id.
    ids.push_back({"bwelcome", "1"});
    for (const char* c : {"1", "21"}) ids.push_back({"npcchat", c});  // the lines whose {%g} the greeter fills
    ids.push_back({"elsetalk", "else_4"});
    ids.push_back({"sailor", "6001"});
    for (const char* t : {"chatId_22", "chatId_84", "chatId_85", "chatId_86", "chatId_87", "chatId_202", "chatId_243",
                          "chatId_448", "chatId_449"})
        ids.push_back({"chatId_zh", t});
    for (const char* t : {"Tid_927", "Tid_905", "newmessage_1"}) ids.push_back({"zh", t});
    for (int i = 913; i <= 919; ++i) ids.push_back({"zh", "Tid_" + std::to_string(i)});
    for (int i = 932; i <= 937; ++i) ids.push_back({"zh", "Tid_" + std::to_string(i)});
    // Texts the save slots, their transfers and the loading tips show by id.
    for (const char* t : {"Tid_1202", "Tid_1219", "Tid_1220", "Tid_1221", "Tid_1223", "Tid_1224", "Tid_1225",
                          "IOSerror_2", "IOSerror_8", "IOSerror_9", "IOSerror_14", "error_24", "error_25", "error_26"})
        ids.push_back({"zh", t});
    for (const char* t : {"chatId_129", "chatId_299", "chatId_300", "chatId_301", "chatId_302", "chatId_303",
                          "chatId_305", "chatId_306", "chatId_307", "chatId_308"})
        ids.push_back({"chatId_zh", t});
    // The start-up's and sign-in's texts: the busy line, the WeChat problems, the network loss,
    // the announcement and the age notice.
    for (const char* t : {"Tid_1217", "Tid_1214", "Tid_login_auto", "error_1", "error_2", "error_11", "error_12",
                          "error_13", "error_14", "error_15", "Tid_notice", "Tid_age_notice"})
        ids.push_back({"zh", t});
    // The market's chats, lines and bargaining talk, which its panels name by id.
    for (const char* c : {"20002", "20003", "market_win", "market_lose"}) ids.push_back({"elsetalk", c});
    for (const char* t : {"chatId_35", "chatId_90", "chatId_210", "chatId_211", "chatId_215", "chatId_216", "chatId_217",
                          "chatId_229", "chatId_441", "chatId_450", "chatId_504"})
        ids.push_back({"chatId_zh", t});
    for (const char* t : {"cmsg_nogoods_1", "cmsg_nogoods_2", "cmsg_nogoods_3", "cmsg_nocard_1"}) ids.push_back({"cmsg_zh", t});
    for (const char* t : {"Tid_110", "Tid_115", "Tid_713", "Tid_714", "Tid_716", "Tid_717", "Tid_718", "Tid_719", "Tid_720",
                          "Tid_721", "Tid_722", "Tid_723", "Tid_724", "Tid_873", "Tid_877", "Tid_1082", "Tid_1083"})
        ids.push_back({"zh", t});
    ids.push_back({"TaskTalk_zh", "TaskTalk_008"});
    // The wharf: the departure talk's rows, the story hold, and the texts of supply, repair and split.
    for (const char* k : {"noSailor", "noWater", "noFood", "noNeedSailor", "engineNoSailor", "captainNoSailor", "hpNotGood",
                          "soso", "can"})
        ids.push_back({"outPortTalk", k});
    ids.push_back({"elsetalk", "20001"});
    for (const char* t : {"chatId_134", "chatId_146", "chatId_147", "chatId_148", "chatId_185", "chatId_232", "chatId_233"})
        ids.push_back({"chatId_zh", t});
    for (const char* t : {"Tid_22", "Tid_304", "Tid_299", "Tid_648"}) ids.push_back({"zh", t});
    ids.push_back({"chatId_zh", "chatId_224"});
    // The sea HUD, its menu, the salvage and the cards.
    for (const char* t : {"Tid_1022", "Tid_1023", "Tid_911", "Tid_405", "Tid_752", "Tid_884", "Tid_885", "Tid_927",
                          "Tid_905"})
        ids.push_back({"zh", t});
    ids.push_back({"chatId_zh", "chatId_170"});
    // The supply port's and the village's lines.
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 134, 146, 147, 231, 232, 233, 388, 401,
                  402, 403, 404, 405, 406, 477, 478, 479, 495})
        ids.push_back({"chatId_zh", "chatId_" + std::to_string(i)});
    ids.push_back({"zh", "Tid_22"});
    // The floating finds' popup, the world events' popups and the lookout's list and card.
    for (const char* c : {"29", "30", "31", "47", "53", "54", "55", "56", "57", "58", "59"}) ids.push_back({"npcchat", c});
    ids.push_back({"elsetalk", "else_2"});
    for (const char* t : {"Tid_466", "Tid_1245", "Tid_314", "Tid_613", "Tid_444", "Tid_1025", "Tid_1246", "Tid_172",
                          "Tid_756", "Tid_757", "Tid_401", "Tid_752", "Tid_984", "Tid_982", "Tid_983", "Tid_22", "Tid_24",
                          "Tid_63"})
        ids.push_back({"zh", t});
    for (const char* t : {"chatId_249", "chatId_102", "chatId_392", "chatId_110"}) ids.push_back({"chatId_zh", t});
    // The fishing panel and the map panels: the common fish, the refused cast, their texts.
    ids.push_back({"fish", "fish_1"});
    ids.push_back({"elsetalk", "else_11"});
    for (const char* t : {"Tid_900", "Tid_903", "Tid_904", "Tid_845", "Tid_958", "Tid_1013", "Tid_1014", "Tid_1015",
                          "Tid_1016", "Tid_1017", "Tid_1018", "Tid_1071", "Tid_52", "Tid_761", "Tid_34", "Tid_72", "Tid_97"})
        ids.push_back({"zh", t});
    for (const char* a : {"1", "2"}) ids.push_back({"areaconfig", a});
    // The street: the chooser's buildings, the ancestor shipyard, the six resources of the totals,
    // the dog's titles, the equipment yard's closing talk, and the texts the street names by id.
    for (const char* b : {"1001", "1011", "1051", "1031", "1041", "1021", "1091", "1092"}) ids.push_back({"PortBuild", b});
    for (const char* m : {"6801", "6802", "6803", "6804", "6805"}) ids.push_back({"material", m});
    for (const char* c : {"13", "21"}) ids.push_back({"CharacterSkill", c});
    for (const char* c : {"50", "51"}) ids.push_back({"npcchat", c});
    ids.push_back({"elsetalk", "else_14"});
    for (const char* t : {"chatId_484", "chatId_447", "chatId_546", "chatId_187", "chatId_266", "chatId_387",
                          "chatId_480", "chatId_482", "chatId_483", "chatId_486", "chatId_487", "chatId_488",
                          "chatId_489", "chatId_490", "chatId_491", "chatId_492", "chatId_493", "chatId_496",
                          "chatId_498", "chatId_499", "chatId_500", "chatId_501", "chatId_502", "chatId_503",
                          "chatId_56", "chatId_57"})
        ids.push_back({"chatId_zh", t});
    for (const char* t : {"Tid_1059", "Tid_1060", "Tid_1061", "Tid_702", "Tid_924", "Tid_710", "Tid_735", "Tid_799",
                          "Tid_800", "Tid_762", "Tid_727", "Tid_728", "Tid_729", "Tid_730", "Tid_732", "Tid_733",
                          "Tid_1089", "Tid_1090", "Tid_1075", "Tid_1088", "Tid_649", "Tid_734", "Tid_737", "Tid_741",
                          "Tid_807", "Tid_812", "Tid_808", "Tid_809", "Tid_725", "Tid_751", "Tid_804", "Tid_957",
                          "Tid_338", "Tid_409", "Tid_805", "Tid_806", "Tid_810", "Tid_1078", "Tid_811", "Tid_813",
                          "Tid_814", "Tid_200", "Tid_street_remove_ok", "Tid_778", "Tid_779", "Tid_832", "Tid_128", "Tid_328",
                          "Tid_329", "Tid_506", "Tid_801", "Tid_462", "Tid_166", "Tid_164", "Tid_921", "Tid_922",
                          "Tid_923", "Tid_1099", "Tid_science_btn"})
        ids.push_back({"zh", t});
    // The captain's window: its treasures and the texts it names by id.
    ids.push_back({"chatId_zh", "chatId_453"});
    ids.push_back({"cmsg_zh", "cmsg_portiinfo_01"});
    for (const char* t : {"Tid_659", "Tid_703", "Tid_660", "Tid_661", "Tid_662", "Tid_663", "Tid_664", "Tid_795",
                          "Tid_794", "Tid_835", "Tid_886", "Tid_1066", "Tid_452", "treasuredesc_2", "treasuredesc_3",
                          "Tid_887", "Tid_879", "Tid_654", "Tid_1035", "Tid_338", "Tid_649", "Tid_778", "Tid_328",
                          "Tid_329"})
        ids.push_back({"zh", t});
    // the pub and the school
    for (const char* t : {"6001", "1170", "6037", "6038", "6039"}) ids.push_back({"sailor", t});
    for (const char* t : {"32222", "32224", "32229"}) ids.push_back({"port", t});
    for (const char* t : {"recruitfull", "recruitfullAfterok", "recruitfullAfternoMoney", "recruitfullAfterfullSailor",
                          "recruitenoughMuch", "recruitenoughequal", "recruitenoughLittle", "recruitenoughAfterMuch",
                          "recruitenoughAfterequal", "recruitenoughAfterLittle0", "recruitenoughAfterLittle1"})
        ids.push_back({"shiliTaskTalk", t});
    for (const char* t : {"Tid_419", "Tid_420", "Tid_421", "Tid_422", "Tid_423", "Tid_424", "Tid_802", "Tid_803",
                          "Tid_648", "Tid_751", "Tid_778", "Tid_328", "Tid_329", "Tid_506"})
        ids.push_back({"zh", t});
    for (const char* t : {"chatId_76", "chatId_77", "chatId_78", "chatId_225", "chatId_226", "chatId_280", "chatId_338",
                          "chatId_339", "chatId_340", "chatId_341", "chatId_371", "chatId_372", "chatId_373",
                          "chatId_374", "chatId_22"})
        ids.push_back({"chatId_zh", t});
    for (const char* t : {"cmsg_nocard_1", "cmsg_chat_name_6005"}) ids.push_back({"cmsg_zh", t});
    // the shipyard: its texts, the level row of the crew count, the sale chat and the research locks
    for (const char* t : {"Tid_100", "Tid_101", "Tid_102", "Tid_103", "Tid_104", "Tid_411", "Tid_650", "Tid_747", "Tid_855",
                          "Tid_410", "Tid_753", "Tid_754", "Tid_655", "Tid_755", "Tid_656"})
        ids.push_back({"zh", t});
    for (const char* t : {"chatId_15", "chatId_182", "chatId_186", "chatId_191", "chatId_192", "chatId_193", "chatId_194",
                          "chatId_195", "chatId_196", "chatId_197", "chatId_198", "chatId_87"})
        ids.push_back({"chatId_zh", t});
    ids.push_back({"upgradego", "1"});
    ids.push_back({"shiliTaskTalk", "sellShip"});
    ids.push_back({"equip", "1615"});
    // The story prompts and the rating question after "mainstory_30".
    for (const char* t : {"Tid_758", "Tid_759", "Tid_760", "Tid_793", "Tid_1076", "Tid_1077", "chatId_143", "chatId_420",
                          "chatId_409", "chatId_419"})
        ids.push_back({"zh", t});
    for (const char* t : {"chatId_86"}) ids.push_back({"chatId_zh", t});
    // the card run: its first port and enemy, the last boss, the fixed event rows, the starting
    // cards' entry, the relic that starts at 1 and the busy text of the trial's upload
    for (const char* t : {"roguelikecardbattleconf", "newcardbattle"})
        for (const char* id : {"enemy_1", "enemy_60"}) ids.push_back({t, id});
    ids.push_back({"port", "32229"});
    for (const char* t : {"roguelikecardevent", "newcardevent"})
        for (const char* id : {"event_1", "event_5", "event_10", "event_11", "event_17", "event_18", "event_19", "event_20", "event_22"})
            ids.push_back({t, id});
    ids.push_back({"newcardCfg", "InitialCards"});
    ids.push_back({"secretweapon", "secretweapon_15"});
    ids.push_back({"zh", "Tid_1228"});
    // the authority buildings and the quarterly report
    for (const char* c : {"else_3", "else_5", "else_12", "35006", "35008"}) ids.push_back({"elsetalk", c});
    for (const char* t : {"chatId_228", "chatId_375", "chatId_38", "chatId_39", "chatId_227", "chatId_446"})
        ids.push_back({"chatId_zh", t});
    for (const char* t : {"Tid_1012", "Tid_1011", "Tid_1019", "Tid_648", "Tid_731", "Tid_798", "Tid_22", "Tid_1040",
                          "Tid_796", "Tid_76", "Tid_797", "Tid_358", "Tid_405", "Tid_752", "Tid_48", "Tid_49",
                          "Tid_777", "Tid_826", "Tid_708", "Tid_1079", "Tid_1080", "Tid_715", "Tid_837",
                          "cmsg_portstate_1", "cmsg_portstate_2", "cmsg_portstate_3"})
        ids.push_back({"zh", t});
    for (const char* c : {"6801", "6802", "6803", "6804", "6805"}) ids.push_back({"material", c});
    // the ship interior's warehouse hands, each in its body type's part table
    for (const char* a : {"short_002", "skin_010", "fat_012", "girl_010", "soldier_008"}) {
        const std::string anim = a;
        ids.push_back({anim.substr(0, anim.find('_')), anim});
    }
    // the ship interior's crew averaging: the question and the short-handed answer
    for (const char* c : {"35009", "35011"}) ids.push_back({"elsetalk", c});
    // the ship interior's room panels, strip, equipment, crew list, sailor card and arrival report
    ids.push_back({"CharacterSkill", "8"});
    for (const char* t : {"Tid_579", "Tid_619", "Tid_831", "Tid_857", "Tid_648", "Tid_649", "Tid_836", "Tid_816",
                          "Tid_1086", "Tid_740", "Tid_658", "Tid_1102", "Tid_1087", "Tid_587", "Tid_136", "Tid_22",
                          "Tid_212", "Tid_218", "Tid_615"})
        ids.push_back({"zh", t});
    for (const char* t : {"chatId_237", "chatId_58", "chatId_59", "chatId_60", "chatId_61", "chatId_22", "chatId_234",
                          "chatId_235", "chatId_236", "chatId_245", "chatId_246", "chatId_316", "chatId_131",
                          "chatId_238", "chatId_356", "chatId_357", "chatId_358", "chatId_445", "chatId_538",
                          "chatId_539", "chatId_540", "chatId_541", "chatId_542", "chatId_543", "chatId_544",
                          "chatId_545", "chatId_379", "chatId_380", "chatId_381", "chatId_382", "chatId_383",
                          "chatId_384", "chatId_385", "chatId_386"})
        ids.push_back({"chatId_zh", t});
    for (int i = 109; i <= 113; ++i) ids.push_back({"cmsg_zh", "cmsg_npcchatmessage_" + std::to_string(i)});
    ids.push_back({"cmsg_zh", "cmsg_portiinfo_01"});
    for (const char* c : {"1", "2", "3", "4", "5", "6"}) ids.push_back({"sailorrankup", c});
    // the side stories, rank tasks and the yearly task
    for (const char* c : {"else_1", "jtalk_1", "jtalk_2"}) ids.push_back({"elsetalk", c});
    for (const char* t : {"chatId_219", "chatId_476", "chatId_481", "chatId_505"}) ids.push_back({"chatId_zh", t});
    ids.push_back({"cmsg_zh", "cmsg_chat_name_6005"});
    for (const char* c : {"ranktask_0", "ranktask_1", "ranktask_2", "ranktask_3", "ranktask_4", "ranktask_5",
                          "ranktask_6", "ranktask_7", "ranktask_8"})
        ids.push_back({"ranktask", c});
    // the girls' lists, their prompts and the mate who speaks for the player
    for (const char* t : {"Tid_931", "Tid_1024", "Tid_1027", "Tid_1028", "Tid_1036", "Tid_1037"})
        ids.push_back({"girltalktid_zh", t});
    ids.push_back({"cmsg_zh", "cmsg_chat_name_6001"});
    for (const char* c : {"1", "2", "3"}) ids.push_back({"girlpackage", c});
    // the classic duel: its screen, result popup and deck editor
    for (const char* t : {"chatId_122", "chatId_281", "chatId_282", "chatId_283", "chatId_284", "chatId_285", "chatId_286",
                          "chatId_287", "chatId_288", "chatId_289", "chatId_290", "chatId_293", "chatId_294", "chatId_295",
                          "chatId_296", "chatId_297", "chatId_298"})
        ids.push_back({"chatId_zh", t});
    for (const char* t : {"Tid_171", "Tid_192", "Tid_119"}) ids.push_back({"zh", t});
    ids.push_back({"cmsg_zh", "cmsg_chat_name_6001"});
    return ids;
}
