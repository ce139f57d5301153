/*
 * Holds the entries of a notice file as plain data, together with the file's name.
 */
#pragma once

#include <string>
#include <vector>

namespace Vantor {

enum class NoticeReleaseEnv { Dev, Release };
enum class NoticeReleaseType { Maintenance = 1, Common, Update };

// One entry of a notice file.
struct NoticeItem {
    NoticeReleaseEnv ReleaseEnv = NoticeReleaseEnv::Dev;
    // Set explicitly, because the enum starts at 1 and a zeroed value would match no enumerator.
    NoticeReleaseType ReleaseType = NoticeReleaseType::Maintenance;
    int Order = 0;
    std::string Title;
    std::string Content;
};

struct NoticeData {
    static constexpr char FileName[] = "NoticeInfo.txt";

    std::vector<NoticeItem> NoticeItems;
};

} // namespace Vantor
