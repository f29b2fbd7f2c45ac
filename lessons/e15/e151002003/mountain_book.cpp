#include "lessons/e15/e151002003/mountain_book.h"

#include <algorithm>

#include "common/ar/cam_zoom_rotation.h"
#include "frameworks/page_book/page_common.h"

namespace vq::app::e151002003 {

namespace {
constexpr float revealSeconds = 1;
// The sets are laid out in marker widths and the marker is ten units wide: distances before the camera scale too.
constexpr float unit = 10;
constexpr float modelRise = 2.5f;     // seconds for a model to come into place
constexpr float modelDepth = -0.04f;  // the map model's height before it rises
const Color usable = Color(1, 1, 1, 1), unusable = Color(0.6f, 0.6f, 0.6f, 1);

/// Whether `node` is `within` or below it.
bool lies(Ref<Node> node, const Ref<Node>& within) {
    for (; node; node = node->parent())
        if (node == within) return true;
    return false;
}

void fadeTo(const Ref<CanvasGroup>& group, float alpha, float seconds) { tween::fade(group, alpha, seconds); }
}  // namespace

Vec3 canvasPoint(const CanvasScaler& scaler, Camera& camera, const Node& target) {
    const Vec2 half = scaler.referenceResolution * 0.5f;
    const Vec3 v = camera.worldToViewport(target.position());
    return {half.x * (2 * v.x - 1), half.y * (2 * v.y - 1), 0};
}

// ---- the shared controls

String MeterReadout::meterText(float distance, float minDistance, float maxDistance) {
    // A marker whose view cannot zoom has one distance: the nearest.
    const float range = maxDistance - minDistance;
    const int t = range > 0 ? int(10 * (distance - minDistance) / range) : 0;
    int s = t / 2;
    if (s == 5) s = 4;
    return formatText("{0}km", KM_MIN + 100 * s);
}

void MeterReadout::update() {
    const Ref<ArCamZoomRotation> camera = ArCamZoomRotation::Instance();
    if (camera && txtMeter) txtMeter->setText(meterText(camera->distance, camera->minDistance, camera->maxDistance));
}

// ---- the menu and the quiz

void PageQuiz::Init() {
    PageInfo::Init();
    hide(messageBoxLast);
}

void PageQuiz::BtnRight() {
    sndRight->play();
    if (messageBoxLast.hasIndex(nStep) && !messageBoxLast[nStep]->active()) messageBoxLast[nStep]->show();
}

// ---- small pieces

void MarkerDetector::wake() {
    target_ = node().get<ImageTarget>();
    if (target_) target_->onFound.add({this, &MarkerDetector::found});
}

void MarkerDetector::onDestroy() {
    if (target_) target_->onFound.removeAll(this);
}

void ArrowItem::wake() {
    image_ = node().getInChildren<Image>();
    if (const Ref<Canvas> canvas = Canvas::of(node())) scaler_ = canvas->node().get<CanvasScaler>();
}

void ArrowItem::onEnable() {
    if (image_) image_->setEnabled(true);
}

void ArrowItem::lateUpdate() {
    const Ref<Camera> camera = Camera::main();
    if (!target || !camera || !scaler_) return;
    node().setLocalPosition(canvasPoint(*scaler_, *camera, *target));
}

// ---- the map-building page

void ListManager::Init() {
    curStep = -1;
    for (const Ref<Node>& go : listGo) {
        SetActive(go, 0, 0);
        go->hide();
    }
}

void ListManager::SetActive(const Ref<Node>& go, float alpha, float time) {
    const Ref<MeshRenderer> renderer = go->get<MeshRenderer>();
    if (!renderer) return;
    renderer->setEnabled(true);
    const Shared<Material> material = renderer->material();
    tween::kill(material);
    if (time <= 0) {
        Color colour = material->color();
        colour.a = alpha;
        material->setColor(colour);
        return;
    }
    tween::fade(material, alpha, time);
}

void ListManager::SetStep(int step, float) {
    curStep = step;
    listGo[step]->show();
    SetActive(listGo[step], 1, revealSeconds);
}

bool ListManager::NextStep(float time) {
    if (IsEnd()) return false;
    SetStep(curStep + 1, time);
    return true;
}

void PagePlaySelf::Init() {
    PageInfo::Init();
    managerMap->Init();
    SetStateBtnHigh();
    managerMountin->Init();
    managerMountinLine->Init();
    managerRiver->Init();
    tween::kill(goModel);
    goModel->hide();
    const Vec3 at = goModel->localPosition();
    goModel->setLocalPosition({at.x, modelDepth, at.z});
    goDefaultMap->show();
    for (const Ref<Button>& button : {btnMountin, btnMountinLine, btnRiver}) ButtonAble(button, true);
}

void PagePlaySelf::SetStateBtnHigh() {
    for (int i = 0; i < btnHigh.size(); ++i) ButtonAble(btnHigh[i], i == managerMap->curStep + 1);
}

void PagePlaySelf::ButtonAble(const Ref<Button>& btn, bool active) {
    btn->interactable = active;
    if (const Ref<Graphic> face = btn->targetGraphic()) face->tint = active ? usable : unusable;
}

void PagePlaySelf::BtnHigh() {
    if (managerMap->NextStep()) sndDrawMap->play();
    SetStateBtnHigh();
    if (managerMap->IsEnd() && goDefaultMap->active()) {
        goDefaultMap->hide();
        Delay::Run(1, {this, &PagePlaySelf::NextStep});
    }
}

void PagePlaySelf::reveal(Ref<ListManager> manager, Ref<Button> button, Ref<AudioSource> sound, float pause) {
    if (manager->NextStep()) sound->play();
    ButtonAble(button, false);
    Delay::Run(pause, {this, [this, manager, button] {
                           if (!manager->IsEnd()) ButtonAble(button, true);
                           CheckLast();
                       }});
}

void PagePlaySelf::CheckLast() {
    if (managerMountin->IsEnd() && managerMountinLine->IsEnd() && managerRiver->IsEnd()) NextStep();
}

void PagePlaySelf::BtnNext() {
    if (goModel->active()) return;
    managerMountin->Init();
    managerMountinLine->Init();
    managerRiver->Init();
    snd3DModel->play();
    goModel->show();
    tween::moveLocalY(goModel, 0, modelRise);
    Delay::Run(2, {this, [this] {
                       managerMap->Init();
                       NextStep();
                   }});
}

void MountinItem::lateUpdate() {
    if (const Ref<Camera> camera = Camera::main()) tText->lookAt(tText->position() + camera->node().forward() * 1000);
    line->points = {tStart->position(), tEnd->position()};
    line->worldSpace = true;
}

// ---- the cross-section page

Ref<DetailItem> DetailItem::Init(Ref<Node> go, Quat rotation, float distance) {
    const Ref<Node> copy = go->clone();
    const Ref<DetailItem> item = copy->add<DetailItem>();
    copy->setPosition(go->position());
    copy->setRotation(go->rotation());
    copy->setLocalScale(go->worldScale());
    copy->show();
    if (const Ref<Camera> camera = Camera::main())
        tween::move(copy, camera->node().position() + camera->node().forward() * (distance * unit), 2);
    item->rot = rotation;
    return item;
}

void DetailItem::update() {
    const bool shown = PageManager::Instance()->isShow;
    for (const Ref<MeshRenderer>& renderer : node().getAllInChildren<MeshRenderer>(Inactive::Include))
        renderer->setEnabled(shown);
    const Ref<Camera> camera = Camera::main();
    if (!shown || !camera) return;
    const Quat facing = Quat::lookRotation(camera->node().position() - node().position()) * rot;
    node().setRotation(slerp(node().rotation(), facing, 3 * Time::delta()));
}

void MountinDetailItem::Init() {
    goLine->show();
    tween::kill(tPivot);
    tPivot->setLocalPosition(Vec3::zero);
    tPivot->setLocalRotation(Quat::identity);
    tPivot->setLocalScale(Vec3::one);
    tPivot->show();
    boxCollider->setEnabled(false);
    if (copy_) copy_->Deactive();
    copy_ = {};
    if (unUse) goLine->hide();
}

void MountinDetailItem::PlayAnimation() {
    goLine->hide();
    copy_ = DetailItem::Init(tPivot, Quat::euler(-90, 0, 180), 3.5f);
}

void MountinDetailItem::ReverseAnimation() {
    if (copy_) copy_->Deactive();
    copy_ = {};
    boxCollider->setEnabled(false);
    tween::moveLocalZ(tPivot, 0, ANIM_TIME);
    tween::rotateLocal(tPivot, Vec3::zero, ANIM_TIME);
    tween::scale(tPivot, defaultSize, ANIM_TIME).onComplete([pivot = tPivot] { pivot->hide(); });
}

void PagePlayDetail::wake() {
    if (const Ref<Canvas> canvas = Canvas::of(node())) scaler_ = canvas->node().get<CanvasScaler>();
}

void PagePlayDetail::Init() {
    PageInfo::Init();
    slider->setValue(0);
    slider->node().show();
    goMessageBoxFirst->show();
    goMessageBoxLast->hide();
    for (const Ref<Button>& button : {btnLeft, btnRight}) {
        button->node().show();
        button->interactable = true;
    }
    marksShown_ = true;
    tween::kill(line);
    line->node().show();
    line->setValue(0);
    for (const Ref<CanvasGroup>& label : listText) {
        tween::kill(label);
        label->setAlpha(0);
    }
    goBtnLine->hide();
    if (detailTop) detailTop->Deactive();
    detailTop = {};
    tTop->show();
    const Shared<Material> bottom = mBottom->material();
    tween::kill(bottom);
    Color colour = bottom->color();
    colour.a = 1;
    bottom->setColor(colour);
    listLineChecker.clear();
    goDetatilItem->hide();
    for (const Ref<MountinDetailItem>& item : listDetailItem) item->Init();
    goBtnDetailComplete->hide();
    curItem = {};
    tween::kill(goModel);
    goModel->show();
    goModel->setLocalScale(Vec3::one);
    goModel->setLocalPosition({0, 0, -500});
    tween::moveLocalZ(goModel, 0, modelRise);
    snd3DModel->play();
    Delay::Run(2, {this, [this] { SetStep(1); }});
    listDetailItem = listDetailItem.where([](const Ref<MountinDetailItem>& item) { return !item->unUse; });
    // The page shows before its first update: A and B go to the model at once, and show only where they may, rather
    // than where the page last left them.
    follow();
}

void PagePlayDetail::BtnSliderChage() { goModel->setLocalScale(Vec3::one * (MIN + (MAX - MIN) * slider->value())); }

void PagePlayDetail::BtnAB() {
    btnLeft->interactable = btnRight->interactable = false;
    slider->node().hide();
    tween::number(*slider, [s = slider] { return s->value(); }, [s = slider](float v) { s->setValue(v); }, 0, 1);
    goMessageBoxFirst->hide();
    Delay::Run(1, {this, [this] {
                       tween::number(
                           *line, [l = line] { return l->value(); }, [l = line](float v) { l->setValue(v); }, 1, 1.5f);
                       sndLine->play();
                       for (int k = 0; k < listText.size(); ++k) tween::fade(listText[k], 1, 1).delay(0.5f * float(k));
                       Delay::Run(1.2f, {this, [this] { show(goBtnLine, goMessageBoxLast); }});
                   }});
}

void PagePlayDetail::BtnLine() {
    goBtnLine->hide();
    sndDivide->play();
    tween::fade(mBottom->material(), 0, 1);
    line->node().hide();
    hide(btnLeft, btnRight);
    marksShown_ = false;
    line->setValue(0);
    tTop->hide();
    detailTop = DetailItem::Init(tTop);
    for (const Ref<CanvasGroup>& label : listText) fadeTo(label, 0, 0.2f);
    Delay::Run(5, {this, &PagePlayDetail::NextStep});
}

void PagePlayDetail::BtnDetailComplete() {
    if (detailTop) detailTop->Deactive();
    detailTop = {};
    goModel->hide();
    goDetatilItem->show();
    NextStep();
    // The cross-sections are looked at on this page, so it stays.
}

void PagePlayDetail::BtnDetailSecondComplete() {
    goBtnDetailComplete->hide();
    if (curItem) curItem->ReverseAnimation();
    Delay::Run(0.5f, {this, [this] {
                          SetLine(true, true);
                          if (listLineChecker.size() == listDetailItem.size()) NextStep();
                      }});
}

void PagePlayDetail::SetLine(bool active, bool disable) {
    for (const Ref<MountinDetailItem>& item : listDetailItem) {
        item->SetLine(active);
        if (disable && listLineChecker.contains(item)) item->SetLine(false);
    }
}

namespace {

/// Where the rectangle spans the screen, from its world corners.
Rect screenArea(UiRect& rect) {
    const std::array<Vec3, 4> corners = rect.worldCorners();
    return Rect::between(Vec2(std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y)),
                         Vec2(std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)));
}

