#pragma once

#include "engine/ui/text.h"

namespace vq {

/// Turns its node clockwise, also while the game's time stands still: a loading sign.
class UiSpin : public Component {
public:
    float speed = 300;  ///< degrees a second

private:
    void update() override;

    VQ_EXPOSE(UiSpin, speed)
};

/// Shows one child of `pages` at a time, from the first whenever it is enabled. The other references are optional.
class UiPages : public Component {
public:
    Ref<Node> pages;
    Ref<Node> previous;  ///< hidden on the first page
    Ref<Node> next;      ///< hidden on the last
    Ref<Node> done;      ///< shown on the last only
    Ref<Text> counter;   ///< "2 / 5"

    int page() const { return page_; }
    /// From 0; clamped.
    void showPage(int index);
    void showNext() { showPage(page_ + 1); }
    void showPrevious() { showPage(page_ - 1); }

private:
    void onEnable() override { showPage(0); }

    int page_ = 0;

    VQ_EXPOSE(UiPages, pages, previous, next, done, counter, showPage, showNext, showPrevious)
};

}  // namespace vq
