#include "lessons/e16/e162001023/body.h"

#include "frameworks/page_book/page_common.h"

namespace vq::app::e162001023 {

namespace {
constexpr float narrationDelay = 0.5f;  // seconds
constexpr float gap = 8;                // between two label boxes side by side, in units of the canvas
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
