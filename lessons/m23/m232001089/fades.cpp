/*
 * Moves a visibility or dissolve value over time and writes it into colours, renderer switches or
 * a material. Callers only set a direction, directly or through fadeIn() and fadeOut(); later
 * updates step the value, clamp it at its end and return to rest. FadeStep holds the clock and
 * hands its value to apply(), which the subclasses fill in for one object, a page or the screen,
 * while DissolveSphere runs its own. The wireframe builds its lines on the first drawing, and the
 * remaining components animate each frame.
 */
#include "lessons/m23/m232001089/fades.h"

#include <cmath>

namespace vq::app::m232001089 {

void FadeStep::update() {
    timer += Time::delta();
    // Frames add up until a step is due: at 0.02 s a frame the sums are 0.02, 0.04 and 0.06, so
    // every third frame steps and the extra 0.01 is lost at the reset below.
    if (timer < stepSeconds) return;
    if (intoInvisible)
        visibility -= stepSize;
    else if (intoVisible)
        visibility += stepSize;
    if (intoVisible && !intoInvisible && visibility >= 1) {
        visibility = 1;
        intoVisible = false;
    } else if (intoInvisible && visibility <= 0) {
        visibility = 0;
        // Both flags go, since a fade in still marked beside the fade out would otherwise start as
        // soon as 0 is reached.
        intoVisible = intoInvisible = false;
    }
    apply();
    timer = 0;
}

namespace {

void colourAll(Node& node, Color text, Color other) {
    if (const Ref<Text> label = node.get<Text>()) label->color = text;
    if (const Ref<SpriteRenderer> sprite = node.get<SpriteRenderer>()) sprite->color = other;
    if (const Ref<Image> image = node.get<Image>()) image->color = other;
    if (const Ref<LineRenderer> line = node.get<LineRenderer>()) {
        line->color = other;
        line->endColor = other;
    }
}

}  // namespace

void Appear::colour(Node& node, float alpha) { colourAll(node, textColor(alpha), Color(1, 1, 1, alpha)); }

// Clears both flags, so a direction set before this runs is lost. The text starts white rather
// than cyan, which cannot be seen at alpha 0.
void Appear::start() {
    visibility = 0;
    timer = 0;
    intoVisible = intoInvisible = false;
    colourAll(node(), Color(1, 1, 1, 0), Color(1, 1, 1, 0));
    if (const Ref<MeshRenderer> mesh = node().get<MeshRenderer>()) mesh->setEnabled(false);
    if (const Ref<StaticWireframeRenderer> wire = node().get<StaticWireframeRenderer>()) wire->setEnabled(false);
}

void Appear::apply() {
    colour(node(), visibility);
    // Mesh and wireframe get no alpha, only on or off: they appear whole at the first step, 0.025,
    // and go when the value is back at 0.
    if (const Ref<MeshRenderer> mesh = node().get<MeshRenderer>()) mesh->setEnabled(visibility > 0);
    if (const Ref<StaticWireframeRenderer> wire = node().get<StaticWireframeRenderer>())
        wire->setEnabled(visibility > 0);
}

void ScreenEff::start() {
    visibility = 1;
    ToInvisible();
    // Colours the image at once; the first step comes only after 0.05 s, and until then the image
    // would keep the colour the scene gave it.
    apply();
}

void ScreenEff::apply() {
    if (const Ref<RawImage> image = node().get<RawImage>()) image->color = Color(0, 0, 0, visibility);
}

void InterfacePageScript::start() {
    visibility = 0;
    timer = 0;
    // The node itself is listed too. A descendant switched on later is not added, so it keeps its
    // own colour through the page's fades.
    Objs = {Ref<Node>(&node())};
    for (const Ref<Node>& each : node().descendants())
        if (each->activeInHierarchy()) Objs.add(each);
    for (const Ref<Node>& each : Objs) colourAll(*each, Color(1, 1, 1, 0), Color(1, 1, 1, 0));
}

void InterfacePageScript::apply() {
    for (const Ref<Node>& each : Objs)
        if (each) Appear::colour(*each, visibility);
}

void DissolveSphere::start() {
    if (const Ref<Renderer> renderer = node().get<Renderer>())
        mat = renderer->material();
    else if (const Ref<Image> image = node().get<Image>()) {
        if (!image->material) image->material = make<Material>();
        mat = image->material;
    }
    dnum = 1;
    // With neither renderer nor image, mat stays empty but dnum still runs, so resting() still
    // turns true after a dissolve.
    if (mat) mat->setFloat("_DissolveAmount", 1);
}

void DissolveSphere::update() {
    if (intoInvisible)
        dnum += Time::delta() * 0.5f;
    else if (intoVisible)
        dnum -= Time::delta() * 0.5f;
    if (dnum >= 1) {
        dnum = 1;
        intoVisible = intoInvisible = false;
    } else if (dnum <= 0) {
        dnum = 0;
        intoVisible = intoInvisible = false;
    }
    if (mat) mat->setFloat("_DissolveAmount", dnum);
}

void StaticWireframeRenderer::InitializeOnDemand() {
    // The list's presence marks the build as done, even if it came out empty. Without a mesh it is
    // not set, so the next drawing tries again.
    if (_renderingQueue) return;
    const Ref<MeshRenderer> filter = node().get<MeshRenderer>();
    const Shared<Mesh> mesh = filter ? filter->sharedMesh() : Shared<Mesh>();
    if (!mesh) {
        logError("No mesh detected at{0}", node().name());
        return;
    }
    // A triangle with a corner that the mesh does not have is left out whole, so that the rest keep their corners.
    List<Vec3>& points = _renderingQueue.emplace();
    const auto isCorner = [&](int index) { return index >= 0 && index < mesh->vertices.size(); };
    for (const List<int>& part : mesh->subMeshes) {
        for (int i = 0; i + 2 < part.size(); i += 3) {
            if (!isCorner(part[i]) || !isCorner(part[i + 1]) || !isCorner(part[i + 2])) continue;
            for (int corner = i; corner < i + 3; ++corner) points.add(mesh->vertices[part[corner]] * Distance);
        }
    }
    List<Vec3> pairs;
    for (int i = 0; i + 2 < int(points.size()); i += 3) {
        // Corners a, b, c become the pairs ab, bc, ca, six points a triangle; an edge shared by
        // two triangles is in the list twice.
        for (const auto [from, to] : {std::pair(i, i + 1), std::pair(i + 1, i + 2), std::pair(i + 2, i)}) {
            pairs.add(points[from]);
            pairs.add(points[to]);
        }
    }
    edges = Mesh::lines(pairs.storage());
}

Bounds StaticWireframeRenderer::localBounds() {
    // Until the lines are built the bounds come from the mesh renderer, grown by the same factor
    // as the points will be.
    if (edges) return edges->bounds();
    const Ref<MeshRenderer> filter = node().get<MeshRenderer>();
    if (!filter) return Bounds();
    Bounds bounds = filter->localBounds();
    bounds.center *= Distance;
    bounds.size *= Distance;
    return bounds;
}

void StaticWireframeRenderer::draw(DrawQueue& queue) {
    InitializeOnDemand();
    if (!edges) return;
    static const Shared<Material> plain = make<Material>("Sprites/Default");
    DrawItem& item = queue.add(edges, WireMaterial ? WireMaterial : plain, node().worldMatrix());
    item.lines = true;
    if (WireMaterial)
        item.pass = 0;
    else
        item.tint = Color;
    item.sortingOrder = sortingRank();
}

void fadeIn(const Ref<Node>& node) {
    if (!node) return;
    if (const Ref<FadeStep> fade = node->get<FadeStep>())
        fade->ToVisible();
    else if (const Ref<DissolveSphere> dissolve = node->get<DissolveSphere>())
        dissolve->ToVisible();
}

void fadeOut(const Ref<Node>& node) {
    if (!node) return;
    if (const Ref<FadeStep> fade = node->get<FadeStep>())
        fade->ToInvisible();
    else if (const Ref<DissolveSphere> dissolve = node->get<DissolveSphere>())
        dissolve->ToInvisible();
}

void InterfaceScript::start() {
    pagenum = 0;
    for (const Ref<Node>& stone : Stones)
        if (stone) stone->hide();
}

void InterfaceScript::ChangePage() {
    for (const Ref<Node>& info : Infos) fadeOut(info);
    for (const Ref<Node>& stone : Stones)
        if (stone) stone->hide();
}

// Stops at the last page: with three pages 0, 1, 2, 2. The cast to int makes an empty list give -1
// instead of a huge unsigned number, and the inner max turns that into 0.
void InterfaceScript::PageUP() { pagenum = std::min(pagenum + 1, std::max(0, int(Pages.size()) - 1)); }

void InterfaceScript::PageDown() { pagenum = std::max(pagenum - 1, 0); }

void InterfaceScript::InterfaceAppear() {
    for (const Ref<Node>& info : Infos) fadeIn(info);
    // Backgrounds are addressed as dissolves directly, since fadeIn() would prefer a FadeStep on
    // the same node.
    for (const Ref<Node>& background : BackGrounds)
        if (background)
            if (const Ref<DissolveSphere> dissolve = background->get<DissolveSphere>()) dissolve->ToVisible();
    for (const Ref<Node>& stone : Stones)
        if (stone) stone->show();
}

void InterfaceScript::InterfaceDisappear() {
    for (const Ref<Node>& info : Infos) fadeOut(info);
    for (const Ref<Node>& background : BackGrounds)
        if (background)
            if (const Ref<DissolveSphere> dissolve = background->get<DissolveSphere>()) dissolve->ToInvisible();
    for (const Ref<Node>& stone : Stones)
        if (stone) stone->hide();
}

void GifAnim::start() {
    SP.clear();
    const Ref<SpriteRenderer> renderer = node().get<SpriteRenderer>();
    if (renderer) renderer->sprite = nullptr;
    for (const Shared<Texture>& picture : Assets::folder<Texture>("MarsTemp")) {
        if (!picture || picture->name().find(SpriteName) == String::npos) continue;
        try {
            Shared<Texture> frame = Texture::sprite(picture, Rect(0, 0, 449, 449), Vec2(0.5f, 0.5f));
            frame->setName(picture->name());
            SP.add(frame);
        } catch (const Fault& fault) {
            logWarning("[GifAnim] " + picture->name() + ": " + fault.what());
        }
    }
    // Names compare as text, so a frame 10 sorts before a frame 2 unless the numbers are padded
    // with zeros.
    SP.sort([](const Shared<Texture>& a, const Shared<Texture>& b) { return a->name() < b->name(); });
}

void GifAnim::update() {
    meter += Time::delta();
    if (meter < speed || SP.empty()) return;
    if (const Ref<SpriteRenderer> renderer = node().get<SpriteRenderer>()) renderer->sprite = SP[num];
    ++num;
    // Five pictures run 0, 1, 2, 3, 0; a single one gives 1 >= 0 and stays on 0.
    if (num >= int(SP.size()) - 1) num = 0;
    meter = 0;
}

void DroneCheckingText::update() {
    timer += Time::delta() * 3.5f;
    // The sine's -1 to 1 becomes an alpha of 0 to 1, starting at 0.5 when timer is 0; at 3.5
    // radians a second it repeats after 2π / 3.5 = 1.8 s.
    const Color colour(0.45f, 1, 1, (std::sin(timer) + 1) / 2);
    if (const Ref<Image> image = node().get<Image>()) image->color = colour;
    if (const Ref<Text> label = node().get<Text>()) label->color = colour;
}

void DistanceLineRender::update() {
    const Ref<LineRenderer> line = node().get<LineRenderer>();
    if (!line || !Mars || !Earth) return;
    line->worldSpace = true;
    line->points.resize(2);
    line->points[0] = Mars->position();
    line->points[1] = Earth->position();
}

}  // namespace vq::app::m232001089
