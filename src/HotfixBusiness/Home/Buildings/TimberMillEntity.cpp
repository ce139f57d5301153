/*
 * Counts planks and shows boards for them. The two run apart: each delivery moves the boards on by
 * one, whatever its size.
 */
#include "HotfixBusiness/Home/Buildings/TimberMillEntity.h"

#include "HotfixBusiness/Home/HomeScene.h"

namespace Vantor {

void TimberMillEntity::SetActiveChild(int num)
{
    curStoreNum += num;
    // After the last child the count starts again: with six children, 6 becomes 0 and board 1 is
    // next. Children that are not boards count too, and their turn shows nothing.
    if (m_CurrentIndex >= GetNode().ChildCount()) {
        m_CurrentIndex = 0;
    }
    m_Boards.Show(++m_CurrentIndex);
}

void TimberMillEntity::InheritStock(const BuildEntity& replaced)
{
    BuildEntity::InheritStock(replaced);
    m_CurrentIndex = dynamic_cast<const TimberMillEntity&>(replaced).m_CurrentIndex;
    m_Boards.ShowUpTo(m_CurrentIndex);
}

void TimberMillEntity::OnInit(const UserData& userData)
{
    BuildEntity::OnInit(userData);
    m_Boards = StockPile(GetNode(), "Board_");
}

void TimberMillEntity::OnShow(const UserData& userData)
{
    BuildEntity::OnShow(userData);
    WoodStorageLimit = HomeScene::Attribute(cfg::EAttributeType::PlankStorageLimit);
}

} // namespace Vantor
