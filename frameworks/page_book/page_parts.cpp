/*
 * Holds the parts that lessons put around a book's pages: buttons, narrated pages, label boxes,
 * changing readings and sounds with captions. A label box takes most of the work. Each frame it is
 * placed over its 3D point, pushed back onto the canvas and then moved off the visible panels, and
 * all of this is measured in its parent's space, where its local position lies.
 */
#include "frameworks/page_book/page_parts.h"

#include <array>
#include <optional>

#include "common/ar/cam_zoom_rotation.h"
#include "frameworks/page_book/page_common.h"

namespace vq::app {

namespace {
constexpr float narrationDelay = 0.5f;  // seconds
}

void PublicUI::BtnHome() {
    // Must come first, since `SetPage` queues its shows and hides on the same shared object and a
    // later stop would drop them. `SetCurPowerInit` likewise precedes `SetPage`, while `curPage`
    // still names the page being left.
    Delay::AllStop();
    PageManager::Instance()->SetRelay(false);
    PageManager::Instance()->SetCurPowerInit();
    PageManager::Instance()->SetPage(pageMenu);
}

void PublicUI::BtnInit() {
    if (marker) ArCamZoomRotation::Instance()->CamMove(marker->_dis, marker->_x, marker->_y, Vec3::zero);
}

void PublicUI::BtnAnother() {
    const Ref<PageInfo> page = PageManager::Instance()->GetPage();
    if (page && !page->listStep.empty()) page->SetStep(0);
}

void PageMenu::onEnable() {
    if (!replaysEntrance) return;
    goArrow->hide();
    if (const Ref<TweenAnimation> entrance = node().getInChildren<TweenAnimation>()) entrance->restart();
}

void NarratedPage::Init() {
    PageInfo::Init();
    // Set after the base `Init`, which clears the flag.
    if (startsOver) needInit = true;
    const Ref<AudioSource> sound = audio;
    // The narration waits on the shared delay, so going home within the half second drops it.
    Delay::Run(narrationDelay, [sound] {
        if (sound) sound->play();
    });
}

void ImgBox::lateUpdate() {
    if (!placedByOthers) follow();
}

void ImgBox::follow(Vec2 aside) {
    if (!tPosition) return;
    const Vec3 at = Common::WorldToUI(Camera::main(), tPosition);
    node().setLocalPosition({at.x + aside.x, at.y + aside.y, 0});
    // The order matters: `keepClear` accepts only places on the canvas and does nothing for a box
    // that touches no panel, so it cannot bring back a box that hangs over an edge.
    keepOnCanvas();
    keepClear();
}

Rect rectIn(Node& space, UiRect& rect) {
    const std::array<Vec3, 4> world = rect.worldCorners();
    // Corners 0 and 2 lie opposite each other. Sorting them keeps the size positive when the space
    // is turned or mirrored.
    const Vec3 low = space.toLocalPoint(world[0]), high = space.toLocalPoint(world[2]);
    return Rect::between({std::min(low.x, high.x), std::min(low.y, high.y)},
                         {std::max(low.x, high.x), std::max(low.y, high.y)});
}

float ImgBox::keepClear() {
    const Ref<Canvas> canvas = Canvas::of(node());
    const Ref<Node> parent = node().parent();
    if (!canvas || !parent || keepClearOf.empty()) return 0;
    constexpr float gap = 8;  // between the box and a panel, in units of the canvas
    const Rect area = rectIn(*parent, UiRect::of(canvas->root().node()));
    List<Rect> panels;
    for (const Ref<Node>& panel : keepClearOf) {
        // A panel that is inactive or fully faded out does not push the box.
        if (panel && panel->activeInHierarchy() && CanvasGroup::alphaAt(*panel) > 0)
            panels.add(rectIn(*parent, UiRect::of(*panel)));
    }
    const auto onAny = [&](Rect box) { return panels.any([&](const Rect& panel) { return box.overlaps(panel); }); };
    const auto onCanvas = [&](Rect box) {
        return box.x >= area.x && box.y >= area.y && box.max().x <= area.max().x && box.max().y <= area.max().y;
    };
    const auto waysPast = [](const Rect& panel, const Rect& box) {
        // The moves lead right, left, down and up. For a box from 0 to 100 and a panel from 80 to
        // 200, left is 80 − 8 − 100 = −28, which ends the box at 72, and right is 200 + 8 − 0 =
        // 208.
        return std::array<Vec2, 4>{Vec2(panel.max().x + gap - box.x, 0), Vec2(panel.x - gap - box.max().x, 0),
                                   Vec2(0, panel.y - gap - box.max().y), Vec2(0, panel.max().y + gap - box.y)};
    };
    const auto moved = [](const Rect& box, Vec2 by) { return Rect(box.x + by.x, box.y + by.y, box.width, box.height); };
    // The shortest way onto free canvas, past the panels that it meets on the way, one after another: a way past one
    // panel may end on another, as past an answer beside the buttons at the top.
    const Rect start = rectIn(*parent, UiRect::of(node()));
    if (!onAny(start)) return 0;
    std::optional<Vec2> clearWay;
    List<Vec2> ends = {Vec2()};
    // Each round passes one more panel, starting from the places the last round reached. The
    // search ends with the first round that finds a free place, so fewer panels passed count
    // before a shorter way; within a round the shortest wins. Three rounds bound the work.
    for (int panelsPassed = 0; panelsPassed < 3 && !clearWay; ++panelsPassed) {
        List<Vec2> further;
        for (const Vec2 end : ends) {
            const Rect box = moved(start, end);
            for (const Rect& panel : panels) {
                if (!box.overlaps(panel)) continue;
                for (const Vec2 way : waysPast(panel, box)) {
                    const Vec2 to = end + way;
                    const Rect there = moved(start, to);
                    // A place off the canvas is dropped as a stepping stone too, so no way leads
                    // round outside the edge.
                    if (!onCanvas(there)) continue;
                    if (onAny(there)) {
                        further.add(to);
                    } else if (!clearWay || to.length() < clearWay->length()) {
                        clearWay = to;
                    }
                }
            }
        }
        ends = std::move(further);
    }
    if (clearWay) {
        const Vec3 at = node().localPosition();
        node().setLocalPosition({at.x + clearWay->x, at.y + clearWay->y, at.z});
        return clearWay->x;
    }
    // No free place: past each panel in turn, onto the canvas.
    float went = 0;
    for (const Rect& panel : panels) {
        // Measured again for each panel, because the move past the one before may have taken the
        // box off this one or onto it.
        const Rect box = rectIn(*parent, UiRect::of(node()));
        if (!box.overlaps(panel)) continue;
        // The shortest way past one of the panel's sides onto free canvas; else the shortest onto the canvas.
        const Vec2 ways[] = {{panel.max().x + gap - box.x, 0},
                             {panel.x - gap - box.max().x, 0},
                             {0, panel.y - gap - box.max().y},
                             {0, panel.max().y + gap - box.y}};
        std::optional<Vec2> best, fallback;
        for (const Vec2 way : ways) {
            const Rect there(box.x + way.x, box.y + way.y, box.width, box.height);
            if (!onCanvas(there)) continue;
            if (!fallback || way.length() < fallback->length()) fallback = way;
            if (!onAny(there) && (!best || way.length() < best->length())) best = way;
        }
        const std::optional<Vec2> way = best ? best : fallback;
        // No side leaves room on the canvas, so the box stays where it is for this panel.
        if (!way) continue;
        const Vec3 at = node().localPosition();
        node().setLocalPosition({at.x + way->x, at.y + way->y, at.z});
        went += way->x;
    }
    return went;
}

void ImgBox::keepOnCanvas() {
    const Ref<Canvas> canvas = Canvas::of(node());
    const Ref<Node> parent = node().parent();
    if (!canvas || !parent) return;
    // Both rectangles in the parent's space, where the box's own position lies.
    const auto corners = [&](UiRect& rect) {
        const std::array<Vec3, 4> world = rect.worldCorners();
        const Vec3 low = parent->toLocalPoint(world[0]), high = parent->toLocalPoint(world[2]);
        return std::pair(Vec2(std::min(low.x, high.x), std::min(low.y, high.y)),
                         Vec2(std::max(low.x, high.x), std::max(low.y, high.y)));
    };
    const auto [boxLow, boxHigh] = corners(UiRect::of(node()));
    const auto [areaLow, areaHigh] = corners(UiRect::of(canvas->root().node()));
    // Past an edge the box slides along it, its top left kept in sight if it is larger than the canvas.
    const auto shift = [](float low, float high, float areaLow, float areaHigh, bool keepLow) {
        // A box from −500 to 500 on a canvas from −400 to 400 moves by 100 across, which lines up
        // the left edges. Upwards it moves by −100 instead, which lines up the tops.
        if (high - low > areaHigh - areaLow) return keepLow ? areaLow - low : areaHigh - high;
        // At most one term is not zero, as the box fits: from 350 to 450 on the same canvas it
        // moves by −50.
        return std::max(0.0f, areaLow - low) + std::min(0.0f, areaHigh - high);
    };
    const Vec2 by(shift(boxLow.x, boxHigh.x, areaLow.x, areaHigh.x, true),
                  shift(boxLow.y, boxHigh.y, areaLow.y, areaHigh.y, false));
    if (by == Vec2()) return;
    const Vec3 at = node().localPosition();
    node().setLocalPosition({at.x + by.x, at.y + by.y, at.z});
}

void TextRandom::start() {
    txt = node().get<Text>();
    if (format.empty()) format = "{0}";
}

String TextRandom::reading(float value) const {
    const float scale = std::pow(10.0f, float(roundNumber));
    // Cuts towards zero and does not round: with one decimal 3.47 gives 3.4, and with −1 the value
    // 47 gives 40.
    const float cut = std::trunc(value * scale) / scale;
    // Passed as an integer, so the label shows no decimals.
    if (roundNumber <= 0) return formatText(format, int(cut));
    return formatText(format, cut);
}

void TextRandom::update() {
    timer += Time::delta();
    // The timer starts at 1, so the first update already sets a reading.
    if (timer < 1) return;
    timer = 0;
    if (txt) txt->setText(reading(Random::range(min, max)));
}

void TextRandom::Swap(Ref<TextRandom> other) {
    std::swap(min, other->min);
    std::swap(max, other->max);
    // A full second on both timers makes the next update of each pass the check.
    timer = other->timer = 1;
}

void TextRandom::SetMinMax(float low, float high) {
    min = low;
    max = high;
    timer = 1;
}

void SoundEnablePlay::onEnable() {
    const Ref<AudioSource> own = node().get<AudioSource>();
    if (!own) return;
    // The object's own sound stays in the list, so later showings find it filled. Without a sound
    // of its own the object plays nothing, even with a filled list.
    if (listAudio.empty()) listAudio.add(own);
    show(listVoice);
    run(play());
}

Routine SoundEnablePlay::play() {
    co_await nextFrame();
    for (const Ref<AudioSource>& sound : listAudio) {
        sound->play();
        // The sounds never overlap. Two clips of one second play from 0 to 1 and from 1.2 to 2.2
        // after the first frame, and the captions go at 3.4, since the short gap follows the last
        // sound as well.
        co_await until([sound] { return !sound->isPlaying(); });
        co_await seconds(0.2f);
    }
    co_await seconds(1);
    hide(listVoice);
}

}  // namespace vq::app
