/*
 * Runs the voyage as a numbered state machine: shipanim::update does the work of the current state
 * each frame and moves on once a time, a clip or a fade is over. In states 1, 5, 8 and 11 it waits
 * for a button to set the next state through StatePlus or SwitchState. The ship's view and the
 * solar system are swapped in states 3 and 7, behind a screen that has gone fully black. Since
 * SwitchState accepts any number, the order of steps rests on which buttons are offered at the
 * time. Two small components beside it turn a planet and write the distance label.
 */
#include "lessons/m23/m232001089/voyage.h"

#include <cmath>

namespace vq::app::m232001089 {

namespace {

/// A choice offered to the gaze, or taken away from it; one taken away takes no touch either, as a dimmed distance
/// button tapped after the departure opened the solar system under the voyage's last buttons.
void tag(const Ref<Node>& node, bool offered) {
    if (!node) return;
    node->setTag(offered ? gazeTag : "Untagged");
    if (const Ref<Button> button = node->get<Button>()) button->setInteractable(offered);
}
void tagAll(const List<Ref<Node>>& nodes, bool offered) {
    for (const Ref<Node>& node : nodes) tag(node, offered);
}
/// The ship's words along the top of the view; without words their plate goes too, as no empty bar is left there.
void setWords(const Ref<Node>& node, StringView text) {
    setText(node, text);
    setShown(node, !text.empty());
}
void setShownAll(const List<Ref<Node>>& nodes, bool shown) {
    for (const Ref<Node>& node : nodes) setShown(node, shown);
}
/// An offered button at full colour, one that is not at half.
void dim(const Ref<Node>& node, bool dimmed) {
    // Writes the whole colour, so a tint the image had before gives way to white.
    if (const Ref<Image> image = node ? node->get<Image>() : Ref<Image>())
        image->color = Color(1, 1, 1, dimmed ? 0.5f : 1);
}
void dimAll(const List<Ref<Node>>& nodes, bool dimmed) {
    for (const Ref<Node>& node : nodes) dim(node, dimmed);
}

}  // namespace

void shipanim::start() {
    first = true;
    state = 0;
    P1 = Vec3(18, 163, -16);
    fuelmeter = 0;
    meter = 0;
    if (EarthButtons.size() > 0) setShown(EarthButtons[0], false);
    if (EarthButtons.size() > 1) dim(EarthButtons[1], true);
    dim(EarthImage, true);
    fadeIn(EndButton);
    // The way to the distance waits for the ship to come to rest: taken before, it went with nothing to follow it.
    tag(EndButton, false);
    tag(ReplayButton, false);
    tag(GameEndButton, false);
    tagAll(EarthButtons, false);
    tagAll(FuelButtons, false);
    setShown(ReturnButton, false);
    setShown(SolarSystem, false);
    dimAll(FuelButtons, true);
    setWords(FuelText, "지구로 가야합니다. 화성까지의 거리를 확인하세요.");
}

// The comparison is exact, so a nearly finished fade still counts as not black. A missing screen
// or picture gives false, and the states that wait for black then stay where they are.
bool shipanim::screenIsBlack() const {
    const Ref<RawImage> image = EndScreen ? EndScreen->get<RawImage>() : Ref<RawImage>();
    return image && image->color.r == 0 && image->color.g == 0 && image->color.b == 0 && image->color.a == 1;
}

void shipanim::update() {
    switch (state) {
        case 0:
            // Passes 0.03 after about 6 seconds, as 6 / 200 = 0.03.
            meter += Time::delta() / 200;
            // Blends from the current position, not from the starting one, so the small shares
            // compound: at 60 frames a second less than one percent of the way is left when the
            // state ends.
            node().setLocalPosition(node().localPosition() * (1 - meter) + P1 * meter);
            if (meter >= 0.03f) {
                state = 1;
                tag(EndButton, true);
            }
            break;
        case 2:
            setWords(FuelText, "");
            fadeIn(EndScreen);
            // Taken away for the length of the fade, as another press would set state 2 again and
            // restart it.
            tagAll(DistButtons, false);
            state = 3;
            break;
        case 3:
            if (!screenIsBlack()) break;
            setShown(Sun, false);
            setShown(ExitButton, false);
            setShown(SolarSystem, true);
            setShownAll(FuelButtons, false);
            setShownAll(DistButtons, false);
            setShownAll(Checks, false);
            // Only the renderer is switched off here; the cockpit's node stays active.
            if (Cockpit) Cockpit->setEnabled(false);
            setShown(EarthImage, false);
            setShownAll(EarthButtons, false);
            for (const Ref<Node>& each : {FuelBar, FuelBox, Earth, Mars, Hull}) setShown(each, false);
            PlayAudio(2);
            fadeIn(DistMessage);
            fadeOut(EndScreen);
            fadeIn(SolarLine);
            state = 4;
            break;
        case 4: {
            // Waits for the distance clip that state 3 started on the ship's own source. Button
            // sounds play on SO and do not prolong the wait; a ship without a source goes on at
            // once.
            const Ref<AudioSource> own = node().get<AudioSource>();
            if (own && own->isPlaying()) break;
            setShown(ReturnButton, true);
            fadeIn(ReturnButton);
            tag(ReturnButton, true);
            fadeOut(DistMessage);
            state = 5;
            break;
        }
        case 6:
            // Withdrawn first, since a second press during the fade would bring state 6 back.
            tag(ReturnButton, false);
            fadeIn(EndScreen);
            fadeOut(SolarLine);
            state = 7;
            break;
        case 7:
            if (!screenIsBlack()) break;
            PlayAudio(3);
            for (const Ref<Node>& each : {ExitButton, Sun}) setShown(each, true);
            setShownAll(Checks, true);
            fadeOut(EndScreen);
            setShown(SolarSystem, false);
            setShownAll(FuelButtons, true);
            for (const Ref<Node>& each : {FuelBar, FuelBox}) setShown(each, true);
            setShownAll(DistButtons, true);
            tagAll(DistButtons, true);
            if (Cockpit) Cockpit->setEnabled(true);
            setShown(EarthImage, true);
            setShownAll(EarthButtons, true);
            for (const Ref<Node>& each : {Earth, Mars, Hull}) setShown(each, true);
            setShown(ReturnButton, false);
            if (Checks.size() > 0) fadeIn(Checks[0]);
            // The Earth buttons are shown again but not offered here: on the first return they
            // still wait for the fuel, and after a charge they keep the offer that state 10 gave
            // them.
            tagAll(FuelButtons, true);
            dimAll(FuelButtons, false);
            state = 8;
            break;
        case 9:
            fuelmeter = 0;
            fadeIn(FuelBar);
            fadeIn(FuelBox);
            // While charging, a fuel button would start again from zero and a distance button
            // would leave the charge unfinished, so neither is offered.
            tagAll(DistButtons, false);
            tagAll(FuelButtons, false);
            dimAll(DistButtons, true);
            dimAll(FuelButtons, true);
            setWords(FuelText, "연료를 충전하고있습니다.");
            state = 10;
            break;
        case 10:
            fuelmeter += Time::delta();
            if (fuelmeter <= 5) {
                // Whole seconds choose the picture: at 2.5 seconds it is index 2. With a list too
                // short for the index, the last picture set stays.
                const int bar = int(fuelmeter);
                if (const Ref<SpriteRenderer> sprite = FuelBar ? FuelBar->get<SpriteRenderer>() : Ref<SpriteRenderer>())
                    if (bar < int(Energybars.size())) sprite->sprite = Energybars[bar];
            } else {
                PlayAudio(4);
                setWords(FuelText, "연료 충전이 완료되었습니다. 지구로 출발하세요.");
                tagAll(DistButtons, true);
                tagAll(FuelButtons, false);
                tagAll(EarthButtons, true);
                dimAll(FuelButtons, true);
                dimAll(DistButtons, false);
                if (Checks.size() > 1) fadeIn(Checks[1]);
                dimAll(EarthButtons, false);
                dim(EarthImage, false);
                state = 11;
            }
            break;
        case 11: meter = 0; break;
        case 12:
            // State 12 lasts for many frames while the timer runs. This flag lets the steps below
            // run in just one of them, so the clip is not restarted and no second timer is made.
            if (!first) break;
            PlayAudio(0);
            dimAll(EarthButtons, true);
            dim(EarthImage, true);
            tagAll(EarthButtons, false);
            setWords(FuelText, "");
            tagAll(DistButtons, false);
            tagAll(FuelButtons, false);
            dimAll(DistButtons, true);
            dimAll(FuelButtons, true);
            setShown(FuelBar, false);
            setShown(FuelBox, false);
            first = false;
            // The wait is as long as the departure clip, or 0 without one. The callback sets state
            // 13 whatever the state is by then, which is why the other choices were withdrawn
            // above.
            departure = TimerStream::Create(Ref<Component>(*this));
            departure->Add(Audios.size() > 0 && Audios[0] ? Audios[0]->length() : 0, {this, [this](int) {
                                                                                          state = 13;
                                                                                          fadeIn(EndScreen);
                                                                                      }});
            departure->Start();
            break;
        case 13:
            setShownAll(Checks, false);
            setShownAll(FuelButtons, false);
            setShownAll(DistButtons, false);
            setShownAll(EarthButtons, false);
            setShown(EarthImage, false);
            tag(ReplayButton, true);
            tag(GameEndButton, true);
            fadeIn(ReplayButton);
            fadeIn(GameEndButton);
            state = 14;
            break;
        case 14:
            // This state is never left by update, so the flag keeps the load to one request. It is
            // set only once an Instance exists; until then the check repeats each frame.
            if (!loadsNext && screenIsBlack() && DravikHotfix::Instance) {
                loadsNext = true;
                DravikHotfix::Instance->LoadScene(3);
            }
            break;
        default: break;
    }
}

// Meant for state 1, which it turns into 2. Called in state 0 it would only give 1, with the
// button already faded out and nothing left to lead on; hence the button is offered only when the
// approach is over.
void shipanim::StatePlus() {
    meter = 0;
    ++state;
    tag(EndButton, false);
    fadeOut(EndButton);
    SOPlayAudio(5);
}

void shipanim::SwitchState(int num) {
    state = num;
    SOPlayAudio(6);
}

namespace {

// An index outside the list or a missing source leaves whatever is playing untouched.
void playOn(const Ref<AudioSource>& source, const List<Shared<AudioClip>>& clips, int num) {
    if (!source || num < 0 || num >= int(clips.size())) return;
    source->stop();
    source->setClip(clips[num]);
    source->play();
}

}  // namespace

void shipanim::PlayAudio(int num) { playOn(node().get<AudioSource>(), Audios, num); }

void shipanim::SOPlayAudio(int num) { playOn(SO ? SO->get<AudioSource>() : Ref<AudioSource>(), Audios, num); }

void shipanim::GameEnd() { Application::quit(); }

void shipanim::ReplayGame() {
    if (DravikHotfix::Instance) DravikHotfix::Instance->LoadScene(1);
}

void autorotate::update() {
    timemeter += 2.5f * Time::delta();
    const Quat q = node().localRotation();
    // The components of a unit quaternion lie between -1 and 1, so they shift the angles by at
    // most one degree and timemeter carries the turn.
    node().setLocalEuler(Vec3(q.x, q.y + timemeter, q.z));
}

String textmarsearth::label(float distance) {
    const float v = distance / 0.95f * 5460;
    // Rounds to the nearest whole number: a distance of 1 gives 5747.37 and the label says 5747.
    const long n = std::lrint(v);
    return "화성과 지구간의 거리 : \n 대략 " + std::to_string(n) + "만 km";
}

// Measured anew each frame, so the label follows the planets as they move; with either point unset
// the text stays as it was.
void textmarsearth::update() {
    if (!MarsPoint || !EarthPoint) return;
    if (const Ref<Text3D> text = node().get<Text3D>())
        text->text = label((MarsPoint->position() - EarthPoint->position()).length());
}

}  // namespace vq::app::m232001089
