/*
 * Runs a lesson on four countries whose topics are opened one step at a time over a tracked map.
 * When tracking starts, update() opens the choice of country; choose() plays a short sequence and
 * then hands over to the controller, where topic() builds the screen for the country's current
 * step. The step lives in one counter per country, which the next and previous buttons change
 * before calling topic() again. Going back cancels running routines and returns to the choice,
 * while Home also clears the progress and waits for tracking again. Countries are numbered from 1
 * in states and countrynum, but from 0 in the table and helpers.
 */
#include "lessons/e16/e162002021/neighbours.h"

#include "common/ar/window_groups.h"
#include "common/media/narration_step.h"
#include "common/ui/panel_fade.h"

namespace vq::app::e162002021 {

namespace {

constexpr float fadeSeconds = 0.1f;
// The resting size of the figures, set at once by origin() and over half a second by
// nothinghighlight().
constexpr float characterScale = 0.464785f;
// Three countries with five topics and one with four: 5 + 5 + 5 + 4.
constexpr int topics = 19;  // topic numbers 0 to 18
const Vec3 originOffset(-0.1871f, -0.56f, -0.562493f);
// Passed to the camera as it is, whereas originOffset is first added to the position of the hit
// object.
const Vec3 chinaAreaPivot(-0.1871f, -0.6578f, -0.7f);

struct View {
    int pitch;
    float distance, minimum;
};

/// What sets the four countries' topics apart. Topic indexes: 0 climate, 1 area, 2 population, 3 capital, 4 geography.
struct Country {
    const char* name;
    // The topic number is this plus the step: Russia's capital is 10 + 3 = 13. It marks visits and
    // differs from the clip number, which is 14 there.
    int firstTopic;  // its topic numbers follow on
    int lastStep;
    // Both are indexed by step, not by topic number. The -1 entries stand at Korea's step 4, which
    // its lastStep of 3 keeps out of reach.
    int clip[5], text[5];
    View climate, area, population, capital;
    Vec3 capitalScale;
    int large;             // icons of a hundred million people, before those of ten million
    float smallIconTween;  // seconds
    float shrinkSeconds;   // of the capital marker when it goes
    // Russia lists two, because russiageoCo() adds image 3 to the image 2 that its geography step
    // shows at once.
    List<int> geoImages;   // hidden by the capital step
};

// clang-format off
const Country countries[] = {
    {"중국", 0, 4, {0, 1, 3, 4, 2}, {0, 1, 2, 3, 16}, {55, 8, 3}, {55, 8.5f, 5}, {45, 7.1f, 5}, {42, 8, 4},
     Vec3(0.2549692f, 0.2549692f, 0.2549692f), 13, 0.1f, 0, {0}},
    {"일본", 5, 4, {5, 6, 8, 9, 7}, {4, 5, 6, 7, 17}, {65, 8.5f, 3}, {68, 8.5f, 5}, {45, 8, 5}, {42, 8, 4},
     Vec3(0.00294543f, 0.00294543f, 0.00456366f), 1, 0.1f, 0.1f, {1}},
    {"러시아", 10, 4, {10, 11, 13, 14, 12}, {8, 9, 10, 11, 18}, {55, 8, 3}, {64, 8.5f, 5}, {45, 8, 5}, {38, 9, 4},
     Vec3(0.302744f, 0.302744f, 0.302744f), 1, 0.1f, 0.1f, {3, 2}},
    {"한국", 15, 3, {15, 16, 17, 18, -1}, {12, 13, 14, 15, -1}, {55, 8, 3}, {55, 8.5f, 5}, {45, 8, 5}, {37, 8, 5},
     Vec3(0.31f, 0.31f, 0.31f), 0, 0.05f, 0, {}},
};
// clang-format on
constexpr int korea = 3;

Ref<ArCamZoomRotation> orbit() { return ArCamZoomRotation::Instance(); }

/// At the next update, through a tween of no length.
void scaleNow(const Ref<Node>& node, float to) { tween::scale(node, to, 0); }

/// Puts back and pauses whatever the node's tweens were doing.
void rewind(const Ref<Node>& node) {
    for (const Tween& running : tween::of(node)) running.rewind();
}

void scaleChildrenNow(const Ref<Node>& parent, float to) {
    for (int i = 0; i < parent->childCount(); ++i) scaleNow(parent->child(i), to);
}

/// Grows the icons one by one: the large ones to 0.5 in 0.1 s, a pause, then the small ones to 0.3.
Routine growIcons(Ref<Node> parent, float first, int large, float largeWait, float pause, float smallTween,
                  float smallWait) {
    // Callers own the timing: stopping the routine leaves the icons grown so far at their size, so
    // charactersize() has to shrink them again.
    co_await seconds(first);
    for (int i = 0; i < parent->childCount(); ++i) {
        const bool isLarge = i < large;
        tween::scale(parent->child(i), isLarge ? 0.5f : 0.3f, isLarge ? 0.1f : smallTween);
        co_await seconds(isLarge ? largeWait : smallWait);
        // For China's 13 large icons the pause follows index 12. With large at 0, as in Korea's
        // pictogram, the test never holds and there is no pause.
        if (i + 1 == large) co_await seconds(pause);
    }
}

}  // namespace

// ---- narration

void soundctrl::audioplay(int n) { run(playUntilSilent(audiosource, audioclip[n])); }

// The clip number is fixed here and in the two routines below, and equals clip[1] in each
// country's row: 1, 6 and 11. A change to one needs the same change in the other.
Routine soundctrl::Chinaareaco() {
    audioplay(1);
    co_return;
}

Routine soundctrl::Japanareaareaco() {
    audioplay(6);
    co_return;
}

Routine soundctrl::Russiaareaco() {
    audioplay(11);
    co_return;
}

// ---- the controller

void btnctrl2::wake() {
    if (_textCanvas) _textCanvas = textCanvas->get<CanvasGroup>();
    if (_homeCanvas) _homeCanvas = homeCanvas->get<CanvasGroup>();
    textCanvas->child(4)->hide();
    hidetextcanvas();
    hidehomecanvas();
    charactersize();
    capitalreset();
    // Taken once, so later camera moves return to the same point even if the hit object has moved
    // since.
    originpos = hitObjtr->position() + originOffset;
}

// Works as a latch: the opening runs on the first update with tracking and marker content present,
// then iscontentshow turns false and blocks it until Home() sets it again.
void btnctrl2::update() {
    const Ref<ArCamZoomRotation> camera = orbit();
    if (!camera || !camera->isTracking || !camera->isMarkerContentShow || !iscontentshow) return;
    for (int i = 2; i <= 10; ++i) charactercs->contents[i]->hide();
    selectcharacter();
    capitalimage->hide();
    charactercs->showintrocanvas();
    audiocs->audioplay(19);
    iscontentshow = false;
}

// The way back, home and quit leave the topic's screen: its panels go also while they still fade in, which the hiding
// operations leave be, so that they stayed up over the choice of country or the search for the map.
void btnctrl2::putPanels() {
    putPanelAway(_textCanvas, fadeSeconds);
    putPanelAway(_homeCanvas, fadeSeconds);
}

void btnctrl2::showtextcanvas() { showPanelIfHidden(_textCanvas, fadeSeconds); }
void btnctrl2::hidetextcanvas() { hidePanelIfShown(_textCanvas, fadeSeconds); }
void btnctrl2::showhomecanvas() { showPanelIfHidden(_homeCanvas, fadeSeconds); }
void btnctrl2::hidehomecanvas() { hidePanelIfShown(_homeCanvas, fadeSeconds); }

// Country 0 to 3 maps to contents 3 to 6.
Ref<Node> btnctrl2::group(int country) const { return charactercs->contents[3 + country]; }
// Panels 0 to 3 belong to the countries' earlier topics and 4 to 7 to their capital topics, hence
// panel(4 + c) in topic().
Ref<Node> btnctrl2::panel(int n) const { return charactercs->contents[10]->child(n); }

// Returns a reference so that the buttons can change the counter in place; country counts from 0.
int& btnctrl2::counterOf(int country) {
    int* counters[] = {&nationum, &nationum2, &nationum3, &nationum4};
    return *counters[country];
}

// Valid for countries 0 to 2 only, since Korea has no flag. A true flag means that the next
// cardToggle() shows the card.
bool& btnctrl2::cardFlag(int country) {
    bool* flags[] = {&ischina, &isjapan, &isrussia};
    return *flags[country];
}

void btnctrl2::preset(int pitch, float distance, float minimum) {
    orbit()->CamMove(9, 1, 29, originpos);
    orbit()->CameraInforChage(0, pitch, distance, minimum, 15);
}

// audioplay() runs each clip as a routine on audiocs, so the routines are stopped along with the
// sound.
void btnctrl2::stopNarration() {
    audiocs->audiostop();
    audiocs->stopAllRoutines();
}

void btnctrl2::firstHintGoes() { textCanvas->child(2)->hide(); }

// click must be set first, because countryclick() reads it to find the topic to mark as visited.
void btnctrl2::mark(int topic) {
    charactercs->click = topic;
    charactercs->countryclick();
}

void btnctrl2::say(int clip, int text) {
    audiocs->audioplay(clip);
    charactercs->maintext->setText(charactercs->explain[text]);
}

// Moves the counter before drawing, so topic() reads the new step. The last step of each country
// hides this button.
void btnctrl2::nextbtn() {
    if (states < 1 || states > 4) return;
    int& counter = counterOf(states - 1);
    if (counter < 0) return;
    ++counter;
    firstHintGoes();
    states == 2 ? japangeo() : topic(states - 1);
}

// The climate step hides this button, which keeps the counter from being taken below 0 by it.
void btnctrl2::beforebtn() {
    if (states < 1 || states > 4) return;
    int& counter = counterOf(states - 1);
    if (counter > countries[states - 1].lastStep) return;
    --counter;
    states == 2 ? japangeo() : topic(states - 1);
}

void btnctrl2::japangeo() {
    logInfo("일본 특성" + std::to_string(nationum2));
    topic(1);
}

// Draws the step held in the country's counter and changes no counter itself, so it can also be
// called to show the same step again.
void btnctrl2::topic(int c) {
    const Country& country = countries[c];
    const int step = counterOf(c);
    // A counter out of range leaves the screen untouched. It also keeps Korea out of the geography
    // case, where it has no clip, text or flag.
    if (step < 0 || step > country.lastStep) return;
    const Ref<Node> g = group(c);
    const Ref<Node> card = capitalimage->child(c);
    const Ref<Node> prompt = capitalclick[c];
    const bool areaViews = c != korea;
    const int number = country.firstTopic + step;
    // Every topic brings its country's group and panels: a country taken up again after the way back would otherwise
    // show nothing and leave the pupil without arrows or home.
    g->show();
    showtextcanvas();
    showhomecanvas();
    // Korea's bounce is left to run: a prompt tapped just before going back still brings its marker in.
    const auto markerGoes = [&] {
        g->child(2)->hide();
        if (c != korea) rewind(g->child(2));  // a bounce still under way is put back before the marker shrinks
        tween::scale(g->child(2), 0, country.shrinkSeconds);
    };

    // A step can be entered from the one before or the one after, so the cases hide what their
    // neighbours showed before showing their own nodes.
    switch (step) {
        case 0:
            state = "climate";
            beforebutton->hide();
            nextbutton->show();
            stopNarration();
            preset(country.climate.pitch, country.climate.distance, country.climate.minimum);
            showtextcanvas();
            showhomecanvas();
            textCanvas->child(4)->show();
            g->child(1)->hide();
            if (areaViews) hide(g->child(7), g->child(8));
            mark(number);
            countryChar(c);
            say(country.clip[0], country.text[0]);
            show(g->child(0), charactercs->contents[10], panel(c));
            break;

        case 1:
            state = "area";
            show(beforebutton, nextbutton);
            // A pictogram still running must end before charactersize(), or it would go on growing
            // icons after they were shrunk.
            stopAllRoutines();
            charactersize();
            // China turns about its own pivot and Japan uses different CamMove arguments; the
            // other two share preset().
            if (c == 0) {
                orbit()->CamMove(9, 1, 29, chinaAreaPivot);
                orbit()->CameraInforChage(0, country.area.pitch, country.area.distance, country.area.minimum, 15);
                logInfo("면적");
            } else if (c == 1) {
                orbit()->CamMove(9, -1.875f, 71.9f, originpos);
                orbit()->CameraInforChage(0, country.area.pitch, country.area.distance, country.area.minimum, 15);
            } else {
                preset(country.area.pitch, country.area.distance, country.area.minimum);
            }
            hide(g->child(0), textCanvas->child(4), g->child(3), populationimage[c]);
            mark(number);
            charactercs->maintext->setText(charactercs->explain[country.text[1]]);
            // China, Japan and Russia use children 7 and 8 for this view and have their own
            // narration calls. Korea shows child 1 and plays its clip directly.
            if (areaViews) {
                g->child(1)->hide();
                if (c == 0) audiocs->chinaarea();
                if (c == 1) audiocs->japanarea();
                if (c == 2) audiocs->russiaarea();
                if (c == 1) isjapan = true;
                show(g->child(7), g->child(8));
            } else {
                audiocs->audioplay(country.clip[1]);
                g->child(1)->show();
            }
            show(charactercs->contents[10], panel(c));
            break;

        case 2:
            if (c == 0) charactersize();
            state = "population";
            show(beforebutton, nextbutton);
            stopNarration();
            preset(country.population.pitch, country.population.distance, country.population.minimum);
            if (c == 0 || c == korea) logInfo("인구");
            hide(panel(4 + c), panel(c));
            // Needed when coming back from the capital step, whose marker may be showing or still
            // growing.
            markerGoes();
            hide(charactercs->contents[1], g->child(4), g->child(5), prompt, capitalimage, card);
            if (areaViews) hide(g->child(7), g->child(8));
            mark(number);
            if (c == 0) ischina = true;
            if (c == 2) isrussia = true;
            populationimage[c]->show();
            say(country.clip[2], country.text[2]);
            show(g->child(1), g->child(3));
            // Must come before run(), or it would stop the pictogram started on the next line. It
            // also ends a capital marker still waiting to appear.
            if (c != korea) stopAllRoutines();
            run(pictogram(c));
            break;

        case 3:
            state = "capital";
            // This is Korea's last step, and its marker waits for a tap on the prompt. The other
            // countries go on to geography and start their marker at once.
            if (c == korea) {
                nextbutton->hide();
                firstHintGoes();
                beforebutton->show();
            } else {
                show(beforebutton, nextbutton);
            }
            stopAllRoutines();
            charactersize();
            preset(country.capital.pitch, country.capital.distance, country.capital.minimum);
            if (c == 0) logInfo("수도");
            // Clears the geography step when the pupil comes back from it; Korea's list is empty.
            for (int image : country.geoImages) geoimage[image]->hide();
            hide(g->child(3), populationimage[c]);
            mark(number);
            g->child(1)->show();
            say(country.clip[3], country.text[3]);
            show(capitalimage, card, charactercs->contents[10], panel(4 + c));
            if (c == korea) {
                show(prompt, previousbtn);
                break;
            }
            if (c == 1) g->child(2)->show();
            g->child(4)->show();
            // Hides the card shown just above and brings it back when the marker has grown.
            capitalClick(c);
            break;

        case 4:
            state = "geo";
            beforebutton->show();
            nextbutton->hide();
            firstHintGoes();
            stopNarration();
            preset(45, 8, 5);
            if (c == 0) logInfo("지리적 특성");
            hide(panel(4 + c), panel(c), g->child(4), g->child(1), g->child(5), prompt, capitalimage, card);
            markerGoes();
            geoimage[c]->show();
            cardFlag(c) = true;
            mark(number);
            say(country.clip[4], country.text[4]);
            previousbtn->show();
            // Ends a capitalGrows() still waiting, which would show the marker and card again over
            // this topic. russiageoCo() has to start after it.
            stopAllRoutines();
            if (c == 2) run(russiageoCo());
            break;
    }
}

Routine btnctrl2::russiageoCo() {
    // Leaving the topic within these four seconds stops the routine, so the second image does not
    // turn up in another topic.
    co_await seconds(4);
    geoimage[3]->show();
}

void btnctrl2::countryChar(int country) {
    group(country)->show();
    scaleNow(charactercs->contents[0]->child(country), 0);
}

// Runs only for the three countries with a card flag, as capitalGrows() sets that flag at its end.
void btnctrl2::capitalClick(int country) {
    capitalimage->child(country)->hide();
    run(capitalGrows(country));
}

Routine btnctrl2::capitalGrows(int country) {
    const Ref<Node> marker = group(country)->child(2);
    co_await seconds(0.2f);
    marker->show();
    tween::scale(marker, countries[country].capitalScale, 0.3f).ease(Ease::OutBounce);
    // Matches the tween's length, so the card returns 0.5 s after the start: 0.2 s of delay and
    // 0.3 s of growth.
    co_await seconds(0.3f);
    capitalimage->child(country)->show();
    // The card is visible now, so the next toggle has to hide it.
    cardFlag(country) = false;
}

// Swaps Korea's card for child 5 and, half a second later, the marker; kocapital3dclick() swaps
// them back.
void btnctrl2::koreacapitalclick() {
    capitalimage->child(korea)->hide();
    group(korea)->child(5)->show();
    run(koreaCapitalGrows());
}

Routine btnctrl2::koreaCapitalGrows() {
    const Ref<Node> marker = group(korea)->child(2);
    co_await seconds(0.5f);
    marker->show();
    tween::scale(marker, countries[korea].capitalScale, 0.5f).ease(Ease::OutBounce);
}

// Applies the flag to the card and its parent together, then flips it. With true the card appears
// and the flag becomes false, so the following call hides it.
void btnctrl2::cardToggle(int country) {
    bool& flag = cardFlag(country);
    capitalimage->setActive(flag);
    capitalimage->child(country)->setActive(flag);
    flag = !flag;
}

void btnctrl2::jpcapital3dclick() {
    orbit()->CameraInforChage(0, 45, 8, 5, 15);
    cardToggle(1);
}

void btnctrl2::kocapital3dclick() {
    show(capitalimage, capitalimage->child(korea));
    const Ref<Node> marker = group(korea)->child(2);
    marker->hide();
    // Comes before the scale to 0, since a bounce still under way would otherwise keep setting the
    // marker's size.
    rewind(marker);
    scaleNow(marker, 0);
    group(korea)->child(5)->hide();
}

// Only builds the routine; the caller has to pass it to run().
Routine btnctrl2::pictogram(int country) {
    const Country& c = countries[country];
    return growIcons(group(country)->child(3), 0.01f, c.large, 0.1f, 0.05f, c.smallIconTween, 0.1f);
}

Routine btnctrl2::graphIcons(int child, int large, float largeWait) {
    // Child 7 runs at double pace for its small icons: 0.05 s for both growth and wait instead of
    // 0.1 s.
    const bool korean = child == 7;
    return growIcons(charactercs->contents[9]->child(child), 0.2f, large, largeWait, 0.1f, korean ? 0.05f : 0.1f,
                     korean ? 0.05f : 0.1f);
}

// Returns the camera to the view of the current topic, for instance after the pupil has turned it.
// A state without a row, such as "geo", leaves the camera alone.
void btnctrl2::Reposition() {
    struct Row {
        const char* state;
        int country, child;  // the row holds while that child is active; -1: always
        float camPitch;
        bool chinaPivot;
        View view;
    };
    // The first fitting row wins, so rows tied to a country must stand before the -1 row of the
    // same state. In "area" with child 8 inactive in the first three groups, the search falls
    // through to {55, 8.5f, 5}.
    static const Row rows[] = {
        {"climate", 1, 0, 29, false, {65, 8.5f, 3}},    {"climate", -1, 0, 29, false, {55, 8, 3}},
        {"area", 0, 8, 29, true, {55, 8.5f, 5}},        {"area", 1, 8, 9, false, {68, 8.5f, 5}},
        {"area", 2, 8, 29, false, {64, 8.5f, 5}},       {"area", -1, 0, 29, false, {55, 8.5f, 5}},
        {"population", 0, 3, 29, false, {45, 7.1f, 5}}, {"population", -1, 0, 29, false, {45, 8, 4}},
        {"capital", 2, 5, 29, false, {38, 9, 4}},       {"capital", 3, 5, 29, false, {37, 8, 5}},
        {"capital", -1, 0, 29, false, {42, 8, 5}},
    };
    for (const Row& row : rows) {
        if (state != row.state) continue;
        // The test for -1 comes first because group() cannot take it as an index.
        if (row.country >= 0 && !group(row.country)->child(row.child)->active()) continue;
        orbit()->CamMove(9, 1, row.camPitch, row.chinaPivot ? chinaAreaPivot : originpos);
        orbit()->CameraInforChage(0, row.view.pitch, row.view.distance, row.view.minimum, 15);
        return;
    }
}

// Brings the icons to 0 so that growIcons() starts from nothing.
void btnctrl2::charactersize() {
    for (int c = 0; c < 4; ++c) scaleChildrenNow(group(c)->child(3), 0);
    for (int child = 4; child <= 6; ++child) scaleChildrenNow(charactercs->contents[9]->child(child), 0);
}

// Shrinks the markers over a second, while characterreset() sets them to 0 at the next update.
void btnctrl2::capitalreset() {
    for (int c = 0; c < 4; ++c) tween::scale(group(c)->child(2), 0, 1);
}

// The children are hidden as well as their parent, so that showing contents 10 for the next topic
// does not bring old panels back.
void btnctrl2::selectcharacter() {
    const Ref<Node> panels = charactercs->contents[10];
    panels->hide();
    for (int i = 0; i < 8; ++i) panels->child(i)->hide();
}

void btnctrl2::characterreset() {
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= 5; ++i) group(c)->child(i)->hide();
        scaleNow(group(c)->child(2), 0);
    }
    for (int i = 0; i < 8; ++i) panel(i)->hide();
    textCanvas->child(4)->hide();
    charactersize();
    charactercs->contents[1]->hide();
}

