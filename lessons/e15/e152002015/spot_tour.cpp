/*
 * Switches the tour between menu, main spots, single spots and the sub-tour by hiding whole groups
 * of nodes and then showing the few that belong to the new state. Two fields carry that state
 * between calls: mainum picks the view that stays behind the menu, and number decides where
 * previous() leads. Narration runs in routines on this component, so a change of place stops them
 * before it starts another.
 */
#include "lessons/e15/e152002015/spot_tour.h"

namespace vq::app::e152002015 {

namespace {
constexpr int subTourFirst = 8, subTourLast = 13;
}

// Spots 8 to 13 fall through to -1, which previous() relies on to tell the sub-tour from ordinary
// spots.
int pointctrl::mainSpotOf(int spot) {
    if ((spot >= 0 && spot <= 3) || (spot >= 14 && spot <= 20)) return 0;
    if (spot == 4 || spot == 5 || spot == 21 || spot == 22) return 1;
    if (spot == 6) return 2;
    if (spot == 7 || (spot >= 23 && spot <= 26)) return 3;
    return -1;
}

void pointctrl::clickContentstart() {
    number = 0;
    mainspotmenu->show();
    run(startMenu());
}

Routine pointctrl::startMenu() {
    co_await seconds(0.5f);
    audiosource_menu->play();
    co_await seconds(6);
    explainText->hide();
}

void pointctrl::mainSpotmenu(int num) {
    audiosource_menu->stop();
    homebtn->show();
    hide(explainText, TextBoxObj);
    AudioSource->stop();
    for (int i = 0; i < mainspot_360.size(); ++i) hide(mainspot_360[i], mainspot_points[i], selectedmenu[i]);
    hide(spot_360, mainspotmenu);
    show(selectedmenu[num], mainspot_360[num], mainspot_points[num]);
    mainum = num;
    // Must come before the new run(), or it would end the narration just started. It also ends a
    // startMenu() still waiting. Main spot 2 starts nothing and stays silent.
    stopAllRoutines();
    if (num == 0 || num == 1)
        run(oneClip(num));
    else if (num == 3)
        run(twoClips());
}

Routine pointctrl::oneClip(int k) {
    co_await seconds(1);
    const Shared<AudioClip> clip = NarClip[k];
    // Started alongside, not awaited: the box is hidden by the wait below, so a 5 s clip hides it
    // after about 5.3 s.
    run(playClip(clip, NarText[k]));
    co_await seconds(clip->length() + 0.3f);
    co_await nextFrame();
    TextBoxObj->hide();
}

Routine pointctrl::twoClips() {
    co_await seconds(1);
    TextBoxObj->show();
    co_await playClip(NarClip[3], NarText[3]);
    co_await playClip(NarClip[4], NarText[4]);
    TextBoxObj->hide();
    AudioSource->stop();
}

Routine pointctrl::playClip(Shared<AudioClip> clip, String text) {
    return playNarrationClip(AudioSource, NarTextBox, TextBoxObj, std::move(clip), std::move(text));
}

void pointctrl::silence() {
    stopAllRoutines();
    AudioSource->stop();
    TextBoxObj->hide();
}

void pointctrl::enableNarrations() {
    for (const Ref<LongnarrationText>& script : narscripts) script->setEnabled(true);
}

void pointctrl::spotnum(int num2) {
    silence();
    hide(mainspot_360, spot_360);
    show(previousbtn, spot_360[num2]);
    mainspot_points[mainum]->hide();
    number = num2;
    if (num2 == 3) {
        hide(spot_point);
        spot4_1->show();
        spot_360[subTourFirst]->hide();
    }
}

void pointctrl::spot4_1in() {
    hide(spot_360, spot4_1);
    show(spot_point[0], spot_360[subTourFirst]);
}

void pointctrl::spotnum3(int num3) {
    hide(spot_point, spot_360);
    show(previousbtn, spot_360[num3 + subTourFirst], spot_point[num3]);
}

void pointctrl::spot4audio() {
    AudioSource->stop();
    stopAllRoutines();
    previousbtn->hide();
}

void pointctrl::previous() {
    previousbtn->hide();
    audiosource_previousbtn->play();
    if (number >= 0 && number < spot_360.size()) spot_360[number]->hide();
    enableNarrations();
    // From number 12, the first press finds no main spot and returns to spot 3; the second finds
    // main spot 0.
    if (const int main = mainSpotOf(number); main >= 0) {
        show(mainspot_360[main], mainspot_points[main]);
        if (number == 3) hide(spot_360[subTourFirst], spot4_1);
    } else if (number >= subTourFirst && number <= subTourLast) {
        previousbtn->show();
        // Has to follow enableNarrations(), which would switch this script on again; off, it keeps
        // spot 3 from repeating its narration on return.
        narscripts[3]->setEnabled(false);
        hide(spot_point);
        show(spot4_1, spot_360[3]);
        number = 3;
    }
    silence();
}

void pointctrl::goTofirst() {
    homebtn->hide();
    mainspotmenu->show();
    previousbtn->hide();
    number = 0;
    hide(mainspot_points);
    // The last main spot's view stays as the backdrop of the menu, without its points.
    mainspot_360[mainum]->show();
    hide(spot_point, spot_360, spot4_1);
    silence();
    enableNarrations();
}

}  // namespace vq::app::e152002015
