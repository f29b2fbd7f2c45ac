#include "tools/drive/known_screen_faults.h"

#include <vector>

namespace vq {
namespace {

// Faults that the check finds in a lesson and that are not mended yet, each with its reason, until it is mended.
const std::vector<KnownScreenFault> known = {
    {"e162001052", "PhotoMenu/Photos/Photo_Skin and CanvasOverlay/PhaseCanvases/Btn_Nervous lie on each other",
     "the phase's next button in the corner stands on the last sense photo; raised, the row meets the organs' popups"},
    {"e161002072", "the buttons Player/HmdMenu/Button_HomeBg and Player/HmdMenu/Button_ExitBg lie on each other",
     "the viewer's menu far down draws its two buttons over each other, though a wider row does not part them"},
    {"e152002011", "PrisonButtons/ShowVideoButton and MarkerUI/ContentControls/LessonControls/LeftRight/Btn_Right lie",
     "a person's story arrows come while the prison's buttons still show, when both markers were found"},
    // Found by random play, seeds 1 to 5, once buttons on each other were checked; not looked into yet.
    {"e162002024", "joincanvas/Btn_Join and MarkerUI/ContentControls/LessonControls/GreenPeaceButtonCanvas/Btn_Sign",
     "the join button and the sign button stand on each other"},
    {"m210001010", "UI/ShowTableButton and UI/ShowTableCompleteButton",
     "the button that puts a card in the table stands too close to the table button in the corner"},
    {"m210002005", "UI/Menu/Btn_Menu_0 and UI/Btn_Exit", "the menu's first button lies on the exit button"},
    {"m211002030", "UI/Btn_Info and UI/Legend",
     "the legend, a tip that the info button opens, lies on the info button"},
};

}  // namespace

std::span<const KnownScreenFault> knownScreenFaults() { return known; }

}  // namespace vq
