#pragma once

#include "engine/scene/scene.h"

namespace vq::app {

/// Sits on "CKessaPlay". From the first launch on it keeps a child named "OnKessaPlay" alive, by which lessons know
/// that they may return to the catalogue.
class Common_KessaPlay : public Component {
public:
    static inline Ref<Common_KessaPlay> Instance;

    Ref<Node> _OnKessaPlay;

    void OnKessaPlay();
    void OffKessaPlay() { _OnKessaPlay->setName("OffKessaPlay"); }

private:
    void wake() override;

    VQ_EXPOSE(Common_KessaPlay, _OnKessaPlay, OnKessaPlay, OffKessaPlay)
};

}  // namespace vq::app
