#pragma once

#include "frameworks/program_kit/kit_copy.h"
#include "shell/core/unique_component.h"

namespace vq::app::program_kit {

/// The base of the kit's managers: `Instance` finds the registered one, else the first loaded one (destroying any
/// further ones), else makes one on a node named after the class. Each lesson has its own registration.
template <class T>
class Frax_Singlton : public Component {
public:
    static Ref<T> Instance() {
        Ref<T>& registered = *instance;
        if (registered) return registered;
        List<Ref<T>> found = findComponents<T>();
        found.removeIf([](const Ref<T>& each) { return !singleton::isInReach(*each); });
        if (!found.empty()) {
            registered = found.first();
            if (found.size() > 1) {
                logInfo(shortTypeName(typeid(T)) + " - Instance more than One");
                for (int index = 1; index < found.size(); ++index) {
                    logInfo("Destory more Instance - " + found[index]->node().name());
                    found[index]->node().destroy();
                }
            }
        }
        if (!registered) registered = singleton::homeOf(typeid(T), "{path}", true)->template add<T>();
        return registered;
    }

protected:
    /// Called once on the component that registers itself.
    virtual void Init() = 0;

    void wake() override {
        Ref<T>& registered = *instance;
        if (registered && !(registered == this)) {
            if (const KitCopy& copy = KitCopy::current(); copy.logsDuplicates) {
                logInfo(formatText(copy.duplicateLog, registered->node().name(), node().name()));
            }
            node().destroy();
            return;
        }
        Instance();
        Init();
    }

    static inline PerLesson<Ref<T>> instance;
};

/// A lighter base: `Instance` is the first loaded component of the type, or nothing; it never makes one. A second
/// component destroys its own object as it wakes.
template <class T>
class Frax_Singleton : public Component {
public:
    static Ref<T> Instance() {
        Ref<T>& registered = *instance;
        if (!registered) {
            registered = findComponent<T>();
            if (registered && !singleton::isInReach(*registered)) registered = {};
        }
        return registered;
    }

protected:
    void wake() override {
        const Ref<T>& registered = *instance;
        if (registered && !(registered == this)) node().destroy();
    }

private:
    static inline PerLesson<Ref<T>> instance;
};

}  // namespace vq::app::program_kit
