#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Tween/Tween.h"

namespace Vantor {

// Spins its node clockwise without end. Template fields: duration (1: the seconds of one turn).
class Rotate final : public Behaviour {
public:
    void Load(const Fields& fields) override
    {
        Behaviour::Load(fields);
        fields.Read("duration", m_Duration);
    }

private:
    // At every enabling, as hiding an entity kills the tweens below it.
    void OnEnable() override
    {
        Node& node = GetNode();
        const Vec3 start = node.LocalEulerAngles();
        const auto turn = [&node, start](float degrees) { node.SetLocalEulerAngles(start + Vec3(0, 0, degrees)); };
        m_Spin = Tweens::Value(this, 0, -360, Seconds(m_Duration), turn).SetEase(Ease::Linear).Loop();
    }

    void OnDisable() override { m_Spin.Kill(); }

    float m_Duration = 1;
    Tween m_Spin;
};

VANTOR_CLASS(Rotate);

} // namespace Vantor
