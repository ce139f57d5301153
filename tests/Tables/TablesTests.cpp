/*
 * Builds table files from hex text, hands them to the loader through its read callback, and checks
 * the rows, key lookups, links and errors that come out. A test gives just the bytes it is about,
 * and Load fills in blank files for the other tables. The last groups of tests swap the callback
 * for one that refuses a file or holds files back, which shows the order in which the load asks,
 * builds and fails.
 */
#include "Tables/TableFiles.h"

#include <gmock/gmock.h>

namespace Vantor::cfg {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

static_assert(UnlockData::__ID__ == 1133567278);
static_assert(ModifyAttribute::__ID__ == 1071683431);
static_assert(Rates::__ID__ == -565360991);

// Loads the given files, and blank ones for the other tables.
std::unique_ptr<Tables> Load(const std::map<std::string, std::string>& files)
{
    // The keys of `files` are the names that the loader asks for, without the underscores of the
    // accessors: VantorTbSkillBullet for TbSkill_Bullet. A misspelt key goes unnoticed and leaves
    // that table blank.
    auto tables = std::make_unique<Tables>();
    const auto read = [&](std::string name) {
        return Arrived(files.contains(name) ? std::make_shared<ByteBuf>(Hex(files.at(name))) : BlankTableFile(name));
    };
    // Rethrows what made the load fail, which ExpectRefused depends on.
    tables->LoadAsync(read).Result();
    return tables;
}

template <class Row>
std::string TextOf(const std::string& hex)
{
    // The bytes are those of a single row, without the row count that a table file starts with.
    ByteBuf buf(Hex(hex));
    return Row(buf).ToString();
}

// A bullet with the links StartEffect and EndBullet as given, and zeros elsewhere.
std::string Bullet(const std::string& id, const std::string& startEffect, const std::string& endBullet)
{
    // The spaces at both ends matter, as Hex would read two bytes that touch as one word. A link
    // is a flag and then an id if the flag is 01, so "01 05" is the id 5 and "00" is no link.
    const std::string zero = " 00 00 00 00 ";
    return id + " 00" + zero + "00 00 00 00 " + startEffect + " 00 00" + zero + zero + "00" + zero + zero + "00 " +
           endBullet + " 00 00 00" + zero + "00 00 00 ";
}

TEST(Rows, ReadAndPrintEveryTypeOfField)
{
    // The leading bits of a number's first byte tell its length: A7 12 is 0x2712 in two bytes, or
    // 10002, and F1 with four zero bytes is 1 << 32.
    EXPECT_EQ(TextOf<DropReward>("A7 12 01 F1 00 00 00 00 A7 10"),
              "{ ItemId:10002,NumMin:1,NumMax:4294967296,DropRate:10000,}");
    // The list has one element: the type A7 12, then 150 as a little-endian double of eight bytes.
    // F0 FF FF FF FF is -1.
    EXPECT_EQ(TextOf<Buff_Type>("07 02 68 69 02 09 01 00 01 A7 12 00 00 00 00 00 C0 62 40 F0 FF FF FF FF"),
              "{ Id:7,BuffName:hi,Category:Debuff,BuffType:9,OverlayType:Independence,StackLimit:0,"
              "AttributeList:[{ AttributeType:10002,AttributeVal:150,}],KeepTime:-1,}");
    EXPECT_EQ(TextOf<Play_Level>("01 02 00 02 03 04"), "{ Id:1,Exp:2,Type:[],Value:[3,4],}");
    EXPECT_THAT(TextOf<Skill_Bullet>(Bullet("01", "00", "01 05")),
                HasSubstr("MoveType:None,TowardTarget:False,GenetypeType:[],StartEffect:,DamageType:0"));
}

TEST(Rows, CutAListToTheBytesThatAreLeft)
{
    // The count says 2147483647, but two bytes are left, so two elements are read.
    EXPECT_EQ(TextOf<Play_Level>("01 02 00 F0 7F FF FF FF 03 04"), "{ Id:1,Exp:2,Type:[],Value:[3,4],}");
    // The count of 9 is cut to 2, yet the second element, 80, starts a number of two bytes and
    // runs past the end.
    EXPECT_THROW(TextOf<Play_Level>("01 02 00 09 03 80"), SerializationError);
}

TEST(Tables, FindRowsByTheirKeys)
{
    // A file is its row count and then the rows. The FF after the two words is left unread without
    // an error, and the count of -1 for the items gives an empty table.
    const auto tables = Load({{"VantorTbBannedWord", "02  08 01 62  07 01 61  FF"},
                              {"VantorTbAttributeUIDesc", "01 02 48 70 09 00 00"},
                              {"VantorTbQuality", "02  0A 01 02 00 00 00  0B 02 01 00 00 00"},
                              {"VantorTbItem", "F0 FF FF FF FF"}});

    const TbBannedWord& words = tables->TbBannedWord();
    // The list keeps the order of the file, here 8 before 7, and does not sort by key.
    EXPECT_THAT(words.DataList(), ElementsAre(testing::Field(&BannedWord::ID, 8), testing::Field(&BannedWord::ID, 7)));
    EXPECT_EQ(words[7].Word, "a");
    EXPECT_EQ(words.DataMap().at(8)->Word, "b");
    EXPECT_FALSE(words.GetOrDefault(9));
    // The empty result of a failed lookup can be tested, but throws once it is followed.
    EXPECT_THROW(*words.GetOrDefault(9), MissingKeyError);
    EXPECT_THAT([&] { words.Get(9); }, ThrowsMessage<MissingKeyError>(HasSubstr("BannedWord row 9")));

    EXPECT_EQ(tables->TbAttribute_UIDesc().Get("Hp").Sort, 9);
    EXPECT_FALSE(tables->TbAttribute_UIDesc().GetOrDefault("hp"));

    EXPECT_EQ(tables->TbQuality().Get(1, 2)->Id, 10);
    EXPECT_EQ(tables->TbQuality().Get(2, 1)->Id, 11);
    // With two keys, Get gives an empty result for a missing row, where the Get of a single key
    // throws. The keys are ordered: (1, 2) and (2, 1) are different rows.
    EXPECT_FALSE(tables->TbQuality().Get(1, 1));

    EXPECT_TRUE(tables->TbItem().DataList().empty());
}

TEST(Tables, LinkRowsToLaterTablesAndToTheirOwn)
{
    // Bullet 1 links to effect 0 and to bullet 2, which comes after it in the same file. Bullet 2
    // has no effect and names bullet 9, which does not exist: that link stays empty and the load
    // still succeeds.
    const auto tables =
        Load({{"VantorTbSkillBullet", "02 " + Bullet("01", "01 00", "01 02") + Bullet("02", "00", "01 09")},
              {"VantorTbEffectType", "01 00 01 78 00 00 00"}});

    const Skill_Bullet& first = tables->TbSkill_Bullet().Get(1);
    EXPECT_EQ(first.StartEffect_Ref->AssetName, "x");
    EXPECT_EQ(first.EndBullet_Ref, tables->TbSkill_Bullet().GetOrDefault(2));
    EXPECT_FALSE(first.EndBullet_Ref->StartEffect_Ref) << "an absent id is not the id 0";
    EXPECT_FALSE(first.EndBullet_Ref->EndBullet_Ref);
}

template <class Kind>
void ExpectRefused(const std::string& file, const std::string& hex, const std::string& message)
{
    EXPECT_THAT([&] { Load({{file, hex}}); }, ThrowsMessage<Kind>(HasSubstr(message))) << hex;
}

TEST(Tables, NameTheTableOfACorruptFile)
{
    ExpectRefused<SerializationError>("VantorTbItemEquip", "", "Vantor.TbItem_Equip:");
    ExpectRefused<SerializationError>("VantorTbBannedWord", "F0 7F FF FF FF 01 00", "TbBannedWord:");
    // A list inside a row may not have the size -1, although a table may have that row count.
    ExpectRefused<InvalidArgumentError>("VantorTbPlayLevel", "01 01 02 F0 FF FF FF FF 00", "TbPlay_Level:");
    ExpectRefused<DuplicateKeyError>("VantorTbBannedWord", "02 07 00 07 00", "TbBannedWord: two rows have the key 7");
    // The ids 10 and 11 differ; it is the pair of keys (1, 2) that occurs twice.
    ExpectRefused<DuplicateKeyError>("VantorTbQuality", "02 0A 01 02 00 00 00 0B 01 02 00 00 00", "TbQuality:");
    ExpectRefused<SerializationError>("VantorTbConstType", "00", "table mode=one, but size != 1");
    ExpectRefused<SerializationError>("VantorTbConstType", "02", "table mode=one, but size != 1");
}

// Refuses one file as a read of a file too large to index does.
Task<std::shared_ptr<ByteBuf>> ReadAllButMail(std::string name)
{
    if (name == "VantorTbMail") {
        throw SerializationError("the file is too large");
    }
    co_return BlankTableFile(name);
}

TEST(Tables, NameTheTableOfAFileThatTheReadRefuses)
{
    Tables tables;
    // The error keeps its type and gets the table's name in front of its message.
    EXPECT_THAT([&] { tables.LoadAsync(ReadAllButMail).Result(); },
                ThrowsMessage<SerializationError>(HasSubstr("Vantor.TbMail: the file is too large")));
}

// A load whose files the test delivers.
struct SlowLoad : testing::Test {
    Tables tables;
    std::vector<std::string> names;
    std::vector<TaskSource<std::shared_ptr<ByteBuf>>> files;
    // Must stay the last member: its initializer already calls the lambda, which fills `names` and
    // `files`.
    Task<> load = tables.LoadAsync([this](std::string name) {
        names.push_back(name);
        return files.emplace_back().GetTask();
    });

