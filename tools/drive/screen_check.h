#pragma once

#include "engine/core/list.h"
#include "engine/core/text.h"

namespace vq {

/// What a pupil would find wrong with the screen as the renderer last drew or surveyed it: a text or button that turns
/// with the view, or that the lesson carries along before the eyes as the head turns, and that the screen's edge, or in
/// the viewer its eye's edge, cuts; two texts on each other, or a button or text half under a panel, where turning does
/// not part them; a button over the edge of a panel or picture, drawn before it, that does not hold it (in the viewer,
/// where the head turns in place, that holds for things at rest in the world on different canvases too); in the viewer
/// a text or button on a world panel that is wider or taller than an eye; a text whose wrapped lines rise past its box
/// or fall past it; letters that a graphic of their own node, listed after the text, paints over; letters too small to
/// read. While a lesson
/// runs, only its own objects count. What the lesson carries is found by comparing each check with the one before.
struct ScreenCheck {
    static constexpr float smallestLetters = 12;  ///< pixels of a letter's height, on the device's screen
    static constexpr float slack = 2;             ///< pixels by which things may touch or reach past an edge

    /// One sentence for each fault, naming the objects by their paths. Letter sizes only if asked.
    static List<String> faults(bool withLetterSizes = false);
    /// Notes where the nodes of the running lesson's scenes that came on since the last check stand before a frame
    /// runs: a check in that frame judges the letters of such a node at once if it stood still over the frame.
    static void noteFrame();
    /// Forgets what the earlier checks saw, as a new process would not know it: for a run that starts afresh.
    static void forget();
};

}  // namespace vq
