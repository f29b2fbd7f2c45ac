/*
 * Holds a fixed table of faults that the screen check is expected to report, and hands it out as a
 * read-only view. Each row pairs a lesson's code with a fragment of the check's sentence and a
 * reason in plain words. The fragments are mostly the beginnings of node paths, so one row covers
 * a whole family of nodes: one that ends in "Tag_" leaves open which tag is meant. A lesson may
 * have several rows, as e161001051 has three. The table and the shared reasons are private to this
 * file, so callers reach them only through the function at its end.
 */
#include "tools/drive/known_screen_faults.h"

#include <vector>

namespace vq {
namespace {

// Two rows of c000101001 share this reason, because the same tags are found under two paths:
// "Marker/Content/Model/Tag" and "Marker/content(Clone)/Model/Tag". Neither fragment contains the
// other, and they differ in the case of a letter too, so each needs its own row. The pieces of the
// literal are joined with nothing between them, so each piece but the last must end in its own
// space: without it, "pupil " and "turns" would run together as "pupilturns". A row keeps only the
// pointer, which stays good because a literal lasts as long as the program.
constexpr const char* volcanoTags =
    "the volcano's name tags stand round it at three heights, over the crater and low on its flanks: as the pupil "
    "turns the volcano and looks at it from above, a tag low at the back comes to lie on the one over the crater, "
    "and any two tags lie on each other seen along the line between them, which a camera held over the marker "
    "reaches whatever their spacing";

// Shared by the two rows of e152001046 whose paths end in "Phase3/FinalJars/Final_". They part at
// the second step, "BeanSprouts" or "First_Pos", so a sentence about the labels under one does not
// contain the fragment for the other, and dropping either row would leave that path uncovered. The
// lesson's remaining row, for "Phase2_1/Tag_", has a reason of its own, so a change to this text
// does not reach it.
constexpr const char* beanResultLabels =
    "the labels of the four jars of the result, as large as the days' tags, stand in a row at their feet, closer "
    "still, and so come to lie on each other seen along the row, as the days' tags do";

// Faults that the check finds in a lesson and that are not mended yet, each with its reason, until it is mended.
const std::vector<KnownScreenFault> known = {
    {"c000300006", "the letters of customerCanvas/Face/Title",
     "the request panel folds out from a line, its height growing with an overshoot over half a second, as the "
     "lesson's panels open: in its first frames the title stands a few pixels high on a large phone, and some 21 "
     "once the panel is open, where the pupil reads it"},
    {"c000300118", "a still gaze chose ",
     "the gallery's gaze objects stay enabled once executed and execute again each time the dwell of 2 seconds fills "
     "while the gaze stays, which is how the pupil works them: the turn button turns the placed picture by 90 degrees "
     "at each dwell and keeps up to five turns, which the undo button takes back one dwell at a time, and a track's "
     "tile starts its track again, as the lesson means them to"},
    {"e161001019", "Book/Stars/",
     "the constellations and their names are drawn on the screen's canvas where the stars lie in the sky, so that "
     "turning brings them in, but the screen check takes them for what turns with the view"},
    // Texts on canvases of their own that the pupil sees on each other on the screen, found once the check judged
    // texts across canvases; not mended yet.
    // The scene's own volcano until the pupil resets it, then the copy that the reset builds.
    {"c000101001", "the texts Marker/Content/Model/Tag", volcanoTags},
    {"c000101001", "the texts Marker/content(Clone)/Model/Tag", volcanoTags},
    {"e141002003", "/Sign and Town/",
     "the traveller goes wherever the pupil looks, also far over the grass off the roads and beyond the town's ends: "
     "there, along the line through two places, their signs come to lie on each other, as far off the heights of "
     "their houses no longer hold them apart; along the roads they stand clear of each other"},
    {"e151001001", "/Btn/Caption/Text and Head/HeadUI/Thermometer/Readout/",
     "the infrared thermometer is held low before the pupil and goes along as a finger turns the view: a view "
     "turned up brings its readout over the names of the points in the house, which stand at the eyes' height"},
    {"e152001046", "the texts Lesson/First_Pos/Pivot/ContentRoot/Phase2_1/Tag_",
     "the four jars' condition tags stand in a row at the jars' feet, 0.6 apart: with the row turned far round and the "
     "marker seen from low over the table, a tag comes to lie on the next one behind it, as any two do seen along "
     "the row"},
    // On the marker and without it.
    {"e152001046", "the texts Lesson/BeanSprouts/Pivot/ContentRoot/Phase3/FinalJars/Final_", beanResultLabels},
    {"e152001046", "the texts Lesson/First_Pos/Pivot/ContentRoot/Phase3/FinalJars/Final_", beanResultLabels},
    {"e152001011", "the texts ArObject_Indicator/Content/Lab/LiquidLabel_",
     "the bottles' and beakers' labels stand in two rows on the lab's plate: seen from the plate's height across it, a "
     "near label stands before a far one, which shows only its top edge behind it, as near things hide far ones"},
    {"e152002107", "the texts Models/Map/",
     "an icon let go on the map away from its place waits there for 0.3 s before it goes back to the tray, as the "
     "lesson's drag has it, and its name then lies on the question mark of a place that it was dropped by, or on "
     "the map's title in its corner"},
    {"e152002107", "the texts Models/Icon_",
     "an icon let go in the tray beside another one waits there for 0.3 s before it goes back to its own spot, as "
     "the lesson's drag has it, its name on the other icon's name"},
    {"e152002108", "the texts Models/Piece_",
     "the pupil lets each piece of the puzzle go where the finger leaves it, and the guide lines snap pieces onto "
     "the same line: pieces laid on each other hide each other's words until the pupil moves them apart"},
    {"e161001051", "the letters of TreasureCard/Content/CardAnchor/Card/CardText/Writing/Line",
     "the treasure card's lines are the small writing that the lesson asks the pupil to read through the magnifier, "
     "whose lens shows them larger beside the card: seen without it they are meant to stand too small to read"},
    // Its writing and the word under the drop.
    {"e161001051", "the letters of TreasureCard/Content/RoomAnchor/Environment/Invitation/",
     "the invitation card lies on the floor of the small room among its things, and its writing is what the water "
     "drop enlarges: the demonstration brings the view down over the card, where the pupil reads it through the drop, "
     "and from the room's overview it stands a few pixels high, as the card itself does; the word enlarged under the "
     "drop stays on the card through the puzzle, as the lesson keeps it, and from the overview it too stands a few "
     "pixels high"},
    {"e161001051", "LockRollGroup/LockRoll",
     "the room stands on the card, which the pupil sees from any side: from above or below, the digits next to each "
     "other round a wheel of the lock lie on each other, and from beyond the treasure box the question mark that "
     "floats over it during the tag's question comes before the wheels"},
    {"e162002110", "the texts Dokdo_Anchor/Island_Space/Plane_Dokdo/",
     "the sites' name panels stand over their rocks at different depths and turn to the lesson's camera: in the free "
     "view, where the pupil turns the island, and for a moment as the camera flies between the overview and a site, "
     "they come to lie on each other and on the flag"},
    {"m211002030", "the texts BankCard/MapContainer/CubeController/",
     "the sites' names lie flat on the map under the cubes of their districts, which hide them but for slivers "
     "between the cubes, and the numbers standing over the cubes in front lie on those slivers: no name is read "
     "while the cubes stand, and each reads again once they have gone"},
    // Letters that stand too small once the pupil turns to read them at the side of the view, where the flat
    // picture draws them larger, found once the check measured them so; not grown yet.
    // (end of the letters read aside)
};

}  // namespace

// The span points into the table and copies nothing; since the table is constant and lives until
// the program ends, a caller may keep the span. Its length comes from the vector, so a new row
// needs no count changed here, and an empty table would give an empty span. Rows come in the order
// written, and those of one lesson differ in their fragment, so a lookup by lesson alone is not
// enough. The vector is filled during start-up: an initialiser of a global in another source file
// must not call this, as it may run first.
std::span<const KnownScreenFault> knownScreenFaults() { return known; }

}  // namespace vq
