#include "Framework/Sound/SoundComponent.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Entity/EntityComponentExtension.h"
#include "HotfixFramework.Runtime/Sound/SoundComponentExtension.h"
#include "Main.Runtime/Messenger/MessengerComponent.h"
#include "Support/GameEntryTest.h"
#include "Support/Trace.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

using EntranceTest = FrameworkTest;

TEST_F(EntranceTest, AStartThatCannotGoOnSaysWhyAndIsNotRepeated)
{
    for (const auto& module : CodeModule::Present()) {
        module->Classes();
    }
    EXPECT_THROW(GameEntry::Timer(), DeadReferenceError);
    GameEntry::Entrance({});
    GameEntry::Entrance({});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ProcedurePreload")));
    EXPECT_NO_THROW(GameEntry::Timer());
    EXPECT_FALSE(GameStart::LoadCustomComponent());
}

TEST_F(GameEntryTest, PathsFollowTheFolderRulesAndTheEffectQuality)
{
    using namespace AssetUtility;
    EXPECT_THAT(UI::GetUIFormAsset("UIMainForm"), EndsWith("/UIForms/UIMain/UIMainForm.template"));
    EXPECT_THAT(UI::GetUIFormAsset("UISideCannon_Up_Form"), EndsWith("/UISideCannon/UISideCannon_Up_Form.template"));
    EXPECT_EQ(UI::GetUISubFormAsset("UIMainForm"), "");
    GameEntry::Localization().SetLanguage(Language::ChineseTraditional);
    EXPECT_TRUE(Assets::Exists(UI::GetDictionaryAsset("Default", false)));

    const std::string crit = "Assets/Asset/Prefabs/EffectPrefab/CommonEffect/Effect_Common_Crit";
    WriteTemplate(crit + "_m.template");
    EXPECT_EQ(Effect::GetBeHitEffectPrefabPath("", true), crit + "_m.template");
    GameEntry::Setting().SetInt("Setting.EffectQualityLevel", 3);
    EXPECT_EQ(Effect::GetBeHitEffectPrefabPath("", true), crit + ".template");
}

TEST_F(GameEntryTest, OnlyEntitiesAboveTheReservedIdsAreAnnounced)
{
    std::vector<int> announced;
    GameEntry::Messenger().RegisterEvent(
        kMessengerEntityShown,
        {m_Root, [&](const MessengerArgs& args) { return announced.emplace_back(args.at(0).Get<int>()); }});
    WriteTemplate(AssetUtility::Entity::GetEntityAsset("Elf"));
    for (const int id : {10000, 10001}) {
        EntityComponentExtension::ShowEntity(EntityLogicType::Of<EntityLogicBase>(), "Elves", 0,
                                             std::make_shared<EntityData>(id, 0, "Elf"));
    }
    Step();
    EXPECT_THAT(announced, ElementsAre(10001));
    EntityComponentExtension::GetGameEntity(10000)->Close();
    EXPECT_EQ(m_Entities.EntityCount(), 1);
}

TEST_F(GameEntryTest, MusicReplacesMusicAndChoicesAreKept)
{
    using namespace SoundComponentExtension;
    constexpr int kHome = 1002, kBattle = 1003;
    const std::string tune = Assets::ReadBytes(AssetUtility::Sound::GetUISoundAsset("ui_click_button.mp3"));
    for (const int id : {kHome, kBattle}) {
        WriteAsset(AssetUtility::Sound::GetMusicAsset(GameEntry::Tables().TbSounds_Config().Get(id).SoundName), tune);
    }
    const int first = PlayMusic(kHome).value(), second = PlayMusic(kBattle).value();
    EXPECT_FALSE(PlayMusic(-1));
    Advance(3s);
    EXPECT_FALSE(GameEntry::Sound().GetVoice(first));
    EXPECT_TRUE(GameEntry::Sound().GetVoice(second));
    StopMusic();
    EXPECT_FALSE(GameEntry::Sound().GetVoice(second));

    Mute("Music", true);
    Mute("", false);
    GameEntry::Sound().GetSoundGroup("Music")->SetMute(false);
    ApplyStoredSettings("Music");
    EXPECT_TRUE(IsMuted("Music") && IsMuted(""));
    EXPECT_FALSE(GameEntry::Setting().HasSetting("Setting.Muted"));
}

} // namespace
} // namespace Vantor
