/*
 * Updates a program's files from a loopback server whose folder is filled by the publishing tool.
 * Three places are played against each other: the package, the downloads folder and the published
 * version. Check fetches the version list if the version differs and counts the work, and Update
 * then downloads, so Check has to come first. Restart puts a new updater on the same folders,
 * which leaves it only what is on disk, as at the next program start.
 */
#include "Framework/Resource/ResourceUpdater.h"
#include "Engine/Core/Assets.h"
#include "Engine/Storage/Codecs.h"
#include "Engine/Storage/Files.h"
#include "Framework/Event/EventComponent.h"
#include "Support/FullDisk.h"
#include "Support/LoopbackPeer.h"

#include <nlohmann/json.hpp>

namespace Vantor {
namespace {

namespace fs = std::filesystem;

using Content = std::map<std::string, std::string>;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

const std::string kPublished = "Default/0/Linux/";

class ResourceUpdaterTest : public EngineTest {
protected:
    ResourceUpdaterTest()
    {
        // The package is the base of the tests: "same" matches what is published later, while "a"
        // holds a0 and usually has to be replaced.
        m_Temp.Write("package/Assets/same", "packaged");
        m_Temp.Write("package/Assets/a", "a0");
        auto& events = Node::Create("Events").Add<EventComponent>();
        events.Subscribe<ResourceUpdateFailureEventArgs>(
            &events, [this](const ResourceUpdateFailureEventArgs& e) { m_Failures.push_back(e.ErrorMessage); });
        Restart();
    }

    void Restart()
    {
        // emplace destroys the old updater before it builds the new one, so two never work on the
        // folders at once. The address has to be set again each time.
        m_Updater.emplace(m_Temp.Path() / "package", m_Downloads);
        m_Updater->SetUpdatePrefixUri(m_Peer.Url("Default/0/Linux"));
    }

    void Publish(const Content& content)
    {
        // The build folder goes away on return; only what the tool puts into the peer's folder
        // remains.
        const TempFolder build;
        build.Write("ConfigVersion.xml", "<Root/>");
        for (const auto& [name, bytes] : content) {
            build.Write("Assets/" + name, bytes);
        }
        RunCommand(fmt::format("'{}/tools/pack_update.py' --content {} --out {}", VANTOR_SOURCE_DIR,
                               build.Path().string(), m_Peer.folder.Path().string()));
    }

    static std::string PublishedName(const std::string& name, std::string_view bytes)
    {
        // The checksum of the unpacked bytes is part of the name, so new content is published
        // under a new name.
        return kPublished + VersionList::StoredName(name, Crc32(bytes)) + ".z";
    }

    // Gives the error message.
    std::string UpdateList(int length, int hashCode, int compressedLength, int compressedHashCode)
    {
        // Has no value until a callback answers, which keeps "no answer yet" apart from the empty
        // text that means success. Without an answer, value() throws.
        std::optional<std::string> result;
        m_Updater->UpdateVersionList(nullptr, length, hashCode, compressedLength, compressedHashCode,
                                     {[&] { result = ""; }, [&](const std::string& error) { result = error; }});
        EXPECT_TRUE(PumpUntil([&] { return result.has_value(); }));
        return result.value();
    }

    ResourceCheckResult Check()
    {
        const auto info = nlohmann::json::parse(Files::Read(m_Peer.folder.Path() / kPublished / "ResourceVersion.txt"));
        if (m_Updater->NeedsVersionListUpdate(info["InternalResourceVersion"])) {
            EXPECT_EQ(UpdateList(info["VersionListLength"], info["VersionListHashCode"], info["VersionListZipLength"],
                                 info["VersionListZipHashCode"]),
                      "");
            // Forgets the request for the list, so that tests count only the downloads of files.
            m_Peer.TakeRequests();
        }
        return m_Updater->CheckResources();
    }

