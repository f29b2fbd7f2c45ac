#include "lessons/e16/e162001022/digestion.h"

#include "common/ar/cam_zoom_rotation.h"
#include "frameworks/page_book/page_common.h"

namespace vq::app::e162001022 {

namespace {
constexpr float stillSeconds = 3;
constexpr float lineWidth = 7.5f;
constexpr float labelFade = 0.55f;

struct Placement {
    float scale, height;
};

Placement placementOf(int page) {
    switch (page) {
        case MOUSE: return {2, -9};
        case ESOPHAGUS: return {1.5f, -4.85f};
        case STOMACH: return {2, -2.5f};
        case SMALL_INTESTINE: return {2, 2.2f};
        case LARGE_INTESTINE: return {1.5f, 0.15f};
        case ANUS: return {3, 8.5f};
        default: return {1, 0};
    }
}
}  // namespace

void PageDefault::wake() {
    for (const Ref<Node>& below : node().descendants())
        if ((script = below->get<Scripting>())) break;
}

void PageDefault::Init() {
    PageInfo::Init();
    OrganScreen::Instance()->SetMenus(false);
    stopAllRoutines();
    BtnMenu::BtnInit();
    if (anim) {
        logInfo("{0} : {1}", pageType, clip);
        anim->setInt(KEY_INDEX, clip);
        anim->speed = 0;
    }
    needInit = true;
    if (script) script->Play(script->listMessage, script->listAudio);
    OrganScreen::Instance()->SetMenus(pageType != INTRO);
    if (go3D) go3D->setActive(pageType != INTRO);
    SetModelPosition();
    OrganScreen::Instance()->SetMovie(pageType);
    if (active) onEnable();
}

void PageDefault::SetModelPosition() {
    if (!go3D || go3D->children().empty()) return;
    const Placement at = placementOf(pageType);
    const Ref<Node> model = go3D->children()[0];
    model->setLocalPosition(Vec3::up * at.height);
    model->setLocalScale(Vec3(at.scale, at.scale, at.scale));
}

void PageDefault::onEnable() {
    delay = stillSeconds;
    stopAllRoutines();
    run(startRoutine());
    if (PageManager::Instance()->relay) run(relayRoutine());
    active = true;
}

void PageDefault::onDisable() {
    stopAllRoutines();
    active = false;
}

Routine PageDefault::startRoutine() {
    co_await seconds(delay);
    if (anim) anim->speed = 1;
}

Routine PageDefault::relayRoutine() {
    co_await seconds(delay);
    co_await nextFrame();
    if (anim) {
        const float length = anim->state().length;
        logInfo("{0}", length);
        co_await seconds(length);
    }
    while (script && script->isRunning) co_await nextFrame();
    PageManager::Instance()->RelayNext(pageType);
}

void BtnMenu::wake() {
    if (!btn) return;
    fPivot = btn->get<UiRect>()->rect().width / 2;
    if (targetPoint == TargetPoint::LEFT) fPivot = -fPivot;
}

void BtnMenu::update() {
    const Ref<PublicUI> controls = PublicUI::Instance();
    const Ref<ArCamZoomRotation> camera = ArCamZoomRotation::Instance();
    const bool shown =
        controls && controls->node().activeInHierarchy() && controls->enabled() && camera && camera->isTracking;
    // The words go with their plates: left alone, they floated bare beside the model while the card was out of sight.
    for (const Ref<Node>& below : node().descendants()) {
        if (const Ref<Image> image = below->get<Image>()) image->setEnabled(shown);
        if (const Ref<Text> text = below->get<Text>()) text->setEnabled(shown);
    }
}

void BtnMenu::lateUpdate() {
    if (place() && shownIn_ != Time::frame()) showWhereTheyFit();
}

bool BtnMenu::place() {
    if (!target || !point) return false;
    const Ref<Camera> camera = Camera::main();
    const Vec3 at = Common::WorldToUI(camera, target);
    point->node().setLocalPosition({at.x, at.y, 0});
    if (isMain || !btn || !line || target->children().empty()) return false;
    const Vec3 label = Common::WorldToUI(camera, target->children()[0]);
    btn->setLocalPosition({label.x, label.y, 0});
    line->node().setPosition(point->node().position());
    const Vec3 d = btn->localPosition() + Vec3::right * fPivot - point->node().localPosition();
    line->node().setRotation(Quat::euler({0, 0, Common::FindDegree(d.x, d.y)}));
    line->node().get<UiRect>()->setSizeDelta({lineWidth, Vec2(d.x, d.y).length()});
    return true;
}

namespace {

/// Where the rectangle lies on the screen, as its world corners span it.
Rect areaOf(UiRect& rect) {
    const std::array<Vec3, 4> corners = rect.worldCorners();
    return Rect::between(Vec2(std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y)),
                         Vec2(std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)));
}

/// Whether the two lie on each other by more than a hairline.
bool meet(Rect a, Rect b) {
    const Rect both = a.intersection(b);
    return both.width > 1 && both.height > 1;
}

/// Where the tag's words lie on the screen: in its middle, as wide and high as they are laid out, and an eighth of
/// their height further round, as the letters' drawn edges reach a little past the laid-out line. Two tags whose words
/// come nearer than that would touch at their corners.
Rect wordsOf(Node& tag) {
    const Rect area = areaOf(UiRect::of(tag));
    const Ref<Text> text = tag.getInChildren<Text>();
    const float width = UiRect::of(tag).rect().width;
    if (!text || width <= 0) return area;
    const float scale = area.width / width;
    const Vec2 size(std::min(area.width, text->preferredWidth() * scale),
                    std::min(area.height, text->preferredHeight() * scale));
    const Vec2 reach = size + Vec2(size.y, size.y) / 4;
    return Rect::between(area.center() - reach / 2, area.center() + reach / 2);
}

