/*
 * Exercises the storage layer mostly against real files in the fixture's temporary folder,
 * together with checksums, compression and XML reading that work on strings alone. The store tests
 * change values through one store and read them back through another opened on the same path, so
 * an expectation sees what reached the disk and not what is in memory. Time is moved on with
 * Advance, which gives the store the chance to save or retry by itself. The other tests set
 * accepted input beside input that must be refused.
 */
#include "Engine/Storage/Codecs.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Storage/Xml.h"
#include "Engine/Text/Strings.h"
#include "Support/EngineTest.h"
#include "Support/FullDisk.h"

namespace Vantor {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class KeyValueStoreTest : public EngineTest {
protected:
    // Opens a fresh store for each call, so the answer comes from the file; a key that was not
    // saved yet reads as 0.
    int Saved(const char* key) const { return KeyValueStore(m_File).GetInt(key); }

    std::filesystem::path m_File = m_Temp.Path() / "store/values.json";
};

TEST_F(KeyValueStoreTest, SavesInBatchesOnPauseAndAtItsEnd)
{
    {
        KeyValueStore store(m_File);
        store.SetInt("kills", 1);
        Advance(1s);
        EXPECT_EQ(Saved("kills"), 0);
        for (int second = 0; second < 6; ++second) {
            store.SetInt("kills", second + 2); // steady writes must not put the save off
            Advance(1s);
        }
        // Which of the values 1 to 7 was written depends on when the batch fell due, so any
        // non-zero value will do.
        EXPECT_GT(Saved("kills"), 0);

        store.SetInt("kills", 50);
        m_App.pauseChanged(true);
        EXPECT_EQ(Saved("kills"), 50);
        store.SetFloat("音量", 0.1f);
        // The quote and the line break must survive escaping, while the byte FF is not valid UTF-8
        // and comes back as U+FFFD.
        store.SetString("name", "a\"\n\xFF");
        // Nothing saves or pauses after these last three changes; the end of the scope has to
        // write them.
        store.Delete("kills");
    }
    const KeyValueStore store(m_File);
    EXPECT_EQ(store.GetFloat("音量"), 0.1f);
    EXPECT_EQ(store.GetString("name"), "a\"\n\uFFFD");
    EXPECT_EQ(store.GetInt("name", -1), -1);
    EXPECT_FALSE(store.Has("kills"));
}

TEST_F(KeyValueStoreTest, ASaveThatIsCutShortKeepsTheOldStateAndIsTriedAgain)
{
    KeyValueStore store(m_File);
    store.SetInt("level", 1);
    store.Save();
    store.SetInt("level", 2);
    {
        const FullDisk full(5);
        EXPECT_FALSE(store.Save());
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("values.json")));
    EXPECT_EQ(Saved("level"), 1);
    // One entry means that the failed save left no partial file beside values.json.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_File.parent_path()), {}), 1);
    // No setter or Save follows the failure, so level 2 can reach the disk only through the
    // store's own retry.
    Advance(6s);
    EXPECT_EQ(Saved("level"), 2);
}

TEST_F(KeyValueStoreTest, SetsEveryCorruptFileAside)
{
    int number = 0;
    for (const char* corrupt : {R"({"level": "1")", "", R"({"level": {}})", "7"}) {
        Files::Write(m_File, corrupt);
        // The store is a temporary: it meets the corrupt file when built and writes the new value
        // when it is destroyed at the end of this statement.
        KeyValueStore(m_File).SetInt("level", 3);
        EXPECT_EQ(Saved("level"), 3);
        EXPECT_EQ(Files::Read(fmt::format("{}.{}.corrupt", m_File.string(), ++number)), corrupt);
    }
}

TEST(Files, KnowsNamesThatCouldLeaveAFolder)
{
    EXPECT_TRUE(Files::StaysInside("a/b..c/.d"));
    // The s suffix keeps all three characters of "a\0b"; a plain literal would end at the null and
    // look like "a".
    for (const std::string& name : {""s, "/a"s, ".."s, "a/../../b"s, "a/"s, "a\\b"s, "c:a"s, "a\0b"s}) {
        EXPECT_FALSE(Files::StaysInside(name)) << name;
    }
}

TEST(Codecs, MatchTheStandardsTestValues)
{
    EXPECT_EQ(Crc32Text("123456789"), "cbf43926");
    EXPECT_EQ(Crc32Text(""), "00000000");
    EXPECT_EQ(Md5Text("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

TEST(Codecs, DecompressOnlyToTheStatedLength)
{
    const std::string bytes(5000, 'x');
    const std::string compressed = Compress(bytes);
    EXPECT_EQ(Decompress(compressed, bytes.size()), bytes);
    EXPECT_EQ(Decompress(Compress(""), 0), "");
    // SIZE_MAX has to end in the same error type as a length that is off by one; an allocation
    // failure would not pass.
    for (const size_t length : {size_t{0}, bytes.size() - 1, bytes.size() + 1, SIZE_MAX}) {
        EXPECT_THROW(Decompress(compressed, length), SerializationError) << length;
    }
    EXPECT_THROW(Decompress(compressed.substr(0, compressed.size() - 1), bytes.size()), SerializationError);
}

TEST(Xml, ReadsElementsAndRefusesMalformedText)
{
    const XmlElement root = XmlElement::Parse("\xEF\xBB\xBF<Root v='a&amp;b'>text<!-- note --><A n='1'/><B/></Root>");
    EXPECT_EQ(root.Attribute("v"), "a&b");
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].Attribute("n") + root.children[1].Attribute("n"), "1");

    // The last text is well formed and is refused for its nesting of 100,000 levels alone.
    const std::string levels(100'000, '.');
    for (const std::string& text :
         {""s, "<a><b></a>"s, ReplaceAll(levels, ".", "<a>") + ReplaceAll(levels, ".", "</a>")}) {
        EXPECT_THROW(XmlElement::Parse(text), FormatError);
    }
}

} // namespace
} // namespace Vantor
