/*
 * Chooses which model of a thing is active by its distance from a viewer. LODByDistance does so
 * for the children of one node, and LODTerrainGroup for the terrains of one tile. LODTerrainRoot
 * prepares the tiles: GetCenter fills the centres from which each tile measures, and the textures
 * are handed out by position in the tile's list.
 */
#include "frameworks/job_activities/detail_levels.h"

namespace vq::app::job_activities {

void LODByDistance::ExecuteSetting() {
    const List<float> reaches{100, 400};
    lodTarget.clear();
    for (const Ref<Node>& child : node().children()) {
        const int level = lodTarget.size();
        // The first child reaches 100 and the second 400. Later ones get 0, which no distance is
        // below, so they stay hidden until given a reach.
        lodTarget.add({child, reaches.hasIndex(level) ? reaches[level] : 0});
    }
}

void LODByDistance::update() {
    const Ref<Node> viewer = cameraTarget.resolve();
    if (!viewer) return;
    // The loop below returns at the first level that is near, so coarser ones must be hidden
    // beforehand. Level 0 is left out because that loop always sets it.
    for (int level = lodTarget.size() - 1; level > 0; --level) hide(lodTarget[level].targets);
    for (const LODGroup& level : lodTarget) {
        const Vec3 place = level.targets->position();
        // Borrowing the level's height removes the vertical part of the distance.
        const bool isNear = distance(viewer->position().withY(place.y), place) < level.Distance;
        level.targets->setActive(isNear);
        if (isNear) return;
    }
}

void LODTerrainGroup::start() {
    if (!groupSetting.empty()) showTerrain = groupSetting.first();
    groupSetting.sort([](const LODGroupSetting& a, const LODGroupSetting& b) { return a.Distance < b.Distance; });
}

void LODTerrainGroup::update() {
    elapsedTime += Time::delta();
    if (elapsedTime < root->LODUpdateTime) return;
    bool found = false;
    for (const LODGroupSetting& level : groupSetting) {
        const float away = distance(targetCamera->node().position(), level.centerPos);
        if (away > level.Distance) continue;
        // Replaces the shown level if it is coarser or no longer reaches. With 100 and 400, at 250
        // the 100 gives way to 400; back at 80 the 100 takes over and 400 does not displace it.
        if (!showTerrain || showTerrain->Distance > level.Distance || showTerrain->Distance < away) showTerrain = level;
        found = true;
    }
    if (!found) showTerrain.reset();
    for (const LODGroupSetting& level : groupSetting) {
        // showTerrain is a copy of a setting, so the terrain it refers to is what identifies the
        // level.
        level.terrain->node().setActive(showTerrain && showTerrain->terrain == level.terrain);
    }
}

void LODTerrainRoot::SettingTerrainTexture() {
    for (const Ref<LODTerrainGroup>& group : groups) {
        for (int level = 0; level < group->groupSetting.size() && terrainTextures.hasIndex(level); ++level) {
            Terrain& terrain = *group->groupSetting[level].terrain;
            for (TerrainLayer& layer : terrain.layers) {
                layer.name = terrain.node().name();
                layer.diffuse = terrainTextures[level].diffuse;
                layer.normalMap = terrainTextures[level].normalMapTexture;
                layer.mask = terrainTextures[level].maskTexture;
            }
        }
    }
}

void LODTerrainRoot::GetCenter() {
    for (const Ref<LODTerrainGroup>& group : groups) {
        for (auto& level : group->groupSetting) {
            // Half the size is added along the ground and the height is kept: a 200 by 200 terrain
            // at the origin gets (100, 0, 100). Run it again after moving or resizing a terrain.
            level.centerPos = level.terrain->node().position() + level.terrain->size.withY(0) / 2;
        }
    }
}

void LODTerrainRoot::SetLOD(int target) {
    for (const Ref<LODTerrainGroup>& group : groups) {
        for (int level = 0; level < group->groupSetting.size(); ++level) {
            // A target that matches no level, such as -1, hides them all. Tiles that have begun
            // choosing set the same states themselves.
            group->groupSetting[level].terrain->node().setActive(level == target);
        }
    }
}

}  // namespace vq::app::job_activities
