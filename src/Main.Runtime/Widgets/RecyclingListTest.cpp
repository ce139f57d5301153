/*
 * Drives a recycling view with a count that can be changed while it runs. startInit has to come
 * first, as ChangeCount and ResetList do nothing until it has set the view.
 */
#include "Main.Runtime/Widgets/RecyclingListTest.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"

namespace Vantor {

VANTOR_CLASS(RecyclingListTest);

void RecyclingListTest::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("count", m_Count);
}

void RecyclingListTest::startInit()
{
    m_View = Get<RecyclingList>() ? Ref<RecyclingView>(Get<RecyclingList>()) : Ref<RecyclingView>(Get<RecyclingGrid>());
    m_TemplateName = m_View->FirstTemplateName();
    // The callback reads the present m_Count and answers with null for an index at or past it.
    m_View->Init(m_Count, [self = Ref<RecyclingListTest>::Lasting(this)](int index) -> Ref<RecyclingCell> {
        return self && index < self->m_Count ? &self->m_View->NewCell(self->m_TemplateName) : nullptr;
    });
}

void RecyclingListTest::ChangeCount()
{
    if (m_View) {
        m_View->SetCount(m_Count);
    }
}

void RecyclingListTest::ResetList()
{
    if (m_View) {
        m_View->RecycleAll();
        m_View->SetCount(m_View->Count(), m_View.As<RecyclingList>() != nullptr);
    }
}

} // namespace Vantor