    bool Update()
    {
        std::optional<bool> result;
        // Cleared here so that the failures seen afterwards belong to this run alone.
        m_Failures.clear();
        m_Updater->UpdateResources(nullptr, [&](bool succeeded) { result = succeeded; });
        EXPECT_TRUE(PumpUntil([&] { return result.has_value(); }));
        return result.value();
    }

    // Counts the entries directly in the folder, which has to exist, as directory_iterator throws
    // otherwise.
    size_t StoredCount() const { return std::distance(fs::directory_iterator(m_Downloads / "Assets"), {}); }
    static std::string Text(const std::string& name) { return Assets::Load<TextAsset>("Assets/" + name)->bytes; }

    LoopbackPeer m_Peer;
    fs::path m_Downloads = m_Temp.Path() / "downloads";
    std::optional<ResourceUpdater> m_Updater;
    std::vector<std::string> m_Failures;
};

TEST_F(ResourceUpdaterTest, FetchesOnlyWhatDiffersAndDropsWhatIsNoLongerNeeded)
{
    // "same" equals the packaged file and needs no download. The other two do, and their lengths
    // of 2 and 0 bytes add up to 2. The last name has a space, a # and a non-ASCII letter, which
    // the address must carry escaped.
    Publish({{"same", "packaged"}, {"a", "a1"}, {"新 #1", ""}});
    const ResourceCheckResult first = Check();
    EXPECT_EQ(first.updateCount, 2);
    EXPECT_EQ(first.updateTotalLength, 2);
    // Checking alone changes nothing; the packaged text is served until Update has finished.
    EXPECT_EQ(Text("a"), "a0");
    ASSERT_TRUE(Update());
    EXPECT_THAT(m_Peer.TakeRequests(), SizeIs(2));
    EXPECT_EQ(Text("same") + Text("a") + Text("新 #1"), "packageda1");

    // Locate leads to the downloaded copy here. The new updater has to notice that its content no
    // longer fits the list.
    Files::Write(Assets::Locate("Assets/a").value(), "rot");
    Restart();
    EXPECT_EQ(Check().updateCount, 1);
    ASSERT_TRUE(Update());
    EXPECT_EQ(Text("a"), "a1");

    // The package already has a0, so nothing is fetched, and both downloaded files are dropped.
    Publish({{"same", "packaged"}, {"a", "a0"}});
    const ResourceCheckResult back = Check();
    EXPECT_EQ(std::tuple(back.movedCount, back.removedCount, back.updateCount), std::tuple(1, 1, 0));
    EXPECT_EQ(Text("a"), "a0");
    EXPECT_EQ(StoredCount(), 0u);
}

TEST_F(ResourceUpdaterTest, AnUpdateThatIsCutKeepsTheLastVersionAndResumesAtTheNextStart)
{
    Publish({{"a", "a1"}, {"b", "b1"}});
    Check();
    ASSERT_TRUE(Update());

    Publish({{"a", "a2"}, {"b", "b2"}});
    // While this marker lies beside the published b, its download fails; removing it below lets
    // the file through.
    const fs::path cut = m_Peer.folder.Write(PublishedName("Assets/b", "b2") + ".cut", "");
    Check();
    EXPECT_FALSE(Update());
    // The first attempt and each retry report a failure.
    EXPECT_THAT(m_Failures, SizeIs(ResourceUpdater::kRetryCount + 1));
    // a2 has already arrived, as the requests below show, but it is not served until b2 is there
    // too, so the two versions never mix.
    EXPECT_EQ(Text("a") + Text("b"), "a1b1");

    Restart();
    EXPECT_EQ(Text("a") + Text("b"), "a1b1");
    fs::remove(cut);
    m_Peer.TakeRequests();
    Check();
    ASSERT_TRUE(Update());
    // Only b is requested, so the a2 fetched before the cut has been kept across the restart.
    EXPECT_THAT(m_Peer.TakeRequests(), ElementsAre(PublishedName("Assets/b", "b2")));
    EXPECT_EQ(Text("a") + Text("b"), "a2b2");
    // Two files mean that a1 and b1 were removed once the new version was complete.
    EXPECT_EQ(StoredCount(), 2u);
}

TEST_F(ResourceUpdaterTest, ABadFileOrAFullDiskFailsWithItsCause)
{
    const std::string bytes(1000, '1');
    Publish({{"a", bytes}});
    Check();
    const auto expectFailure = [this](const char* cause) {
        // Each of the four attempts must name the same cause, and the packaged file must still be
        // the one served.
        EXPECT_THAT(m_Failures, testing::AllOf(SizeIs(4), Each(HasSubstr(cause))));
        EXPECT_EQ(Text("a"), "a0");
    };

    const std::string name = PublishedName("Assets/a", bytes);
    const std::string good = Files::Read(m_Peer.folder.Path() / name);
    // One byte missing is caught by the length and one too many as "longer". Replacing the first
    // byte keeps the length, so only the hash code can tell.
    const std::pair<std::string, const char*> cases[] = {
        {good.substr(1), "length"}, {good + "x", "longer"}, {"?" + good.substr(1), "hash code"}};
    for (const auto& [served, cause] : cases) {
        m_Peer.folder.Write(name, served);
        EXPECT_FALSE(Update());
        expectFailure(cause);
    }

    m_Peer.folder.Write(name, good);
    // The comma keeps the disk full for the whole of Update. The allowance of 500 is half of the
    // unpacked 1000 bytes.
    EXPECT_FALSE((FullDisk(bytes.size() / 2), Update()));
    expectFailure("Cannot write");
    // The failed write has left no partial file behind.
    EXPECT_EQ(StoredCount(), 0u);
    // The same updater succeeds without another Check once the cause is gone.
    EXPECT_TRUE(Update());
}

TEST_F(ResourceUpdaterTest, RefusesABadVersionListAndKeepsTheOneItHas)
{
    // Publishes a list with a single entry and asks for it. The length of the name doubles as the
    // version number, so "Assets/a" is version 8, and none of the refused names below is eight
    // characters long.
    const auto offer = [this](const std::string& name, const char* length = "1", int lengthError = 0) {
        const std::string json = fmt::format(R"({{"version": {}, "resources": {{"{}": {{"length": {}, "hashCode": 1,
            "compressedLength": 1, "compressedHashCode": 1}}}}}})",
                                             name.size(), name, length);
        const std::string sent = Compress(json);
        m_Peer.folder.Write(PublishedName("VersionList.json", json), sent);
        return UpdateList(json.size() + lengthError, Crc32(json), sent.size(), Crc32(sent));
    };
    EXPECT_EQ(offer("Assets/a"), "");

    // Covers names that climb out of the folder, an absolute path, one outside Assets, and one
    // that JSON decodes to end in a null character.
    for (const char* name : {"../x", "/etc/x", "Assets/../../x", "Settings/VantorGlobalSettings", "Assets/x\\u0000"}) {
        EXPECT_THAT(offer(name), HasSubstr("The version list names")) << name;
    }
    // 4294967296 is one more than 32 unsigned bits can hold, and "]" breaks the JSON itself.
    for (const char* length : {"-1", "1e99", "4294967296", "null", "]"}) {
        EXPECT_THAT(offer("Assets/ab", length), HasSubstr("version list")) << length;
    }
    // Announces one byte more than the list unpacks to.
    EXPECT_THAT(offer("Assets/ab", "1", 1), HasSubstr("decompress"));
    // The list is looked up by its hash code, and nothing is published under 0.
    EXPECT_THAT(UpdateList(-1, 0, -1, 0), HasSubstr("404"));
    Restart();
    // A new updater still has version 8, the one list that was accepted, so the refused ones have
    // not replaced it on disk.
    EXPECT_FALSE(m_Updater->NeedsVersionListUpdate(std::strlen("Assets/a")));
}

} // namespace
} // namespace Vantor
