// The save cipher and the local record files.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <optional>
#include <string>
#include <vector>

#include "common/Cipher.h"
#include "data/save/DataStore.h"
#include "data/save/RefreshTokenSave.h"
#include "data/save/SetSave.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "tests/engine/TempDir.h"

namespace {

using tidemark::AesEcb;

// Both keys are well formed at 16 letters and digits, so where the second one fails to open a
// text, the key's value is the reason and not its shape.
constexpr const char* kKey = "Tm9kZ2VPbmVLZXk1";
constexpr const char* kOtherKey = "AnotherKey123456";

TEST(Cipher, KnownAnswersRoundTripsAndRefusals) {
    auto key = AesEcb::FromKey(kKey);
    auto other = AesEcb::FromKey(kOtherKey);
    ASSERT_TRUE(key && other);

    // From: printf '%s' TEXT | openssl enc -aes-128-ecb -K <hex of the key> -nosalt | base64 -w0
    struct Known {
        std::string plain, base64;
    };
    // The first text is 17 bytes, so it spills into a second 16-byte block: 32 cipher bytes, 44
    // letters. The two Chinese characters are 6 bytes in UTF-8 and fit in one block.
    const std::vector<Known> known = {
        {"{\"musicOn\":false}", "1Sj1rPl4yHapj6/Aqwwiaj4CudAHt+ZHRSCr+nJ5EEc="},
        {"", "zNKooAloEsvmzRZaVAbCrg=="},
        {"潮汐", "H1V6DORsHij6MiiouZtUCQ=="},
    };
    for (const auto& k : known) {
        SCOPED_TRACE(k.plain);
        // Encrypt and Decrypt give optionals, and comparing one with a string is false when it is
        // empty, so a refusal fails here without being dereferenced.
        EXPECT_EQ(key->Encrypt(k.plain), k.base64);
        EXPECT_EQ(key->Decrypt(k.base64), k.plain);
    }
    // Padding always adds at least one byte, so an empty text still becomes a full block: 16
    // bytes, which Base64 writes as 6 groups of 4 letters.
    EXPECT_EQ(key->Encrypt("")->size(), 24u);

    std::string chinese = "船长，欢迎回到港口！满载而归。";
    // 100000 is exactly 6250 blocks, so the padding needs a block of its own. The length also
    // shows that the Base64 text is never wrapped into lines.
    std::string longText(100000, 'x');
    for (const std::string& text : {chinese, longText}) {
        auto enc = key->Encrypt(text);
        ASSERT_TRUE(enc);
        EXPECT_EQ(enc->find('\n'), std::string::npos);
        EXPECT_EQ(key->Decrypt(*enc), text);
    }

    auto good = *key->Encrypt("{\"musicOn\":false}");
    std::string flipped = *tidemark::Base64Decode(good);
    // ECB deciphers each block on its own, so a changed last byte garbles just the last block, the
    // one that holds the padding. Key and text are fixed, so the outcome is the same on each run,
    // whereas a random change could leave valid padding by chance.
    flipped.back() ^= 0x5a;
    struct Bad {
        const char* name;
        std::string text;
        const AesEcb* with;
    };
    // The rows fail at different depths: some are not strict Base64, some decode but are no whole
    // number of blocks, and some decipher to bad padding. In the stray bits row the last letter
    // before the padding is h (33) instead of g (32), which sets one of the four bits that carry
    // no data.
    const std::vector<Bad> bad = {
        {"wrong key", good, &*other},
        {"not Base64 at all", "不是密文", &*key},
        {"a line break inside", good.substr(0, 20) + "\n" + good.substr(20), &*key},
        {"a line end after", good + "\n", &*key},
        {"length not a multiple of 4", good.substr(0, good.size() - 1), &*key},
        {"padding in the middle", "zNKo=AloEsvmzRZaVAbCrg==", &*key},
        {"stray bits under the padding", "zNKooAloEsvmzRZaVAbCrh==", &*key},
        {"URL-safe alphabet", "1Sj1rPl4yHapj6_Aqwwiaj4CudAHt-ZHRSCr-nJ5EEc=", &*key},
        {"not whole blocks", tidemark::Base64Encode("fifteen bytes!!"), &*key},
        {"empty", "", &*key},
        {"bad padding block", tidemark::Base64Encode(flipped), &*key},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.name);
        // A refusal has to be nullopt and not an empty string, because an empty string is what a
        // properly enciphered empty text gives back.
        EXPECT_EQ(b.with->Decrypt(b.text), std::nullopt);
    }

