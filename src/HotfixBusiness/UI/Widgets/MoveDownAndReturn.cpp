#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Time.h"

namespace Vantor {

// Moves its node to and fro between where it starts and a point in the world.
// Template fields: endPosition, moveSpeed (1), movingToEnd (true).
class MoveDownAndReturn final : public Behaviour {
public:
    void Load(const Fields& fields) override
    {
        Behaviour::Load(fields);
        fields.Read("endPosition", m_EndPosition);
        fields.Read("moveSpeed", m_MoveSpeed);
        fields.Read("movingToEnd", m_MovingToEnd);
    }

private:
    static constexpr float kTurningDistance = 0.1f;

    void OnStart() override { m_StartPosition = GetNode().Position(); }

    void OnFrame() override
    {
        const Vec3 target = m_MovingToEnd ? m_EndPosition : m_StartPosition;
        const Vec3 position = MoveTowards(GetNode().Position(), target, m_MoveSpeed * Time::Delta());
        GetNode().SetPosition(position);
        if (glm::distance(position, target) < kTurningDistance) {
            m_MovingToEnd = !m_MovingToEnd;
        }
    }

    float m_MoveSpeed = 1;
    Vec3 m_StartPosition{0};
    Vec3 m_EndPosition{0};
    bool m_MovingToEnd = true;
};

VANTOR_CLASS(MoveDownAndReturn);

} // namespace Vantor
