#pragma once

#include <array>

#include "engine/render/model/skinned_mesh_renderer.h"
#include "lessons/e15/e151001002/heated_pan.h"

namespace vq::app::e151001002 {

/// Heat in a mesh: one value per vertex, the alpha of its colour (1 cold, down to `remainColorOfTexture` hot). While
/// the heat source is inside the object's trigger the heated area grows from the vertex nearest to it; afterwards it
/// shrinks. Distances are exponential: e to the power of the distance, so a far vertex waits much longer.
class HeatColorChange : public Component, public TriggerHandler {
public:
    enum class coolingType { COOL_FROM_FAR, COOL_ALL };

    float area = 0;
    Shared<Mesh> mesh;
    int meshIndex = 0;
    float meshDist = 1e10f;
    bool heating = false;
    Vec3 heatingPoint, heatingLocalPoint;
    float heatPower = 0.008f;   ///< alpha taken a frame while heating
    float coolPower = -0.002f;  ///< alpha taken a frame while cooling
    float spreadSpeed = 0.003f;
    coolingType coolingStyle = coolingType::COOL_FROM_FAR;
    float modelScale = 7;  ///< world offsets over this are model offsets
    float remainColorOfTexture = 0.2f;
    Vec3 arrowPosition;
    Ref<MarkerStory01> sm;

protected:
    virtual void Init();
    virtual void FindNearMeshIndex();
    virtual void step();
    virtual void UpdateColor();
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
    void onTriggerStay(Ref<Collider> other) override;

    void start() override;
    void onEnable() override;
    void update() override { step(); }

    /// Where the heat of `heater` enters, and the arrow at its height.
    void getHitPoint(Ref<Collider> heater, float arrowLift, bool castUp);
    /// The nearest vertex to the point, turned into the object's frame.
    void searchNearest(Vec3 point);
    /// Alpha of vertex i, heated or cooled by one step for a vertex at that exponential distance.
    void shade(int i, float distance);
    void paintCold();
    void prepareBody();
    void resetArrow();
    static String oneDecimal(Vec3 point);
    static bool isHot(const Ref<Collider>& other) { return other && other->node().get<hot>(); }

private:
    VQ_EXPOSE(HeatColorChange, area, meshIndex, meshDist, heating, heatingPoint, heatingLocalPoint, heatPower,
              coolPower, spreadSpeed, coolingStyle, modelScale, remainColorOfTexture, arrowPosition, sm)
};

/// Heat in a skinned model. It spreads by vertex distance as in the base (vertex tracking), or along the bone tree
/// from the bone nearest to the flame (bone tracking), jumping across a seam between paired bones; each vertex then
/// takes the heat distance of its bones, weighted.
class HeatColorChangeByBone : public HeatColorChange {
public:
    enum class RenderMode { BONE_TRACKING, VERTEX_TRACKING };

    /// The heat distance of one bone of `smr`.
    struct BonInfo {
        static constexpr float unreached = 100000;

        String boneName;
        float far = unreached;
        int idx = 0;  ///< in the renderer's bones

        /// Lowers `far` to a smaller value; true if it did.
        bool setVal(float value);
        void clear() { far = unreached; }

        VQ_EXPOSE(BonInfo, boneName, far, idx)
    };

    Ref<SkinnedMeshRenderer> smr;
    int lastHitBone = -1;  ///< the renderer's bone nearest to the heating point at the last search
    RenderMode vertexMode = RenderMode::BONE_TRACKING;
    float boneScale = 1;
    List<BonInfo> boneinfos;

protected:
    void Init() override;
    void FindNearMeshIndex() override;
    void UpdateColor() override;

private:
    /// Gives the bone the heat distance `dist` and passes it on to its neighbours, each segment costing e to its
    /// length.
    void calulateDistance(int bone, float dist);
    /// The first record whose name holds `name`.
    BonInfo* recordNamed(const String& name);
    float stepTo(int from, int to) const;

    List<std::array<SkinnedMeshRenderer::BoneWeight, 4>> weights_;
    List<Vec3> bonePositions_;  ///< in the world, taken at each search

    VQ_EXPOSE(HeatColorChangeByBone, lastHitBone, vertexMode, boneScale, boneinfos)
};

/// One of two pieces joined at `waypoint`: heat that reaches one is passed on to the other after the extra way.
class HeatColorChangePen : public HeatColorChange {
public:
    Ref<HeatColorChangePen> partner;
    Ref<Node> waypoint;
    bool hitThis = false;   ///< the heat source touches this piece itself
    float hitDistance = 0;  ///< added to every vertex when the heat came through the partner

    /// Called by the partner: heat arrives at the vertex nearest to the waypoint after `baseDistance`.
    void FindNearMeshIndex(float baseDistance);

protected:
    void Init() override;
    void FindNearMeshIndex() override;
    void step() override;
    void UpdateColor() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
    void onTriggerStay(Ref<Collider> other) override;

private:
    /// Searches from the heating point and passes the heat on to the partner.
    void handOver();

    VQ_EXPOSE(HeatColorChangePen, partner, waypoint, hitThis, hitDistance)
};

}  // namespace vq::app::e151001002