// Leaves the topic counters alone except through origin(), so a country normally resumes at the
// step where it was left.
void btnctrl2::backbtn() {
    orbit()->CamMove(9, 1, 29, originpos);
    stopNarration();
    stopAllRoutines();
    // Cancels a choice whose topic has not opened yet; its routine would otherwise open the topic
    // over the choice screen.
    charactercs->stopChoice();
    charactercs->allcoOn();
    charactercs->origin();
    for (int c = 0; c < 4; ++c) {
        const Ref<Node> g = group(c);
        // The minimum keeps the index valid for groups with fewer than eight children.
        for (int i = 0; i < std::min(8, g->childCount()); ++i) g->child(i)->hide();
        g->hide();
        populationimage[c]->hide();
    }
    putPanels();
    charactersize();
    capitalreset();
    selectcharacter();
    textCanvas->child(2)->hide();
    // The way to another country and Seoul's prompt belong to the topic left: the next country's first topic
    // would show them again with its panels.
    previousbtn->hide();
    for (const Ref<Node>& prompt : capitalclick) prompt->hide();
    hide(geoimage, capitalimage);
    // The cards share this parent, so one left active would reappear beside the next country's
    // card.
    for (int i = 0; i < capitalimage->childCount(); ++i) capitalimage->child(i)->hide();
    characterreset();
    charactercs->contents[1]->show();
    // Undoes the chosen country's material, which countrymatCo() leaves on at the end of its
    // blinking.
    charactercs->contents[1]->get<MeshRenderer>()->setMaterial(charactercs->detail4country[0]);
    // No card is showing now, so the first toggle of each must show one.
    ischina = isjapan = isrussia = true;
}