bool isWithin(UiRect& inner, UiRect& outer) {
    const Rect area = screenArea(inner);
    return screenArea(outer).intersection(area) == area;
}

bool meet(UiRect& a, UiRect& b) {
    const Rect both = screenArea(a).intersection(screenArea(b));
    return both.width > 0 && both.height > 0;
}

/// Whether the mark lies wholly on the screen and on none of the canvas's shown controls, as the cut button in the
/// corner, where a moved model may carry it. The marks of the line's ends, which follow the model too, do not count.
bool liesClear(Node& mark, Node& root, std::initializer_list<const Node*> ends) {
    if (!isWithin(UiRect::of(mark), UiRect::of(root))) return false;
    const Rect area = screenArea(UiRect::of(mark));
    for (const Ref<Selectable>& control : root.getAllInChildren<Selectable>()) {
        Node& other = control->node();
        if (lies(&other, &mark) || lies(&mark, &other) || !control->isUsable() || std::ranges::count(ends, &other))
            continue;
        const Rect both = screenArea(UiRect::of(other)).intersection(area);
        if (both.width > 0 && both.height > 0) return false;
    }
    return true;
}

}  // namespace

bool PagePlayDetail::showsMark(Button& mark, const Node& point) const {
    if (camera->worldToViewport(point.position()).z <= camera->nearClip) return false;  // the model flies in past it
    UiRect& box = UiRect::of(mark.node());
    if (const Ref<Canvas> canvas = Canvas::of(node());
        canvas && !liesClear(mark.node(), canvas->root().node(), {&btnLeft->node(), &btnRight->node()}))
        return false;
    // Nor on the step's words at the top of the screen, where the moved model carried them.
    for (const Ref<Node>& words : {goMessageBoxFirst, goMessageBoxLast}) {
        if (words && words->activeInHierarchy() && CanvasGroup::alphaAt(*words) > 0 && meet(box, UiRect::of(*words)))
            return false;
    }
    return !publicPanel || !publicPanel->node().activeInHierarchy() || !meet(box, *publicPanel);
}