    // The length is counted in bytes: the key ending in a Chinese character has 15 characters but
    // 17 bytes. The one with a space is exactly 16 bytes, so length alone does not make a key.
    for (const char* k : {"short", "Tm9kZ2VPbmVLZXk1X", "Tm9kZ2VP mVLZXk1", "Tm9kZ2VPbmVLZX潮", ""}) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(AesEcb::FromKey(k));
    }
}

// Long texts take the wide path and short tails OpenSSL's: every length and every stray letter at
// every place must come out as OpenSSL's own Base64 would.
TEST(Cipher, Base64IsOpenSslsAtEveryLengthAndRefusesAStrayLetterAnywhere) {
    std::string bytes;
    uint32_t seed = 12345;
    // A fixed seed repeats the same bytes on each run, so a failing length can be reproduced. The
    // unsigned product wraps by definition, and the top byte is taken because the low bits of such
    // a generator repeat after short cycles.
    for (int i = 0; i < 1000; ++i) bytes += static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
    // Lengths 0 to 199 go one by one, covering every remainder of the 3-byte groups many times,
    // then 200, 237 and so on up to 977.
    for (size_t n = 0; n <= bytes.size(); n += (n < 200 ? 1 : 37)) {
        SCOPED_TRACE(n);
        std::string part = bytes.substr(0, n);
        // EVP_EncodeBlock writes a closing zero after the letters, hence the extra byte. For n = 4
        // the buffer is 4 * 2 + 1 = 9, the call returns 8, and the resize drops the zero.
        std::string theirs(4 * ((n + 2) / 3) + 1, '\0');
        theirs.resize(static_cast<size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(theirs.data()),
                                                          reinterpret_cast<const unsigned char*>(part.data()),
                                                          static_cast<int>(n))));
        ASSERT_EQ(tidemark::Base64Encode(part), theirs);
        // At n = 0 the decoder must return an empty string and not nullopt. Decrypt is the one
        // that refuses an empty text, since it holds no cipher block.
        ASSERT_EQ(tidemark::Base64Decode(theirs), part);
    }
    const std::string good = tidemark::Base64Encode(bytes.substr(0, 300));  // 400 letters
    // Groups have 4 letters, so a step of 3 lands on all four places within a group as it moves
    // along.
    for (size_t at = 0; at < good.size(); at += 3) {
        // Several of these sit right beside a range of the alphabet in ASCII: @ and [ around the
        // capitals, the backquote and { around the small letters, : after 9. A range check that is
        // off by one lets one of them through. The two bytes from 0x80 up are negative where char
        // is signed.
        for (char stray : {'=', '-', '_', '\n', ' ', '\0', '.', '\x80', '\xff', ':', '@', '[', '`', '{'}) {
            std::string text = good;
            text[at] = stray;
            // 300 bytes fill 100 groups without padding, so '=' is stray except at the very end.
            // Of the places visited this skips just 399, where it would be real padding and could
            // decode.
            if (stray == '=' && at >= good.size() - 2) continue;
            ASSERT_EQ(tidemark::Base64Decode(text), std::nullopt) << "letter " << at << " as " << int(stray);
        }
    }
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // 31 and 32 lie on either side of a 32-letter boundary, and 395 ends the last group but one,
    // so even there '=' cannot count as padding.
    for (size_t at : {size_t(0), size_t(17), size_t(31), size_t(32), size_t(200), size_t(395)}) {
        for (int b = 0; b < 256; ++b) {
            std::string text = good;
            text[at] = static_cast<char>(b);
            bool letter = alphabet.find(static_cast<char>(b)) != std::string::npos;
            // Another letter of the alphabet decodes to other bytes, so the check is whether
            // anything came out, not what.
            EXPECT_EQ(tidemark::Base64Decode(text).has_value(), letter) << "letter " << at << " as " << b;
        }
    }
}

