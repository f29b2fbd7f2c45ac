#pragma once

#include "frameworks/event_graph/scene_reference.h"

namespace vq::app::vr_interaction {

/// Opens a list of packages through a versioned cache, and then loads a scene. It outlives that load.
class QuorraAssetBundleLoader : public Component {
public:
    List<String> BundleURL;
    Ref<Text> textString;            ///< shows the progress
    bool useStreamingAssets = true;  ///< each entry goes on from the streaming directory, so it starts with "/"
    int version = 0;                 ///< a copy that was cached under another version is fetched again
    List<Shared<Package>> assetBundles;
    String loadLevel;

private:
    void start() override;
    Routine load();
    String cacheFileOf(const String& url) const;

    VQ_EXPOSE(QuorraAssetBundleLoader, BundleURL, textString, useStreamingAssets, version, loadLevel)
};

/// Sees that every object which other scenes may name has its identifier once the scene starts, and finds objects by
/// their instance numbers.
class SceneGUIDManager : public Component {
public:
    List<Ref<event_graph::SceneIdentity>> guidComponents;  ///< all of the scene's, active or not

    /// Empty for a number that no living object has.
    static Ref<Object> FindObjectFromInstanceID(int iid) { return objectOfInstanceId(iid); }

private:
    void wake() override;

    VQ_EXPOSE(SceneGUIDManager)
};

/// Switches the nodes below some roots on and off by their level distance from the camera.
class CullingByDistance : public Component {
public:
    Ref<Node> cameraTarget;
    List<Ref<Node>> cullingTargets;  ///< what is active below these in the first frame is switched
    float activateDistance = 0;      ///< nearer than this is on

private:
    void update() override;
    void collect();

    List<Ref<Node>> cullingObjects;
    bool isInit = false;

    VQ_EXPOSE(CullingByDistance, cameraTarget, cullingTargets, activateDistance)
};

}  // namespace vq::app::vr_interaction
