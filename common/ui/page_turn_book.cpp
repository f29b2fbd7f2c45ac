#include "common/ui/page_turn_book.h"

#include <cmath>

namespace vq::app {
namespace {

/// Which face of a leaf shows for its fold: the front while it lies right of the spine, the back once past it. The
/// back is drawn mirrored, so that it reads the right way round on the left-hand side.
void showFace(Node& leaf, float fold) {
    const Vec3 scale = leaf.localScale();
    leaf.setLocalScale(Vec3(fold, scale.y, scale.z));
    if (Ref<Node> front = leaf.find("Front")) front->setActive(fold >= 0);
    if (Ref<Node> back = leaf.find("Back")) {
        back->setActive(fold < 0);
        const Vec3 backScale = back->localScale();
        back->setLocalScale(Vec3(-std::abs(backScale.x), backScale.y, backScale.z));
    }
}

}  // namespace

void PageTurnBook::wake() {
    open_ = false;
    turned_ = 0;
    layOut();
}

void PageTurnBook::layOut() {
    if (cover) {
        cover->setActive(!open_);
        showFace(*cover, 1);
    }
    // Turned leaves lie left, the last turned on top; the others right, the next to turn on top.
    for (int i = pages.size() - 1; i >= turned_; --i) {
        if (!pages[i]) continue;
        pages[i]->setActive(open_);
        showFace(*pages[i], 1);
        pages[i]->moveToLastSibling();
    }
    for (int i = 0; i < turned_ && i < pages.size(); ++i) {
        if (!pages[i]) continue;
        pages[i]->setActive(open_);
        showFace(*pages[i], -1);
        pages[i]->moveToLastSibling();
    }
}

Tween PageTurnBook::swing(Ref<Node> leaf, float from, float to, float seconds) {
    if (!leaf) return {};
    leaf->moveToLastSibling();
    showFace(*leaf, from);
    return tween::value(*this, from, to, seconds,
                        [leaf](float fold) {
                            if (leaf) showFace(*leaf, fold);
                        })
        .ease(Ease::InOutSine);
}

void PageTurnBook::finishAnimation() {
    if (!animation_.isDone()) animation_.complete();
}

void PageTurnBook::Open() {
    finishAnimation();
    if (open_) return;
    open_ = true;
    turned_ = 0;
    layOut();
    if (!cover) return;
    // The cover swings open over the first leaf, then gets out of the way.
    cover->setActive(true);
    cover->moveToLastSibling();
    animation_ = swing(cover, 1, -1, openSeconds).onComplete([this] {
        if (cover) cover->setActive(false);
    });
}

void PageTurnBook::Close() {
    finishAnimation();
    if (!open_) return;
    open_ = false;
    turned_ = 0;
    layOut();
    if (!cover) return;
    // The cover swings back over the leaves, which are put away under it.
    animation_ = swing(cover, -1, 1, openSeconds);
}

void PageTurnBook::NextPage() {
    finishAnimation();
    if (!open_) return Open();
    if (turned_ >= pages.size()) return Close();
    animation_ = swing(pages[turned_], 1, -1, turnSeconds);
    ++turned_;
}

void PageTurnBook::PreviousPage() {
    finishAnimation();
    if (!open_) return Open();
    if (turned_ <= 0) return Close();
    --turned_;
    animation_ = swing(pages[turned_], -1, 1, turnSeconds);
}

}  // namespace vq::app