void btnctrl2::Home() {
    // Arms update() for the next opening.
    iscontentshow = true;
    nationum = nationum2 = nationum3 = nationum4 = 0;
    characterreset();
    const Ref<ArCamZoomRotation> camera = orbit();
    camera->OnClickARContentClose();
    // Together with the line below it holds update() back until the map is found anew; with both
    // still true the content would reopen at the next update.
    camera->isTracking = false;
    camera->isMarkerContentShow = false;
    putPanels();
    stopNarration();
    charactercs->allcoOn();
    charactercs->Content->hide();
    backbtn();
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= 3; ++i) group(c)->child(i)->hide();
        group(c)->hide();
    }
    const Ref<Node> panels = charactercs->contents[10];
    hide(charactercs->contents[8], charactercs->contents[9], panels);
    for (int i = 0; i < panels->childCount(); ++i) panels->child(i)->hide();
    // Follows backbtn(), whose origin() still reads the visited marks; the later origin() call
    // then finds them cleared.
    charactercs->countryclickclear();
    charactercs->origin();
    charactersize();
    charactercs->contents[2]->hide();
    putPanelAway(charactercs->_introCanvas, fadeSeconds);
}

void btnctrl2::Quit() {
    ArBasicButtonGroupUI::Instance()->OnClickCloseBtn();
    putPanels();
    putPanelAway(charactercs->_introCanvas, fadeSeconds);
}

