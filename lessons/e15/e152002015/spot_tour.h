#pragma once

#include "common/vr/long_narration.h"

namespace vq::app::e152002015 {

/// The tour of the main spots. A main spot shows its 360 view with its point buttons; a point opens the view of one
/// spot, and spot 3 opens a small sub-tour of its own (views 8 to 13). The back button returns to the spot's main
/// spot, or from the sub-tour to spot 3; the home button returns to the menu.
class pointctrl : public Component {
public:
    int number = 0;  ///< the spot shown now
    int mainum = 0;  ///< the main spot chosen last
    Ref<Node> explainText;
    Ref<vq::AudioSource> audiosource_menu, audiosource_previousbtn, AudioSource;
    List<Shared<AudioClip>> NarClip;  ///< 0 and 1 the first two main spots, 3 and 4 the fourth
    List<String> NarText;
    Ref<Text> NarTextBox;
    Ref<Node> TextBoxObj;
    Ref<Node> mainspotmenu;
    List<Ref<Node>> selectedmenu, mainspot_360, mainspot_points;
    List<Ref<Node>> spot_360;    ///< by spot number; 8 + k is point k of the sub-tour
    List<Ref<Node>> spot_point;  ///< the point buttons of the sub-tour
    Ref<Node> spot4_1;           ///< the entry to the sub-tour, in spot 3
    List<Ref<LongnarrationText>> narscripts;
    Ref<Node> homebtn, previousbtn;

    void clickContentstart();
    void mainSpotmenu(int num);
    void spotnum(int num2);
    void spot4_1in();
    void spotnum3(int num3);
    void previous();
    void spot1_4audio() { narscripts[3]->setEnabled(true); }
    void spot4audio();
    void goTofirst();

    /// The main spot that a spot number belongs to; -1 for the sub-tour and for numbers of no spot.
    static int mainSpotOf(int spot);

private:
    Routine startMenu();
    Routine oneClip(int k);
    Routine twoClips();
    Routine playClip(Shared<AudioClip> clip, String text);
    void silence();
    void enableNarrations();

    VQ_EXPOSE(pointctrl, number, mainum, explainText, audiosource_menu, audiosource_previousbtn, AudioSource, NarClip,
              NarText, NarTextBox, TextBoxObj, mainspotmenu, selectedmenu, mainspot_360, mainspot_points, spot_360,
              spot_point, spot4_1, narscripts, homebtn, previousbtn, clickContentstart, mainSpotmenu, spotnum,
              spot4_1in, spotnum3, previous, spot1_4audio, spot4audio, goTofirst)
};

}  // namespace vq::app::e152002015
