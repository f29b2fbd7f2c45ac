/*
 * Turns what the camera sees of a printed drawing into a texture for models. Waking builds the
 * grids and detaches the second camera; each frame then tests the corners until one capture
 * starts. That routine takes two screenshots through the same member texture, the second of the
 * flattened first, and hands the result to the models and listeners.
 */
#include "frameworks/marker_kit/markers/coloring.h"

namespace vq::app::marker_kit {

void ColoringDrawCtrl::wake() {
    Instance = this;
    if (!m_mainCamera) m_mainCamera = Camera::main();
    for (Ref<ColoringGrid> grid : node().getAllInChildren<ColoringGrid>(Inactive::Include)) grid->build();
    // Without a parent the camera escapes the scaling of this node below, but it no longer dies
    // with it either, which is why `onDestroy` destroys it.
    m_objCamera->setParent({});
    m_objCamera->setLocalScale(Vec3::one);
    // With a ratio of 1.5 the depth becomes 0.67, so the width is 1.5 times the depth.
    node().setLocalScale({1, 1, 1 / m_fMarkerRatio});
}

void ColoringDrawCtrl::onDestroy() {
    if (m_objCamera) m_objCamera->destroy();
}

void ColoringDrawCtrl::update() {
    if (!m_bUpdate || !areCornersOnScreen()) return;
    // Cleared before the routine starts, or the next frame would start a second capture.
    m_bUpdate = false;
    run(DrawCapture());
}

bool ColoringDrawCtrl::areCornersOnScreen() const {
    return Nodes{m_objLT, m_objRT, m_objLB, m_objRB}.all([this](Ref<Node> corner) {
        const Vec3 point = m_mainCamera->worldToScreen(corner->position());
        return point.x >= 0 && point.y >= 0 && point.x <= Screen::width() && point.y <= Screen::height();
    });
}

Routine ColoringDrawCtrl::DrawCapture() {
    const Ref<MeshRenderer> target = m_objTarget->get<MeshRenderer>();
    const Shared<Mesh> drawMesh = m_objDrawMesh->get<MeshRenderer>()->sharedMesh();
    // The loop below reads one draw vertex for each UV, so fewer vertices would run past the list.
    if (drawMesh->vertices.size() < target->sharedMesh()->uvs.size()) {
        logWarning("{0}: the draw mesh has too few vertices", describe());
        co_return;
    }
    setActiveIfSet(m_objGuide, false);
    co_await TakeScreenshot();

    const Shared<Mesh> flatMesh = target->mesh();
    for (int index = 0; index < int(flatMesh->uvs.size()); ++index) {
        const Vec3 vertex = m_objDrawMesh->toWorldPoint(drawMesh->vertices[index]) - m_objDrawMesh->position();
        // On a 1920 by 1080 screen, a vertex seen at pixel (960, 270) gets the UV (0.5, 0.25).
        flatMesh->uvs[index] = m_mainCamera->worldToScreen(vertex).xy() / Screen::size();
    }
    flatMesh->changed();
    target->setTexture(m_tex);
    m_objTarget->setLocalScale({float(m_tex->width()) / m_tex->height(), 1, 1});

    m_objCamera->show();
    // Replaces `m_tex`, while the flat mesh still wears the first capture and is what the second
    // camera films.
    co_await TakeScreenshot();
    m_objCamera->hide();

    target->setTexture(m_tex);
    for (Ref<Node> part : m_objDraws) {
        part->get<Renderer>()->material()->setTexture(m_tex);
        part->show();
    }
    setAllActive(m_objDisable, false);
    end = true;
    OnCaptureEnd(m_tex);
}

Routine ColoringDrawCtrl::TakeScreenshot() {
    setAllActive(m_objOff, false);
    // The objects hidden above are still in the last picture; only when this frame is drawn is the
    // screen free of them.
    co_await endOfFrame();
    m_tex = make<Texture>(Screen::width(), Screen::height());
    m_tex->readScreen(Rect::between(Vec2::zero, Screen::size()));
    logInfo("CaptureEnd");
    setAllActive(m_objOff, true);
}

void ColoringGrid::build() {
    constexpr int cells = 12;
    constexpr int row = cells + 1;
    const Shared<Mesh> mesh = make<Mesh>();
    for (int index = 0; index < row * row; ++index) {
        // Index 14 is column 1 of row 1: UV (1/12, 1/12), and a vertex at -5/12 both ways, as the
        // quad is centred.
        const Vec2 uv = Vec2(index % row, index / row) / cells;
        mesh->vertices.add(uv - Vec2(0.5f, 0.5f));
        mesh->uvs.add(uv);
        // The last column and row only close the cells before them: 169 vertices, 144 cells.
        if (uv.x == 1 || uv.y == 1) continue;
        // Two triangles a cell; at index 0 they are 0, 13, 14 and 0, 14, 1.
        for (int corner : {0, row, row + 1, 0, row + 1, 1}) mesh->triangles().add(index + corner);
    }
    mesh->recalculateNormals();
    node().get<MeshRenderer>()->setMesh(mesh);
}

}  // namespace vq::app::marker_kit