TEST(Cipher, GeneratedKeysAreFreshAndPlain) {
    std::string a = tidemark::GenerateKey(), b = tidemark::GenerateKey();
    EXPECT_NE(a, b);
    for (const std::string& k : {a, b}) {
        ASSERT_EQ(k.size(), 16u);
        // isalnum is undefined for negative values, which a plain char can hold, hence the cast.
        for (char c : k) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << k;
        EXPECT_TRUE(AesEcb::FromKey(k));
    }
}

// A record must be an object or a list at the top, with nothing but white space around it. A bare
// string or number is legal JSON and is still refused.
TEST(DataStoreJson, IsValidJson) {
    struct Case {
        const char* text;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"[1,2,3]", true},
        {"{\"a\":[1,{\"b\":null}]}", true},
        {"  \n\t{\"a\":1}  \r\n", true},
        {" [ ] ", true},
        {"[1,2", false},
        {"{\"a\":1]", false},
        {"{\"a\":}", false},
        {"\"text\"", false},
        {"42", false},
        {"", false},
        {"   ", false},
        {"{} {}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DataStore::IsValidJson(c.text), c.valid);
    }
}

// A persistent data folder with a tidemark.json holding the given keys.
class DataStoreTest : public ::testing::Test {
protected:
    void SetUp() override { UseKeys(kKey, "NerWpxRjyEcb5141"); }
    void TearDown() override { eng::Engine::Shutdown(); }

    // The order matters: the old settings are shut down, the new file is in place, and only then
    // does Init read it. Records already in the folder stay, so a test can change keys under them.
    // A failed ASSERT leaves this helper, not the test that called it.
    void UseKeys(const std::string& dataKey, const std::string& netKey) {
        eng::Engine::Shutdown();
        nlohmann::json cfg = {{"dataEncryptKey", dataKey}, {"netEncryptKey", netKey}};
        ASSERT_TRUE(eng::Files::WriteFileAtomic(eng::Files::Join(dir.path, "tidemark.json"), cfg.dump()));
        eng::Application::SetPersistentDataPath(dir.path);
        ASSERT_TRUE(eng::Settings::Init(dir.path));
    }
    // The path is spelled out here and not asked of DataStore, so the tests also pin where a
    // record lies on disk.
    std::string FileOf(const std::string& name) const { return dir.path + "/UserData/Y1001/" + name + ".data"; }
    std::string Read(const std::string& name) const {
        std::string text;
        eng::Files::ReadFile(FileOf(name), text);
        return text;
    }
    // Writes the raw content past DataStore and its cipher, which is how a test plants an empty or
    // damaged record. The folder is made first because no save may have created it yet.
    void Put(const std::string& name, const std::string& content) {
        ASSERT_TRUE(eng::Files::MakeDirs(dir.path + "/UserData/Y1001"));
        ASSERT_TRUE(eng::Files::WriteFileAtomic(FileOf(name), content));
    }

    TempDir dir;
};

TEST_F(DataStoreTest, SetSaveWithMusicOffIsOneBase64Line) {
    SetSave off;
    off.musicOn = false;
    ASSERT_TRUE(DataStore::Save(off, "SetSave", true));

    std::string file = Read("SetSave");
    // This is the first known answer of the cipher test, so the file is the bare Base64 text with
    // no header and no line end.
    EXPECT_EQ(file, "1Sj1rPl4yHapj6/Aqwwiaj4CudAHt+ZHRSCr+nJ5EEc=");
    EXPECT_EQ(file.find('\n'), std::string::npos);
    EXPECT_EQ(file.find("musicOn"), std::string::npos);

    auto back = DataStore::Load<SetSave>("SetSave", true);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->musicOn);
    EXPECT_EQ(DataStore::LoadStr("SetSave"), "{\"musicOn\":false}");
    // The network key serves messages only.
    EXPECT_NE(DataStore::NetEncryptData("{\"musicOn\":false}"), file);
}