// Brings back what Quit() put away. An active country group means a topic is open and gets its two
// panels; without one the intro returns, provided the choice is still open.
void btnctrl2::quitDeclined() {
    for (int c = 0; c < 4; ++c) {
        if (!group(c)->active()) continue;
        showtextcanvas();
        showhomecanvas();
        return;
    }
    // A country chosen in its three seconds before the topics has put the intro away for good.
    if (!iscontentshow && charactercs->choiceOpen()) charactercs->showintrocanvas();
}

// ---- the characters

void characterctrl::wake() {
    if (_introCanvas) _introCanvas = introCanvas->get<CanvasGroup>();
    hideintrocanvas();
    // All topics are entered up front, because countryclick() changes existing entries only and
    // adds none.
    for (int n = 0; n < topics; ++n) countrydic.add(n, false);
}

void characterctrl::showintrocanvas() { showPanelIfHidden(_introCanvas, fadeSeconds); }
void characterctrl::hideintrocanvas() { hidePanelIfShown(_introCanvas, fadeSeconds); }

// Takes a country from 1 to 4. Two routines then run side by side: countryCo() opens the topic and
// countrymatCo() blinks the material.
void characterctrl::choose(int country) {
    countrynum = country;
    characterclick();
    btnsc2->states = country;
    allcolOff();
    // The intro goes also while it still fades in, which its hiding leaves be: it stayed over the country's topic.
    putPanelAway(_introCanvas, fadeSeconds);
    logInfo(countries[country - 1].name);
    run(countrymatCo());
}

