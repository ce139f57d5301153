/*
 * Drives state machines whose states write each of their steps to a trace, so one expected string
 * checks both which callbacks ran and in what order. Trace::During runs an action inside a named
 * step, which is how the tests change or destroy a machine from within its own callbacks.
 * Trace::Take hands over the notes made since the last take.
 */
#include "Framework/Fsm/FsmComponent.h"
#include "Framework/Fsm/ProcedureComponent.h"
#include "Support/FrameworkTest.h"
#include "Support/Trace.h"

namespace Vantor {
namespace {

template <char kName, typename Owner = Object>
class State final : public FsmState<Owner> {
public:
    using Machine = Fsm<Owner>;

private:
    void Note(const std::string& step)
    {
        Trace::Note(step + " " + kName);
        m_IsIntact = true; // the sanitizer objects if the state was freed inside its own step
    }
    void OnEnter(Machine&) override { Note("enter"); }
    void OnUpdate(Machine&, float, float) override { Note("update"); }
    void OnLeave(Machine&, bool isShutdown) override { Note(isShutdown ? "shutdown" : "leave"); }

    bool m_IsIntact = false;
};

using A = State<'a'>;
using B = State<'b'>;

// Members are built in the order they are declared, so machines and owner must stand before fsm,
// which needs both. The framework itself comes up earlier, in the base class.
struct FsmTest : FrameworkTest {
    Trace trace;
    FsmComponent& machines = Components::Get<FsmComponent>();
    std::unique_ptr<Object> owner = std::make_unique<Object>();
    Ref<Fsm<Object>> fsm = machines.CreateFsm<A, B>("first", *owner);
};

TEST_F(FsmTest, ChangesInsideTheCallAndKeepsItsData)
{
    Trace::During("enter a", [&] {
        fsm->SetData("Next", "Home");
        // The change is carried out before ChangeState returns, so "leave a, enter b" is noted
        // ahead of "caller".
        fsm->ChangeState<B>();
        Trace::Note("caller");
    });
    fsm->Start<A>();
    EXPECT_EQ(Trace::Take(), "enter a, leave a, enter b, caller");
    EXPECT_EQ(fsm->GetData<std::string>("Next"), "Home");
    EXPECT_THROW(fsm->GetData<int>("Next"), InvalidArgumentError);
    EXPECT_THROW(fsm->GetData<int>("Other"), MissingKeyError);

    EXPECT_THROW(fsm->ChangeState<State<'c'>>(), MissingKeyError);
    // A change asked for during a leave is refused with a logged error, and the change already
    // under way still enters a.
    Trace::During("leave b", [&] { fsm->ChangeState<B>(); });
    fsm->ChangeState<A>();
    EXPECT_EQ(Trace::Take(), "leave b, enter a");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("while it leaves")));
}

TEST_F(FsmTest, AStateMayDestroyItsMachineAndMakeAnotherOfThatName)
{
    EXPECT_THROW(machines.CreateFsm<A>("first", *owner), DuplicateKeyError);
    fsm->Start<A>();
    // The name is free again as soon as DestroyFsm returns, though the old machine is still inside
    // its update.
    Trace::During("update a", [&] {
        machines.DestroyFsm(fsm);
        machines.CreateFsm<B>("first", *owner)->Start<B>();
    });
    Step();
    // The new machine is not updated in the step that made it; "update b" comes with the next one.
    EXPECT_EQ(Trace::Take(), "enter a, update a, leave a, enter b");
    EXPECT_FALSE(fsm);
    EXPECT_FALSE(machines.DestroyFsm(fsm));
    Step();
    EXPECT_EQ(Trace::Take(), "update b");
}

TEST_F(FsmTest, DestroyingFromALeaveEntersNothing)
{
    fsm->Start<A>();
    // The machine is already leaving a, so destroying it notes no second leave, and the pending
    // change must not enter b.
    Trace::During("leave a", [&] { machines.DestroyFsm(fsm); });
    fsm->ChangeState<B>();
    EXPECT_EQ(Trace::Take(), "enter a, leave a");
}

TEST_F(FsmTest, AMachineEndsWithItsOwner)
{
    fsm->Start<A>();
    owner.reset();
    Step();
    // No "leave a" is noted here, because the state gets no leave call once its owner is gone.
    EXPECT_EQ(Trace::Take(), "enter a");
    EXPECT_FALSE(machines.HasFsm("first"));
}

TEST(FrameworkShutdown, ProceduresLeaveFirstWithTheFlag)
{
    // A fixture made by hand lets the framework shut down in the middle of the test. TestBody is
    // pure virtual in gtest and needs a body before Run can be created.
    struct Run : FrameworkTest {
        void TestBody() override {}
    };
    using Procedure = State<'p', ProcedureComponent>;
    // Declared outside the block so that it outlives run and can still take the notes of the
    // shutdown.
    const Trace trace;
    {
        const Run run;
        std::vector<std::unique_ptr<ProcedureState>> procedures;
        procedures.push_back(std::make_unique<Procedure>());
        Components::Get<ProcedureComponent>().Initialize(std::move(procedures));
        Components::Get<ProcedureComponent>().StartProcedure<Procedure>();
        // The leaving procedure calls the UI component, which therefore has to be there still at
        // that point.
        Trace::During("shutdown p", [] { Components::Get<UIComponent>().CloseAllLoadingUIForms(); });
    }
    EXPECT_EQ(Trace::Take(), "enter p, shutdown p");
}

} // namespace
} // namespace Vantor
