#pragma once

#include "engine/engine.h"

namespace vq::app {

/// On a caption or narration bar along the foot of the screen. While the card's printed name would lie under it there,
/// it stands along the top of the screen instead, between the controls in its corners, so that the pupil reads both.
class ClearOfTheCardsName : public Component {
public:
    Ref<ImageTarget> card;
    List<Ref<Node>> beside;  ///< the controls in the top corners, between which it stands when it rises

private:
    Anchor foot_;
    Edges footMargin_;
    float perUnit_ = 1;  // screen pixels to the canvas's unit
    bool raised_ = false;

    void start() override;
    void lateUpdate() override;
    /// Where the card's name lies on the screen, in pixels; nothing unless the card is tracked and in view.
    std::optional<Rect> nameOnScreen() const;
    void raise(bool raised);

    VQ_EXPOSE(ClearOfTheCardsName, card, beside)
};

}  // namespace vq::app