void characterctrl::characterclick() {
    if (countrynum < 1 || countrynum > 4) return;
    tween::scale(stand()->child(countrynum - 1), 0.75f, 1.5f);
    run(countryCo(countrynum));
}

Routine characterctrl::countryCo(int country) {
    if (country == 3) logInfo("러시아2");
    // Leaves time for the figure's 1.5 s of growth and the blinking, which takes 4 × 0.55 = 2.2 s.
    co_await seconds(3);
    if (country != 1) orbit()->IsClampedRotAngle = false;
    // The figures and the mat stay out of sight during the topics; origin() restores both.
    scaleChildrenNow(stand(), 0);
    mat()->hide();
    if (country == 1) {
        logInfo("중국2");
        btnsc2->chinageo();
        co_return;
    }
    if (country == 3) logInfo("러시아3");
    // China opens after 3 s, the others after 3.2 s.
    co_await seconds(0.2f);
    if (country == 2) {
        btnsc2->japangeo();
        logInfo("일본2");
    } else if (country == 3) {
        logInfo("러시아4");
        btnsc2->russiageo();
    } else {
        btnsc2->koreageo();
        logInfo("한국2");
    }
}

Routine characterctrl::countrymatCo() {
    // Copied because countrynum may change during the waits below, which would switch the material
    // halfway.
    const int country = countrynum;
    if (country < 1 || country > 4) co_return;
    const Ref<MeshRenderer> renderer = mat()->get<MeshRenderer>();
    for (int blink = 0; blink < 4; ++blink) {
        renderer->setMaterial(detail4country[country]);
        co_await seconds(0.3f);
        renderer->setMaterial(detail4country[0]);
        co_await seconds(0.25f);
    }
    renderer->setMaterial(detail4country[country]);
}

