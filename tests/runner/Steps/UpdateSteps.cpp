// Publishing updates, and seeing what the launcher fetches.

#include "Engine/Core/Assets.h"
#include "Engine/Storage/Codecs.h"
#include "Engine/Storage/Files.h"
#include "Engine/Text/Strings.h"
#include "Main.Runtime/GameEntryMain.h"
#include "Main.Runtime/Utility/FileUtils.h"
#include "Support/Publish.h"
#include "runner/Vocabulary.h"

namespace Vantor::Scenario {
namespace {

namespace fs = std::filesystem;

// Edits a copy of the built content.
class Edition {
public:
    // Starts from a fresh copy each time, so changes from an earlier publish do not carry over.
    // The old folder has to go first, because this copy reports an error on a file that already
    // exists.
    explicit Edition(fs::path folder) : m_Folder(std::move(folder))
    {
        fs::remove_all(m_Folder);
        fs::copy(Assets::PackagedFolder(), m_Folder, fs::copy_options::recursive);
    }

    const fs::path& Folder() const { return m_Folder; }

    void SetTableVersion(const std::string& version) const
    {
        // Reads the present version out of the file and swaps that text for the new one.
        Replace(kVersionFile, FileUtils::GetConfigXmlVersion(Read(kVersionFile)), version);
    }

    void EmptyTable(const std::string& name) const
    {
        // A table without rows is written as a single zero byte. The length is given explicitly,
        // since a "\0" literal would make an empty string.
        const std::string noRows(1, '\0');
        // Kept in a local because table points into it.
        const ConfigList tables = FileUtils::AnalyConfigXml(Read(kVersionFile));
        const ConfigInfo* table = tables.Find(name + ".bytes");
        if (!table) {
            throw MissingKeyError("there is no table " + name);
        }
        // With equal hashes the version file would stay as it was, so a scenario waiting for a
        // changed table would test nothing.
        if (table->HashCode == Crc32Text(noRows)) {
            throw Error("the table " + name + " has no rows to take away, so emptying it changes nothing");
        }
        // The version file and the name of the new file must carry the same hash, so both take it
        // from noRows.
        Replace(kVersionFile, table->HashCode, Crc32Text(noRows));
        Files::Write(m_Folder / "TableConfig" / (name + "_" + Crc32Text(noRows) + ".bytes"), noRows);
    }

    void AddText(const std::string& key) const
    {
        const std::string file = "Assets/Vantor/AssetsHotfix/Localization/English/Dictionaries/Default.json";
        // Drops the opening brace and writes a new one with the entry behind it: {"a": "b"}
        // becomes {"KEY": "new", "a": "b"}. The file must therefore begin with its brace and hold
        // at least one entry.
        Files::Write(m_Folder / file, fmt::format(R"({{"{}": "new", {})", key, Read(file).substr(1)));
    }

private:
    static constexpr const char* kVersionFile = "ConfigVersion.xml";

    std::string Read(const std::string& file) const { return Files::Read(m_Folder / file); }

    void Replace(const std::string& file, const std::string& from, const std::string& to) const
    {
        Files::Write(m_Folder / file, ReplaceAll(Read(file), from, to));
    }

    fs::path m_Folder;
};

const Step kPublish("publish [version V] [emptied TABLE] [text KEY] [force N]",
                    "Publishes the built content with those changes; N is the lowest app that may run.",
                    [](Run& run, Words& words) {
                        // The optional parts are tried in the order of the phrase, so a scenario
                        // has to write them in that order.
                        const Edition edition(run.Options().folder / "edition");
                        if (words.Take("version")) {
                            edition.SetTableVersion(words.Text());
                        }
                        if (words.Take("emptied")) {
                            edition.EmptyTable(words.Text());
                        }
                        if (words.Take("text")) {
                            edition.AddText(words.Text());
                        }
                        PackUpdate({"--content", edition.Folder(), "--out", run.Options().folder / "updates",
                                    "--force-app-version", words.Take("force") ? words.Text() : "0"});
                    });

const Condition kFetched("fetched TEXT [OP] N", "How many HTTP requests since the start had that in their path.",
                         [](Run& run, Words& words) {
                             // Static, so that requests gathered by earlier checks still count.
                             // Each check appends what the server returns, which therefore has to
                             // list a request just once.
                             static std::string log;
                             log += " " + run.Server("http-log");
                             const std::string text = words.Text();
                             const auto matches = [&](const std::string& entry) { return Contains(entry, text); };
                             // The text is already taken, which leaves the comparison and its
                             // number in words for the verdict.
                             return Verdict::Of(std::ranges::count_if(Split(log, ' '), matches), words);
                         });

// Asks for the key and not its text, so it can tell whether an entry added by a publish has been
// loaded.
const Condition kDictionary("dictionary has KEY", "The loaded dictionary has that key.", [](Run&, Words& words) {
    return Verdict{GameEntryMain::Localization()->HasRawString(words.Text()), "-"};
});

} // namespace
} // namespace Vantor::Scenario