/// Whether the panel shows: the step menu once faded in, a page's narration while it speaks.
bool shows(Node& panel) { return panel.activeInHierarchy() && CanvasGroup::alphaAt(panel) > 0; }

}  // namespace

bool BtnMenu::fits() {
    const Ref<Canvas> canvas = Canvas::of(*btn);
    if (!canvas) return true;
    const Rect tag = areaOf(UiRect::of(*btn)), screen = areaOf(UiRect::of(canvas->root().node()));
    if (screen.intersection(tag) != tag || !screen.contains(areaOf(UiRect::of(point->node())).center())) return false;
    // The panels of the book that stand over the model: the step menu, which the tag keeps wholly clear of, and the
    // shown page's narration and card, whose words lie in the middle, out of reach of a tag that stands off the panel
    // by more than half its height. Through the see-through narration the rest of such a tag still reads; the opaque
    // card would cut its words, which keep clear of it.
    if (const Ref<OrganScreen> organs = OrganScreen::Instance(); organs && organs->stepMenu) {
        Node& menu = organs->stepMenu->node();
        if (shows(menu) && meet(tag, areaOf(UiRect::of(menu)))) return false;
    }
    if (const Ref<PageManager> book = PageManager::Instance()) {
        for (const Ref<Node>& page : book->node().children()) {
            if (!page->activeInHierarchy()) continue;
            for (const Ref<Node>& panel : page->children()) {
                if (!shows(*panel)) continue;
                const Rect area = areaOf(UiRect::of(*panel));
                const Ref<Image> plate = panel->get<Image>();
                if (plate && plate->color.a >= 1 ? meet(wordsOf(*btn), area) : area.contains(tag.center()))
                    return false;
            }
        }
    }
    return true;
}

void BtnMenu::showWhereTheyFit() {
    struct Placed {
        Ref<BtnMenu> label;
        float distance;
    };
    List<Placed> placed;
    const Vec3 eye = Camera::main() ? Camera::main()->node().position() : Vec3();
    for (const Ref<BtnMenu>& each : findComponents<BtnMenu>()) {
        if (!each->enabled() || !each->place()) continue;
        each->shownIn_ = Time::frame();
        placed.add({each, (each->target->position() - eye).length()});
    }
    // An organ hidden with the model, turned or zoomed out of the view, or under a panel, takes its label along rather
    // than leave it over nothing, pile it at the edge or lay it on the panel's words; of two tags whose words meet as
    // the model turns, the nearer organ keeps its own.
    placed.sort([](const Placed& a, const Placed& b) { return a.distance < b.distance; });
    List<Rect> kept;
    for (const Placed& each : placed) {
        BtnMenu& label = *each.label;
        const Rect words = wordsOf(*label.btn);
        const bool shown = label.target->activeInHierarchy() && label.fits() &&
                           std::ranges::none_of(kept, [&](Rect other) { return meet(words, other); });
        if (shown) kept.add(words);
        for (const Ref<Node>& part : {label.btn, Ref<Node>(label.line->node()), Ref<Node>(label.point->node())})
            part->setActive(shown);
    }
}

void BtnMenu::BtnInit() {
    for (const Ref<BtnMenu>& each : findComponents<BtnMenu>()) each->Init();
}

void BtnMenu::Init() {
    stopAllRoutines();
    if (!btn) return;
    if (const Ref<Image> image = btn->get<Image>()) {
        tween::kill(image);
        tween::color(image, Color(1, 1, 1, 1), labelFade);
    }
}

void ShowIn::wake() {
    List<Ref<Renderer>> inner;
    for (const Ref<Node>& below : goInternal->descendants())
        if (const Ref<Renderer> each = below->get<Renderer>(); each && each->sharedMaterial() == mInternal)
            inner.add(each);
    for (const Ref<Node>& below : goExternal->descendants()) {
        const Ref<Renderer> outer = below->get<Renderer>();
        if (!outer) continue;
        for (int i = 0; i < inner.size(); ++i) {
            if (inner[i]->node().name() != below->name()) continue;
            list.add(outer);
            inner.removeAt(i);
            break;
        }
    }
}

void ShowIn::Active(bool external) {
    for (const Ref<Renderer>& each : list) each->setMaterial(external ? mExternal : mInternal);
}

void OrganScreen::SetMenus(bool active) {
    Common::SetCanvasActive(stepMenu, active, 0.2f);
    ApplyLook();
}

void OrganScreen::lateUpdate() {
    const Ref<PageManager> book = PageManager::Instance();
    if (stopButton) stopButton->setActive(book && book->relay);
}

void OrganScreen::ApplyLook() {
    const Ref<Toggle> toggle = stepMenu->node().getInChildren<Toggle>(Inactive::Include);
    if (!toggle) return;
    if (const Ref<ShowIn> look = findComponent<ShowIn>()) look->Active(toggle->isOn());
}

void OrganScreen::SetMovie(int page) {
    stopAllRoutines();
    video->node().setActive(page != INTRO);
    if (page == INTRO || !clips.hasIndex(page - 1)) return;
    video->setClip(clips[page - 1]);
    video->prepare();
    run(playWhenPrepared());
}

Routine OrganScreen::playWhenPrepared() {
    while (!video->isPrepared()) co_await nextFrame();
    video->play();
}

}  // namespace vq::app::e162001022
