/*
 * Checks the generated protobuf code by reflection, finding descriptors and messages mostly by
 * name. The first test looks up each .proto file of the source tree in the pool of linked
 * descriptors, the second compares the numbers of requests and their replies, and the third turns
 * text into messages and compares their serialized bytes. The tests share nothing but that pool,
 * which is read and not changed by them.
 */
#include <filesystem>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include "Messages/Mid.pb.h"

namespace Vantor {
namespace {

namespace protobuf = google::protobuf;

const protobuf::DescriptorPool& Pool()
{
    return *protobuf::DescriptorPool::generated_pool();
}

TEST(Messages, EverySchemaFileLoadsIntoOneRegistry)
{
    const std::filesystem::path root = VANTOR_SOURCE_DIR "/schema/messages";
    int files = 0, messages = 0, fields = 0, enums = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".proto") {
            continue;
        }
        // The pool knows a file by the path it had when its code was generated, so the path is
        // made relative to the schema root. Null means that no generated code for it is linked in.
        const auto* file = Pool().FindFileByName(entry.path().lexically_relative(root));
        ASSERT_NE(file, nullptr) << entry.path();
        ++files;
        // Top-level types alone are counted, with their own fields. Nested messages and enums do
        // not enter the totals, so the tuple below changes with the top level of the schema.
        messages += file->message_type_count();
        enums += file->enum_type_count();
        for (int i = 0; i < file->message_type_count(); ++i) {
            fields += file->message_type(i)->field_count();
        }
    }
    EXPECT_EQ(std::tuple(files, messages, fields, enums), std::tuple(26, 227, 485, 22));
}

TEST(Messages, AReplyHasItsRequestsIdPlusOne)
{
    const auto* ids = talvenor::MID_descriptor();
    ASSERT_EQ(ids->value_count(), 179);
    for (int i = 0; i < ids->value_count(); ++i) {
        std::string name = ids->value(i)->name();
        if (name.ends_with("Req")) {
            // Turns the final q into an s: HeroUpLevelReq looks for HeroUpLevelRes. A request that
            // has no such reply passes.
            name.back() = 's';
            const auto* reply = ids->FindValueByName(name);
            EXPECT_TRUE(!reply || reply->number() == ids->value(i)->number() + 1) << name;
        }
    }
}

// Above all the messages whose numbers have gaps or whose types are unusual.
TEST(Messages, WireBytes)
{
    // A tag is the field number times 8 plus the wire type, in groups of seven bits with the
    // lowest first. For httpsPort, A8 01 is 40 + 128 = 168 = 21 * 8, so field 21 as a varint, and
    // BB 03 is 59 + 3 * 128 = 443.
    const struct {
        std::string type, text, bytes;
    } cases[] = {
        {"talvenor.LoginRequest", "account: 'abc' cellId: 1", "2A 03 61 62 63 98 01 01"},
        {"talvenor.LoginResponse", "loginError: Success uid: 5", "18 01 20 05"},
        {"talvenor.UserInfoResponse",
         "mapNumberInfo {type: 1 value: 12} mapStringInfo {type: 1 value: 'abc'} longinCount: 3",
         "0A 04 08 01 10 0C 12 07 08 01 12 03 61 62 63 18 03"},
        {"talvenor.HeroListResponse", "mapHero {id: 5 level: 1 breakthrough: 1}", "0A 06 08 05 10 01 20 01"},
        {"talvenor.ServerInfo", "httpsPort: 443", "A8 01 BB 03"},
        {"HomeSyncRequest", "info {mapBuildResource {buildType: 13 num: 25}}", "0A 06 0A 04 08 0D 10 19"},
        {"HomePlayerMoveRequest", "x: 1.5 y: -2", "0D 00 00 C0 3F 15 00 00 00 C0"},
        {"HomeWork", "workId: 1 workTime: 2 sex: 1", "08 01 18 02 28 01"},
        {"EquipSellRequest", "vecId: [5, 300]", "0A 03 05 AC 02"},
        {"EquipSellResponse", "money: 1 exp: 2", "10 01 18 02"},
        {"OpenChestResponse", "mapEquip {}", "12 00"},
        {"AttributeData", "attributeType: 10103 value: 500", "10 F7 4E 19 00 00 00 00 00 40 7F 40"},
        {"BattleBox", "id: 1 adCount: 2 count: 3", "08 01 20 02 28 03"},
        {"ShipUpLevelResponse", "task {}", "22 00"},
        {"pb.message.ExternalMessage", "cmdCode: 1 cmdMerge: 0x10002 responseStatus: -1 data: '\\xAA'",
         "08 01 18 82 80 04 20 01 32 01 AA"},
        {"pb.message.IntListPb", "intValues: [1, -1, 2]", "0A 03 02 01 04"},
        {"VPLogin.VPKickOutClientResp", "eKickOut: KICKOUT_REASON_OTHER", "08 11"},
    };
    for (const auto& [type, text, bytes] : cases) {
        const auto* descriptor = Pool().FindMessageTypeByName(type);
        ASSERT_NE(descriptor, nullptr) << type;
        const std::unique_ptr<protobuf::Message> message(
            protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
        ASSERT_TRUE(protobuf::TextFormat::ParseFromString(text, message.get())) << type;
        const std::string wire = message->SerializeAsString();
        // The bytes are copied as uint8_t so that each is formatted as an unsigned number of two
        // digits; a plain char may be signed.
        EXPECT_EQ(fmt::format("{:02X}", fmt::join(std::vector<uint8_t>(wire.begin(), wire.end()), " ")), bytes) << type;
    }
}

} // namespace
} // namespace Vantor
