#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"

namespace Vantor {

// A plain object of which the application has one, made at first use.
template <typename T>
class Singleton : public Object {
public:
    static T& Instance() { return App().Service<T>(); }
};

// A behaviour of which the scene has one. It is looked for, or made, at first use; a second one removes itself.
template <typename T>
class SingletonBehaviour : public Behaviour {
public:
    static T& Instance()
    {
        if (!s_Instance) {
            s_Instance = App().GetScene().FindFirst<T>();
        }
        if (!s_Instance) {
            // A root of its own, which no scene unload touches.
            s_Instance = Node::Create(TypeName(typeid(T))).template Add<T>();
        }
        return *s_Instance;
    }

protected:
    void OnCreate() override
    {
        if (!s_Instance) {
            s_Instance = static_cast<T*>(this);
        } else if (s_Instance.Get() != this) {
            Log::Warning("has instance destory {}", TypeName(typeid(T)));
            GetNode().Destroy();
        }
    }

private:
    static inline Ref<T> s_Instance;
};

} // namespace Vantor
