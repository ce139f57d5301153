#pragma once

#include "Engine/Core/Assets.h"
#include "Framework/Base/FrameworkRoot.h"
#include "Framework/Entity/EntityComponent.h"
#include "Framework/Event/EventComponent.h"
#include "Framework/UI/UIComponent.h"
#include "Support/EngineTest.h"

namespace Vantor {

// The framework's components without the launcher. Assets are the built content, overlaid with what the test writes.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest()
    {
        const Assets::Locator written = Assets::FolderLocator(m_Temp.Path() / "assets");
        const Assets::Locator built = Assets::FolderLocator(Assets::PackagedFolder());
        Assets::SetLocator([=](const std::string& path) { return written(path) ? written(path) : built(path); });
    }

    // These give the path back.
    std::string WriteAsset(const std::string& path, std::string_view bytes) const
    {
        m_Temp.Write("assets/" + path, bytes);
        return path;
    }

    // A template of one rectangle, with a behaviour of a registered class if one is named.
    std::string WriteTemplate(const std::string& path, const std::string& className = {}) const
    {
        const std::string behaviour = className.empty() ? "" : R"({"class": ")" + className + R"(", "fields": {}})";
        return WriteAsset(path,
                          fmt::format(R"({{"name": "{}", "class": "RectNode", "fields": {{}}, "behaviours": [{}]}})",
                                      Assets::NameOf(path), behaviour));
    }

    // Gathers copies of the records of one kind that are delivered from now on.
    template <EventRecord Record>
    const std::vector<Record>& Collect()
    {
        const auto records = std::make_shared<std::vector<Record>>();
        m_Events.Subscribe<Record>(&m_Events, [records](const Record& record) { records->push_back(record); });
        return *records;
    }

    Node& m_Root = CreateFrameworkRoot();
    EventComponent& m_Events = Components::Get<EventComponent>();
    EntityComponent& m_Entities = Components::Get<EntityComponent>();
    UIComponent& m_UI = Components::Get<UIComponent>();
};

} // namespace Vantor
