#include "lessons/e16/e162001023/body.h"

#include "frameworks/page_book/page_common.h"

namespace vq::app::e162001023 {

namespace {
constexpr float narrationDelay = 0.5f;  // seconds
constexpr float gap = 8;                // between two label boxes side by side, in units of the canvas
constexpr float margin = 28;            // round a stout part of the figure, whose box turned aslant shows wider
}  // namespace

void PageBoneMuscle::Init() {
    PageInfo::Init();
    needInit = true;
}

void PageBoneMuscle::SetMode(bool toggle) {
    goMuscle->setActive(toggle);
    goBone->setActive(!toggle);
    sndMuscle->stop();
    sndBone->stop();
    const Ref<AudioSource> voice = toggle ? sndMuscle : sndBone;
    Delay::Run(narrationDelay, [voice] {
        if (voice) voice->play();
    });
}

void ImgBoxManager::start() {
    tLeft = leftBox->tPosition;
    tRight = rightBox->tPosition;
    leftBox->placedByOthers = rightBox->placedByOthers = true;
}

void ImgBoxManager::lateUpdate() {
    if (!tLeft || !tRight) return;
    const Ref<Camera> camera = Camera::main();
    const bool crossed = Common::WorldToUI(camera, tLeft).x > Common::WorldToUI(camera, tRight).x;
    if (crossed != change) {
        change = crossed;
        leftBox->tPosition = crossed ? tRight : tLeft;
        rightBox->tPosition = crossed ? tLeft : tRight;
        swap();
    }
    placeApart();
    keepOffCards();
    keepOffFigure();
}

void ImgBoxManager::placeApart() {
    leftBox->follow();
    rightBox->follow();
    // Both boxes lie in one parent, where their positions are given.
    const auto span = [](ImgBox& box) {
        const Rect rect = UiRect::of(box.node()).rect();
        const Vec3 at = box.node().localPosition();
        return Rect(at.x + rect.x, at.y + rect.y, rect.width, rect.height);
    };
    const Rect left = span(*leftBox), right = span(*rightBox);
    const float need = left.x + left.width + gap - right.x;
    const float level = std::min(left.y + left.height, right.y + right.height) - std::max(left.y, right.y);
    if (need <= 0 || level <= 0) return;  // apart, or one above the other
    // Each gives way by half; where the canvas's edge stops one, the other gives way by the rest.
    leftBox->follow({-need / 2, 0});
    rightBox->follow({need / 2, 0});
    const float still = span(*leftBox).x + left.width + gap - span(*rightBox).x;
    if (still <= 0.01f) return;
    if (span(*leftBox).x > left.x - need / 2 + 0.01f) {
        rightBox->follow({need / 2 + still, 0});
    } else {
        leftBox->follow({-need / 2 - still, 0});
    }
}

void ImgBoxManager::keepOffCards() {
    // Where one box went past a panel onto the other, the other gives way onwards.
    const auto span = [](ImgBox& box) {
        const Rect rect = UiRect::of(box.node()).rect();
        const Vec3 at = box.node().localPosition();
        return Rect(at.x + rect.x, at.y + rect.y, rect.width, rect.height);
    };
    for (const Ref<ImgBox>& box : {leftBox, rightBox}) {
        const float went = box->keepClear();
        ImgBox& other = box == leftBox ? *rightBox : *leftBox;
        const Rect moved = span(*box), beside = span(other);
        if (went == 0 || !moved.overlaps(beside)) continue;
        const float by = went > 0 ? moved.max().x + gap - beside.x : moved.x - gap - beside.max().x;
        const Vec3 at = other.node().localPosition();
        other.node().setLocalPosition({at.x + by, at.y, at.z});
    }
}

void ImgBoxManager::keepOffFigure() {
    const Ref<Camera> camera = Camera::main();
    const Ref<Canvas> canvas = Canvas::of(node());
    if (!figure || !figure->activeInHierarchy() || !camera || !canvas) return;
    // Where each part of the figure shows, in the boxes' parent: a round or a stout part as the corners of its box fall
    // on the screen, a long one, as an arm held out aslant, as squares along its length, whose box would stand far
    // wider than the part.
    List<Rect> parts;
    // The canvas covers the screen: a pixel of the screen in the boxes' parent.
    const Rect area = rectIn(node(), UiRect::of(canvas->root().node()));
    const auto onScreen = [&](const Ref<Renderer>& part, Vec3 local) {
        const Vec3 pixel = camera->worldToScreen(part->node().toWorldPoint(local));
        return Vec2(area.x + pixel.x / float(Screen::width()) * area.width,
                    area.y + pixel.y / float(Screen::height()) * area.height);
    };
    for (const Ref<Renderer>& part : figure->getAllInChildren<Renderer>()) {
        const Bounds box = part->localBounds();
        const Vec3 size = box.size;
        const int along = size.y >= size.x && size.y >= size.z ? 1 : size.x >= size.z ? 0 : 2;
        const float length = size[along], thickness = std::max(size[(along + 1) % 3], size[(along + 2) % 3]);
        if (length < 2 * thickness) {
            Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
            for (int corner = 0; corner < 8; ++corner) {
                const Vec2 at =
                    onScreen(part, Vec3(corner & 1 ? box.max().x : box.min().x, corner & 2 ? box.max().y : box.min().y,
                                        corner & 4 ? box.max().z : box.min().z));
                low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
                high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
            }
            parts.add(Rect::between(low - Vec2(margin, margin), high + Vec2(margin, margin)));
            continue;
        }
        Vec3 across;
        across[(along + 1) % 3] = thickness / 2;
        const int samples = 1 + int(std::ceil(length / thickness));
        for (int i = 0; i < samples; ++i) {
            Vec3 local = box.center;
            local[along] = box.min()[along] + length * float(i) / float(samples - 1);
            const Vec2 at = onScreen(part, local);
            const float half = std::max((onScreen(part, local + across) - at).length(), 1.0f);
            parts.add(Rect(at.x - half, at.y - half, 2 * half, 2 * half));
        }
    }
    const auto moved = [](const Rect& box, Vec2 by) { return Rect(box.x + by.x, box.y + by.y, box.width, box.height); };
    for (const Ref<ImgBox>& box : {leftBox, rightBox}) {
        const Rect rect = UiRect::of(box->node()).rect();
        const Vec3 at = box->node().localPosition();
        const Rect span(at.x + rect.x, at.y + rect.y, rect.width, rect.height);
        const auto onTheFigure = [&](const Rect& there) {
            std::optional<Rect> under;
            for (const Rect& part : parts) {
                if (!there.overlaps(part)) continue;
                under = under ? Rect::between(
                                    {std::min(under->x, part.x), std::min(under->y, part.y)},
                                    {std::max(under->max().x, part.max().x), std::max(under->max().y, part.max().y)})
                              : part;
            }
            return under;
        };
        if (!onTheFigure(span)) continue;
        List<Rect> panels;
        for (const Ref<Node>& panel : box->keepClearOf) {
            if (panel && panel->activeInHierarchy() && CanvasGroup::alphaAt(*panel) > 0)
                panels.add(rectIn(node(), UiRect::of(*panel)));
        }
        const auto free = [&](const Rect& there) {
            return there.x >= area.x && there.y >= area.y && there.max().x <= area.max().x &&
                   there.max().y <= area.max().y && !panels.any([&](const Rect& p) { return there.overlaps(p); });
        };
        // Past the parts that it lies on, and past those that it meets on the way, outwards on its own side, up or
        // down; the shortest way that leaves it on the canvas and off the page's panels.
        const float outwards = box == leftBox ? -1 : 1;
        std::optional<Vec2> way;
        for (const Vec2 direction : {Vec2(outwards, 0), Vec2(0, 1), Vec2(0, -1)}) {
            Vec2 by;
            for (int step = 0; step < 8; ++step) {
                const std::optional<Rect> under = onTheFigure(moved(span, by));
                if (!under) break;
                const Rect there = moved(span, by);
                by += direction.x > 0   ? Vec2(under->max().x + gap - there.x, 0)
                      : direction.x < 0 ? Vec2(under->x - gap - there.max().x, 0)
                      : direction.y > 0 ? Vec2(0, under->max().y + gap - there.y)
                                        : Vec2(0, under->y - gap - there.max().y);
            }
            const Rect there = moved(span, by);
            if (onTheFigure(there) || !free(there)) continue;
            if (!way || by.length() < way->length()) way = by;
        }
        if (!way) continue;
        box->node().setLocalPosition({at.x + way->x, at.y + way->y, at.z});
    }
}

void ImgBoxManager::swap() {
    const Ref<TextRandom> left = leftBox->node().getInChildren<TextRandom>(Inactive::Include);
    const Ref<TextRandom> right = rightBox->node().getInChildren<TextRandom>(Inactive::Include);
    if (left && right) left->Swap(right);
    // A box's name tells what its reading is, and goes with it.
    const auto nameOf = [](ImgBox& box) -> Ref<Text> {
        for (const Ref<Text>& text : box.node().getAllInChildren<Text>(Inactive::Include)) {
            if (!text->node().get<TextRandom>()) return text;
        }
        return {};
    };
    const Ref<Text> leftName = nameOf(*leftBox), rightName = nameOf(*rightBox);
    if (!leftName || !rightName) return;
    const String name = leftName->text();
    leftName->setText(rightName->text());
    rightName->setText(name);
}

}  // namespace vq::app::e162001023