TEST_F(DataStoreTest, MissingAndEmptyFilesReadAsNoneAndCheckIgnoresTheFlag) {
    EXPECT_FALSE(DataStore::Load<SetSave>("SetSave", true));
    EXPECT_FALSE(DataStore::Check("SetSave", true));
    EXPECT_FALSE(DataStore::Check("SetSave", false));

    // An empty file counts as no record and is not reported as unreadable, yet Check finds it
    // under both flags, as it asks just whether the file exists.
    Put("SetSave", "");
    eng::LogCapture log;
    EXPECT_FALSE(DataStore::Load<SetSave>("SetSave", true));
    EXPECT_FALSE(DataStore::LoadStr("SetSave"));
    EXPECT_FALSE(log.Contains("unreadable"));
    EXPECT_TRUE(DataStore::Check("SetSave", true));
    EXPECT_TRUE(DataStore::Check("SetSave", false));

    DataStore::DeleteData("SetSave");
    // The second call finds no file and must pass quietly.
    DataStore::DeleteData("SetSave");
    EXPECT_FALSE(eng::Files::Exists(FileOf("SetSave")));
}

TEST_F(DataStoreTest, PlainRecordsWhenTheFlagIsOff) {
    SetSave off;
    off.musicOn = false;
    ASSERT_TRUE(DataStore::Save(off, "SetSave", false));
    EXPECT_EQ(Read("SetSave"), "{\"musicOn\":false}");
    auto back = DataStore::Load<SetSave>("SetSave", false);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->musicOn);
}

