/*
 * Runs a lesson on twelve country shapes that are compared by size and by outline. MainController
 * chooses the activity, resets ActionController and starts its first step; from then on
 * ActionController moves its own eGameState along through delayed calls. TouchController turns a
 * one-finger tap into StartAction, which moves or scales the piece and schedules by name the step
 * that follows. boSkipHit is the shared gate that drops taps while a step is under way, and
 * AcControllerAllReset has to end the old activity before a new one begins. Apart from this,
 * LabelsApart spreads the country names on the screen each frame.
 */
#include "lessons/e16/e162002074/country_shapes.h"

namespace vq::app::e162002074 {
namespace {

// Maps channels of 0 to 255 onto 0 to 1 with full opacity, so 102 becomes 0.4.
constexpr Color rgb(int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1); }

// Does nothing when the parent or the child is absent, so callers can pass pieces that have no
// such child, or no piece at all.
void setChildActive(const Ref<Node>& parent, StringView name, bool active) {
    if (!parent) return;
    if (const Ref<Node> child = parent->find(name)) child->setActive(active);
}

void setColliderEnabled(const Ref<Node>& piece, bool enabled) {
    if (!piece) return;
    if (const Ref<Collider> collider = piece->get<Collider>()) collider->setEnabled(enabled);
}

// The slide steps this clip frame by frame, so a piece put back on the map needs its clip rewound
// as well.
void rewindClip(const Ref<Node>& piece) {
    if (!piece) return;
    if (const Ref<ClipPlayer> clip = piece->get<ClipPlayer>()) clip->reset();
}

void setVisible(const Ref<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

}  // namespace

// The board.

void LabelsApart::lateUpdate() {
    // Measures each visible name as it would stand on its own stem, works out how far each has to
    // rise, and writes only the stem lengths. Measuring from the own length makes the result
    // independent of the last frame's lifts.
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    constexpr float gap = 4;        // pixels between two names
    constexpr float longest = 240;  // the most that a stem grows, in units of its canvas
    struct Name {
        UiRect* stem;
        float own;
        Rect plate;           // on the screen, as it would stand on its own stem
        Rect dot;             // on the screen, where the stem meets its country
        float pixelsPerUnit;  // up its canvas, on the screen
    };
    List<Name> names;
    for (int index = 0; index < node().childCount(); ++index) {
        const Ref<Node> country = node().child(index);
        const Ref<Node> label = country->find("Canvas") ? country->find("Canvas") : country->find("Name");
        const Ref<Node> stem = label ? label->find("Stem") : Ref<Node>(),
                        plate = label ? label->find("Plate") : Ref<Node>(),
                        dot = label ? label->find("Dot") : Ref<Node>();
        if (!label || !label->activeInHierarchy() || !stem || !plate || !dot) continue;
        UiRect* const stemRect = &UiRect::of(*stem);
        const float now = stemRect->size().y;
        // The first length seen is kept as the stem's own. Later frames find the stem already
        // grown, and taking that for its own length would let the names climb further every frame.
        const float own = ownStems.valueOr(stem, now);
        ownStems.set(stem, own);
        const auto onScreen = [&](UiRect& rect) {
            // A plate seen at an angle is no upright rectangle on the screen, so the box around
            // all four projected corners stands in for it.
            const std::array<Vec3, 4> corners = rect.worldCorners();
            const Vec3 first = camera->worldToScreen(corners[0]);
            Vec2 low(first.x, first.y), high = low;
            for (const Vec3& corner : corners) {
                const Vec3 at = camera->worldToScreen(corner);
                low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
                high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
            }
            return Rect::between(low, high);
        };
        // A stem of 50 units that covers 100 pixels gives 2. A stem without height gives 0, which
        // later keeps its name from being lifted and avoids a division by zero.
        const float pixelsPerUnit = now > 0 ? onScreen(*stemRect).height / now : 0;
        Rect standing = onScreen(UiRect::of(*plate));
        // Takes the growth of earlier frames off again: with an own length of 40, a present one of
        // 60 and 2 pixels per unit, the plate is moved down by 40 pixels.
        standing.y -= (now - own) * pixelsPerUnit;
        names.add({stemRect, own, standing, onScreen(UiRect::of(*dot)), pixelsPerUnit});
    }
    // The lowest edge of the bar on the screen, in pixels from the screen's bottom.
    float below = float(Screen::height());
    // Without an active bar the limit stays at the top of the screen.
    if (ceiling && ceiling->activeInHierarchy()) {
        if (const Ref<Canvas> screen = ceiling->getInParent<Canvas>()) {
            Node& root = screen->root().node();
            const Rect whole = UiRect::of(root).rect();
            for (const Vec3& corner : UiRect::of(*ceiling).worldCorners()) {
                const Vec3 local = root.toLocalPoint(corner);
                // Turns a height in the root's rectangle into a share of the screen. With a bottom
                // of -540 and a height of 1080, a corner at 432 lies at (432 + 540) / 1080 = 0.9
                // of the screen's height.
                below = std::min(below, (local.y - whole.y) / whole.height * float(Screen::height()));
            }
        }
    }
    // From the name standing lowest up, each goes up past those placed below it and past the points of the others, so
    // that no plate hides where another name belongs; but none so far that one lies past the most that its stem grows,
    // or in the bar higher than it would stand past the plates alone: the names that set that off, lowest first, stand
    // past the plates alone.
    names.sort([](const Name& a, const Name& b) { return a.plate.y < b.plate.y; });
    // Collected after the sort, so that dots[i] belongs to names[i]; the test that skips a name's
    // own point depends on that.
    List<Rect> dots;
    for (const Name& name : names) dots.add(name.dot);
    // Lays out all names once and returns their lifts in pixels, in the order of names. pastDots
    // says for each name whether it must also clear the points of the others; fits turns false as
    // soon as one name would need its full allowance or more.
    const auto lifts = [&](const List<bool>& pastDots, bool& fits) {
        List<float> all;
        List<Rect> placed;
        fits = true;
        for (int index = 0; index < names.size(); ++index) {
            const Name& name = names[index];
            const float most = longest * name.pixelsPerUnit;
            List<Rect> others = placed;
            if (pastDots[index])
                for (int other = 0; other < dots.size(); ++other)
                    if (other != index) others.add(dots[other]);
            float lift = 0;
            // Clearing one rectangle can push the plate into another, so the search starts over
            // after each move. It ends because every move goes upwards, past a rectangle that is
            // then left below.
            for (bool moved = true; moved && name.pixelsPerUnit > 0;) {
                moved = false;
                const Rect at(name.plate.x, name.plate.y + lift, name.plate.width, name.plate.height);
                for (const Rect& other : others) {
                    if (!at.overlaps(other)) continue;
                    // Puts the plate's lower edge one gap above the obstacle: a plate at 100 under
                    // an obstacle whose top is at 130 gets a lift of 34.
                    lift = other.max().y + gap - name.plate.y;
                    moved = lift < most;
                    fits = fits && moved;
                    break;
                }
            }
            // A name that ran into its limit stays there, even if it still overlaps something.
            lift = std::min(lift, most);
            // Stored at its lifted place, since the names that follow have to avoid where this
            // plate ends up, not where it began.
            placed.add(Rect(name.plate.x, name.plate.y + lift, name.plate.width, name.plate.height));
            all.add(lift);
        }
        return all;
    };
    List<bool> pastDots, pastPlates;
    for (int index = 0; index < names.size(); ++index) {
        pastDots.add(true);
        pastPlates.add(false);
    }
    bool plainFits = true;
    // The layout past the plates alone is both the measure for the tries below and the result if
    // none of them is accepted.
    const List<float> plain = lifts(pastPlates, plainFits);
    List<float> lift = plain;
    // Each failed try takes the points away from one name, so after as many tries as there are
    // names nothing is left to give up.
    for (int tries = 0; tries < names.size(); ++tries) {
        bool fits = true;
        const List<float> tried = lifts(pastDots, fits);
        bool intoTheBar = false;
        for (int index = 0; index < names.size(); ++index) {
            const float top = names[index].plate.max().y;
            // A name may reach the bar's lower edge or its plain height, whichever is higher, with
            // half a pixel to spare. With the edge at 1000, a top at 950 and a plain lift of 20, a
            // lift of 40 is accepted and one of 60 is not. With a plain lift of 70, the same 60
            // would pass.
            intoTheBar = intoTheBar || top + tried[index] > std::max(below, top + plain[index]) + 0.5f;
        }
        if (fits && !intoTheBar) {
            lift = tried;
            break;
        }
        // The lowest name that went further for the points than past the plates alone gives that up.
        int first = -1;
        for (int index = 0; index < names.size() && first < 0; ++index)
            if (pastDots[index] && tried[index] > plain[index] + 0.5f) first = index;
        // No name rose higher because of the points, so dropping them would change nothing and the
        // plain layout stays.
        if (first < 0) break;
        pastDots[first] = false;
    }
    for (int index = 0; index < names.size(); ++index) {
        const Name& name = names[index];
        // Goes back from pixels to canvas units: a lift of 34 at 2 pixels per unit adds 17 to the
        // stem's own length.
        const float length = name.own + (name.pixelsPerUnit > 0 ? lift[index] / name.pixelsPerUnit : 0);
        // Leaves a settled layout untouched instead of writing the same size in every frame.
        if (std::abs(name.stem->size().y - length) > 0.01f) name.stem->setSize({name.stem->size().x, length});
    }
}

// While the marker is seen, both activities stand at the origin of their parent; onLostContent
// moves them to the places kept for a view without it.
void ImageTargetControllerCustom::onFoundContent() {
    if (node().childCount() == 0) return;
    if (ac1) ac1->setLocalPosition(Vec3());
    if (ac2) ac2->setLocalPosition(Vec3());
    node().setLocalScale(Vec3::one);
}

void ImageTargetControllerCustom::onLostContent() {
    if (ac1) ac1->setLocalPosition(ac1Correct);
    if (ac2) ac2->setLocalPosition(ac2Correct);
}

// The activities.

void ActionController::start() {
    // The order of the rows is part of the contract. Rows 3 and 11 are read directly as China and
    // Korea, and allSwfMap and allSwfMapEnd are matched to the rows by index.
    const Country rows[] = {
        {"러시아", 0.4717177f, 0.062f, -0.6551082f, -0.415f, "면적 : 17억 982만 5천㏊", {}, rgb(179, 222, 255)},
        {"캐나다", 0.5896789f, 0.108f, 0.2946561f, -0.194f, "면적 : 9억 9,846만 7천㏊", {}, rgb(255, 220, 240)},
        {"미국", 0.3819262f, 0.125f, -0.08563696f, -0.521f, "9억 8,315만 1천㏊", {}, rgb(255, 204, 204)},
        {"중국", 0.2850924f, 0.081f, -0.7300224f, -0.475f, "면적 : 9억 6천만 1,040㏊", {}, rgb(102, 204, 255)},
        {"브라질", -0.153301f, -0.104f, 0.6450186f, -0.105f, "면적 : 8억 5,157만 7천㏊", {}, rgb(167, 232, 126)},
        {"오스트레일리아",
         -0.05910803f,
         0.064f,
         -0.5865322f,
         -0.455f,
         "면적 : 7억 7,412만 2천㏊",
         {},
         rgb(251, 207, 109)},
        {"인도", 0.1935403f, 0.073f, -0.8374199f, -0.441f, "면적 : 3억 2,872만 5,900㏊", {}, rgb(129, 164, 245)},
        {"아르헨티나", -0.1365751f, 0.06f, 0.2356754f, -0.457f, "면적 : 2억 7,804만 ㏊", {}, rgb(102, 153, 102)},
        {"카자흐스탄", 0.355517f, 0.078f, -0.9166477f, -0.47f, "면적 : 2억 7,249만 200㏊", {}, rgb(206, 198, 252)},
        {"알제리", 0.2261117f, 0.083f, -1.247643f, -0.465f, "면적 : 2억 3,817만 4천㏊", {}, rgb(198, 156, 109)},
        {"일본", 0.2736484f, 0.075f, -0.5618836f, -0.475f, "면적 : 3,779만 7천㏊", {}, rgb(204, 153, 102)},
        {"한국", 0.2806908f, 0.077f, -0.6111808f, -0.455f, "면적 : 2208만 7948㏊", {}, rgb(0, 113, 188)},
    };
    country.clear();
    for (int i = 0; i < 12; ++i) {
        Country row = rows[i];
        // With a shorter allSwfMap the remaining rows keep an empty piece, so code that goes
        // through country has to allow for one.
        if (i < allSwfMap.size()) row.countryPiece = allSwfMap[i];
        country.add(row);
    }
    indexCount = 0;
}

const List<Ref<Node>>& ActionController::answers(int task) const {
    // Tasks count from 1, and any number outside 1 to 4 gives the fifth list. The result refers to
    // the member itself, not to a copy.
    switch (task) {
        case 1: return countryA2_1;
        case 2: return countryA2_2;
        case 3: return countryA2_3;
        case 4: return countryA2_4;
        default: return countryA2_5;
    }
}

Task<> ActionController::StartAction(Ref<Node> piece) {
    if (boSkipHit) {
        logInfo("Skip");
        co_return;
    }
    indexPiece = piece;
    switch (eGameState) {
        case eGAME_ACTIVITY1_TUTORIAL:
            // The tutorial answers to two pieces only. China is hidden until InvokeKorea shows it,
            // which fixes the order of the two taps.
            if (piece == swfObjectKorea) {
                const Country& korea = country[11];
                MoveSwfCountry(korea.defYLocation, korea.equatorYLocation, korea.defXLocation, korea.equatorXLocation,
                               piece);
                setChildActive(piece, "Arrow", false);
                setChildActive(piece, "Canvas", false);
                showPanel(firstCountry, korea);
                callLater("InvokeKorea", 2);
            } else if (piece == swfObjectChina) {
                const Country& china = country[3];
                MoveSwfCountry(china.defYLocation, china.equatorYLocation, china.defXLocation, china.equatorXLocation,
                               piece);
                setChildActive(piece, "Arrow", false);
                setChildActive(piece, "Canvas", false);
                showPanel(secondCountry, china);
                callLater("InvokeChina", 2);
            }
            break;
        case eGAME_ACTIVITY1_1:
        case eGAME_ACTIVITY1_2: {
            // Closes the gate for the length of the slide. InvokeAc1First opens it again for the
            // second choice, but after the second country it stays closed until a reset, so no
            // third one can be picked.
            boSkipHit = true;
            for (int i = 0; i < country.size(); ++i) {
                const Country& row = country[i];
                if (!row.countryPiece || row.countryPiece != piece) continue;
                MoveSwfCountry(row.defYLocation, row.equatorYLocation, row.defXLocation, row.equatorXLocation, piece);
                setChildActive(piece, "Canvas", false);
                indexNumber_i = i;
                break;
            }
            // The slide waits about a second in all, so the piece has normally arrived when the
            // panel is filled.
            callLater(eGameState == eGAME_ACTIVITY1_1 ? "InvokeAc1First" : "InvokeAc1Second", 2);
            break;
        }
        case eGAME_ACTIVITY2_1:
        case eGAME_ACTIVITY2_2:
        case eGAME_ACTIVITY2_3:
        case eGAME_ACTIVITY2_4: {
            // Depends on the activity 2 states following one another in the enum:
            // eGAME_ACTIVITY2_3 gives task 3 and so countryA2_3.
            const List<Ref<Node>>& list = answers(eGameState - eGAME_ACTIVITY2_1 + 1);
            // The right answers have to come first in the list. A piece further back can be tapped
            // as well, since setUpTask enables the whole list, but it counts as wrong.
            const int slots = eGameState <= eGAME_ACTIVITY2_2 ? 5 : 3;
            boEqualTest = false;
            for (int i = 0; i < slots && i < list.size(); ++i) {
                if (list[i] != piece) continue;
                indexNumber_i = i;
                boEqualTest = true;
                break;
            }
            run(ScaleUpDown(piece));
            // Each piece can be tapped once per task, so a right answer is never counted twice.
            setColliderEnabled(piece, false);
            setChildActive(piece, "Arrow", false);
            // Each tap is judged by what it hit, also when a second tap comes before the first one's judgement.
            const bool equal = boEqualTest;
            const int index = indexNumber_i;
            // The values are captured because boEqualTest and indexNumber_i belong to the latest
            // tap, and the gate reopens well before these five seconds are over. The call still
            // carries a name so that AllCancelInvoke can find it.
            callLater("InvokeUpDown", 5, {this, [this, equal, index] { InvokeUpDown(equal, index); }});
            break;
        }
        case eGAME_ACTIVITY2_5: {
            setColliderEnabled(piece, false);
            setChildActive(piece, "Arrow", false);
            const int found = countryA2_5.indexOf(piece);
            // Needs four clip ids in a row from S25_02_07 on, in the order of the list: the third
            // piece plays S25_02_07 + 2.
            if (found >= 0 && found < 4) audioTextController->StopAndPlayAudio(S25_02_07 + found);
            ++indexCount;
            // The collider is already off, so the count goes up once for each piece and the fourth
            // one brings the return button.
            if (indexCount == 4 && buttonReturn2) buttonReturn2->node().show();
            logInfo("{0}", indexCount);
            break;
        }
        default: break;
    }
    logInfo("{0}", indexCount);
}

// Only fills the panel and doesn't show it. In activity 1 both panels appear together, in
// InvokeAc1Second.
void ActionController::showPanel(Ref<Node> panel, const Country& row) {
    if (!panel) return;
    if (const Ref<Image> image = panel->get<Image>()) image->color = row.countryColor;
    if (const Ref<Node> label = panel->find("Text")) {
        if (const Ref<Text> text = label->get<Text>()) text->setText(row.countryName + "\n" + row.countrySize);
    }
}

// Turns the collider off first, so that a piece on the move can't be tapped again; from there only
// setUpTask or a reset turns it on.
void ActionController::MoveSwfCountry(float defY, float equatorY, float defX, float equatorX, Ref<Node> piece) {
    setColliderEnabled(piece, false);
    run(CoMoveSwfCountry(defY, equatorY, defX, equatorX, piece));
}

// Moves the piece by the difference between the two places in 50 equal steps, and its clip by one
// frame with each. From x -0.6 to -0.4 every step adds 0.004. As the move is relative, it ends at
// the target only if the piece started from its place on the map, which placeOnMap sees to.
Routine ActionController::CoMoveSwfCountry(float defY, float equatorY, float defX, float equatorX, Ref<Node> piece) {
    co_await seconds(0.02f);
    for (int step = 0; step < 50 && piece; ++step) {
        if (const Ref<ClipPlayer> clip = piece->get<ClipPlayer>()) clip->stepFrame();
        const Vec3 at = piece->localPosition();
        piece->setLocalPosition(Vec3(at.x - (defX - equatorX) / 50, at.y - (defY - equatorY) / 50, 0));
        co_await seconds(0.02f);
    }
}

// Starts a chain of delayed calls: Korea appears after three seconds, and from then on each tap
// schedules the next link.
void ActionController::SettingAc1Tutorial() {
    setVisible(active1Tu, true);
    callLater("InvokeAc1Tutorial", 3);
}

void ActionController::InvokeAc1Tutorial() {
    setVisible(swfObjectKorea, true);
    audioTextController->PlayAudioAndQueue(S25_01_04);
    logInfo("{0}", boSkipHit ? "True" : "False");
}

void ActionController::InvokeKorea() {
    audioTextController->StopAndPlayAudio(S25_01_05);
    setVisible(swfObjectChina, true);
}

// The first clip cuts off whatever is playing and the others queue up behind it; stopping for each
// would leave only the last to be heard.
void ActionController::InvokeChina() {
    audioTextController->StopAndPlayAudio(S25_01_06_00);
    audioTextController->PlayAudioAndQueue(S25_01_06_01);
    audioTextController->PlayAudioAndQueue(S25_01_06_02);
    audioTextController->PlayAudioAndQueue(S25_01_07);
    callLater("InvokeInvokeChina", 6);
}

// The one step that leads from the tutorial to activity 1. Until the state changes here,
// StartAction still treats taps as part of the tutorial.
void ActionController::InvokeInvokeChina() {
    setVisible(swfObjectChina, false);
    setVisible(swfObjectKorea, false);
    setVisible(active1Tu, false);
    setVisible(active1, true);
    eGameState = eGAME_ACTIVITY1_1;
}

// The first country's collider stays off, so the same country can't be chosen as its own partner.
void ActionController::InvokeAc1First() {
    setColliderEnabled(indexPiece, false);
    if (indexNumber_i >= 0 && indexNumber_i < country.size()) showPanel(firstCountry, country[indexNumber_i]);
    boSkipHit = false;
    eGameState = eGAME_ACTIVITY1_2;
}

// Leaves boSkipHit set, so that the comparison stands until one of the resets.
void ActionController::InvokeAc1Second() {
    if (indexNumber_i >= 0 && indexNumber_i < country.size()) showPanel(secondCountry, country[indexNumber_i]);
    for (const Ref<Node>& shown : {firstCountry, secondCountry, buttonReCompare, buttonAc1End}) setVisible(shown, true);
}

// Keeps the depth that the piece has, while the slide sets it to 0.
void ActionController::placeOnMap(Ref<Node> piece, const Country& row) {
    if (!piece) return;
    piece->setLocalPosition(Vec3(row.defXLocation, row.defYLocation, piece->localPosition().z));
}

// Readies activity 1 for another pair without leaving it. Unlike AcControllerAllReset it stops no
// routine and cancels no call.
void ActionController::AcControllerReset() {
    for (const Country& row : country) {
        setColliderEnabled(row.countryPiece, true);
        placeOnMap(row.countryPiece, row);
        setChildActive(row.countryPiece, "Canvas", true);
        rewindClip(row.countryPiece);
    }
    for (const Ref<Node>& hidden : {buttonReCompare, buttonAc1End, firstCountry, secondCountry}) {
        setVisible(hidden, false);
    }
    eGameState = eGAME_ACTIVITY1_1;
    boSkipHit = false;
}

void ActionController::Ac1End() {
    // The closing scene has its own set of pieces. They have to be on their map places before
    // Ac1Enumerator slides them by a relative distance.
    for (int i = 0; i < country.size() && i < allSwfMapEnd.size(); ++i) placeOnMap(allSwfMapEnd[i], country[i]);
    setVisible(active1, false);
    setVisible(active1End, true);
    setVisible(firstCountry, false);
    setVisible(secondCountry, false);
    run(Ac1Enumerator());
}

Routine ActionController::Ac1Enumerator() {
    for (int i = 0; i < allSwfMapEnd.size() && i < country.size(); ++i) {
        const Ref<Node> piece = allSwfMapEnd[i];
        const Country& row = country[i];
        setChildActive(piece, "Canvas", false);
        // Started without waiting for its end; the two seconds after it space out the slides. With
        // twelve pieces the return button comes after about 24 seconds.
        run(CoMoveSwfCountry(row.defYLocation, row.equatorYLocation, row.defXLocation, row.equatorXLocation, piece));
        co_await seconds(2);
    }
    setVisible(buttonReturn, true);
}

// Prepares the pieces, boxes and heading for task 1 to 5; the number also indexes titles, so no
// other value is allowed. Tasks 1 and 2 share the five boxes, and 3 and 4 the three, which is why
// sprites and labels are set anew each time. Task 5 has no boxes.
void ActionController::setUpTask(int task) {
    eGameState = EGameState(eGAME_ACTIVITY2_1 + task - 1);
    for (const Ref<Node>& piece : answers(task)) {
        setColliderEnabled(piece, true);
        setChildActive(piece, "Arrow", true);
    }
    if (task <= 4) {
        const bool five = task <= 2;
        const List<Ref<Image>>& images = five ? imageFive : imageThree;
        const List<Ref<Text>>& texts = five ? textFive : textThree;
        const List<String>& labels = task == 1 ? ac2Part1 : task == 2 ? ac2Part2 : task == 3 ? ac2Part3 : ac2Part4;
        for (const Ref<Image>& image : images) {
            if (image) image->setSprite(spriteYellow);
        }
        for (int i = 0; i < texts.size() && i < labels.size(); ++i) {
            if (texts[i]) texts[i]->setText(labels[i]);
        }
    }
    static const char* const titles[] = {"국경선이 단조로운 나라 선택하기", "해안선이 복잡한 나라 선택하기",
                                         "둥근 모양 나라 선택하기", "모양이 긴 나라 선택하기",
                                         "모양이 독특한 나라 확인하기"};
    if (textAnswer) textAnswer->setText(titles[task - 1]);
    // InvokeUpDown compares this with the number of boxes, so every task has to start from zero.
    countCollect = 0;
}

void ActionController::SettingAc2Part1() {
    setUpTask(1);
    // The countries stay hidden during the instruction, and with them the pieces to tap, until the
    // delayed call shows them.
    setChildActive(active2Part1, "Country", false);
    setVisible(active2Part1, true);
    // Queued rather than started at once, because enterState has just begun the introduction and
    // this clip has to follow it. The later parts cut the voice off instead.
    audioTextController->PlayAudioAndQueue(S25_02_02);
    callLater("InvokeSettingAc2Part1", 20);
}

void ActionController::SettingAc2Part2() {
    setUpTask(2);
    // setUpTask has already relabelled these boxes, so they are hidden until the task's countries
    // appear too.
    setVisible(fivePanel, false);
    setChildActive(active2Part2, "Country", false);
    setVisible(active2Part1, false);
    setVisible(active2Part2, true);
    audioTextController->StopAndPlayAudio(S25_02_03);
    callLater("InvokeSettingAc2Part2", 6);
}

void ActionController::SettingAc2Part3() {
    setUpTask(3);
    setVisible(active2Part2, false);
    setVisible(fivePanel, false);
    setVisible(threePanel, false);
    setChildActive(active2Part3, "Country", false);
    setVisible(active2Part3, true);
    audioTextController->StopAndPlayAudio(S25_02_04);
    callLater("InvokeSettingAc2Part3", 6);
}

void ActionController::SettingAc2Part4() {
    setUpTask(4);
    setVisible(threePanel, false);
    setVisible(active2Part3, false);
    setChildActive(active2Part4, "Country", false);
    setVisible(active2Part4, true);
    audioTextController->StopAndPlayAudio(S25_02_05);
    callLater("InvokeSettingAc2Part4", 6);
}

void ActionController::SettingAc2Part5() {
    setUpTask(5);
    // Blocks taps until InvokeSettingAc2Part5 opens the gate eight seconds later.
    boSkipHit = true;
    setVisible(active2Part4, false);
    setVisible(active2Part5, true);
    setVisible(threePanel, false);
    audioTextController->StopAndPlayAudio(S25_02_06);
    callLater("InvokeSettingAc2Part5", 8);
}

void ActionController::InvokeSettingAc2Part1() {
    setVisible(fivePanel, true);
    setVisible(threePanel, false);
    setChildActive(active2Part1, "Country", true);
}

void ActionController::InvokeSettingAc2Part2() {
    setVisible(fivePanel, true);
    setChildActive(active2Part2, "Country", true);
}

void ActionController::InvokeSettingAc2Part3() {
    setVisible(threePanel, true);
    setChildActive(active2Part3, "Country", true);
}

void ActionController::InvokeSettingAc2Part4() {
    setVisible(threePanel, true);
    setChildActive(active2Part4, "Country", true);
}

void ActionController::InvokeSettingAc2Part5() {
    boSkipHit = false;
    setChildActive(active2Part5, "Country", true);
}

// Grows the piece to three times its size and back. Steps 0 to 74 are 75 additions of start /
// 37.5, which make twice the start on top of it; steps 75 to 79 hold that size, and steps 80 to
// 154 take the same amount off again.
Routine ActionController::ScaleUpDown(Ref<Node> piece) {
    // Taps are dropped for the length of the animation, at least 155 waits of 0.01 seconds.
    boSkipHit = true;
    const Vec3 start = piece->localScale();
    const Ref<SpriteRenderer> sprite = piece->get<SpriteRenderer>();
    // Draws the growing piece above its neighbours; the last step puts it back to order 1.
    if (sprite) sprite->sortingOrder = 100;
    for (int step = 0; piece; ++step) {
        if (step <= 74) {
            piece->setLocalScale(piece->localScale() + start / 37.5f);
        } else if (step >= 80 && step <= 154) {
            piece->setLocalScale(piece->localScale() - start / 37.5f);
        } else if (step == 155) {
            boSkipHit = false;
            if (sprite) sprite->sortingOrder = 1;
            co_return;
        }
        co_await realSeconds(0.01f);
    }
}

// Judges a tap with the values captured when it was made. A right answer turns its box green and
// counts, a wrong one only sounds; once the count reaches the number of boxes, the next task
// begins.
void ActionController::InvokeUpDown(bool equal, int index) {
    const bool five = eGameState <= eGAME_ACTIVITY2_2;
    const List<Ref<Image>>& images = five ? imageFive : imageThree;
    if (equal) {
        PlayAnswer();
        if (index >= 0 && index < images.size() && images[index]) images[index]->setSprite(spriteGreen);
        ++countCollect;
    } else {
        PlayNoAnswer();
    }
    // The branches have to exclude each other, since starting the next task changes both
    // eGameState and countCollect.
    if (eGameState == eGAME_ACTIVITY2_1 && countCollect == 5) {
        SettingAc2Part2();
    } else if (eGameState == eGAME_ACTIVITY2_2 && countCollect == 5) {
        SettingAc2Part3();
    } else if (eGameState == eGAME_ACTIVITY2_3 && countCollect == 3) {
        SettingAc2Part4();
    } else if (eGameState == eGAME_ACTIVITY2_4 && countCollect == 3) {
        SettingAc2Part5();
    }
}

// The names have to match the ones given to callLater. A new delayed step must be added here too,
// or it would still fire after a reset.
void ActionController::AllCancelInvoke() {
    for (const char* name :
         {"InvokeAc1Tutorial", "InvokeAc1First", "InvokeAc1Second", "InvokeChina", "InvokeInvokeChina", "InvokeKorea",
          "InvokeSettingAc2Part1", "InvokeSettingAc2Part2", "InvokeSettingAc2Part3", "InvokeSettingAc2Part4",
          "InvokeSettingAc2Part5", "InvokeUpDown"}) {
        cancelCalls(name);
    }
}

void ActionController::AcControllerAllReset() {
    // Comes before anything is put back, as a slide or scaling still running would go on changing
    // the pieces afterwards.
    stopAllRoutines();
    AllCancelInvoke();
    indexCount = 0;
    // The routine or call that would have opened the gate may just have been stopped, so it is
    // opened here.
    boSkipHit = false;
    const auto resetTutorialPiece = [this](const Ref<Node>& piece, const Country& row, bool shown) {
        if (!piece) return;
        placeOnMap(piece, row);
        setChildActive(piece, "Arrow", true);
        setChildActive(piece, "Canvas", true);
        rewindClip(piece);
        setColliderEnabled(piece, true);
        piece->setActive(shown);
    };
    // Before start has filled the rows, indices 11 and 3 don't exist.
    if (country.size() == 12) {
        resetTutorialPiece(swfObjectKorea, country[11], true);
        // China starts out hidden because InvokeKorea is what brings it in.
        resetTutorialPiece(swfObjectChina, country[3], false);
    }
    for (int i = 0; i < country.size(); ++i) {
        const Ref<Node> piece = country[i].countryPiece;
        setColliderEnabled(piece, true);
        placeOnMap(piece, country[i]);
        setChildActive(piece, "Canvas", true);
        if (i < allSwfMapEnd.size()) setChildActive(allSwfMapEnd[i], "Canvas", true);
        rewindClip(piece);
    }
    for (const Ref<Node>& hidden : {active1Tu, active1, active1End, firstCountry, secondCountry})
        setVisible(hidden, false);
    boEqualTest = false;
    countCollect = 0;
    setVisible(active2Part1, false);
    for (int i = 0; i < countryA2_1.size(); ++i) {
        // A scaling stopped halfway leaves its piece at any size up to three times its own, so the
        // sizes are set outright. The first piece of task 1 has a size of its own.
        if (countryA2_1[i]) countryA2_1[i]->setLocalScale(Vec3::one * (i == 0 ? 0.07218524f : 0.08821641f));
    }
    for (const Ref<Node>& group : {active2Part2, active2Part3, active2Part4, active2Part5}) setVisible(group, false);
    for (int task = 2; task <= 5; ++task) {
        for (const Ref<Node>& piece : answers(task)) {
            if (piece) piece->setLocalScale(Vec3::one * 0.08821641f);
        }
    }
    setVisible(threePanel, false);
    setVisible(fivePanel, false);
    if (buttonReturn2) buttonReturn2->node().hide();
    // StartAction does nothing in this state, so the caller has to set the next one after the
    // reset, not before it.
    eGameState = eGAME_INIT;
}

void ActionController::playAt(const Shared<AudioClip>& clip, float level) {
    const Ref<AudioSource> source = node().get<AudioSource>();
    // The level is heard whatever the source's volume; a silent source plays nothing.
    if (!source || !clip || source->volume <= 0) return;
    // Dividing makes up for the source's own volume: a level of 0.6 on a source at 0.5 is passed
    // as 1.2.
    source->playOneShot(clip, level / source->volume);
}

void ActionController::PlayAnswer() { playAt(audioClipOk, 0.6f); }
void ActionController::PlayNoAnswer() { playAt(audioClipNo, 0.6f); }
void ActionController::PlayButtonSound() { playAt(audioClipButton, 0.3f); }

// Taps.

void TouchController::update() {
    if (Input::touchCount() == 0) return;
    if (Input::touchCount() > 1) {
        // A second finger makes the touch a gesture. Lifting the fingers one after the other then
        // doesn't count as a tap, since firstTouch needs a new Began.
        firstTouch = false;
        return;
    }
    const Touch touch = Input::touch(0);
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const RayHit hit = Physics::raycast(camera->screenRay(touch.position));
    if (!hit) return;
    if (touch.phase == TouchPhase::Began) firstTouch = true;
    if (touch.phase == TouchPhase::Ended) {
        // The node passed on is the one under the finger when it lifts.
        if (firstTouch && actionController) actionController->StartAction(hit.node);
        firstTouch = false;
    }
}

// The spine.

void MainController::start() {
    StageControllerOf<int>::start();
    if (canvasCommon) canvasCommon->hide();
    if (arGestureController) arGestureController->setEnabled(false);
}

void MainController::wireButtons() {
    onClick(buttonGoFirst, {this, [this] { SetGameState(eGAME_SETFIRST); }});
    onClick(buttonReCompare, {this, [this] { actionController->AcControllerReset(); }});
    onClick(buttonReturn, {this, [this] { SetGameState(eGAME_SETFIRST); }});
    onClick(buttonAc1End, {this, [this] {
                               // Hidden before the closing scene starts, so that none of them can
                               // interrupt it; Ac1Enumerator brings the return button back at its
                               // end.
                               hideActivityButtons();
                               actionController->Ac1End();
                           }});
    onClick(buttonCountryCompare,
            {this,
             [this] {
                 PlayDoorOpenSound();
                 SetGameState(eGAME_ACTIVITY1_TUTORIAL);
             }},
            false);
    onClick(buttonShapeCompare,
            {this,
             [this] {
                 PlayDoorOpenSound();
                 SetGameState(eGAME_ACTIVITY2_1);
             }},
            false);
    onClick(buttonReturn2, {this, [this] { SetGameState(eGAME_SETFIRST); }});
    onClick(buttonNonMarker,
            {this,
             [this] {
                 showBoardScreens();
                 // Leaves eGAME_INIT by hand, so that pollState doesn't start the lesson a second
                 // time if a marker is seen later.
                 gameState = eGAME_NOT_INIT;
                 // Goes through found and then lost, as if a marker had been seen and taken away,
                 // to have the content in its place without one.
                 imageTargetControllerCustom->OnFound();
                 imageTargetControllerCustom->OnLost();
                 SetGameState(eGAME_SETFIRST);
                 PlayBgm(true);
                 logInfo("마커인식없이 시작");
             }},
            false);
}

void MainController::onIntroEnded() {
    if (panelMarker) panelMarker->show();
    // pollState looks for the marker in this state only, so the search begins here, after the
    // intro.
    SetGameState(eGAME_INIT, false);
}

void MainController::showBoardScreens() {
    setVisible(canvasCommon, true);
    setVisible(panelMarker, false);
    if (buttonMute) buttonMute->node().show();
    if (buttonUnmute) buttonUnmute->node().hide();
    if (buttonCapture) buttonCapture->node().show();
    setVisible(canvasSelectActivity, true);
}

Task<> MainController::pollState() {
    if (gameState == eGAME_INIT && imageTargetControllerCustom && imageTargetControllerCustom->Tracked) {
        showBoardScreens();
        // At once, so that the marker is taken once while the change waits for its fade.
        gameState = eGAME_NOT_INIT;
        SetGameState(eGAME_SETFIRST);
        PlayBgm(true);
        logInfo("인식함");
    }
    co_return;
}

// Gives every activity the same starting pose, without rotation and at half size, whatever was
// done to the content before.
void MainController::resetContent() {
    if (!imageTargetCountryShape) return;
    imageTargetCountryShape->setRotation(Quat());
    imageTargetCountryShape->setLocalScale(Vec3::one * 0.5f);
}

void MainController::hideActivityButtons() {
    for (const Ref<Button>& button : {buttonReCompare, buttonReturn, buttonAc1End}) {
        if (button) button->node().hide();
    }
}

Task<> MainController::enterState(int state) {
    logInfo("{0}", state);
    switch (state) {
        case eGAME_INIT:
            for (const Ref<Node>& canvas : {canvasSelectActivity, canvasActivity1, canvasActivity2}) {
                setVisible(canvas, false);
            }
            arGestureController->setEnabled(false);
            break;
        case eGAME_SETFIRST:
            stageMenuController->ChangeStageMenu(0);
            setVisible(canvasSelectActivity, true);
            resetContent();
            setVisible(canvasActivity1, false);
            setVisible(canvasActivity2, false);
            audioTextController->StopAndPlayAudio(S25_01_01);
            arGestureController->setEnabled(false);
            // Ends whatever the activity left was still doing, including its delayed calls, which
            // would otherwise speak or show things over the selection screen.
            actionController->AcControllerAllReset();
            break;
        case eGAME_ACTIVITY1_TUTORIAL:
            stageMenuController->ChangeStageMenu(1);
            resetContent();
            arGestureController->setEnabled(true);
            hideActivityButtons();
            setVisible(canvasSelectActivity, false);
            setVisible(canvasActivity1, true);
            setVisible(canvasActivity2, false);
            setVisible(active1Tuto, true);
            for (const Ref<Node>& hidden :
                 {active1, active1End, activePart1, activePart2, activePart3, activePart4, activePart5}) {
                setVisible(hidden, false);
            }
            // The reset that came before left ActionController in eGAME_INIT, where taps do
            // nothing, so the state is set before the tutorial starts.
            actionController->SetGameState(ActionController::eGAME_ACTIVITY1_TUTORIAL);
            audioTextController->StopAndPlayAudio(S25_01_03);
            actionController->SettingAc1Tutorial();
            break;
        case eGAME_ACTIVITY2_1:
            stageMenuController->ChangeStageMenu(2);
            resetContent();
            arGestureController->setEnabled(true);
            hideActivityButtons();
            setVisible(canvasSelectActivity, false);
            setVisible(canvasActivity2, true);
            audioTextController->StopAndPlayAudio(S25_02_01_00);
            audioTextController->PlayAudioAndQueue(S25_02_01_01);
            audioTextController->PlayAudioAndQueue(S25_02_01_02);
            // Has to come before SettingAc2Part1: afterwards it would cancel that step's delayed
            // call and hide the part just shown.
            actionController->AcControllerAllReset();
            actionController->SettingAc2Part1();
            break;
        default: break;
    }
    co_return;
}

void MainController::OnStageChanged(int StageNum) {
    if (StageNum != 1 && StageNum != 2) return;
    PlayButtonSound();
    audioTextController->StopVoice();
    setVisible(canvasSelectActivity, false);
    // Entering activity 2 doesn't hide this canvas itself, so a change from activity 1 relies on
    // this line.
    setVisible(canvasActivity1, false);
    // Done at once, so that the old activity is silent and still while the change of state waits
    // for its fade.
    actionController->AcControllerAllReset();
    SetGameState(StageNum == 1 ? eGAME_ACTIVITY1_TUTORIAL : eGAME_ACTIVITY2_1);
}

}  // namespace vq::app::e162002074
