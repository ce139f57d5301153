#pragma once

#include "Engine/Core/Task.h"
#include "Engine/Core/UserData.h"
#include "HotfixCommon/Config/Tables.h"
#include "HotfixCommon/Constant/UIFormId.h"
#include "Main.Runtime/Utility/Singleton.h"

#include <optional>
#include <string>
#include <vector>

namespace Vantor {

struct CloseUIFormCompleteEventArgs;
struct OpenUIFormSuccessEventArgs;

// Runs the tutorial: one guide at a time, step after step. It takes the player to the guide's scene, begins each step
// and does its action or opens the form that does it; that form ends the step through EndStep.
class GuideManager final : public Singleton<GuideManager> {
public:
    // Once, after the modules exist.
    void Init();

    // Also while a guide is held at a step that nothing begins.
    bool IsGuiding() const { return m_IsGuiding; }
    // A guide runs that takes every tap beside its own finger.
    bool HoldsScreen() const { return m_IsGuiding && m_GuideCfg && m_GuideCfg->IsForceGuide; }
    int GuideId() const { return m_GuideId; }
    // The current step, from 0.
    int Step() const { return m_Step; }
    // Each step that begins is numbered anew: a form opened for a step ends it only while it is still the current one.
    bool IsAtStep(int stepNumber) const { return m_IsGuiding && stepNumber == m_StepNumber; }

    // A guide that lets every touch through, at a step whose finger holds (as the way home's does): the others, and
    // forms that keep out of a guide's way, need not wait for it.
    bool IsHolding() const;
    // Whether a step is a finger that holds: it stays until its own control is tapped, and lets every touch through.
    static bool HoldsFinger(const cfg::GuideInfo& step);

    // The only way to start a guide; nothing for an id without a row. While a guide runs, a story that the village
    // tells waits for it to end, and any other start is ignored; only a finger that holds gives way: it is put away,
    // its story still waiting, and the new guide starts. A later start replaces one that still waits for its scene.
    void CheckStartGuide(int guideId);
    // A forced end drops the guide: it is neither reported as finished nor ends with its triggers.
    void EndStep(bool isForceEnd);
    // The main-line battle is left: a way home that shows from it is put away, and its story waits on, for the village
    // or for the battle's return.
    void OnBattleLeft();
    // Where what the walk of the step before the current one leads to is drawn, part by part, in the village's units:
    // a word that follows a walk speaks of it. Nothing when that step was no walk.
    std::vector<Rect> WalkedToPicture() const;
    // The kind of building to which the walk of the step before the current one leads, and whether to its lit frame
    // or beside the building's place of work (the log box, the mill's counter, the field); none when that step was no
    // such walk.
    struct WalkEnd {
        int building;
        bool toFrame;
    };
    std::optional<WalkEnd> WalkedToBuilding() const;
    // What fills "{0}" of a step's locator: an index as text, "-1" when nothing qualifies, empty for none.
    static std::string GetGuideParam(int id);

private:
    enum class StepType {
        End = 0,
        GuidePlayDialogue,
        GuideMoveCameraToPos,
        GuideFingerGestureWord,
        GuideMoveCameraToPlayer,
        GuideGetNewHero,
        GuideHero26Check,
        GuideGuidanceBuild,
        GuideGetCannon,
        GuideUpgradeFurnace,
        GuideBreadCheck,
        GuideBattleCheck,
        GuideBossCheck,
    };

    Task<> StartGuide(CancellationToken start);
    void BeginStep();
    void FireTriggers(const std::vector<int>& ids) const;
    void EndGuide();
    // Drops the guide and starts another in its place.
    void SwitchTo(int guideId);
    // Drops the guide, and closes the overlay of its step.
    void PutAway();

    Task<> GuidePlayDialogue(int dialogueId);
    Task<> GuideMoveCameraToPos(Vec3 target);
    Task<> GuideFingerGestureWord();
    Task<> GuideMoveCameraToPlayer();
    Task<> GuideGetCard(UIFormId formId, UserData userData);
    void GuideHero26Check(int guideA, int guideB);
    void GuideGuidanceBuild(int kind, int type, int guidanceType) const;
    // Goes on with the first guide while the mill holds bread, with the second while the captain carries wood for a
    // loaf, and else with the third.
    void GuideBreadCheck(int toCounter, int toField, int toTrees);
    // Goes on with the first guide while the main-line battle is shown, and else with the second: one that the village
    // must tell can first show the way home from the battle.
    void GuideBattleCheck(int inBattle, int elsewhere);
    // Goes on with the first guide while the main-line battle fights its boss, and else with the second: the boss's
    // plate then stands where the stage's bar was.
    void GuideBossCheck(int atBoss, int elsewhere);
    // The step before the current one, when it was a walk.
    const cfg::GuideInfo* WalkBefore() const;
    void GuideUpgradeFurnace(const std::vector<int>& guides);

    // A story that the village tells, and the guide that shows the way home to it from the battle. It waits from the
    // moment it is due until it has been told, through a trip elsewhere and a new start of the client, and while
    // another guide runs: the stories that wait begin one after the other, in the order in which they came.
    struct WaitingStory {
        int story;
        int wayHome;
    };
    // The story of a guide that begins by showing the way home from the battle, when it is one.
    static std::optional<WaitingStory> WaitingStoryOf(const cfg::Guide_Type& guide);
    std::vector<WaitingStory>& WaitingAtHome();
    void Wait(WaitingStory story);
    void SaveWaiting();
    // Once no guide runs, soon: in the village the first story that waits begins, and over the main-line battle its
    // way home shows.
    void ResumeWaitingSoon();
    void ResumeWaiting();

    // An opening that the step waits for and that failed: the guide cannot go on, and must not block the others.
    void GiveUp(std::string_view formName);

    void OnCloseUIFormComplete(const CloseUIFormCompleteEventArgs& e);
    void OnOpenUIFormSuccess(const OpenUIFormSuccessEventArgs& e);

    bool m_IsGuiding = false;
    int m_GuideId = 0;
    cfg::RowPtr<cfg::Guide_Type> m_GuideCfg{};
    const cfg::GuideInfo* m_GuideStepCfg = nullptr;
    int m_Step = 0;
    int m_MaxStep = 0;
    int m_StepNumber = 0;
    bool m_IsInit = false;
    int m_WatchUIId = 0;
    bool m_WatchUIClosed = false;
    bool m_WatchMainFormOpen = false;
    bool m_MainFormOpened = false;
    // Renewed by every start, so that one still waiting for its scene gives way.
    CancellationSource m_Starting;
    bool m_IsStarting = false;
    std::vector<WaitingStory> m_WaitingAtHome;
    int64_t m_WaitingOf = 0; // the player whose stories they are
    int m_ResumeTimer = -1;
};

} // namespace Vantor
