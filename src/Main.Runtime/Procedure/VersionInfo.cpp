/*
 * Turns the text of a version file into a VersionInfo, reading each member by its key. The record
 * is filled in place and returned only when the whole read has succeeded.
 */
#include "Main.Runtime/Procedure/VersionInfo.h"

#include "Engine/Core/Fields.h"

namespace Vantor {

VersionInfo VersionInfo::Parse(std::string_view json)
{
    VersionInfo info;
    ReadJson(json, [&info](const FieldValue& root) {
        // A JSON null holds no members to read, so it is refused here instead of passing as a
        // record full of defaults.
        if (root.IsNull()) {
            throw FormatError("expected a record");
        }
        const Fields fields(root.Json());
        fields.Read("ForceUpdateAppVersion", info.ForceUpdateAppVersion);
        fields.Read("LatestGameVersion", info.LatestGameVersion);
        fields.Read("InternalGameVersion", info.InternalGameVersion);
        fields.Read("InternalResourceVersion", info.InternalResourceVersion);
        fields.Read("GameUpdateUrl", info.GameUpdateUrl);
        fields.Read("VersionListLength", info.VersionListLength);
        fields.Read("VersionListHashCode", info.VersionListHashCode);
        fields.Read("VersionListZipLength", info.VersionListZipLength);
        fields.Read("VersionListZipHashCode", info.VersionListZipHashCode);
    });
    return info;
}

} // namespace Vantor
