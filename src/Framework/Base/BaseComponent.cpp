/*
 * Passes the game-wide switches on to where their state lives: the resource component, the
 * application and Time.
 */
#include "Framework/Base/BaseComponent.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Framework/Resource/ResourceComponent.h"

namespace Vantor {

bool BaseComponent::EditorResourceMode() const
{
    // Get throws until a ResourceComponent is registered, which the framework root does well after
    // adding this component.
    return Components::Get<ResourceComponent>().Mode() == ResourceMode::Editor;
}

int BaseComponent::FrameRate() const
{
    return App().TargetFrameRate();
}

void BaseComponent::SetFrameRate(int rate)
{
    App().SetTargetFrameRate(rate);
}

float BaseComponent::GameSpeed() const
{
    return Time::Scale();
}

void BaseComponent::SetGameSpeed(float speed)
{
    Time::SetScale(speed);
}

} // namespace Vantor
