// The girls' mails on their calendar days: who writes which letter, the mate's announcement of each,
// and the pause levels they take and give back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/Girl.h"
#include "tests/data/CalendarFixture.h"

namespace {

// Sets up girls with chosen affection values, ends a day on or next to a mail day, and compares
// the chats with the expected letters. Each letter comes as two chats, the mate's announcement and
// then the mail itself, so the tests look for letters at odd positions. GetRelation picks the kind
// of letter, while the date, the days since the last contact and mailCount decide whether one is
// sent. The day end works on the girls in User().allGirls, so results are read from there and not
// from the local objects.
Girl Met(const std::string& id, int32_t k, int32_t g, int32_t e) {
    Girl girl(id);
    girl.friendly = {k, g, e};
    return girl;
}

// Counts matches that do not overlap. part must hold at least one character, because the search
// moves on by its length.
size_t Occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

}  // namespace

// The first two values both have to reach a threshold: 30 and 29 is still Dislike, 30 and 30 is
// Favorable. From there the third value decides as well: 60 and 60 need 20 for Love, and 100 and
// 100 need 70 for Infatuation.
TEST_F(CalendarTest, RelationFollowsTheAffectionThresholds) {
    struct Case {
        int32_t k, g, e;
        Relation want;
    } cases[] = {{100, 100, 69, Relation::Love},      {100, 100, 70, Relation::Infatuation},
                 {30, 29, 100, Relation::Dislike},    {30, 30, 0, Relation::Favorable},
                 {60, 60, 19, Relation::Favorable},   {60, 60, 20, Relation::Love},
                 {29, 100, 100, Relation::Dislike}};
    for (const Case& c : cases) EXPECT_EQ(Met("girl_1", c.k, c.g, c.e).GetRelation(), c.want) << c.k << " " << c.g << " " << c.e;
}

TEST_F(CalendarTest, BeyondQuarterCountsDaysSinceTheLastContact) {
    Girl girl("girl_1");
    EXPECT_EQ(girl.talkEvents.size(), 7u);
    ASSERT_TRUE(girl.GetConf());
    EXPECT_EQ(girl.GetConf()->missm, "girl_1_mail_missm");
    EXPECT_FALSE(girl.BeyondQuarter(2)) << "never met";
    User().alldays = 300;
    // The argument 2 stands for 180 days, and the limit itself counts: 300 - 121 = 179 is too
    // short, 300 - 120 = 180 is enough.
    girl.contactTime = "121";
    EXPECT_FALSE(girl.BeyondQuarter(2));
    girl.contactTime = "120";
    EXPECT_TRUE(girl.BeyondQuarter(2));
    // Text that is not a number has to give false and must not throw.
    girl.contactTime = "soon";
    EXPECT_FALSE(girl.BeyondQuarter(2));
    EXPECT_FALSE(Girl("no_such_girl").GetConf());
}

TEST_F(CalendarTest, AFavorableGirlLongApartSendsOneMissingYouMailAQuarter) {
    Girl girl = Met("girl_1", 30, 30, 0);
    // 500 - 300 = 200 days apart is past the 180 needed, and a mailCount of 1 leaves room for one
    // more mail.
    User().alldays = 500;
    girl.contactTime = "300";
    girl.mailCount = 1;
    User().allGirls.push_back(girl);

    SetDate(257, 4, 22);
    EndDays(1);
    std::vector<std::string> chats = ReadChats();
    ASSERT_EQ(chats.size(), 2u);
    EXPECT_EQ(chats[1], "street: " + Text("GirlStory_girl_1_mail_missm_1"));
    EXPECT_EQ(User().allGirls[0].mailCount, 2);
    EXPECT_EQ(TimePause::GetCount(), 0);

    // The time apart is still long enough and 23 July is again a mail day of this kind, so the
    // count of 2 is what holds the letter back.
    SetDate(257, 7, 22);
    EndDays(1);
    EXPECT_TRUE(ReadChats().empty()) << "two missing-you mails are the most until the next visit";
}

