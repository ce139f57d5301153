#pragma once

#include "Engine/Core/Node.h"

namespace Vantor {

class Renderer;
class WorldLabel;

// The number above the character. Template fields: image and numTxt (@nodes), showImg (true).
class Canvas_ShowItem final : public Behaviour {
public:
    void Load(const Fields& fields) override;

    void OnShowUI(bool show);
    // Shows a count, and the badge only for one above 0.
    void SetReduceData(int count);
    // Only changes the text.
    void SetAddData(int count);
    // Counts the text down from numCurrenttReduce to num.
    void TxtReducePlay();

    double num = 0;
    double numCurrenttReduce = 0;

private:
    void OnStart() override;
    void ShowNumber(double number);

    Ref<Renderer> m_Image;
    Ref<WorldLabel> m_NumTxt;
    bool m_ShowImg = true;
    bool m_IsShow = false;
    int m_TimerId = 0;
};

} // namespace Vantor
