/*
 * Exercises a store that keeps named files inside one file on disk. Data goes in through one
 * FileSystem, and a second one opened on the same path shows what a later run would find. The last
 * test loads through a component instead, which may answer with no store at all.
 */
#include "Engine/Storage/Files.h"
#include "Framework/FileSystem/FileSystemComponent.h"
#include "Support/EngineTest.h"
#include "Support/FullDisk.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

class FileSystemTest : public EngineTest {
protected:
    std::filesystem::path m_Path = m_Temp.Path() / "store.dat";
};

TEST_F(FileSystemTest, KeepsItsFilesAndItsLimitAcrossRunsWithoutGrowing)
{
    FileSystem store(m_Path, 2);
    EXPECT_TRUE(store.WriteFile("empty", ""));
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        EXPECT_TRUE(store.WriteFile("picture", std::string(1000, letter)));
        EXPECT_EQ(store.ReadFile("picture"), std::string(1000, letter));
    }
    // Appending all 26 pictures would take over 26000 bytes, so the space of replaced ones must be
    // used again.
    EXPECT_LT(std::filesystem::file_size(m_Path), 3000u);

    FileSystem loaded(m_Path);
    // The limit of 2 was given only to the first store, so this one must have read it from the
    // file.
    EXPECT_FALSE(loaded.WriteFile("third", "x"));
    EXPECT_THAT(loaded.FileNames(), ElementsAre("empty", "picture"));
    EXPECT_EQ(loaded.ReadFile("empty"), "");
    EXPECT_EQ(loaded.ReadFile("picture"), std::string(1000, 'z'));
}

TEST_F(FileSystemTest, AWriteThatIsCutShortLosesOnlyItself)
{
    FileSystem store(m_Path, 4);
    store.WriteFile("a", "old");
    // The comma keeps the FullDisk temporary alive until the write has returned, and it is gone
    // before the next statement.
    EXPECT_FALSE((FullDisk(100), store.WriteFile("a", std::string(200, 'x'))));
    EXPECT_EQ(TakeErrors().size(), 1u);

    FileSystem loaded(m_Path);
    EXPECT_TRUE(loaded.WriteFile("b", "later"));
    EXPECT_EQ(FileSystem(m_Path).ReadFile("a"), "old");
    EXPECT_EQ(FileSystem(m_Path).ReadFile("b"), "later");
}

TEST_F(FileSystemTest, DamageAnywhereGivesNoWrongBytes)
{
    auto& stores = Node::Create("Stores").Add<FileSystemComponent>();
    FileSystem(m_Path, 4).WriteFile("a", "bytes");
    const std::string whole = Files::Read(m_Path);
    for (size_t at = 0; at < whole.size(); ++at) {
        std::string damaged = whole;
        // Flipping the top bit changes the byte whatever its value, while substr(0, at) gives a
        // file that ends just before it.
        damaged[at] ^= '\x80';
        for (const std::string& bytes : {damaged, whole.substr(0, at)}) {
            m_Temp.Write("store.dat", bytes);
            const auto store = stores.LoadFileSystem(m_Path);
            EXPECT_TRUE(!store || store->FileCount() == 0 || store->ReadFile("a") == "bytes") << at;
            stores.DestroyFileSystem(store, true);
            // A loaded store takes its file along when destroyed with true, but a refused file
            // stays on disk.
            EXPECT_EQ(Files::Exists(m_Path), !store);
        }
    }
}

} // namespace
} // namespace Vantor
