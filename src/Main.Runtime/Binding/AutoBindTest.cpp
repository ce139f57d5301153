#include "Bindings/AutoBindTest.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Text/Format.h"

namespace Vantor {

// A sample of the binding convention, which counts the clicks on its button.
class AutoBindTest final : public AutoBindTestBindings<Behaviour> {
    void OnStart() override
    {
        GetBindComponents(GetNode());
        m_Btn_Test2->onClick.Add(this, [this] {
            m_Txt_Test3->SetText(Format("点击了按钮{0}次", ++count));
            m_Img_Test1->SetActive(!m_Img_Test1->IsActive());
        });
    }

    int count = 0;
};

VANTOR_CLASS(AutoBindTest);

} // namespace Vantor
