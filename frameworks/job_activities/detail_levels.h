#pragma once

#include "engine/engine.h"
#include "frameworks/job_activities/graph.h"

/// Coarser models for what is far away.
namespace vq::app::job_activities {

/// Shows the first level that reaches the viewer, measured along the ground.
class LODByDistance : public Component {
public:
    struct LODGroup {
        Ref<Node> targets;
        float Distance = 0;

        VQ_EXPOSE(LODGroup, targets, Distance)
    };
    SceneReference cameraTarget;
    List<LODGroup> lodTarget;  ///< finest first

    /// Makes a level of each child.
    void ExecuteSetting();

private:
    void update() override;

    VQ_EXPOSE(LODByDistance, cameraTarget, lodTarget, ExecuteSetting)
};

class LODTerrainRoot;

/// One tile of ground, with a terrain for each level.
class LODTerrainGroup : public Component {
public:
    struct LODGroupSetting {
        Ref<Terrain> terrain;
        float Distance = 0;
        Vec3 centerPos;

        VQ_EXPOSE(LODGroupSetting, terrain, Distance, centerPos)
    };
    Ref<LODTerrainRoot> root;
    Ref<Camera> targetCamera;
    List<LODGroupSetting> groupSetting;  ///< sorted by distance once it has started

private:
    void start() override;
    void update() override;

    std::optional<LODGroupSetting> showTerrain;
    float elapsedTime = 0;

    VQ_EXPOSE(LODTerrainGroup, root, targetCamera, groupSetting)
};

class LODTerrainRoot : public Component {
public:
    struct TerrainTexture {
        Shared<Texture> diffuse, normalMapTexture, maskTexture;

        VQ_EXPOSE(TerrainTexture, diffuse, normalMapTexture, maskTexture)
    };
    List<TerrainTexture> terrainTextures;  ///< one for each level, in the order in which the tiles list them
    List<Ref<LODTerrainGroup>> groups;
    float LODUpdateTime = 0;  ///< seconds before the tiles begin to choose

    void SettingTerrainTexture();
    void GetList() { groups = node().getAllInChildren<LODTerrainGroup>(); }
    void GetCenter();
    void SetLOD(int target);

private:
    void wake() override { SettingTerrainTexture(); }

    VQ_EXPOSE(LODTerrainRoot, terrainTextures, groups, LODUpdateTime, SettingTerrainTexture, GetList, GetCenter, SetLOD)
};

}  // namespace vq::app::job_activities
