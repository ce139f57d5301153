/*
 * Loads templates from JSON text and checks what instantiating them builds: the order of steps,
 * references within a copy, bindings, errors and held pictures. Probe behaviours named in the JSON
 * write their steps to a shared list, which the fixture's Load empties before each template.
 */
#include "Engine/Assets/Template.h"

#include "Engine/Animation/Rig.h"

#include "Engine/Assets/ComponentAutoBindTool.h"
#include "Engine/Core/Background.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Scene.h"
#include "Engine/Render/Sprite.h"
#include "Support/EngineTest.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Global because the probes are made from a class name in a template, which leaves no way to hand
// them a list.
std::vector<std::string> g_Steps;

struct TemplateProbe final : Behaviour {
    void Load(const Fields& fields) override { fields.Read("other", other); }
    // Records the full path, which proves that the node already hangs under its parent when this
    // step runs.
    void OnCreate() override { g_Steps.push_back("create " + GetNode().Path()); }
    void OnEnable() override { g_Steps.push_back("enable " + GetNode().Name()); }

    Ref<TemplateProbe> other;
};

// Makes the probe known by name, as the "class" entries in the JSON need.
VANTOR_CLASS(TemplateProbe);

// References go by "id": the probes of View and Row both point to the one in Hidden. The first
// binding names only a node, the second the behaviour at index 0 of its node. Cells are kept apart
// from children and are not built with the view.
constexpr std::string_view kView = R"({"name": "View", "behaviours": [
    {"class": "TemplateProbe", "fields": {"other": "2"}},
    {"class": "ComponentAutoBindTool", "fields": {"bindings": [{"node": "1"}, {"node": "2", "behaviour": 0}]}}],
  "children": [
    {"name": "Row", "id": "1", "behaviours": [{"class": "TemplateProbe", "fields": {"other": "2"}}],
     "children": [{"name": "Hidden", "id": "2", "fields": {"active": false}, "behaviours": [{"class": "TemplateProbe"}]}],
     "cells": [{"name": "Cell", "behaviours": [{"class": "TemplateProbe"}]}]}]})";

class TemplateTest : public EngineTest {
protected:
    std::shared_ptr<const Template> Load(std::string_view json)
    {
        g_Steps.clear();
        m_Temp.Write("a.template", json);
        Assets::SetLocator(Assets::FolderLocator(m_Temp.Path()));
        return Assets::Load<Template>("a.template");
    }
};

TEST_F(TemplateTest, CreatesChildrenFirstUnderTheParentThenEnablesWhatIsActive)
{
    Instantiate(*Load(kView), Node::Create("Top"));
    // Hidden is inactive, so it is created but not enabled, and Cell does not appear at all.
    EXPECT_THAT(g_Steps, ElementsAre("create Top/View/Row/Hidden", "create Top/View/Row", "create Top/View",
                                     "enable View", "enable Row"));
}

TEST_F(TemplateTest, CopiesAreFreshAndPointIntoThemselves)
{
    Node& view = Instantiate(*Load(kView));
    Node& row = *view.Find("Row");
    // Changes the live row before it is copied. The copy's Hidden is inactive all the same,
    // because a copy starts from the template's state.
    row.Find("Hidden")->SetActive(true);

    Node& copy = Instantiate(row, view);
    EXPECT_FALSE(copy.Find("Hidden")->IsActive());
    // The reference in the copy leads to the copy's own Hidden, while the source row keeps
    // pointing to its own.
    EXPECT_EQ(copy.Get<TemplateProbe>()->other, copy.Find("Hidden")->Get<TemplateProbe>());
    EXPECT_EQ(row.Get<TemplateProbe>()->other, row.Find("Hidden")->Get<TemplateProbe>());

    EXPECT_FALSE(row.Find("Cell"));
    // Row is a child and not a cell, so it is not found here.
    EXPECT_FALSE(FindCell(view, "Row"));
    EXPECT_TRUE(Instantiate(FindCell(view, "Cell"), row).Get<TemplateProbe>());
}