void PagePlayDetail::SetPosition(const Ref<Node>& ui, const Ref<Node>& target) {
    if (camera && scaler_) ui->setLocalPosition(canvasPoint(*scaler_, *camera, *target));
}

float PagePlayDetail::FindDegree(float x, float y) { return Common::FindDegree(x, y); }

void PagePlayDetail::update() {
    follow();
    tapCrossSection();
}

void PagePlayDetail::follow() {
    SetPosition(btnLeft->node(), tLeft);
    SetPosition(btnRight->node(), tRight);
    // A and B show where the pupil can see and touch them: on a point before the camera, wholly on the screen and
    // clear of the controls beside the pages and on it, as the model flying in carried B under the ones beside and a
    // model moved to the corner laid A under the cut button.
    if (camera) {
        for (const auto& [mark, point] : {std::pair(btnLeft, tLeft), std::pair(btnRight, tRight)})
            mark->node().setActive(marksShown_ && showsMark(*mark, *point));
        // Far from the camera, as the model flying in may be, the two come together on the screen; lying on each
        // other, neither can be told for an end, and both wait.
        if (btnLeft->node().active() && btnRight->node().active() &&
            meet(UiRect::of(btnLeft->node()), UiRect::of(btnRight->node())))
            hide(btnLeft, btnRight);
    }
    const Vec3 a = btnLeft->node().localPosition(), b = btnRight->node().localPosition();
    const Vec3 gap = b - a;
    Node& bar = line->node();
    bar.setLocalPosition(a);
    bar.setLocalRotation(Quat::euler(0, 0, FindDegree(gap.x, gap.y)));
    bar.get<UiRect>()->setSizeDelta({15, Vec2(gap.x, gap.y).length()});
    const Ref<Canvas> canvas = Canvas::of(node());
    const std::initializer_list<const Node*> ends = {&btnLeft->node(), &btnRight->node()};
    // Where a view along the line brings a label's plate onto an end or onto a label shown before it, the label waits
    // as well: three plates run together into one dark bar.
    std::vector<UiRect*> taken;
    for (const Ref<Button>& end : {btnLeft, btnRight}) {
        if (end->node().activeInHierarchy()) taken.push_back(&UiRect::of(end->node()));
    }
    for (int k = 0; k < listText.size(); ++k) {
        const float share = 0.3f + 0.65f * float(k + 1) / float(listText.size() + 1);
        Node& label = listText[k]->node();
        label.setLocalPosition(a + gap * share);
        // A mark that the moved model carries over the edge of the screen, or onto a control, waits until it is
        // wholly back in the clear.
        if (!canvas) continue;
        UiRect& plate = UiRect::of(label);
        const bool clear = liesClear(label, canvas->root().node(), ends) &&
                           std::ranges::none_of(taken, [&](UiRect* other) { return meet(plate, *other); });
        label.setActive(clear);
        if (clear) taken.push_back(&plate);
    }
}

void PagePlayDetail::tapCrossSection() {
    if (!goDetatilItem->activeInHierarchy() || !Input::mouseDown(0) || !camera) return;
    if (EventSystem::current() && EventSystem::current()->isPointerOverUi()) return;
    const RayHit hit = Physics::raycast(camera->screenRay(Input::mousePosition()));
    if (!hit) return;
    for (const Ref<MountinDetailItem>& item : listDetailItem) {
        if (!lies(hit.node, item->goLine)) continue;
        curItem = item;
        sndDivide->play();
        listLineChecker.add(item);
        SetLine(false, false);
        item->PlayAnimation();
        Delay::Run(2, {this, [this] { goBtnDetailComplete->show(); }});
        return;
    }
}

}  // namespace vq::app::e151002003
