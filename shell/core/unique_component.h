#pragma once

#include "engine/scene/scene.h"

namespace vq::app {

namespace singleton {
/// Inside a lesson, false for what the shell or another lesson kept alive.
bool isInReach(const Component& component);
void reportSeveral(const std::type_info& type);
void reportMissing(const std::type_info& type);
void reportDuplicate(const Component& component);
/// The object that a singleton makes for itself: `pattern` with "{path}" as the class's full name in dots
/// ("e100001092.Main") and "{name}" as its short name. With `reuse`, an active one of that name in the lesson.
Ref<Node> homeOf(const std::type_info& type, StringView pattern, bool reuse);
}  // namespace singleton

/// What a second component of the lesson does when it wakes and calls `claimInstance()`. One that removes itself
/// logs "Duplicated UniqueComponent <…>.".
enum class Duplicate { Stays, RemovesItself, RemovesItsObject };
/// When the instance's whole root starts to outlive scene loads: never, once it claims the place in its wake, or as
/// soon as it is the instance in any way (also found or made by `Instance()`).
enum class Keep { No, WhenClaimed, WhenReached };

/// How a `UniqueComponent` finds, makes and keeps its one component. Every rule passes over objects that the shell or
/// another lesson kept alive: a lesson never reaches those.
struct SingletonRules {
    /// Also one on an inactive object, and then one on a template.
    bool includeInactive = false;
    /// Looks through the scenes for one; without it only a claimed or made one counts.
    bool searchScenes = true;
    /// The name of the object made when none is found (see `singleton::homeOf`). Empty: none is made.
    char home[24] = "{path}";
    /// With no home, logs that the scene lacks one.
    bool reportMissing = false;
    /// Adds the component to an existing object of the home's name rather than making one.
    bool reuseHome = false;
    Keep keepAcrossScenes = Keep::No;
    Duplicate duplicate = Duplicate::Stays;
    /// Logs "There is more than one … in the scene." when the search finds several.
    bool reportSeveral = false;
    /// Empty once the application is quitting, so that nothing is made during the shutdown.
    bool emptyWhenQuitting = false;
};

/// The one base of a component that others reach through `T::Instance()`. `Base` lets it extend another component.
///
///     class SoundManager : public UniqueComponent<SoundManager, {.includeInactive = true, .home = "@{path}"}> { … };
template <class T, SingletonRules rules = SingletonRules{}, class Base = Component>
class UniqueComponent : public Base {
public:
    /// The lesson's instance; found, else made (or empty when the rules make none).
    static Ref<T> Instance() {
        if (rules.emptyWhenQuitting && quitSeen_ && Application::isQuitting()) return {};
        if (const Ref<T> found = find()) return found;
        if (rules.home[0] == '\0') {
            if (rules.reportMissing) singleton::reportMissing(typeid(T));
            return {};
        }
        if (rules.emptyWhenQuitting && Application::isQuitting()) return {};
        const Ref<T> made = singleton::homeOf(typeid(T), rules.home, rules.reuseHome)->template add<T>();
        if (!isClaimed()) become(made);
        return instance_;
    }

    /// The lesson's instance, or the first one found in its scenes; nothing is made or logged.
    static Ref<T> find() {
        if (isClaimed()) return instance_;
        if (!rules.searchScenes) return {};
        List<Ref<T>> found = findComponents<T>(rules.includeInactive ? Inactive::Include : Inactive::Skip);
        found.removeIf([](const Ref<T>& each) { return !singleton::isInReach(*each); });
        if (rules.reportSeveral && found.size() > 1) singleton::reportSeveral(typeid(T));
        if (found.empty()) return {};
        become(found.first());
        return instance_;
    }

    /// Makes `instance` the lesson's, whatever was before.
    static void adopt(Ref<T> instance) {
        instance_ = {};
        if (instance) become(instance);
    }

protected:
    /// For `wake`: true when this component is, or has now become, the lesson's instance. A second one is treated
    /// as the rules' `duplicate` says.
    bool claimInstance() {
        if (isClaimed() && &*instance_ != this) {
            if (rules.duplicate == Duplicate::RemovesItself) {
                singleton::reportDuplicate(*this);
                this->destroyComponentNow();
            }
            if (rules.duplicate == Duplicate::RemovesItsObject) this->node().destroy();
            return false;
        }
        become(static_cast<T*>(this));
        if (rules.keepAcrossScenes == Keep::WhenClaimed) this->node().keepAcrossScenes();
        return true;
    }

    /// With `Keep::WhenReached`, true lets the instance end with its scene after all.
    virtual bool endsWithItsScene() const { return false; }

    void onQuit() override { quitSeen_ = true; }

private:
    static bool isClaimed() { return instance_ && singleton::isInReach(*instance_); }
    static void become(Ref<T> instance) {
        instance_ = instance;
        const UniqueComponent& base = *instance;
        if (rules.keepAcrossScenes == Keep::WhenReached && !base.endsWithItsScene())
            instance->node().keepAcrossScenes();
    }

    static inline Ref<T> instance_;
    static inline bool quitSeen_ = false;
};

/// The shell's rules: active objects only, several reported, the home reused, empty once the application quits.
inline constexpr SingletonRules shellSingleton{.reuseHome = true, .reportSeveral = true, .emptyWhenQuitting = true};

}  // namespace vq::app
