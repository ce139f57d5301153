/*
 * Builds the island from its content files and checks that its geometry fits the configuration
 * tables. The fixture makes the home scene first, then derives from it a navigation map, and reads
 * the numbered points at which buildings and trees are placed. The tests make building templates
 * at those points and compare the boxes of their colliders and sprites with each other and with
 * the map. Two tests also let bodies walk, to see what the physics does at a wall and at the
 * shore.
 */
#include "Engine/Assets/Template.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Navigation/NavigationMap.h"
#include "Engine/Physics/Body2D.h"
#include "Engine/Render/SpriteRenderer.h"
#include "HotfixBusiness/Home/BuildType.h"
#include "HotfixCommon/Config/Tables.h"
#include "Support/GameEntryTest.h"

#include <nlohmann/json.hpp>

namespace Vantor {
namespace {

// Routes are searched from here, and the walkers of the shore test set out from here.
constexpr Vec2 kStart{-2.93f, -10.58f};
constexpr float kBodyWidth = 0.6f;
const std::string kHome = "Assets/Vantor/AssetsHotfix/EntityPrefabs/Home/";

// The island as its content describes it, without the game's logic.
class IslandLayoutTest : public GameEntryTest {
protected:
    // The scene is a member with an initializer, so it stands before this body asks it for its
    // areas.
    IslandLayoutTest()
    {
        std::vector<NavigationMap::Area> areas;
        for (const auto& area : m_Scene.GetAllInChildren<NavigationArea>()) {
            areas.push_back({area->WorldShape(), area->IsHole()});
        }
        m_Ground = NavigationMap(std::move(areas));

        const auto data = nlohmann::json::parse(Assets::ReadBytes(kHome + "Map/HomeMapObjectData.asset"));
        for (const auto& point : data.at("childInfos")) {
            // The name of a point must begin with its number, since stoi throws otherwise. If two
            // points had the same number, the later one would replace the earlier.
            m_Points[std::stoi(point.at("name").get<std::string>())] = {point.at("position")[0],
                                                                        point.at("position")[1], 0};
        }
    }

    static Node& Make(const std::string& path)
    {
        return Instantiate(*Assets::Load<Template>(kHome + path + ".template"));
    }

    // Walkable ground alone is not enough: a patch cut off from the start has no route and counts
    // as out of reach.
    bool CanWalkTo(Vec2 place) { return m_Ground.IsWalkable(place) && !m_Ground.Route(kStart, place).empty(); }

