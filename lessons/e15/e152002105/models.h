#pragma once

#include "lessons/e15/e152002105/content_states.h"

namespace vq::app::e152002105 {

/// The four vessels, in the making and finished, the three tools and the kiln. They stand before the camera: the
/// marker only opens the lesson.
class Models : public Singleton<Models, state_lesson::Models> {
public:
    List<Ref<Node>> chungja;      ///< in the making; the material of each one's `Shape/Body` has the six step channels
    List<Ref<Node>> chungja_end;  ///< finished, each with a pinch and a drag
    Ref<Node> KnifePlace, Knife, Brush, PlaneKnife, Knife_Particle, PlaneKnife_Particle, Gama, GamaEffect, GamaBlock;
    Ref<Node> Table;  ///< the potter's table, there only under a vessel in the making
    int selectIndex = 0;

    /// The material whose channels "_01Ani" to "_06Ani" show the vessel's inlay.
    Shared<Material> inlayOf(int index) const;
    void setChannels(int index, float value);

    void LoadModel();
    void RestModel();
    void OnTacking() override;

private:
    VQ_EXPOSE(Models, chungja, chungja_end, KnifePlace, Knife, Brush, PlaneKnife, Knife_Particle, PlaneKnife_Particle,
              Gama, GamaEffect, GamaBlock, Table)
};

inline Models& models() { return *Models::Instance(); }

}  // namespace vq::app::e152002105
