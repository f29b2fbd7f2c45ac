#pragma once

#include "engine/engine.h"

namespace vq::app::c000101004 {

/// Shows its two pictures in turn, beginning with the first.
class ChangeTexture_c000101004 : public Component {
public:
    Ref<Image> gorvTexture;  // optional
    List<Shared<Texture>> changeTextures;

    void OnClick() {
        isChange = !isChange;
        if (gorvTexture) gorvTexture->setSprite(changeTextures[isChange ? 0 : 1]);
    }

private:
    bool isChange = false;

    VQ_EXPOSE(ChangeTexture_c000101004, gorvTexture, changeTextures, OnClick)
};

}  // namespace vq::app::c000101004
