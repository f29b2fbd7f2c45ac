#pragma once

#include "frameworks/program_kit/kit_copy.h"

namespace vq::app::program_kit {

/// A small record kept across the lesson's scenes: the first one to wake is kept, later ones go. Once "Main" is
/// active it goes too, however the lesson was left.
template <class T>
class KeptHolder : public Component {
public:
    /// The kept one, else the first in the loaded scenes; nothing when there is none.
    static Ref<T> Inn() {
        Ref<T>& kept = *inn;
        if (!kept) kept = findComponent<T>();
        return kept;
    }

protected:
    void wake() override {
        Ref<T>& kept = *inn;
        if (kept && !(kept == this)) {
            node().destroy();
            return;
        }
        kept = static_cast<T*>(this);
        node().keepAcrossScenes();
        Scenes::activeChanged += Callback<String, String>(Owner(this), [this](const String&, const String& next) {
            if (next == "Main") leave();
        });
    }

    /// Clears up once the lesson has left for the catalogue.
    virtual void leave() { node().destroy(); }

private:
    static inline PerLesson<Ref<T>> inn;
};

/// Holds the lesson's package, opened again by the intro after the shell let go of it.
class Frax_AssetBundleManger : public KeptHolder<Frax_AssetBundleManger> {
public:
    Shared<Package> checkBundle;

    /// The held package, opened from the lesson's file only when none is held; nothing when it is missing or broken.
    Shared<Package> openPackage();
    /// Loads the scene of that name from the package as the only scene; false when the package lacks it.
    bool loadScene(const String& sceneName);

private:
    /// The package closes with what came from it.
    void leave() override;

    VQ_EXPOSE(Frax_AssetBundleManger)
};

/// Whether the stereo viewer was chosen, and whether the lesson was restarted from its play scene.
class VRState : public KeptHolder<VRState> {
public:
    bool isVR = false;
    bool isRestart = false;

    VQ_EXPOSE(VRState, isVR, isRestart)
};

}  // namespace vq::app::program_kit
