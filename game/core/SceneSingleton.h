#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <string_view>

namespace quorvale {

// The component of type T on the active scene's object named `name`; null when the scene has no
// such object or the object no such component.
template <class T> T* FindSingleton(std::string_view name) {
    engine::GameObject* object = engine::SceneManager::Find(name);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// A component that a scene holds once, on the object named T::OBJECT_NAME. The scene builder names
// the object with that same constant, so the two can never drift apart.
template <class T> class SceneSingleton {
public:
    static T* Get() { return FindSingleton<T>(T::OBJECT_NAME); }
};

} // namespace quorvale
