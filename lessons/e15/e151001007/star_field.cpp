/*
 * Draws the constellations' lines over the 3D sky and lets the pupil pick them. On waking, a sky
 * model reduces its mesh to pairs of nodes at its lines' ends; the manager then makes one overlay
 * per usable model, with one line view per pair. The views project their pairs to the screen in
 * lateUpdate, and the overlay's update fits a touch area round them, so it works from places set
 * earlier. The models must wake before the manager's first Init, which reads their pairs only
 * once.
 */
#include "lessons/e15/e151001007/star_field.h"

#include "common/vr/aim_controller.h"
#include "lessons/e15/e151001007/find_star.h"
#include "lessons/e15/e151001007/north_star.h"

namespace vq::app::e151001007 {

void StarItem3D::wake() {
    const Shared<Mesh> mesh = node().get<MeshRenderer>()->mesh();
    const Quat turn = node().rotation();
    const float scale = node().worldScale().x;
    const auto mean = [&](int first) {
        Vec3 sum;
        // Only the turn and the x scale are applied, so the model is taken to stand at the world's
        // origin with one scale for all axes.
        for (int i = first; i < first + 4; ++i) sum += turn * (mesh->vertices[i] * scale);
        return sum / 4.0f;
    };
    listPosition.clear();
    // A line takes eight vertices, four round its start and four round its end. With 20 vertices,
    // k = 0 and 1 pass (7 and 15 are below 20) and the last four are left out.
    for (int k = 0; 8 * k + 7 < mesh->vertices.size(); ++k) {
        const Ref<Node> from = Node::create("Start", &node()), to = Node::create("End", &node());
        from->setPosition(mean(8 * k));
        to->setPosition(mean(8 * k + 4));
        // One end below the horizon drops the whole constellation. The list is emptied as well,
        // which makes the manager pass the model over.
        if (from->position().y < 0 || to->position().y < 0) {
            listPosition.clear();
            node().destroy();
            return;
        }
        listPosition.add({from, to});
    }
}

void StarUI::Init(LineInfo lineInfo) {
    info = lineInfo;
    lineRect_ = line->node().get<UiRect>();
    SetVisisble(false);
}

void StarUI::SetVisisble(bool active) {
    isVisible = active;
    for (const Ref<Image>& image : {start, line, end}) image->setEnabled(active);
}

void StarUI::SetSelect(bool active) {
    isSelect = active;
    SetVisisble(active);
}

Vec2 StarUI::min() const {
    // The end's position is an offset from this node: a node at (100, 50) with an offset of (-30,
    // 20) gives a minimum of (70, 50) and a maximum of (100, 70).
    const Vec3 p = node().localPosition(), q = end->node().localPosition();
    return {std::min(p.x, p.x + q.x), std::min(p.y, p.y + q.y)};
}

Vec2 StarUI::max() const {
    const Vec3 p = node().localPosition(), q = end->node().localPosition();
    return {std::max(p.x, p.x + q.x), std::max(p.y, p.y + q.y)};
}

void StarUI::lateUpdate() {
    if (!lineRect_ || !info.start || !info.end) return;
    // The points are seen when both are in front; the images show only while highlighted.
    const Ref<Camera> camera = StarManager::Instance()->mainCamera;
    const Vec3 s = Common::WorldToUI(camera, info.start), e = Common::WorldToUI(camera, info.end);
    // This replaces what SetVisisble stored, so a line that is not highlighted still counts as
    // visible and its constellation can be picked.
    isVisible = s.z >= 0 && e.z >= 0;
    if (isSelect)
        for (const Ref<Image>& image : {start, line, end}) image->setEnabled(isVisible);
    node().setLocalPosition({s.x, s.y, 0});
    const Vec3 offset(e.x - s.x, e.y - s.y, 0);
    end->node().setLocalPosition(offset);
    // At 0 degrees the bar stands upright; an offset of (1, 0) gives -90, which lays it to the
    // right. Its height becomes the distance, 50 for an offset of (30, 40).
    line->node().setLocalEuler({0, 0, Common::FindDegree(offset.x, offset.y)});
    lineRect_->setSizeDelta({lineRect_->sizeDelta().x, offset.length()});
}

void StarItem::Init(const String& korean, List<LineInfo> list) {
    strKorean = korean;
    // Stands before the early return, so a repeated call still renews the shared North Star node
    // without cloning the line views twice.
    if (node().name() == strUrsaMinor && list.hasIndex(mainStarIndex)) mainStar = list[mainStarIndex].end;
    if (!listStar.empty()) return;
    for (const LineInfo& each : list) {
        const Ref<StarUI> view = star->node().clone(&node())->get<StarUI>();
        view->node().show();
        view->Init(each);
        listStar.add(view);
    }
    listLine = list;
    recentre();
    star->node().hide();
    const Ref<Node> area = Node::create("TouchArea", &node());
    area->add<UiRect>();
    target_ = boxCollider = area->add<Image>();
    boxCollider->color = Color(1, 1, 1, 0);
    area->add<Collider>();  // for the gaze in the viewer
    const Ref<VRInteractionButton> button = area->add<VRInteractionButton>();
    button->Click = {};
    button->Over = {};
    button->Exit = {};
    button->Click.add({this, [this] { Select(); }});
    // Hovering highlights only while the constellation is not set on; otherwise leaving it would
    // wipe the lines that Set(true) keeps lit.
    button->Over.add({this, [this] {
                          if (!isOn) SetSelect(true);
                      }});
    button->Exit.add({this, [this] {
                          if (!isOn) SetSelect(false);
                      }});
}

void StarItem::recentre() {
    Vec3 sum;
    for (const LineInfo& each : listLine) sum += each.start->position() + each.end->position();
    // A star shared by two lines counts twice, so the centre leans towards the joints. An empty
    // list gives zero instead of a division by zero.
    centerPosition = listLine.empty() ? Vec3() : sum / float(2 * listLine.size());
}

void StarItem::SetAngle(float) {
    for (int k = 0; k < listStar.size() && k < listLine.size(); ++k)
        listStar[k]->Set(listLine[k].start, listLine[k].end);
    recentre();
}

bool StarItem::isVisible() const {
    // Asks whether every line is highlighted, not whether it is in front of the camera; with no
    // lines the answer is true.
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

void StarItem::SetActive(bool active) {
    SetSelect(false);
    if (active) {
        // Only the reference comes back here; the next update sizes the area and decides whether
        // it takes touches.
        boxCollider = target_;
    } else if (boxCollider) {
        boxCollider->setEnabled(false);
        boxCollider = {};
    }
}

void StarItem::update() {
    if (!boxCollider && !isOn) return;
    bool whole = true;
    Vec2 low(infinity, infinity), high(-infinity, -infinity);
    for (const Ref<StarUI>& view : listStar) {
        // One line with an end behind the camera makes the box meaningless, so the whole area
        // shrinks to zero and is disabled.
        if (!view->isVisible) {
            whole = false;
            break;
        }
        low = {std::min(low.x, view->min().x), std::min(low.y, view->min().y)};
        high = {std::max(high.x, view->max().x), std::max(high.y, view->max().y)};
    }
    if (!boxCollider) return;
    const Ref<UiRect> rect = boxCollider->node().get<UiRect>();
    const Vec2 centre = whole && !listStar.empty() ? (low + high) / 2 : Vec2();
    const Vec2 size = whole && !listStar.empty() ? high - low : Vec2();
    rect->setAnchoredPosition(centre);
    rect->setSizeDelta(size);
    const Vec2 screen = Common::ScreenSize();
    // A box is refused only when it covers the screen both ways: on 1280 x 720, 1300 x 700 stays
    // usable and 1300 x 800 does not.
    const bool usable = whole && !(centre == Vec2() && size == Vec2()) && !(size.x >= screen.x && size.y >= screen.y);
    boxCollider->setEnabled(usable);
}

void StarItem::Select() {
    // Uses target_ because SetActive(false) empties boxCollider. The point passed on is the middle
    // of the top edge: centre (10, 20) and height 80 give (10, 60).
    const Ref<UiRect> rect = target_->node().get<UiRect>();
    const Vec2 top = rect->anchoredPosition() + Vec2(0, rect->sizeDelta().y / 2);
    if (const Ref<PageFindStar> page = findComponent<PageFindStar>())
        page->Select(this, Vec3(top.x, top.y, 0), node().name());
}

void StarManager::Init() {
    if (!built_) {
        built_ = true;
        for (const Ref<Node>& model : goStarField->children()) {
            const Ref<StarItem3D> sky = model->get<StarItem3D>();
            if (!sky || !model->activeInHierarchy() || sky->listPosition.empty()) continue;
            const Ref<Node> copy = starItem->node().clone(&node());
            // The name must be set before Init, which compares it to find the North Star's
            // constellation; FindStar looks overlays up by it too.
            copy->setName(model->name());
            const Ref<StarItem> overlay = copy->get<StarItem>();
            overlay->Init(sky->strKorean, sky->listPosition);
            listStar.add(overlay);
        }
        starItem->node().hide();
    }
    // Runs on later calls too, and comes last because it calls back into SetAngle, which needs the
    // overlays in the list.
    GameMain::Instance->Init();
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

Ref<CanvasGroup> MainStar::group() {
    if (!group_) group_ = node().getInChildren<CanvasGroup>(Inactive::Include);
    return group_;
}

void MainStar::SetActive(bool active) {
    // Repeating the current state returns early, so the fade is not started again.
    if (active == isVisible) return;
    isVisible = active;
    Common::SetCanvasActive(group(), active, 0.2f);
}

void MainStar::update() {
    if (!StarItem::mainStar) return;
    const Vec3 p = Common::WorldToUI(StarManager::Instance()->mainCamera, StarItem::mainStar);
    // While the mark is on, it fades out when the star goes behind the camera. The position is
    // followed even when hidden, so the mark reappears in the right place.
    if (isVisible) Common::SetCanvasActive(group(), p.z > 0, 0.2f);
    node().setLocalPosition({p.x, p.y, 0});
}

}  // namespace vq::app::e151001007
