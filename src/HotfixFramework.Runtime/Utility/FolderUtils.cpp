/*
 * Empties folders and copies their contents, replacing files that are already there. The two
 * copies of single files share CopyEachFile and differ only in whether sub-folders are kept. A
 * failure in the file system is thrown, so their true means that the copy ran to its end.
 */
#include "HotfixFramework.Runtime/Utility/FolderUtils.h"

#include <vector>

namespace Vantor::FolderUtils {
namespace {

namespace fs = std::filesystem;

void CopyEachFile(const fs::path& source, const fs::path& target, SearchOption searchOption, bool keepFolders)
{
    // Listed first, as the target may lie inside the source.
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator entry(source), end; entry != end; ++entry) {
        // The iterator would enter a folder at its next step, so this has to be repeated for each
        // entry.
        if (searchOption == SearchOption::TopDirectoryOnly) {
            entry.disable_recursion_pending();
        }
        if (entry->is_regular_file()) {
            files.push_back(entry->path());
        }
    }
    for (const fs::path& file : files) {
        // From source "a", the file "a/b/c.txt" goes to "b/c.txt" in the target with folders kept,
        // else to "c.txt", where files of the same name replace each other.
        const fs::path copy = target / (keepFolders ? file.lexically_relative(source) : file.filename());
        fs::create_directories(copy.parent_path());
        fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
    }
}

} // namespace

bool ClearFolder(const fs::path& path)
{
    if (!fs::is_directory(path)) {
        return false;
    }
    // The folder itself stays, and sub-folders go with all they hold.
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
        fs::remove_all(entry.path());
    }
    return true;
}

bool CopyFolder(const fs::path& srcPath, const fs::path& tarPath)
{
    if (!fs::is_directory(srcPath)) {
        return false;
    }
    fs::create_directories(tarPath);
    fs::copy(srcPath, tarPath, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return true;
}

bool CopyFiles(const fs::path& sourceRootPath, const fs::path& destRootPath, SearchOption searchOption)
{
    // A missing source throws here, unlike in CopyFolder, which gives false.
    CopyEachFile(sourceRootPath, destRootPath, searchOption, false);
    return true;
}

bool CopyFilesToRootPath(const fs::path& sourceRootPath, const fs::path& destRootPath, SearchOption searchOption)
{
    CopyEachFile(sourceRootPath, destRootPath, searchOption, true);
    return true;
}

} // namespace Vantor::FolderUtils
