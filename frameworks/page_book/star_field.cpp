/*
 * Turns constellation meshes in the sky into overlays on the canvas that can be gazed at and
 * picked. Each sky item derives star nodes from its mesh when it wakes, and StarManager::Init()
 * then clones one overlay per item that still has lines, so the sky items must have woken first.
 * From there the overlays hold the same star nodes and project them through the manager's camera
 * in each late update, which also fits the gaze target and places the name. Overlays, lines and
 * the North Star mark all reach the camera through the StarManager singleton.
 */
#include "frameworks/page_book/star_field.h"

#include <cstring>

#include "common/vr/aim_controller.h"

namespace vq::app {

namespace {
constexpr float labelRise = 150;  // canvas units from the centre mark up to the name
constexpr float hiddenScale = 0.0001f;

/// Bit for bit.
bool isSame(const Vec3& a, const Vec3& b) { return std::memcmp(&a, &b, sizeof(Vec3)) == 0; }
}  // namespace

// ---- the constellations in the sky

void StarItem3D::wake() {
    const Shared<Mesh> mesh = node().get<MeshRenderer>()->mesh();
    // World rotation and scale are applied by hand to the mesh's local vertices. Only the x scale
    // is read, so the scale has to be uniform.
    const Quat turn = node().rotation();
    const float scale = node().worldScale().x;
    const auto mean = [&](int first) {
        Vec3 sum;
        for (int i = first; i < first + 4; ++i) sum += turn * mesh->vertices[i];
        return sum / 4.0f * scale;
    };
    logInfo("{0}", node().name());
    logInfo("{0}", mesh->vertices.size() / 8);
    listPosition.clear();
    Vec3 ends;
    // Only whole groups of eight count: 20 vertices give two lines, and the last four are ignored.
    for (int k = 0; 8 * k + 7 < mesh->vertices.size(); ++k) {
        // As children of the constellation the stars move with it, and update() finds them by
        // walking the children.
        const Ref<Node> from = Node::create("Start", &node()), to = Node::create("End", &node());
        from->setPosition(mean(8 * k));
        to->setPosition(mean(8 * k + 4));
        // The horizon is world height 0. Emptying the list as well as destroying the node makes
        // StarManager::Init() pass over this item.
        if (dropsBelowHorizon && (from->position().y < 0 || to->position().y < 0)) {
            listPosition.clear();
            node().destroy();
            return;
        }
        listPosition.add({from, to});
        ends += to->position();
    }
    if (tCenter) tCenter->setLocalScale(Vec3::one * hiddenScale);
    // A first value from the end stars alone; the first update() replaces it with the mean of all
    // star nodes. For one line from x = 0 to x = 2 it is 2 here and 1 after that.
    if (!listPosition.empty()) defaultPostion = ends / float(listPosition.size());
}

// Compares and records in one step, so a second call in the same frame would answer true. An empty
// node counts as version 0, which equals a fresh record.
bool StarItem3D::standsAsBefore(Placed& placed, const Ref<Node>& node) {
    const uint32_t version = node ? node->transformVersion() : 0;
    const bool same = placed.node == node && placed.version == version;
    placed = {node, version};
    return same;
}

// The sky mostly stands still: while every star, the mark and the camera keep the world matrices of the last frame, and
// the middle and the pivot are as it left them, all that this sets is already set.
bool StarItem3D::isAsBefore(const Ref<Camera>& camera) {
    bool same = hasPlaced_ && isSame(placedCentre_, defaultPostion) && isSame(placedPivot_, centerPivot);
    size_t k = 0;
    for (int i = 0; i < node().childCount(); ++i) {
        const Ref<Node> child = node().child(i);
        if (child == tCenter) continue;
        // A fresh record holds no node, so a newly added star compares as changed.
        if (k == stars_.size()) stars_.push_back({});
        // The call stands before `&& same` so that it runs even when a change is already known.
        // The other way round, the remaining records would go stale and cause another
        // recomputation on the next frame.
        same = standsAsBefore(stars_[k++], child) && same;
    }
    // Catches a removed last star: the ones that remain still match their records, yet the mean
    // has changed.
    if (k != stars_.size()) {
        stars_.resize(k);
        same = false;
    }
    same = standsAsBefore(camera_, camera ? Ref<Node>(&camera->node()) : Ref<Node>()) && same;
    return standsAsBefore(mark_, tCenter) && same;
}

void StarItem3D::update() {
    // Without a mark nothing has to face the camera, so none is looked up and its moves cause no
    // work.
    const Ref<Camera> camera = !tCenter                  ? Ref<Camera>()
                               : StarManager::Instance() ? StarManager::Instance()->mainCamera
                                                         : Camera::main();
    if (isAsBefore(camera)) return;
    Vec3 sum;
    int count = 0;
    for (const Ref<Node>& child : node().children()) {
        if (child == tCenter) continue;
        sum += child->position();
        ++count;
    }
    // With no stars left the last middle is kept, which also avoids a division by zero.
    if (count > 0) defaultPostion = sum / float(count);
    // Recorded even without a mark, so that a later write to either field from outside is noticed
    // by isAsBefore().
    placedCentre_ = defaultPostion;
    placedPivot_ = centerPivot;
    hasPlaced_ = true;
    if (!tCenter) return;
    tCenter->setPosition(defaultPostion + centerPivot);
    // The direction runs from the camera to the mark, so the mark's forward axis points away from
    // the viewer, along the line of sight.
    if (camera) tCenter->setRotation(Quat::lookRotation(tCenter->position() - camera->node().position()));
    // Placing the mark changes its own version. Recording it after these writes keeps them from
    // looking like an outside move on the next frame, which would defeat the early return.
    mark_.version = tCenter->transformVersion();
}

void StarItem3D::ActiveImg(bool active) {
    if (tCenter && !tCenter->children().empty()) tCenter->children()[0]->setActive(active);
}

// ---- one line of an overlay

void StarUI::Init(LineInfo lineInfo) {
    // Until this has run, `tLine` is empty and lateUpdate() does nothing.
    info = lineInfo;
    tLine = line->node().get<UiRect>();
    SetVisisble(false);
}

// Switches the images and leaves the node active, so lateUpdate() goes on tracking the stars while
// the line is not drawn.
void StarUI::SetVisisble(bool active) {
    for (const Ref<Image>& each : {start, line, end}) each->setEnabled(active);
}

void StarUI::SetSelect(bool active) {
    isSelect = active;
    SetVisisble(active);
}

// lateUpdate() stores the end dot as an offset from the start dot, hence the sum. A start at (100,
// 50) with offset (-30, 20) gives the low corner (70, 50) and the high corner (100, 70).
Vec2 StarUI::min() const {
    const Vec3 p = node().localPosition(), q = end->node().localPosition();
    return {std::min(p.x, p.x + q.x), std::min(p.y, p.y + q.y)};
}

Vec2 StarUI::max() const {
    const Vec3 p = node().localPosition(), q = end->node().localPosition();
    return {std::max(p.x, p.x + q.x), std::max(p.y, p.y + q.y)};
}

void StarUI::lateUpdate() {
    if (!tLine || !info.start || !info.end) return;
    const Ref<Camera> camera = StarManager::Instance()->mainCamera;
    const Vec3 s = Common::WorldToUI(camera, info.start), e = Common::WorldToUI(camera, info.end);
    // A projected z below 0 means behind the camera. Selection is kept apart in `isSelect`, so a
    // line that was selected is drawn again once both stars return to the front.
    isVisible = s.z >= 0 && e.z >= 0;
    SetVisisble(isVisible && isSelect);
    node().setLocalPosition({s.x, s.y, 0});
    const Vec3 offset(e.x - s.x, e.y - s.y, 0);
    end->node().setLocalPosition(offset);
    line->node().setLocalEuler({0, 0, Common::FindDegree(offset.x, offset.y)});
    // The line image is stretched along its height and keeps its width: an offset of (30, 40)
    // makes it 50 long.
    tLine->setSizeDelta({tLine->sizeDelta().x, offset.length()});
}

// ---- one constellation's overlay

bool StarItem::Init(Ref<StarItem3D> item) {
    StarManager& manager = *StarManager::Instance();
    strKorean = item->strKorean;
    season = item->seasonType;
    isNoSeason = item->isNoSeason;
    defColor = Color::white;
    if (manager.coloursBySeason) {
        if (!isNoSeason) {
            // The count so far is the index of the colour: the third constellation finds 2, takes
            // colors[2] and stores 3, and the fourth finds 3 and stays white.
            const int count = manager.dicSeason.contains(season) ? manager.dicSeason[season] : 0;
            if (count < 3) {
                defColor = colors[count];
                manager.dicSeason.set(season, count + 1);
            }
        }
        // Done before the lines are cloned, so a template below this item passes its colour on to
        // the copies.
        for (const Ref<Graphic>& graphic : node().getAllInChildren<Graphic>(Inactive::Include))
            graphic->color = defColor;
    }
    isOn = false;
    if (!text) text = node().getInChildren<Text>(Inactive::Include);
    if (text) text->setText(strKorean);
    if (node().name() == strUrsaMinor) {
        // Set before the overlay may be destroyed, because MainStar needs it either way. It refers
        // to a node in the sky, which does not go with the overlay.
        if (item->listPosition.hasIndex(mainStarIndex)) mainStar = item->listPosition[mainStarIndex].end;
        if (!manager.overlaysUrsaMinor) {
            node().destroy();
            return false;
        }
    }
    // A repeated call refreshes the name and colour but must not clone the lines or build the
    // target again.
    if (!listStar.empty()) return false;
    Vec3 sum;
    for (const LineInfo& each : item->listPosition) {
        const Ref<StarUI> view = star->node().clone(&node())->get<StarUI>();
        view->node().show();
        view->Init(each);
        listStar.add(view);
        sum += each.start->position() + each.end->position();
    }
    listLine = item->listPosition;
    // Averages line ends rather than distinct stars, so a star shared by two lines weighs twice.
    // Three lines divide by 6.
    centerPosition = listLine.empty() ? Vec3() : sum / float(2 * listLine.size());
    star->node().hide();

    const Ref<Node> area = Node::create("TouchArea", &node());
    area->add<UiRect>();
    // Two references to one image: `boxCollider` is emptied while the constellation cannot be
    // picked, and `target_` keeps the image so that SetActive(true) can restore it.
    target_ = boxCollider = area->add<Image>();
    boxCollider->color = Color(1, 1, 1, 0);
    area->add<Collider>();  // for the gaze in the viewer

    tCenter = item->tCenter;
    if (image && item->sprite) {
        image->setSprite(item->sprite);
        image->useNativeSize();
    }
    if (tCenter && !listLine.empty()) {
        const Vec3 c = Common::WorldToUI(manager.mainCamera, tCenter),
                   p = Common::WorldToUI(manager.mainCamera, listLine[0].start);
        const Vec2 offset(p.x - c.x, p.y - c.y);
        distance = offset.length();
        angle = Common::FindDegree(offset.x, offset.y) + 180;
    }

    const Ref<VRInteractionButton> button = area->add<VRInteractionButton>();
    button->ButtonSuoud = false;
    // Emptied first, so that the handlers added below are the only ones.
    button->Click = {};
    button->Over = {};
    button->Exit = {};
    button->Click.add({this, [this] { Select(); }});
    button->Over.add({this, [this] { gazeEnters(); }});
    button->Exit.add({this, [this] { gazeLeaves(); }});
    return true;
}

// An overlay that is on is drawn already. The reticle is hidden in both cases, and without one the
// pointer's sound is left alone too.
void StarItem::gazeEnters() {
    if (!isOn) SetSelect(true);
    const Ref<Node> aim = StarManager::Instance()->goAim;
    if (!aim) return;
    // The pointer's own sound would talk over the sky.
    Delay::Run(0, [] {
        if (const Ref<AimController> pointer = findComponent<AimController>())
            for (const Ref<AudioSource>& sound : pointer->node().getAllInChildren<AudioSource>()) sound->stop();
    });
    aim->hide();
}

void StarItem::gazeLeaves() {
    // One that is on must stay drawn when the gaze moves away.
    if (!isOn) SetSelect(false);
    if (const Ref<Node> aim = StarManager::Instance()->goAim) aim->show();
}

void StarItem::recentre() {
    Vec3 sum;
    for (const LineInfo& each : listLine) sum += each.start->position() + each.end->position();
    centerPosition = listLine.empty() ? Vec3() : sum / float(2 * listLine.size());
}

// Hands the lines their star nodes again and averages the centre from where those stars stand now,
// stopping at the shorter of the two lists.
void StarItem::SetAngle(float) {
    for (int k = 0; k < listStar.size() && k < listLine.size(); ++k)
        listStar[k]->Set(listLine[k].start, listLine[k].end);
    recentre();
}

bool StarItem::isVisible() const {
    for (const Ref<StarUI>& view : listStar)
        if (!view->isSelect) return false;
    return true;
}

void StarItem::Set(bool on) {
    isOn = on;
    SetSelect(on);
}

void StarItem::SetSelect(bool active) {
    for (const Ref<StarUI>& view : listStar) view->SetSelect(active);
}

// Leaves `isOn` alone, so an overlay that is on is selected again by the next lateUpdate(). A
// restored target stays disabled until that same call has fitted it.
void StarItem::SetActive(bool active) {
    SetSelect(false);
    if (active) {
        boxCollider = target_;
    } else if (boxCollider) {
        boxCollider->setEnabled(false);
        boxCollider = {};
    }
}

void StarItem::Select() {
    if (const Ref<StarManager> manager = StarManager::Instance(); manager && manager->onSelect) manager->onSelect(this);
}

Vec3 StarItem::topOfTarget() const {
    // Read from `target_`, as `boxCollider` may be empty. A target centred at (100, 40) and 60
    // high has its top at (100, 70).
    const Ref<UiRect> rect = target_->node().get<UiRect>();
    const Vec2 top = rect->anchoredPosition() + Vec2(0, rect->sizeDelta().y / 2);
    return {top.x, top.y, 0};
}

void StarItem::lateUpdate() {
    bool whole = true, selected = false;
    if (boxCollider || isOn) {
        // Infinite starting corners let the first line replace them whatever its position. With no
        // lines they stay infinite, which is why the list is tested for emptiness below.
        Vec2 low(infinity, infinity), high(-infinity, -infinity);
        for (const Ref<StarUI>& view : listStar) {
            // One line behind the camera makes the rectangle meaningless, so the target shrinks to
            // nothing and is disabled.
            if (!view->isVisible) {
                whole = false;
                break;
            }
            selected = selected || view->isSelect;
            low = {std::min(low.x, view->min().x), std::min(low.y, view->min().y)};
            high = {std::max(high.x, view->max().x), std::max(high.y, view->max().y)};
        }
        if (boxCollider) {
            const Ref<UiRect> rect = boxCollider->node().get<UiRect>();
            const Vec2 centre = whole && !listStar.empty() ? (low + high) / 2 : Vec2();
            const Vec2 size = whole && !listStar.empty() ? high - low : Vec2();
            rect->setAnchoredPosition(centre);
            rect->setSizeDelta(size);
            const Vec2 screen = Common::ScreenSize();
            // An empty rectangle at the origin cannot be picked, nor can one that covers the
            // screen both ways, as it would catch every gaze.
            boxCollider->setEnabled(whole && !(centre == Vec2() && size == Vec2()) &&
                                    !(size.x >= screen.x && size.y >= screen.y));
        }
    } else {
        // With no target to fit and nothing held on, only the name needs to know whether all lines
        // are in front.
        for (const Ref<StarUI>& view : listStar) whole = whole && view->isVisible;
    }
    if (image) image->setEnabled(false);
    if (text && tCenter) {
        text->color = selected ? defColor : Color::white;
        const Vec3 mark = Common::WorldToUI(StarManager::Instance()->mainCamera, tCenter);
        text->node().setLocalPosition({mark.x, mark.y + labelRise, 0});
        const Ref<GameMain> sky = GameMain::Instance();
        const bool wanted = selected || (sky && sky->bStarAll);
        // The name also needs its centre mark above the horizon, even when all names are asked
        // for.
        text->node().setActive(wanted && whole && tCenter->position().y > 0);
    }
    // Reasserted in each frame, which undoes a SetSelect(false) made by SetActive().
    if (isOn) SetSelect(true);
}

// ---- all of them

List<Ref<StarItem3D>> StarManager::skyItems() const { return goStarField->getAllInChildren<StarItem3D>(); }

void StarManager::Init() {
    if (built_) return;
    built_ = true;
    dicSeason.clear();
    for (const Ref<StarItem3D>& sky : skyItems()) {
        if (sky->listPosition.empty()) continue;
        const Ref<Node> copy = starItem->node().clone(&node());
        // Renamed before Init(), which compares the name, and FindStar() later searches by it.
        copy->setName(sky->node().name());
        const Ref<StarItem> overlay = copy->get<StarItem>();
        if (overlay->Init(sky)) listStar.add(overlay);
    }
    starItem->node().hide();
}

void StarManager::SetAngle(float angle) {
    for (const Ref<StarItem>& overlay : listStar) overlay->SetAngle(angle);
}

Ref<StarItem> StarManager::FindStar(const String& strName) const {
    for (const Ref<StarItem>& overlay : listStar)
        if (overlay->node().name() == strName) return overlay;
    return {};
}

void StarManager::SetActive(bool active) {
    for (const Ref<StarItem>& overlay : listStar) overlay->SetActive(active);
}

// The int overload: the overlays of other seasons lose their target, whereas the bool overload
// treats all alike.
void StarManager::SetActive(int season) {
    for (const Ref<StarItem>& overlay : listStar) overlay->SetActive(overlay->season == season);
}

void StarManager::Set(bool active) {
    for (const Ref<StarItem>& overlay : listStar) overlay->Set(active);
}

void StarManager::SetSeason(int type) {
    for (const Ref<StarItem>& overlay : listStar)
        if (overlay->season == type) overlay->Set(true);
}

void StarManager::SetAlways() {
    for (const Ref<StarItem>& overlay : listStar) {
        if (!overlay->isNoSeason) continue;
        // SetActive() clears the selection, so Set() has to come second.
        overlay->SetActive(true);
        overlay->Set(true);
    }
}

void StarManager::SetActiveStarImage(std::optional<int> season) {
    for (const Ref<StarItem3D>& sky : skyItems()) sky->ActiveImg(season && *season == sky->seasonType);
}

// ---- the North Star

void MainStar::show(bool shown) {
    if (fades) {
        if (!group_) group_ = node().getInChildren<CanvasGroup>(Inactive::Include);
        Common::SetCanvasActive(group_, shown, 0.2f);
        return;
    }
    if (!image_) image_ = node().getInChildren<Image>(Inactive::Include);
    if (image_) image_->setEnabled(shown);
}

void MainStar::SetActive(bool active) {
    // Keeps a fade from being started again for a state already reached. `isVisible` starts as
    // true, so the SetActive(false) in wake() still gets through.
    if (fades && active == isVisible) return;
    isVisible = active;
    show(active);
}

void MainStar::update() {
    if (!StarItem::mainStar) return;
    const Vec3 p = Common::WorldToUI(StarManager::Instance()->mainCamera, StarItem::mainStar);
    // Hides the mark while the star is behind the camera without touching `isVisible`, so it comes
    // back by itself.
    if (isVisible) show(p.z > 0);
    node().setLocalPosition({p.x, p.y, 0});
}

}  // namespace vq::app