void characterctrl::stopChoice() {
    stopAllRoutines();
    // Stopping routines does not end tweens: a figure still growing to 0.75 would work against the
    // size origin() sets next.
    for (int i = 0; i < stand()->childCount(); ++i) tween::kill(stand()->child(i));
}

void characterctrl::origin() {
    hideintrocanvas();
    for (int i = 0; i < 4; ++i) {
        scaleNow(stand()->child(i), characterScale);
        stand()->child(i)->get<Collider>()->setEnabled(true);
    }
    mat()->show();
    // Only topics 0 to 4, which are China's, are checked. When all five have been visited, the
    // counters of all four countries go back to 0; until then they keep their steps.
    bool chinaDone = true;
    for (int n = 0; n <= 4; ++n) chinaDone = chinaDone && countrydic.valueOr(n);
    if (!chinaDone) return;
    btnsc2->nationum = 0;
    numzero();
}

void characterctrl::numzero() { btnsc2->nationum = btnsc2->nationum2 = btnsc2->nationum3 = btnsc2->nationum4 = 0; }

void characterctrl::colliders(bool on) {
    for (const Ref<Animator>& animator : {chiani, jpani, ruani}) animator->node().get<Collider>()->setEnabled(on);
    koreancollider->get<Collider>()->setEnabled(on);
}

void characterctrl::countryclick() {
    // A number that is not in the dictionary gives a null pointer and is ignored.
    if (bool* visited = countrydic.find(click); visited && !*visited) *visited = true;
}

void characterctrl::countryclickclear() {
    // Nothing is cleared unless the last marked topic is a known one.
    if (!countrydic.contains(click)) return;
    for (int n = 0; n < topics; ++n) {
        if (countrydic[n]) countrydic[n] = false;
    }
}

void characterctrl::nothinghighlight() {
    for (int i = 0; i < 4; ++i) {
        tween::scale(stand()->child(i), characterScale, 0.5f);
        stand()->child(i)->get<Outline>()->setEnabled(false);
        koani->setBool("Isflag", false);
    }
}

}  // namespace vq::app::e162002021