TEST_F(DataStoreTest, DamagedRecordReadsAsNoneIsLoggedAndStaysUntilTheNextSave) {
    auto key = *AesEcb::FromKey(kKey);
    auto other = *AesEcb::FromKey(kOtherKey);
    struct Case {
        const char* name;
        std::string content;
    };
    // Each row gets one stage or so further: Base64, the cipher, the JSON text, the kind of a
    // member, and the kind of the whole value. All of them must end as no record and not as a
    // half-filled SetSave.
    const std::vector<Case> cases = {
        {"not Base64", "@@@ not a record @@@"},
        {"another key's text", *other.Encrypt("{\"musicOn\":false}")},
        {"deciphers to no JSON", *key.Encrypt("musicOn=false")},
        {"a member of the wrong kind", *key.Encrypt("{\"musicOn\":\"no\"}")},
        {"null", *key.Encrypt("null")},
        {"a list", *key.Encrypt("[false]")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put("SetSave", c.content);
        // The capture is new for each row, so a line logged for an earlier one cannot satisfy the
        // check.
        eng::LogCapture log;
        EXPECT_FALSE(DataStore::Load<SetSave>("SetSave", true));
        EXPECT_TRUE(log.Contains("record SetSave")) << log.text();
        EXPECT_EQ(Read("SetSave"), c.content);
    }
    SetSave on;
    ASSERT_TRUE(DataStore::Save(on, "SetSave", true));
    auto back = DataStore::Load<SetSave>("SetSave", true);
    ASSERT_TRUE(back);
    // A default SetSave has the music on, so this value comes from the new save, which replaced
    // the last damaged file.
    EXPECT_TRUE(back->musicOn);
}

TEST_F(DataStoreTest, MalformedKeyCiphersNothingKeepsTheOldFileAndIsNamedNotShown) {
    SetSave off;
    off.musicOn = false;
    ASSERT_TRUE(DataStore::Save(off, "SetSave", true));
    const std::string before = Read("SetSave");

    const std::vector<std::string> badKeys = {"tooShort", "Tm9kZ2VPbmVLZXk1-longer", "Tm9kZ2VP mVLZXk1"};
    for (const auto& bad : badKeys) {
        SCOPED_TRACE(bad);
        // Init accepts a malformed key, as UseKeys asserts. The refusal comes later, when a record
        // or a text has to be ciphered.
        UseKeys(bad, "NerWpxRjyEcb5141");
        eng::LogCapture log;
        EXPECT_FALSE(DataStore::Save(SetSave{}, "SetSave", true));
        EXPECT_FALSE(DataStore::WriteStr("SetSave", "{}"));
        EXPECT_FALSE(DataStore::Load<SetSave>("SetSave", true));
        EXPECT_FALSE(DataStore::EncryptData("x"));
        EXPECT_TRUE(log.Contains("dataEncryptKey")) << log.text();
        EXPECT_FALSE(log.Contains(bad)) << log.text();
        // The record is still in its place with its old bytes: a malformed key, unlike a lost one,
        // does not move records aside.
        EXPECT_EQ(Read("SetSave"), before);
    }
}

TEST_F(DataStoreTest, MissingKeysAreGeneratedOnceAndKept) {
    TempDir fresh;
    eng::Engine::Shutdown();
    ASSERT_TRUE(eng::Settings::Init(fresh.path));
    std::string data = eng::Settings::GetString("dataEncryptKey");
    std::string net = eng::Settings::GetString("netEncryptKey");
    EXPECT_TRUE(AesEcb::FromKey(data));
    EXPECT_TRUE(AesEcb::FromKey(net));
    EXPECT_NE(data, net);

    eng::Engine::Shutdown();
    // The second Init must find the keys the first one wrote. A fresh pair at each start would
    // leave earlier records unreadable.
    ASSERT_TRUE(eng::Settings::Init(fresh.path));
    EXPECT_EQ(eng::Settings::GetString("dataEncryptKey"), data);
    EXPECT_EQ(eng::Settings::GetString("netEncryptKey"), net);
}

TEST_F(DataStoreTest, RecordNamesNeverLeaveTheFolder) {
    eng::LogCapture log;
    for (const char* name : {"../SetSave", "a/b", "", "..", "Set Save"}) {
        SCOPED_TRACE(name);
        // An empty path is how a name is refused, and Save and Check turn it into false.
        EXPECT_EQ(DataStore::GetPath(name), "");
        EXPECT_FALSE(DataStore::Save(SetSave{}, name, true));
        EXPECT_FALSE(DataStore::Check(name, true));
    }
    EXPECT_EQ(eng::Files::ListDir(dir.path + "/UserData/Y1001"), std::vector<std::string>{});
    EXPECT_EQ(eng::Files::ListDir(dir.path), std::vector<std::string>{"tidemark.json"});
}

// A damaged tidemark.json: the records written before it was damaged either read after it with
// the key its text still holds, or are moved aside whole and unread; none is ever written over.
class DamagedSettingsTest : public DataStoreTest {
protected:
    void SetUp() override {
        DataStoreTest::SetUp();
        SetSave off;
        off.musicOn = false;
        RefreshTokenSave token;
        token.refresh_token = "老船长的令牌";
        ASSERT_TRUE(DataStore::Save(off, "SetSave", true));
        ASSERT_TRUE(DataStore::Save(token, "RefreshToken", true));
        // Read back after Init and not taken from UseKeys, because a later test cuts this text at
        // a logLevel member that UseKeys does not write.
        settingsText = ReadFile(Settings());
        setSave = Read("SetSave");
        refreshToken = Read("RefreshToken");
    }
    void TearDown() override {
        // The fault is a static switch that outlives the test object, so it is cleared here even
        // when a failed ASSERT ended the test early.
        eng::Files::SetReadOnlyFaultForTest(false);
        DataStoreTest::TearDown();
    }
    std::string Settings() const { return dir.path + "/tidemark.json"; }
    static std::string ReadFile(const std::string& path) {
        std::string text;
        eng::Files::ReadFile(path, text);
        return text;
    }
    // Starts again on `text` as tidemark.json, as the game does.
    void RestartOn(const std::string& text) {
        eng::Engine::Shutdown();
        ASSERT_TRUE(eng::Files::WriteFileAtomic(Settings(), text));
        // The result is left unchecked, since callers pass damaged texts on purpose.
        eng::Settings::Init(dir.path);
    }
    void ExpectRecordsRead() {
        auto music = DataStore::Load<SetSave>("SetSave", true);
        auto token = DataStore::Load<RefreshTokenSave>("RefreshToken", true);
        ASSERT_TRUE(music && token);
        EXPECT_FALSE(music->musicOn);
        EXPECT_EQ(token->refresh_token, "老船长的令牌");
    }
    static size_t Count(const std::string& text, const std::string& what) {
        size_t n = 0;
        // The search moves on by one letter, so overlapping matches count too: "aa" is found twice
        // in "aaa".
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    std::string settingsText, setSave, refreshToken;
};

TEST_F(DamagedSettingsTest, KeysStillInTheDamagedTextAreKeptAndRecordsRead) {
    // The file as the game writes it, cut short, broken in the middle, or with a decoy deeper down.
    const std::string written = nlohmann::json{{"dataEncryptKey", kKey},
                                               {"logLevel", "info"},
                                               {"netEncryptKey", "NerWpxRjyEcb5141"},
                                               {"server", {{"entrance", "http://127.0.0.1:8000"}}},
                                               {"window", {{"width", 640}, {"height", 1136}}}}
                                    .dump(2);
    // nlohmann::json writes members in alphabetical order, so both keys come before server and
    // window. The second cut keeps the quote that closes the network key, 16 letters plus one. The
    // third text puts a decoy one level down beside a string of braces and an escaped quote, so a
    // reader must follow both depth and strings. The fourth needs the explicit length of 3, or its
    // zero bytes would end the string.
    const std::vector<std::string> damaged = {
        written.substr(0, written.find("\"server\"") + 12),
        written.substr(0, written.find("NerWpxRjyEcb5141") + 17),
        "{\"window\": {\"dataEncryptKey\": \"DecoyDecoyDecoy1\", \"t\": \"}{\\\"\"},\n \"dataEncryptKey\" : \"" +
            std::string(kKey) + "\", \"x\": [1,,2], \"netEncryptKey\":\"NerWpxRjyEcb5141\"",
        std::string("\0\0\0", 3) + written.substr(0, written.size() - 40),
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        eng::LogCapture log;
        RestartOn(text);
        EXPECT_EQ(eng::Settings::GetString("dataEncryptKey"), kKey);
        EXPECT_EQ(eng::Settings::GetString("netEncryptKey"), "NerWpxRjyEcb5141");
        EXPECT_TRUE(log.Contains("kept it as " + Settings() + ".bad")) << log.text();
        EXPECT_TRUE(log.Contains("with dataEncryptKey, netEncryptKey read from it")) << log.text();
        EXPECT_FALSE(log.Contains(kKey)) << "key values are never logged";
        EXPECT_EQ(ReadFile(Settings() + ".bad"), text);
        ExpectRecordsRead();
        // The new file holds the same keys from now on.
        eng::Engine::Shutdown();
        eng::Settings::Init(dir.path);
        EXPECT_EQ(eng::Settings::GetString("dataEncryptKey"), kKey);
        ExpectRecordsRead();
        // Removed so that the next round's copy cannot be mistaken for this one.
        eng::Files::Remove(Settings() + ".bad");
    }
    EXPECT_FALSE(eng::Files::Exists(dir.path + "/Y1001.bad"));
}

TEST_F(DamagedSettingsTest, LostDataKeyMovesTheRecordsAsideUnreadWithOneLine) {
    struct Case {
        const char* name;
        std::optional<std::string> text;  // none: tidemark.json is gone
    };
    // In the first row 9 letters of the key remain without a closing quote, and such a stump must
    // not pass for a key. The third row is sound JSON, so it is the missing key that moves the
    // records, not the damage.
    const std::vector<Case> cases = {
        {"cut inside the key", std::string("{\"dataEncryptKey\": \"") + std::string(kKey).substr(0, 9)},
        {"no key left", "{\"logLevel\": \"info\", \"window\": {\"wid"},
        {"whole, but the key was taken out", "{\"netEncryptKey\": \"NerWpxRjyEcb5141\"}"},
        {"the file is gone", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture log;
        if (c.text) {
            RestartOn(*c.text);
        } else {
            eng::Engine::Shutdown();
            eng::Files::Remove(Settings());
            eng::Settings::Init(dir.path);
        }
        // Counted and not just searched for, so that two records still give a single line.
        EXPECT_EQ(Count(log.text(), "moved them aside, unread, to " + dir.path + "/Y1001.bad"), 1u) << log.text();
        EXPECT_EQ(Count(log.text(), "2 records"), 1u) << log.text();
        EXPECT_EQ(ReadFile(dir.path + "/Y1001.bad/SetSave.data"), setSave);
        EXPECT_EQ(ReadFile(dir.path + "/Y1001.bad/RefreshToken.data"), refreshToken);
        // A new key, an empty folder: the next save cannot land on an old record.
        EXPECT_NE(eng::Settings::GetString("dataEncryptKey"), kKey);
        EXPECT_FALSE(DataStore::Load<SetSave>("SetSave", true));
        ASSERT_TRUE(DataStore::Save(SetSave{}, "SetSave", true));
        EXPECT_EQ(ReadFile(dir.path + "/Y1001.bad/SetSave.data"), setSave);
        // Starting again with the new key moves nothing more.
        eng::LogCapture again;
        eng::Engine::Shutdown();
        eng::Settings::Init(dir.path);
        EXPECT_FALSE(again.Contains("moved them aside")) << again.text();
        // The record saved under the new key opens after a restart, so that key was written to
        // disk too.
        EXPECT_TRUE(DataStore::Load<SetSave>("SetSave", true));

        // Back to the old key and records for the next case.
        ASSERT_TRUE(eng::Files::RemoveTree(dir.path + "/UserData/Y1001"));
        ASSERT_TRUE(eng::Files::Rename(dir.path + "/Y1001.bad", dir.path + "/UserData/Y1001"));
        eng::Files::Remove(Settings() + ".bad");
        RestartOn(settingsText);
        ExpectRecordsRead();
    }
}

TEST_F(DamagedSettingsTest, ReadOnlyFolderSaysOnlyWhatHappenedAndWritesNothingOver) {
    // dataEncryptKey sorts before logLevel, so the cut keeps it whole and drops what follows. That
    // key alone is enough to read the records.
    const std::string keyKept = settingsText.substr(0, settingsText.find("\"logLevel\""));
    const std::string keyLost = "{\"logLevel\": \"inf";
    for (const std::string& text : {keyKept, keyLost}) {
        SCOPED_TRACE(text);
        eng::Engine::Shutdown();
        ASSERT_TRUE(eng::Files::WriteFileAtomic(Settings(), text));
        // The fault comes on after the damaged file is written and before Init, so it is Init that
        // fails to move things aside.
        eng::Files::SetReadOnlyFaultForTest(true);
        eng::LogCapture log;
        eng::Settings::Init(dir.path);
        EXPECT_FALSE(log.Contains("kept it as")) << log.text();
        EXPECT_TRUE(log.Contains("could not be moved aside")) << log.text();
        EXPECT_FALSE(log.Contains("moved them aside")) << log.text();
        eng::Files::SetReadOnlyFaultForTest(false);
        // Even once the disk takes writes again, nothing lands on a record this run unread.
        if (text == keyKept) {
            ExpectRecordsRead();
        } else {
            EXPECT_TRUE(log.Contains("no record is written this run")) << log.text();
            // The disk takes writes again here, so the refusal comes from what Init found and not
            // from a failing write.
            EXPECT_FALSE(DataStore::Save(SetSave{}, "SetSave", true));
        }
        EXPECT_EQ(ReadFile(Settings()), text);
        EXPECT_EQ(Read("SetSave"), setSave);
        EXPECT_EQ(Read("RefreshToken"), refreshToken);
    }
}

}  // namespace
