/*
 * Runs the configuration's two stages on real files: copying changed tables from the package to
 * the writable folder, then loading them all. The fixture points the device at a temporary copy of
 * the package, and tests damage or delete files on either side. Copy and Load wait for the
 * operation and return its reported ends, so a doubled report shows up as a second entry. Load
 * reads what an earlier Copy has written.
 */
#include "Engine/Platform/Device.h"
#include "Engine/Storage/Files.h"
#include "Framework/Resource/ResourceComponent.h"
#include "Main.Runtime/Settings/VantorSettingsUtils.h"
#include "Main.Runtime/Utility/FileUtils.h"
#include "Support/GameEntryTest.h"

#include <utility>

namespace Vantor {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Package mode, with a copy of the packaged tables that a test may damage.
struct ConfigTest : GameEntryTest {
    ConfigTest()
    {
        fs::create_directories(package);
        for (const char* name : {"ConfigVersion.xml", "TableConfig"}) {
            fs::copy(Assets::PackagedFolder() / name, package / name);
        }
        VantorSettingsUtils::VantorGlobalSettings(); // read while the real package is in place
        Device().packagedFolder = package;
        GameEntry::Resource().SetMode(ResourceMode::Package);
    }

    static fs::path ItemTable(const fs::path& root)
    {
        // A table is stored under a name that differs from its logical one. The list is read from
        // the real package, so the lookup still works after a test has broken the copied list.
        const ConfigList list = FileUtils::AnalyConfigXml(Files::Read(Assets::PackagedFolder() / "ConfigVersion.xml"));
        return root / "TableConfig" / list.Find("VantorTbItem.bytes")->StoredName();
    }

    // Each gives how the operation ended, once for every report of it.
    std::vector<std::string> Copy()
    {
        const auto progress = [this](bool isComplete, int, int) {
            // Intermediate progress is ignored; only completion counts as an end.
            if (isComplete) {
                m_Ends.push_back("ok");
            }
        };
        return Finish(config.MoveOnlyReadPathConfigVersionFile(progress, std::bind_front(&ConfigTest::OnEnd, this)));
    }

    std::vector<std::string> Load()
    {
        return Finish(config.LoadAllUserConfig(std::bind_front(&ConfigTest::OnEnd, this),
                                               [this](int, int done) { filesRead = done; }));
    }

    const fs::path package = m_Temp.Path() / "package";
    ConfigComponent& config = GameEntry::Config();
    int filesRead = 0;

private:
    void OnEnd(bool result, const std::string& message) { m_Ends.push_back(result ? "ok" : message); }

    std::vector<std::string> Finish(const Task<>& task)
    {
        EXPECT_TRUE(PumpUntil([&] { return !task.IsPending(); }));
        // The extra steps give a late second report the chance to appear before the list is handed
        // over.
        Step(3);
        // The exchange leaves the list empty, so the next operation starts without old entries.
        return std::exchange(m_Ends, {});
    }

    std::vector<std::string> m_Ends;
};

TEST_F(ConfigTest, CopiesWhatDiffersAndLoadsEveryTable)
{
    EXPECT_THAT(Copy(), ElementsAre("ok"));
    Files::Write(ItemTable(Device().ReadWriteFolder()), "damaged");
    // The entries are gathered in a vector first, because removing files while iterating over
    // their folder gives no certain result.
    for (const auto& file : std::vector(fs::directory_iterator(package / "TableConfig"), {})) {
        if (file != ItemTable(package)) {
            fs::remove(file); // a current copy is not read again
        }
    }
    EXPECT_THAT(Copy(), ElementsAre("ok"));

    // Without the old tables, the item found below can only come from this load.
    config.SetTables(nullptr);
    EXPECT_THAT(Load(), ElementsAre("ok"));
    EXPECT_EQ(filesRead, 77);
    EXPECT_TRUE(GameEntry::Tables().TbItem().GetOrDefault(10002));
}

TEST_F(ConfigTest, AFailedCopyNamesTheFileAndWritesNothingForIt)
{
    fs::remove(ItemTable(package));
    EXPECT_THAT(Copy(), ElementsAre(HasSubstr("VantorTbItem_")));
    // A failed copy must not leave a partial file that a later start could take for a table.
    EXPECT_FALSE(fs::exists(ItemTable(Device().ReadWriteFolder())));
    Files::Write(package / "ConfigVersion.xml", "<broken");
    EXPECT_THAT(Copy(), ElementsAre(HasSubstr("ConfigVersion.xml")));
    EXPECT_EQ(TakeErrors().size(), 2);
}

TEST_F(ConfigTest, AFailedLoadIsReportedOnceAndKeepsTheTables)
{
    Copy();
    const auto before = config.Tables();
    const fs::path file = ItemTable(Device().ReadWriteFolder());
    // The file still exists but is cut to 20 bytes, so reading succeeds and parsing fails.
    fs::resize_file(file, 20);
    EXPECT_THAT(Load(), ElementsAre(HasSubstr("TbItem")));
    fs::remove(file);
    EXPECT_THAT(Load(), ElementsAre(HasSubstr("TbItem")));
    // The single entry stands for two failed loads: the missing file is logged, while the cut one
    // is told only through the callback.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not exists")));
    // The same tables are still in place, so a load that fails halfway replaces nothing.
    EXPECT_EQ(config.Tables(), before);
}

} // namespace
} // namespace Vantor
