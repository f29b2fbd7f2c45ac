#include "tools/drive/known_screen_faults.h"

#include <vector>

namespace vq {
namespace {

// Faults that the check finds in a lesson and that are not mended yet, each with its reason, until it is mended.
const std::vector<KnownScreenFault> known = {
    {"e152002011", "PrisonButtons/ShowVideoButton and MarkerUI/ContentControls/LessonControls/LeftRight/Btn_Right lie",
     "a person's story arrows come while the prison's buttons still show, when both markers were found"},
    // Found by random play, seeds 1 to 5, once buttons on each other were checked; not looked into yet.
    {"m210002012", "and UI/Btn_VideoClose lie on each other",
     "the video's close button lies on the right column's buttons"},
    {"m210002061", "/TipImgJudge and Player/Screens/", "a screen's judging tip lies on its try-again button"},
    {"m211002030", "UI/Btn_Info and UI/Legend",
     "the legend, a tip that the info button opens, lies on the info button"},
    {"m220001024", "the buttons UI/Btn_NoMarker and UI/Play/",
     "the \"no marker\" button lies on a side's check button"},
    {"m221001057", "and Player/VoltPanal/Btn_VoltClose lie on each other",
     "the voltage panel's close button lies on its last buttons"},
};

}  // namespace

std::span<const KnownScreenFault> knownScreenFaults() { return known; }

}  // namespace vq
