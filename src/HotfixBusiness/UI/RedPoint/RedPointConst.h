/*
 * Names the places in the game's badge tree as dotted paths, and lists them in kAll, from which
 * RedPointSystem::InitRedPointTreeNode builds one node per segment. Each dot goes one level down,
 * so a path's parent is the path without its last segment. Code that sets or shows a count passes
 * one of these strings to RedPointSystem, which walks it segment by segment. A path that was not
 * built finds no node, and the call then does nothing.
 */
#pragma once

// The paths of the badge tree. Counts are set on its leaves.
namespace Vantor::RedPointConst {

// The root. Lookups drop the first segment, which leaves nothing of this path, so GetLastNode
// gives null for it and its sum can't be set or subscribed to by path.
inline constexpr char Main[] = "Main";
inline constexpr char HomeChat[] = "Main.Chat";
inline constexpr char Furnace[] = "Main.Furnace";
inline constexpr char FurnaceUpLevel[] = "Main.Furnace.UpLevel";
inline constexpr char FurnaceBuy[] = "Main.Furnace.Buy";
inline constexpr char MainOffline[] = "Main.Offline";
inline constexpr char OfflineGet[] = "Main.Offline.Get";
// A sibling of "Main.Offline", not a part of it: paths are compared by whole segments, so the
// shared beginning of the two words means nothing and their counts meet only in the root.
inline constexpr char MainOfflineAd[] = "Main.OfflineAd";
inline constexpr char OfflineGetAd[] = "Main.OfflineAd.Get";
inline constexpr char MainDungeon[] = "Main.Dungeon";
inline constexpr char MainDungeonDaily[] = "Main.Dungeon.Daily";
inline constexpr char SideCannon[] = "Main.SideCannon";
inline constexpr char SideCannonTotal[] = "Main.SideCannon.Total";
inline constexpr char SideCannonTotalCell[] = "Main.SideCannon.Total.Cell";
// An inner node. With Hero at 1, Home at 0 and Side at 2 it holds 3, and "Main.SideCannon" adds
// that to the count of Total.
inline constexpr char SideCannonBattleBox[] = "Main.SideCannon.BattleBox";
inline constexpr char SideCannonBattleBoxHero[] = "Main.SideCannon.BattleBox.Hero";
inline constexpr char SideCannonBattleBoxHome[] = "Main.SideCannon.BattleBox.Home";
inline constexpr char SideCannonBattleBoxSide[] = "Main.SideCannon.BattleBox.Side";
inline constexpr char MainPartner[] = "Main.MainPartner";
inline constexpr char MainPartnerOverview[] = "Main.MainPartner.Overview";
inline constexpr char MainPartnerButton[] = "Main.MainPartner.Overview.Button";
// Both a child of Overview and the parent of the four paths below it that start with its own. A
// count set here directly lasts only until one of those four is set, as the sum then replaces it.
inline constexpr char MainPartnerOverviewCell[] = "Main.MainPartner.Overview.Cell";
inline constexpr char MainPartnerOverviewLeft[] = "Main.MainPartner.Overview.Left";
inline constexpr char MainPartnerOverviewRight[] = "Main.MainPartner.Overview.Right";
inline constexpr char MainPartnerOverviewCellUpLevel[] = "Main.MainPartner.Overview.Cell.UpLevel";
inline constexpr char MainPartnerOverviewCellUpgrade[] = "Main.MainPartner.Overview.Cell.Upgrade";
inline constexpr char MainPartnerOverviewCellUpStar[] = "Main.MainPartner.Overview.Cell.UpStar";
inline constexpr char MainPartnerOverviewCellHeCheng[] = "Main.MainPartner.Overview.Cell.HeCheng";
inline constexpr char MainSeven[] = "Main.MainSeven";
inline constexpr char MainSevenDays[] = "Main.MainSeven.Days";

// A new path has to be added here as well as above, or its counts are dropped without a message.
// The order is free, since the tree builder creates parents that don't exist yet and reuses those
// that do.
inline constexpr const char* kAll[] = {Main,
                                       HomeChat,
                                       Furnace,
                                       FurnaceUpLevel,
                                       FurnaceBuy,
                                       MainOffline,
                                       OfflineGet,
                                       MainOfflineAd,
                                       OfflineGetAd,
                                       MainDungeon,
                                       MainDungeonDaily,
                                       SideCannon,
                                       SideCannonTotal,
                                       SideCannonTotalCell,
                                       SideCannonBattleBox,
                                       SideCannonBattleBoxHero,
                                       SideCannonBattleBoxHome,
                                       SideCannonBattleBoxSide,
                                       MainPartner,
                                       MainPartnerOverview,
                                       MainPartnerButton,
                                       MainPartnerOverviewCell,
                                       MainPartnerOverviewLeft,
                                       MainPartnerOverviewRight,
                                       MainPartnerOverviewCellUpLevel,
                                       MainPartnerOverviewCellUpgrade,
                                       MainPartnerOverviewCellUpStar,
                                       MainPartnerOverviewCellHeCheng,
                                       MainSeven,
                                       MainSevenDays};

} // namespace Vantor::RedPointConst