    Node& m_Scene = Make("Map/HomeScene");
    NavigationMap m_Ground;
    std::map<int, Vec3> m_Points;
};

TEST_F(IslandLayoutTest, ThePlacesThatTheCodeNamesCanBeReached)
{
    const std::vector<Vec2> places = {{-2.15, 13.12}, {-9.29, 13.84},  {-3.19, 11.09}, {7.31, 9.05},   {-9.28, -1.22},
                                      {-4.87, 1.66},  {-11.42, -0.46}, {4.68, 4.52},   {-1.7, -10.58}, {-1.7, -4.06},
                                      {-7.09, -1.06}, {4, -6.5},       {1.94, -2.1},   {-0.2, -1.68},  {-3.86, -13.47}};
    for (const Vec2& place : places) {
        EXPECT_TRUE(CanWalkTo(place)) << place.x << ", " << place.y;
    }
}

TEST_F(IslandLayoutTest, EveryZoneCanBeReachedAndNobodyCanStandInTwo)
{
    struct Zone {
        std::string name;
        int group; // the levels of a building share it, and so do the trees, whose zones may meet
        Rect box;
    };
    std::vector<Zone> zones;
    // With the zones below the node that share its tag, as a frame's foot does.
    const auto add = [&](const std::string& path, int point, int group) {
        Node& node = Make(path);
        // The node is moved before its zones are read, because their boxes are taken in world
        // space. A point that the map does not list throws here.
        node.SetPosition(m_Points.at(point));
        for (const auto& zone : node.GetAllInChildren<Collider2D>()) {
            if (zone->IsTrigger() && zone->GetNode().Tag() == node.Tag()) {
                zones.push_back({path, group, zone->WorldShape().Box()});
            }
        }
    };
    const auto tables = cfg::Tables::FromFolder(VANTOR_CONTENT_DIR);
    for (const auto& row : tables->TbHome_Build().DataList()) {
        if (!row.AssetName.empty()) {
            // The scene point serves as the group, so levels that rise on the same spot may
            // overlap.
            add("build/" + row.AssetName, row.ScenePoint, row.ScenePoint);
        }
    }
    for (const auto& row : tables->TbResource_Spawn().DataList()) {
        for (const auto& tree : row.ResourceList) {
            add("tree/" + tables->TbResource_Shape().Get(tree.ResourceShapeId).AssetName, tree.SpawnPoint, 0);
        }
    }
    for (const auto& spot : m_Scene.GetAllInChildren<Collider2D>()) {
        if (spot->GetNode().Tag().ends_with("Collider")) {
            // The count of zones grows with each entry, so its negative gives each spot a group of
            // its own: after 30 zones the next spots get -30 and -31. Spots are therefore compared
            // with one another too.
            zones.push_back({spot->GetNode().Name(), -static_cast<int>(zones.size()), spot->WorldShape().Box()});
        }
    }

    for (const Zone& zone : zones) {
        EXPECT_TRUE(CanWalkTo(zone.box.Center())) << zone.name;
        // Grown by a whole body width on each side. A zone that ends at x 2 reaches to 2.6, so a
        // neighbour beside it that begins at 2.5 fails and one that begins at 2.7 passes.
        const Rect reach{zone.box.min - kBodyWidth, zone.box.max + kBodyWidth};
        for (const Zone& other : zones) {
            // A zone also meets itself in this loop; the comparison of groups lets that pass.
            EXPECT_FALSE(other.group != zone.group && reach.Overlaps(other.box)) << zone.name << " and " << other.name;
        }
    }
}

// The dashed pad of a store is stood on by a captain whose body lies on it, and by one who stands in front of it with
// his figure over its front edge, as he does who walks the road below it: his feet 0.8 before it leave half of him on
// the pad.
TEST_F(IslandLayoutTest, WhoeverStandsOnAPadReachesItsZone)
{
    constexpr float kRadius = kBodyWidth / 2;
    constexpr float kFeetBefore = 0.8f;
    const auto tables = cfg::Tables::FromFolder(VANTOR_CONTENT_DIR);
    int pads = 0;
    for (const auto& row : tables->TbHome_Build().DataList()) {
        if (row.AssetName.empty()) {
            continue;
        }
        Node& building = Make("build/" + row.AssetName);
        if (const Ref<Node> pad = building.Find("Pad")) {
            SCOPED_TRACE(row.AssetName);
            ++pads;
            const Bounds drawn = pad->Get<SpriteRenderer>()->WorldBounds();
            const Rect zone = building.Get<Collider2D>()->WorldShape().Box();
            // The body is a circle round the feet. Clamping gives the point of the zone nearest to
            // them, and the body reaches the zone if that point is closer than the radius: with
            // the zone's edge at y 0, feet at -0.2 reach it and feet at -0.4 do not.
            const auto reaches = [&](Vec2 feet) {
                return glm::distance(glm::clamp(feet, zone.min, zone.max), feet) < kRadius;
            };
            // The outer two places put the body flush with the left and right edges of the pad,
            // the middle one in its centre.
            for (const float x : {drawn.min.x + kRadius, drawn.Center().x, drawn.max.x - kRadius}) {
                EXPECT_TRUE(reaches({x, drawn.max.y - kRadius})) << "behind, at " << x;
                EXPECT_TRUE(reaches({x, drawn.Center().y})) << "on, at " << x;
                EXPECT_TRUE(reaches({x, drawn.min.y - kFeetBefore})) << "in front, at " << x;
            }
        }
        building.Destroy();
    }
    // Buildings without a pad are passed over, so without this count the test would also succeed
    // if no pad were found.
    EXPECT_EQ(pads, 8);
}

// A plot is open ground until its building rises, which brings the wall and covers it. Whoever stands there then is put
// out by the first step.
TEST_F(IslandLayoutTest, APlotIsOpenUntilItsBuildingCoversIt)
{
    const auto tables = cfg::Tables::FromFolder(VANTOR_CONTENT_DIR);
    int plots = 0;
    for (const auto& row : tables->TbHome_Build().DataList()) {
        const BuildType type{row.BuildType};
        const bool standsOnAPlot = type == BuildType::Camp || type == BuildType::Mill ||
                                   type == BuildType::TimberMill || type == BuildType::Refuge;
        if (!standsOnAPlot || row.AssetName.empty()) {
            continue;
        }
        SCOPED_TRACE(row.AssetName);
        Node& building = Make("build/" + row.AssetName);
        building.SetPosition(m_Points.at(row.ScenePoint));
        // The solid colliders are the walls; triggers are the zones where something is paid or
        // taken.
        std::vector<Ref<Collider2D>> walls;
        for (const auto& collider : building.GetAllInChildren<Collider2D>()) {
            if (!collider->IsTrigger()) {
                walls.push_back(collider);
            }
        }
        // The unseen first level of a cottage is the empty plot.
        if (row.BuildLevel == 0) {
            EXPECT_TRUE(walls.empty());
            building.Destroy();
            continue;
        }
        // An assertion, since the lines below take the front of the list.
        ASSERT_EQ(walls.size(), 1u);
        ++plots;
        const Rect plot = walls.front()->WorldShape().Box();
        // The map was made from the scene's areas alone, so the wall of this building is not in it
        // and the centre shows the ground as it is before building.
        EXPECT_TRUE(m_Ground.IsWalkable(plot.Center()));
        // Nobody could stand where wood is paid or taken.
        EXPECT_FALSE(plot.Overlaps(building.Get<Collider2D>()->WorldShape().Box()));
        for (const auto& spot : m_Scene.GetAllInChildren<Collider2D>()) {
            EXPECT_FALSE(spot->GetNode().Tag().ends_with("Collider") && plot.Overlaps(spot->WorldShape().Box()))
                << spot->GetNode().Name();
        }

        const Bounds drawn = building.GetInChildren<SpriteRenderer>()->WorldBounds();
        // The picture must cover the wall on all four sides, or the player would be stopped by
        // something he cannot see.
        EXPECT_LE(drawn.min.x, plot.min.x);
        EXPECT_GE(drawn.max.x, plot.max.x);
        EXPECT_LE(drawn.min.y, plot.min.y);
        EXPECT_GE(drawn.max.y, plot.max.y);

        Node& walker = Node::Create<Node>("Walker");
        // The walker starts in the middle of the solid wall, as one does who stood on the plot
        // when the building rose.
        walker.SetPosition(Vec3(plot.Center(), 0));
        walker.Add<Body2D>().SetVelocity({0, -1});
        Step(3);
        EXPECT_FALSE(plot.Contains(walker.Position()));
        walker.Destroy();
        // Removed before the next row, as another level may use the same point.
        building.Destroy();
    }
    EXPECT_EQ(plots, 14);
}

TEST_F(IslandLayoutTest, NoDirectionLeadsOffTheIsland)
{
    // The polygon itself and not its box, which would also take in water in the bays of the shore.
    const Polygon shore = m_Scene.Find("Walkable")->Get<Collider2D>()->WorldShape();
    std::vector<Ref<Body2D>> walkers;
    // One walker for every 10 degrees, 36 in all, each with a speed of 3.
    for (int degrees = 0; degrees < 360; degrees += 10) {
        Node& node = Node::Create<Node>("Walker");
        node.SetPosition(Vec3(kStart, 0));
        walkers.push_back(node.Add<Body2D>());
        const float angle = glm::radians(static_cast<float>(degrees));
        walkers.back()->SetVelocity(3.0f * Vec2(std::cos(angle), std::sin(angle)));
    }
    Step(900);
    for (const Ref<Body2D>& walker : walkers) {
        EXPECT_TRUE(shore.Contains(walker->GetNode().Position()));
    }
}

} // namespace
} // namespace Vantor
