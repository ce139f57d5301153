/*
 * Checks when and in what order asset loads are answered, and how package mode starts up.
 * Successes and failures go into one list of answers, which is compared as a whole after stepping
 * frames by hand. SlowAsset lets a test hold back readiness, so that starting a load and answering
 * it can be seen apart.
 */
#include "Framework/Resource/ResourceComponent.h"
#include "Engine/Platform/Device.h"
#include "Support/EngineTest.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// An asset that is ready when the test says so.
struct SlowAsset final : Asset {
    // Static because Load is static and has no test object through which to reach these.
    static inline bool isReady = false;
    static inline std::vector<std::string> loaded;

    static std::shared_ptr<const SlowAsset> Load(const std::string& path)
    {
        loaded.push_back(path);
        return std::make_shared<SlowAsset>();
    }
    bool IsReady() const override { return isReady; }
};

class ResourceComponentTest : public EngineTest {
protected:
    ResourceComponentTest()
    {
        // Both the device and the locator point at the temporary folder, so whatever a test writes
        // there can be loaded by its name.
        Device().packagedFolder = m_Temp.Path();
        Assets::SetLocator(Assets::FolderLocator(m_Temp.Path()));
    }

    void Load(const std::string& name, int priority = 0, bool sync = false, const Object* owner = nullptr)
    {
        LoadAssetCallbacks<TextAsset> callbacks;
        // The answer is the content on success and the name of the status on failure, so no test
        // has to keep two lists.
        callbacks.success = [this](auto, auto asset, auto...) { m_Answers.push_back(asset->bytes); };
        callbacks.failure = [this](auto, LoadResourceStatus status, auto...) { m_Answers.push_back(EnumName(status)); };
        m_Resources.LoadAsset(owner, name, callbacks, priority, {}, sync);
    }

    ResourceComponent& m_Resources = Node::Create("Resources").Add<ResourceComponent>();
    std::vector<std::string> m_Answers;
};

TEST_F(ResourceComponentTest, AnswersInALaterFrameByPriorityUnlessTheOwnerIsGone)
{
    for (const char* name : {"first", "second", "urgent", "sync", "orphan", "early"}) {
        m_Temp.Write(name, name);
    }
    Load("first");
    Load("second");
    Load("urgent", 10);
    // The temporary owner dies at the end of this statement, before any frame runs, so this load
    // must stay unanswered.
    Load("orphan", 0, false, std::make_unique<Object>().get());
    Load("sync", 0, true);
    EXPECT_THAT(m_Answers, ElementsAre("sync"));

    // Asked for during the frame that Step runs and with the highest priority, yet not among its
    // answers: a load waits for a later frame than its own.
    App().On(FramePhase::Input).Add(nullptr, [this] { Load("early", 99); });
    Step();
    EXPECT_THAT(m_Answers, ElementsAre("sync", "urgent", "first", "second"));
}

TEST_F(ResourceComponentTest, AnAssetIsAnsweredOnceItIsReadyInTheOrderOfLoading)
{
    m_Temp.Write("quick", "quick");
    const auto loadSlow = [this](const std::string& name, const Object* owner = nullptr) {
        m_Resources.LoadAsset<SlowAsset>(owner, name, {[this](auto& name, auto...) { m_Answers.push_back(name); }});
    };
    auto owner = std::make_unique<Object>();
    loadSlow("slow");
    loadSlow("orphan", owner.get());
    Load("quick");
    loadSlow("later");
    // Their work begins at once, and each is loaded once.
    EXPECT_THAT(SlowAsset::loaded, ElementsAre("slow", "orphan", "later"));
    // "quick" was asked for after two slow assets, which shows that an asset that is not ready
    // does not hold up the ones behind it.
    Step(2);
    EXPECT_THAT(m_Answers, ElementsAre("quick"));

    // Here the owner dies while its asset is already loaded and waiting, and the answer is still
    // dropped.
    owner.reset();
    SlowAsset::isReady = true;
    Step();
    EXPECT_THAT(m_Answers, ElementsAre("quick", "slow", "later"));
    // Waiting over several frames has not called Load a second time.
    EXPECT_THAT(SlowAsset::loaded, ElementsAre("slow", "orphan", "later"));
}

TEST_F(ResourceComponentTest, AMissingAssetIsOneFailureAndOneLogLine)
{
    Load("Assets/None.txt");
    // The second frame would bring out a repeated answer or log line.
    Step(2);
    EXPECT_THAT(m_Answers, ElementsAre("NotExist"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Assets/None.txt")));
}

TEST_F(ResourceComponentTest, InitialisingFailsWithoutAPackage)
{
    const auto initialise = [this] {
        m_Resources.InitResources(nullptr, [this](const std::string& error) { m_Answers.push_back(error); });
        Step();
    };
    m_Resources.SetMode(ResourceMode::Package);
    // The folder is still empty, so the error names it. Once a file lies under Assets, the second
    // call reports an empty error.
    initialise();
    m_Temp.Write("Assets/a", "");
    initialise();
    EXPECT_THAT(m_Answers, ElementsAre(HasSubstr(m_Temp.Path().string()), IsEmpty()));
}

} // namespace
} // namespace Vantor