TEST_F(TemplateTest, BindsByIndexAndKind)
{
    Node& view = Instantiate(*Load(kView));
    const auto& tool = ComponentAutoBindTool::Of(view);
    EXPECT_EQ(tool.GetBindComponent<Node>(0), view.Find("Row"));
    EXPECT_EQ(tool.GetBindComponent<TemplateProbe>(1), view.Get<TemplateProbe>()->other);

    EXPECT_FALSE(tool.GetBindComponent<Node>(-1));
    EXPECT_FALSE(tool.GetBindComponent<Node>(2));
    // The first binding holds a node and no behaviour, so asking for a probe is a mismatch of
    // type; the two calls before it are out of range.
    EXPECT_FALSE(tool.GetBindComponent<TemplateProbe>(0));
    EXPECT_THAT(TakeErrors(), ElementsAre("索引无效", "索引无效", "类型无效"));
}

TEST_F(TemplateTest, AFaultNamesItsSourceAndLeavesNothingBehind)
{
    // In turn: an unknown class, a class that is no behaviour, an unknown field, a reference to a
    // missing id and a behaviour index that the node does not have.
    for (const std::string_view faulty : {
             R"("class": "Nobody")",
             R"("class": "Node")",
             R"("class": "TemplateProbe", "fields": {"misspelt": 1})",
             R"("class": "TemplateProbe", "fields": {"other": "9"})",
             R"("class": "ComponentAutoBindTool", "fields": {"bindings": [{"node": "1", "behaviour": 7}]})",
         }) {
        // Doubled braces stand for single ones in fmt. Load succeeds here, as these faults show
        // only when the template is instantiated.
        const auto source = Load(fmt::format(R"({{"id": "1", "behaviours": [{{"source": "a.tpl:3", {}}}]}})", faulty));
        EXPECT_THAT([&] { Instantiate(*source); }, ThrowsMessage<Error>(HasSubstr("a.tpl:3"))) << faulty;
        // Lets a frame end, so that nodes marked for destruction are gone before the roots are
        // counted.
        Step();
        EXPECT_TRUE(m_App.GetScene().Roots().empty());
        EXPECT_TRUE(g_Steps.empty());
    }
    for (const std::string_view malformed : {"{", "[1]", R"({"children": [4]})"}) {
        EXPECT_THAT([&] { Load(malformed); }, ThrowsMessage<Error>(HasSubstr("a.template"))) << malformed;
    }
}

TEST_F(TemplateTest, HoldsThePicturesItNamesAndIsReadyWhenTheyAreDecoded)
{
    Texture::DecodeAhead();
    m_Temp.Write("icon.png", Bitmap{1, 1, {Pixel{1, 2, 3, 4}}}.EncodePng());
    m_Temp.Write("face.png", Bitmap{1, 1, {Pixel{4, 3, 2, 1}}}.EncodePng());
    m_Temp.Write("figure.rig",
                 R"({"bones": [{"name": "root"}], "parts": [{"bone": 0, "pictures": {"rest": "face.png"}}]})");
    const auto view = Load(R"({"name": "View", "behaviours": [{"class": "Image", "fields": {"sprite": "icon.png"}}],
        "cells": [{"name": "Cell", "fields": {"later": ["gone.png", "icon.png", "icon.txt", "figure.rig", "gone.rig"]}}]})");
    // A jointed figure is waited for with the pictures of its parts.
    const auto figure = Assets::Load<Rig>("figure.rig");
    // The icon is named twice but held once, and names in a cell's fields count too. Names for
    // which the folder has no file are left out.
    EXPECT_THAT(view->pictures, testing::UnorderedElementsAre(Assets::Load<Sprite>("icon.png"), figure));
    Background::WaitUntilIdle();
    EXPECT_TRUE(figure->IsReady());
    EXPECT_TRUE(view->IsReady());
}

} // namespace
} // namespace Vantor
