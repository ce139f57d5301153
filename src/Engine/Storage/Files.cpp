/*
 * Reads, writes and renames whole files through C streams and system calls. Write and Append share
 * Put, which reports an error number instead of throwing, so that Write can first remove its
 * draft. Fail turns such a number into a FileError. Exists and Remove answer with a bool and throw
 * no FileError.
 */
#include "Engine/Storage/Files.h"

#include "Engine/Text/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace Vantor {
namespace {

namespace fs = std::filesystem;

using Stream = std::unique_ptr<FILE, decltype(&std::fclose)>;

Stream Open(const fs::path& file, const char* mode)
{
    // The "e" in the modes used here closes the file in any program that this process starts. A
    // null stream is never passed to fclose.
    return {std::fopen(file.c_str(), mode), std::fclose};
}

// The default cause is read at the moment of the call, before the formatting can change errno.
[[noreturn]] void Fail(std::string_view action, const fs::path& file, int cause = errno)
{
    throw FileError(fmt::format("Cannot {} {}: {}", action, file.string(), std::strerror(cause)));
}

// Gives the system's error number, or 0 once the bytes are on the disk.
int Put(const fs::path& file, const char* mode, std::string_view bytes)
{
    // create_directories also gives false when the folder already exists, so only a set error
    // counts as a failure.
    if (std::error_code error; file.has_parent_path() && !fs::create_directories(file.parent_path(), error) && error) {
        return error.value();
    }
    const Stream stream = Open(file, mode);
    // The order matters: fflush hands the stream's buffer to the system, and only then can
    // fdatasync put it on the disk. Empty input skips fwrite, which would return 0 and look like a
    // failure.
    const bool isWritten = stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
                           std::fflush(stream.get()) == 0 && fdatasync(fileno(stream.get())) == 0;
    // errno is read before the stream's destructor closes the file, which could change it.
    return isWritten ? 0 : errno;
}

} // namespace

bool Files::Exists(const fs::path& file)
{
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

std::string Files::Read(const fs::path& file)
{
    const Stream stream = Open(file, "rbe");
    if (!stream) {
        Fail("read", file);
    }
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (const size_t length = std::fread(block.data(), 1, block.size(), stream.get())) {
        bytes.append(block.data(), length);
    }
    // fread gives 0 both at the end and on an error; without this check a broken read would pass
    // for a shorter file.
    if (std::ferror(stream.get())) {
        Fail("read", file);
    }
    return bytes;
}

void Files::Write(const fs::path& file, std::string_view bytes)
{
    // Two running clients must not write into one draft.
    const fs::path draft = fmt::format("{}.{}.part", file.string(), getpid());
    int error = Put(draft, "wbe", bytes);
    if (error == 0 && std::rename(draft.c_str(), file.c_str()) != 0) {
        // The cause is kept now because removing the draft may overwrite errno.
        error = errno;
    }
    if (error != 0) {
        Remove(draft);
        Fail("write", file, error);
    }
}

void Files::Append(const fs::path& file, std::string_view bytes)
{
    if (const int error = Put(file, "abe", bytes)) {
        Fail("write", file, error);
    }
}

bool Files::Remove(const fs::path& file)
{
    return unlink(file.c_str()) == 0;
}

fs::path Files::SetAside(const fs::path& file)
{
    for (int number = 1;; ++number) {
        // If "a.json.1.corrupt" exists, "a.json" becomes "a.json.2.corrupt", so earlier damaged
        // copies are kept.
        const fs::path aside = fmt::format("{}.{}.corrupt", file.string(), number);
        if (Exists(aside)) {
            continue;
        }
        if (std::rename(file.c_str(), aside.c_str()) != 0) {
            Fail("set aside", file);
        }
        return aside;
    }
}

bool Files::StaysInside(std::string_view name)
{
    using namespace std::string_view_literals;
    // Refusing empty steps rules out "/a" and "a//b". A ".." is refused wherever it stands, even
    // in "a/../b", which would stay inside.
    const auto isPlain = [](const std::string& step) { return !step.empty() && step != "." && step != ".."; };
    // The sv suffix keeps the zero character in the set; a plain literal would end before it.
    return name.find_first_of("\\:\0"sv) == name.npos && std::ranges::all_of(Split(name, '/'), isPlain);
}

} // namespace Vantor
