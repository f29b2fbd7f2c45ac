#pragma once

#include "common/objects/solar_effects.h"
#include "engine/engine.h"

namespace vq::app::e151001006 {

/// The distance ruler: marks every 100 units from 2 to 44, labelled in hundreds of millions of kilometres.
class LineCreate : public Component {
public:
    Ref<Node> lineObject;

private:
    void start() override;

    VQ_EXPOSE(LineCreate, lineObject)
};

/// Faces the world's middle; one named "First" keeps only the camera's heading.
class ObjSetting : public Component {
public:
    Ref<Node> cam;

private:
    void update() override;

    VQ_EXPOSE(ObjSetting, cam)
};

}  // namespace vq::app::e151001006
