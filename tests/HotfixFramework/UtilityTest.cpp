#include "HotfixFramework.Runtime/Utility/ByteUtils.h"
#include "HotfixFramework.Runtime/Utility/FolderUtils.h"
#include "HotfixFramework.Runtime/Utility/StringUtils.h"
#include "HotfixFramework.Runtime/Utility/TimeUtils.h"
#include "Support/EngineTest.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

VANTOR_ENUM(Tide, Ebb, Flood = 4);

TEST(TimeUtilsTest, CountdownTexts)
{
    for (const auto& [time, type, text] : {std::tuple{3725.0, 2, "01:02:05"},
                                           {3725, 5, "02:05"},
                                           {90061.5, 1, "25:01:01.500"},
                                           {400000.125, 7, "4D :15:06"},
                                           {86400, 3, "24:00"},
                                           {59.25, 4, "00:59.250"},
                                           {2.3, 6, "02.299"},
                                           {1, 8, ""}}) {
        EXPECT_EQ(TimeUtils::ToTimeString(time, type), text);
    }
}

TEST(TimeUtilsTest, ZonesMoveTheEpochBothWays)
{
    EXPECT_EQ(TimeUtils::TimeStamp2DateTime(0, 8), DateTime(1970, 1, 1, 8));
    EXPECT_EQ(TimeUtils::TimeStamp2DateTime(1000, -5, false), DateTime(1969, 12, 31, 19, 0, 1));
    EXPECT_EQ(TimeUtils::DateTime2TimeStamp(DateTime(1970, 1, 1, 8, 1), 8), 60);
    EXPECT_THROW(TimeUtils::TimeStamp2DateTime(std::numeric_limits<int64_t>::max(), 8), InvalidArgumentError);
    EXPECT_EQ(TimeUtils::GetTimeZone("Asia/Kolkata"), 5);
    EXPECT_EQ(TimeUtils::GetTimeZone("America/New_York"), -5);
    EXPECT_THROW(TimeUtils::GetTimeZone("Sky/Harbour"), Error);
}

TEST(StringUtilsTest, ParsingFallsBack)
{
    EXPECT_THAT(StringUtils::ToInts("1,x,,3", ",", 7), ElementsAre(1, 7, 3));
    EXPECT_THAT(StringUtils::ToShorts("40000||2", "||", -1), ElementsAre(-1, 2));
    for (const auto& [text, value] :
         {std::pair{"1999999999", 1999999999}, {"2000000000", -1}, {"-12", -12}, {"12a", -1}, {"-", -1}, {"+5", -1}}) {
        EXPECT_EQ(StringUtils::StrToInt(text), value) << text;
    }
    EXPECT_EQ(StringUtils::ToEnum<Tide>("fLOOD"), Tide::Flood);
    EXPECT_EQ(StringUtils::ToEnum<Tide>("neap"), Tide::Ebb);
}

TEST(StringUtilsTest, SplittingAndCleaning)
{
    EXPECT_THAT(StringUtils::SplitString("a.b..", "."), ElementsAre("a", "b", "", ""));
    EXPECT_THAT(StringUtils::SplitString("abc", "."), ElementsAre("abc"));
    EXPECT_EQ(StringUtils::ReplaceBadChar("a--b-<c>@"), "ab-c@");
    EXPECT_FALSE(StringUtils::ChkBadChar("a-b"));
    EXPECT_EQ(StringUtils::ToUpperFirst(""), "");
}

TEST(ByteUtilsTest, ByteOrders)
{
    std::string bytes(8, '\0');
    ByteUtils::WriteTo(bytes, 0, 0x01020304);
    ByteUtils::WriteToJava(bytes, 4, -2);
    EXPECT_EQ(ByteUtils::ToHex(bytes), "04030201FFFFFFFE");
    EXPECT_EQ(ByteUtils::ReadToJava(bytes, 0), 0x04030201);
    EXPECT_THROW(ByteUtils::WriteToJava(bytes, 5, 0), InvalidArgumentError);
}

TEST(FolderUtilsTest, CopiesFlatOrWithFoldersAndClears)
{
    const TempFolder temp;
    temp.Write("from/top", "1");
    temp.Write("from/deep/below", "2");
    const std::filesystem::path& root = temp.Path();
    using enum FolderUtils::SearchOption;

    FolderUtils::CopyFiles(root / "from", root / "flat", AllDirectories);
    FolderUtils::CopyFilesToRootPath(root / "from/", root / "tree", AllDirectories);
    FolderUtils::CopyFiles(root / "from", root / "shallow", TopDirectoryOnly);
    EXPECT_TRUE(exists(root / "flat/below") && exists(root / "tree/deep/below") && exists(root / "shallow/top"));
    EXPECT_FALSE(exists(root / "shallow/below"));

    EXPECT_TRUE(FolderUtils::ClearFolder(root / "from"));
    EXPECT_TRUE(is_empty(root / "from"));
    EXPECT_FALSE(FolderUtils::CopyFolder(root / "missing", root / "copy"));
}

} // namespace
} // namespace Vantor