    void Deliver(size_t index) { files.at(index).SetResult(BlankTableFile(names.at(index))); }
};

TEST_F(SlowLoad, AsksForEveryFileFirstAndBuildsEachOnArrival)
{
    ASSERT_EQ(names.size(), 77);
    EXPECT_EQ(names[0], "VantorTbUIFormConfig");
    EXPECT_EQ(names[66], "VantorTbAttributeUIDesc");

    // Stops before 0, so the first file asked for is the last to come.
    for (size_t index = 76; index > 0; --index) {
        Deliver(index);
    }
    EXPECT_NO_THROW(tables.TbSounds_Config());
    EXPECT_THROW(tables.TbUIForm_Config(), Error);
    EXPECT_TRUE(load.IsPending());

    Deliver(0);
    EXPECT_EQ(load.Status(), TaskStatus::Succeeded);
}

TEST_F(SlowLoad, FailsAtTheFirstMissingFileWithoutWaitingForTheRest)
{
    // File 12 is that of TbItem. No other file has arrived, so the failure cannot have waited for
    // them.
    files.at(12).SetResult(nullptr);
    EXPECT_THAT([&] { load.Result(); }, ThrowsMessage<InvalidArgumentError>(HasSubstr("TbItem: the file is missing")));

    // A file that arrives after the failure still gets its table built.
    Deliver(0);
    EXPECT_NO_THROW(tables.TbUIForm_Config());
}

TEST(Tables, LoadTheBuiltContent)
{
    EXPECT_EQ(Tables::FromFolder(VANTOR_CONTENT_DIR)->TbConst_Type().S3001, 1000);
    EXPECT_THAT([] { Tables::FromFolder("nowhere"); }, ThrowsMessage<Error>(HasSubstr("nowhere/ConfigVersion.xml")));
}

} // namespace
} // namespace Vantor::cfg
