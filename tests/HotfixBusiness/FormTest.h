#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Canvas.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"
#include "Support/GameEntryTest.h"

namespace Vantor {

// The game's forms in English, on a screen on which one unit is one pixel, and a finger to touch them with.
class FormTest : public GameEntryTest {
protected:
    FormTest()
    {
        Screen::SetSize(ScreenCanvas::kDesignWidth, ScreenCanvas::kDesignHeight);
        GameEntry::Localization().SetLanguage(Language::English);
        GameEntry::Localization().ReadData(AssetUtility::UI::GetDictionaryAsset("Default", false));
        Step(3);
    }

    // Opens the form inside the call, and gives its node.
    static Node& Open(UIFormId id, UserData argument = {})
    {
        UIExtension::OpenUIForm(id, std::move(argument), true);
        return UIExtension::GetUIForm(id)->GetNode();
    }

    // The first node of that name from `root` down, or its T.
    template <typename T = RectNode>
    static T& Named(const Node& root, std::string_view name)
    {
        for (const Ref<Node>& node : root.GetAllInChildren<Node>(Search::IncludeInactive)) {
            if (node->Name() == name) {
                return *node->Get<T>();
            }
        }
        throw MissingKeyError("There is no node " + std::string(name));
    }

    // Runs the frames in which the click takes effect.
    void Tap(Vec2 point)
    {
        GetInput().PointerDown(0, point);
        Step();
        GetInput().PointerUp(0, point);
        Step(2);
    }
};

} // namespace Vantor