TEST_F(CalendarTest, MailsGoByRelationAndDate) {
    struct Case {
        const char* name;
        Girl girl;
        int64_t m, d;  // the day before
        const char* mail;  // "" for none
        // The letters in this table leave the count as it was; the missing-you mail in the test
        // above raised it from 1 to 2.
        int32_t mailCountAfter;
    };
    Girl fresh = Met("girl_2", 60, 60, 20);
    // Day 10 against day 20 is far below 180 days, so this letter cannot be a missing-you mail.
    fresh.contactTime = "10";  // seen lately
    Girl counted = Met("girl_1", 30, 30, 0);
    counted.mailCount = 2;
    Girl lover = Met("girl_2", 100, 100, 70);
    // A count of 5 would stop a favorable girl's letter, as 2 does in the case above it, but it
    // does not stop the June letter.
    lover.mailCount = 5;
    const Case cases[] = {
        {"favorable on 23 January", Met("girl_1", 30, 30, 0), 1, 22, "GirlStory_girl_1_mail_kindm_1", 0},
        {"love on 23 October", fresh, 10, 22, "GirlStory_girl_2_mail_likem_1", 0},
        {"favorable on 24 January", Met("girl_1", 30, 30, 0), 1, 23, "", 0},
        {"favorable on 23 June", Met("girl_1", 30, 30, 0), 6, 22, "", 0},
        {"dislike on 23 January", Met("girl_1", 10, 90, 0), 1, 22, "", 0},
        {"two mails already", counted, 1, 22, "", 2},
        {"infatuated on 23 June, whatever her count", lover, 6, 22, "GirlStory_girl_2_mail_lovem_1", 5},
        {"infatuated on 23 January", lover, 1, 22, "", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid::userData = std::make_shared<UserData>();
        Fleet().totalFood = Fleet().totalWater = 1000;
        User().alldays = 20;
        User().allGirls = {c.girl};
        SetDate(257, c.m, c.d);
        EndDays(1);
        std::vector<std::string> chats = ReadChats();
        // Tests the first character, so the empty string means that neither an announcement nor a
        // letter may come.
        if (*c.mail) {
            ASSERT_EQ(chats.size(), 2u);  // the announcement, then the letter
            EXPECT_EQ(chats[1], "street: " + Text(c.mail));
        } else {
            EXPECT_TRUE(chats.empty());
        }
        EXPECT_EQ(User().allGirls[0].mailCount, c.mailCountAfter);
        EXPECT_EQ(TimePause::GetCount(), 0);
    }
}

TEST_F(CalendarTest, EachMailOfTheDayIsAnnouncedWithOneMoreAgain) {
    // The first and last girl share an id but differ in affection, so they have to get different
    // letters, each from its own entry in the list.
    User().allGirls = {Met("girl_1", 30, 30, 0), Met("girl_2", 60, 60, 20), Met("girl_1", 60, 60, 20)};
    SetDate(257, 1, 22);
    EndDays(1);
    // Three announcements are due, yet one level is held: those waiting take theirs when their
    // turn comes.
    ASSERT_EQ(TimePause::GetCount(), 1) << "the first announcement is up, the rest wait for it";
    std::vector<std::string> chats = ReadChats();
    ASSERT_EQ(chats.size(), 6u);  // announcement and mail, three times
    const std::string again = Text("Tid_1032");
    const std::string mails[] = {"GirlStory_girl_1_mail_kindm_1", "GirlStory_girl_2_mail_likem_1",
                                 "GirlStory_girl_1_mail_likem_1"};
    for (size_t i = 0; i < 3; ++i) {
        const std::string& announce = chats[2 * i];
        EXPECT_EQ(announce, "npc: 【" + Text("cmsg_chat_name_6001") + "】," + Text("Tid_1033") +
                                [&] {
                                    // Builds the repeated part: none for the first announcement,
                                    // one for the second, two for the third.
                                    std::string s;
                                    for (size_t k = 0; k < i; ++k) s += again;
                                    return s;
                                }() +
                                Text("Tid_1031"));
        // Counting as well shows that the repeated text does not also occur in the other parts of
        // the announcement.
        EXPECT_EQ(Occurrences(announce, again), i);
        EXPECT_EQ(chats[1 + 2 * i], "street: " + Text(mails[i]));
    }
    EXPECT_EQ(TimePause::GetCount(), 0);
}
