#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// Shows the text of the narration that a source is playing, and hides its box in between.
class NarrationCaption : public Component {
public:
    Ref<AudioSource> Source;
    Ref<Text> Label;
    Ref<Node> Box;

private:
    void lateUpdate() override;

    VQ_EXPOSE(NarrationCaption, Source, Label, Box)
};

}  // namespace vq::app::marker_kit
