/*
 * Loads two sample modules, first from a folder and then from signed bytes, and checks that each
 * class and operation is found only in the module that has it. The signatures come from running
 * the publishing tool with keys made by openssl. ClassRegistry serves as the witness: while it
 * does not know SampleProcedure, the base module has not been loaded.
 */
#include "Framework/Modules/CodeModule.h"
#include "Engine/Platform/Device.h"
#include "Engine/Storage/Codecs.h"
#include "Engine/Storage/Files.h"
#include "Support/LoopbackPeer.h"

namespace Vantor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A module stays loaded, so each test runs in a process of its own.
class CodeModuleTest : public EngineTest {
protected:
    void SetUp() override
    {
        if (ClassRegistry::Find("SampleProcedure")) {
            GTEST_SKIP() << "An earlier test in this process has loaded the sample modules";
        }
    }

    // The operation writes its result into the argument it is given, so answer goes from 0 to 42.
    // The last two lookups make sure that neither module answers for the other.
    static void ExpectWorking(CodeModule& base, CodeModule& main)
    {
        const UserData answer = 0;
        const StaticOperation entrance = main.FindOperation("SampleEntry", "Entrance");
        ASSERT_TRUE(entrance);
        entrance({answer});
        EXPECT_EQ(answer.Get<int>(), 42);
        EXPECT_TRUE(base.FindClass("Sample.SampleProcedure"));
        EXPECT_FALSE(main.FindClass("Sample.SampleProcedure"));
        EXPECT_FALSE(base.FindOperation("SampleEntry", "Entrance"));
    }

    // Runs the publishing tool with a key that is made at its first use.
    std::string Pack(const std::string& key, const std::string& arguments)
    {
        // A later call with the same key name finds the file and uses it again, so the public key
        // printed for "ours" belongs to the signatures made with it.
        return RunCommand(fmt::format("cd {0} && (test -f {1} || openssl genpkey -algorithm ed25519 -out {1}) && "
                                      "'{2}/tools/pack_update.py' --key {1} {3}",
                                      m_Temp.Path().string(), key, VANTOR_SOURCE_DIR, arguments));
    }

    // The tool must have run first, since this searches its output. An Ed25519 signature has 64
    // bytes, the size given to Decompress. With no matching file the result is empty.
    std::string PublishedSignature(const std::string& module) const
    {
        for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(m_Temp.Path())) {
            if (file.filename().string().starts_with(module + ".bytes.sig.")) {
                return Decompress(Files::Read(file), 64);
            }
        }
        return {};
    }

    std::filesystem::path m_Samples = DeviceInfo::ProgramFolder() / "samples";
};

TEST_F(CodeModuleTest, ListsModulesWithoutLoadingThem)
{
    const auto modules = CodeModule::PresentIn(m_Samples);
    ASSERT_EQ(modules.size(), 2u);
    EXPECT_EQ(modules[1]->Name(), "SampleMain");
    // Listing gives the names without registering any class; the lookups in ExpectWorking are what
    // load the modules.
    EXPECT_FALSE(ClassRegistry::Find("SampleProcedure"));
    ExpectWorking(*modules[0], *modules[1]);

    // Constructing from a file that is no library succeeds, and the error, which names the module,
    // comes with the first use.
    CodeModule broken(m_Temp.Write("Broken.dll", "no library"));
    EXPECT_THAT([&] { broken.Classes(); }, ThrowsMessage<Error>(HasSubstr("Broken")));
}

TEST_F(CodeModuleTest, RunsBytesOnlyAfterTheirSignatureVerifies)
{
    m_Temp.Write("ConfigVersion.xml", "<Root/>");
    Pack("ours", fmt::format("--content . --out out --modules '{}'/*.dll", m_Samples.string()));
    const std::string key = Pack("ours", "--print-public-key");
    const std::string bytes = Files::Read(m_Samples / "SampleBase.dll");
    const std::string signature = PublishedSignature("SampleBase.dll");

    // Each row spoils one part of the bytes, signature and key that are accepted together further
    // down.
    const std::array<std::string, 3> refused[] = {
        {bytes + "x", signature, key},
        {bytes, PublishedSignature("SampleMain.dll"), key},
        {bytes, "", key},
        {bytes, signature, Pack("theirs", "--print-public-key")},
        {bytes, signature, ""},
        {bytes, signature, "00"},
        {bytes, signature, "no key"},
    };
    for (const auto& [someBytes, someSignature, someKey] : refused) {
        EXPECT_THROW(CodeModule::FromBytes("SampleBase.dll", someBytes, someSignature, someKey), Error);
        // Asked after each refusal, because an exception alone would not show that the code had
        // stayed out of the process.
        EXPECT_FALSE(ClassRegistry::Find("SampleProcedure"));
    }

    const auto base = CodeModule::FromBytes("SampleBase.dll", bytes, signature, key);
    const auto main = CodeModule::FromBytes("SampleMain.dll", Files::Read(m_Samples / "SampleMain.dll"),
                                            PublishedSignature("SampleMain.dll"), key);
    ExpectWorking(*base, *main);
    // Even a valid signature does not let a module in twice.
    EXPECT_THROW(CodeModule::FromBytes("SampleBase.dll", bytes, signature, key), DuplicateKeyError);
}

} // namespace
} // namespace Vantor
