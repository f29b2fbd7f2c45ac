#include "frameworks/page_book/page_parts.h"

#include "common/ar/cam_zoom_rotation.h"
#include "frameworks/page_book/page_common.h"

namespace vq::app {

namespace {
constexpr float narrationDelay = 0.5f;  // seconds
}

void PublicUI::BtnHome() {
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
    if (startsOver) needInit = true;
    const Ref<AudioSource> sound = audio;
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
    keepOnCanvas();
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
        if (high - low > areaHigh - areaLow) return keepLow ? areaLow - low : areaHigh - high;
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
    const float cut = std::trunc(value * scale) / scale;
    if (roundNumber <= 0) return formatText(format, int(cut));
    return formatText(format, cut);
}

void TextRandom::update() {
    timer += Time::delta();
    if (timer < 1) return;
    timer = 0;
    if (txt) txt->setText(reading(Random::range(min, max)));
}

void TextRandom::Swap(Ref<TextRandom> other) {
    std::swap(min, other->min);
    std::swap(max, other->max);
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
    if (listAudio.empty()) listAudio.add(own);
    show(listVoice);
    run(play());
}

Routine SoundEnablePlay::play() {
    co_await nextFrame();
    for (const Ref<AudioSource>& sound : listAudio) {
        sound->play();
        co_await until([sound] { return !sound->isPlaying(); });
        co_await seconds(0.2f);
    }
    co_await seconds(1);
    hide(listVoice);
}

}  // namespace vq::app
