#pragma once

#include "engine/scene/scene.h"

namespace vq::app {

namespace singleton {
/// Inside a lesson, false for what the shell or another lesson kept alive.
bool isInReach(const Component& component);
void reportSeveral(const std::type_info& type);
/// The active object named after the class ("e100001092.Main"), made when there is none.
Ref<Node> homeOf(const std::type_info& type);
}  // namespace singleton

/// The base of a component that others reach through `T::Instance()`. It does not keep its object across scene loads.
///
///     class SoundManager : public SingletonBase<SoundManager> { … };
template <class T>
class SingletonBase : public Component {
public:
    /// The first `T` on an active object, else a new one. Empty once the application quits.
    static Ref<T> Instance() {
        if (isAppIsClosing && Application::isQuitting()) return {};
        if (_instance && singleton::isInReach(*_instance)) return _instance;

        List<Ref<T>> found = findComponents<T>();
        found.removeIf([](const Ref<T>& each) { return !singleton::isInReach(*each); });
        if (found.size() > 1) singleton::reportSeveral(typeid(T));
        _instance = found.empty() ? Ref<T>() : found.first();
        if (!_instance && !Application::isQuitting()) _instance = singleton::homeOf(typeid(T))->template add<T>();
        return _instance;
    }

protected:
    void onQuit() override { isAppIsClosing = true; }

private:
    static inline Ref<T> _instance;
    static inline bool isAppIsClosing = false;
};

}  // namespace vq::app
