/*
 * Ties a badge image, and if wanted its count label, to one path of the badge tree while the
 * component is enabled. The subscription has no callback, as RedPointSystem switches the widgets
 * itself.
 */
#include "HotfixBusiness/UI/RedPoint/RedPointUI.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "HotfixBusiness/UI/RedPoint/RedPointSystem.h"
#include "HotfixCommon/Utility/TransformExtension.h"

namespace Vantor {

VANTOR_CLASS(RedPointUI);

void RedPointUI::Load(const Fields& fields)
{
    Behaviour::Load(fields);
    fields.Read("redPointKey", m_RedPointKey);
    fields.Read("showCount", m_ShowCount);
}

void RedPointUI::OnCreate()
{
    m_Image = GetNode().Find("ImgRed");
    m_Text = TransformExtension::FindChildComponent<Label>(GetNode(), "ImgRed/TxtMCount");
    // With showCount off the label is hidden here for good, since CountLabel then never hands it
    // to the tree.
    if (m_Text) {
        m_Text->SetActive(m_ShowCount);
    }
}

void RedPointUI::OnEnable()
{
    RedPointSystem::Instance().SubscribeNumChangeCallback(m_RedPointKey, {}, m_Image, CountLabel());
}

void RedPointUI::OnDisable()
{
    // Must name the same path and widgets as OnEnable, or an entry would stay behind.
    RedPointSystem::Instance().UnsubscribeNumChangeCallback(m_RedPointKey, nullptr, m_Image, CountLabel());
}

} // namespace Vantor
