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
    if (!tPosition) return;
    const Vec3 at = Common::WorldToUI(Camera::main(), tPosition);
    node().setLocalPosition({at.x, at.y, 0});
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
