#pragma once

#include "Engine/UI/RectNode.h"
#include "HotfixBusiness/UI/Base/FormArguments.h"

#include <deque>

namespace Vantor {

// A steady stream of short lines that rise in two steps. Its children are the lines, of which it makes no more.
class FloatingLines : public UIBehaviour {
public:
    // No line is rising, and none waits.
    bool IsIdle() const { return m_Pending.empty() && m_Free.size() == GetNode().Children().size(); }
    // How far above their course the lines that start from now on rise; those rising keep their own.
    void SetLift(float lift) { m_Lift = lift; }

protected:
    using Filler = std::function<void(const Node& line)>;

    // The next line starts when this one has reached `middle`.
    struct Course {
        Vec2 start, middle, end;
        Seconds firstStep, secondStep;
    };

    // Forgets what was pending.
    void OnEnable() override;
    void Add(Filler fill);

    Course m_Course{};

private:
    void StartNext();
    Routine PlayEffect(Ref<RectNode> line);

    std::deque<Ref<RectNode>> m_Free;
    std::deque<Filler> m_Pending;
    bool m_CanFly = true;
    float m_Lift = 0;
};

// Items that were received. A line has the children ImgIcon and txt.
class ItemLines final : public FloatingLines {
public:
    ItemLines();
    void Show(const std::vector<GoodsData>& items);
};

// What a hero's level-up has gained. A line has the child txtAttribute.
class HeroGainLines final : public FloatingLines {
public:
    void Show(const HeroFlyRewardData& gains);
};

} // namespace Vantor
