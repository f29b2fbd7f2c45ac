#pragma once

#include "engine/engine.h"

namespace vq::app {

/// A book of leaves that turn over its spine. Each leaf carries a front and a back canvas, its children "Front" and
/// "Back"; a leaf's node should have its pivot on the spine, so that turning it mirrors it onto the left-hand side.
/// Closed, only the cover shows. Opened, it lies at its first leaf; a turn past its last leaf or before its first
/// closes it again, and a turn asked while it is closed opens it. A turn asked while another animation runs first
/// finishes that one.
class PageTurnBook : public Component {
public:
    List<Ref<Node>> pages;  ///< the leaves, first on top
    Ref<Node> cover;        ///< turned aside while the book is open; optional
    float openSeconds = 0.4f;
    float turnSeconds = 0.5f;

    bool isOpen() const { return open_; }
    /// How many leaves lie turned to the left; 0 while closed.
    int turned() const { return turned_; }
    /// Whether an opening, closing or turn is under way.
    bool isTurning() const { return !animation_.isDone(); }

    void Open();
    void Close();
    void NextPage();
    void PreviousPage();

private:
    void wake() override;
    void layOut();
    /// Swings a leaf from one side to the other: 1 lies on the right showing its front, -1 on the left its back.
    Tween swing(Ref<Node> leaf, float from, float to, float seconds);
    void finishAnimation();

    bool open_ = false;
    int turned_ = 0;
    Tween animation_;

    VQ_EXPOSE(PageTurnBook, pages, cover, openSeconds, turnSeconds, Open, Close, NextPage, PreviousPage)
};

}  // namespace vq::app
