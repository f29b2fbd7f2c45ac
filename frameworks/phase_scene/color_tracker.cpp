/*
 * Turns points on a page into colours: page points become screen positions, these become texture
 * positions, and the pixels there are averaged per sector. The screen positions are stored in the
 * sector, so CalculateScreenPosition has to run before the texture positions are asked for, and
 * sampleSectors keeps that order. A single reading comes from track, while develop mode runs
 * showSamples as a loop from onEnable until the component is disabled.
 */
#include "frameworks/phase_scene/color_tracker.h"

namespace vq::app::phase_scene {

void ColoringSector::CalculateScreenPosition(Ref<Node> target) {
    _screen_pos.clear();
    for (Vec2 point : _color_points) _screen_pos.add(Camera::main()->worldToScreen(target->toWorldPoint(point)));
}

List<Vec3> ColoringSector::CalculateTexturePosition(Shared<Texture> texture) const {
    // The texture may differ in size from the screen: with a 500 wide texture on a 1000 wide
    // screen, x = 300 becomes 150.
    const Vec2 scale = Vec2(texture->width(), texture->height()) / Screen::size();
    List<Vec3> positions;
    for (Vec3 point : _screen_pos) positions.add(point.xy() * scale);
    return positions;
}

void PelzoColorTracker::wake() {
    Instance = this;
    RTex = TextureCamera->targetTexture;
}

void PelzoColorTracker::onEnable() {
    _pointer_origin->hide();
    // Without develop mode no dots are made and no loop starts; readings then come only on
    // request.
    if (!_develop_mode) return hide(img_tex, _debug_box);
    _pointers.resize(_sectors.size());
    for (int sector = 0; sector < _sectors.size(); ++sector) {
        // Dots from an earlier enabling are kept, and only the lacking ones are cloned.
        while (_pointers[sector].size() < _sectors[sector]._color_points.size()) {
            _pointers[sector].add(_pointer_origin->clone(_pointer_origin->parent()));
        }
    }
    debugging_ = run(showSamples());
}

Shared<Texture> PelzoColorTracker::GetScreenTexture() {
    // It sees the device camera's picture too, with whatever stands before it.
    if (const Ref<Camera> device = Camera::main(); device && device != TextureCamera) {
        TextureCamera->background = device->background;
    }
    if (Application::isHeadless()) TextureCamera->render();  // nothing is drawn there unless it is asked for
    // A new texture is made from the pixels on each call, so a frame already handed out does not
    // change with the next one.
    img_tex->texture = make<Texture>(RTex->pixels());
    return img_tex->texture;
}

Color PelzoColorTracker::CalculateColorAvg(Shared<Texture> texture, const List<Vec3>& points) {
    if (points.empty()) return Color::black;
    Vec3 sum;
    for (Vec3 point : points) {
        // In a 4 wide texture x = 3.9 reads column 3, x = 90 also 3, and x = -5 column 0.
        const int x = clampInt(floorToInt(point.x), 0, texture->width() - 1);
        const int y = clampInt(floorToInt(point.y), 0, texture->height() - 1);
        sum += Color2Vector(texture->pixel(x, y));
    }
    return Vector2Color(sum / points.size());
}

Color PelzoColorTracker::CalculateColorAvg(Shared<Texture> texture, int sector_idx) const {
    return CalculateColorAvg(texture, _sectors[sector_idx]._screen_pos);
}

Color PelzoColorTracker::GetColorFromTexure(Shared<Texture> texture, int sector_idx) {
    const Color average = CalculateColorAvg(texture, _sectors[sector_idx].CalculateTexturePosition(texture));
    // The swatch is coloured outside develop mode too, so _debug_box needs an entry for each
    // sector in either case.
    _debug_box[sector_idx]->color = average;
    return average;
}

List<Color> PelzoColorTracker::sampleSectors(Shared<Texture> frame) {
    List<Color> colors;
    for (int sector = 0; sector < _sectors.size(); ++sector) {
        // Projected anew for each frame, because the page or the camera may have moved since the
        // last one.
        _sectors[sector].CalculateScreenPosition(_target);
        colors.add(GetColorFromTexure(frame, sector));
    }
    return colors;
}

Routine PelzoColorTracker::track(Callback<List<Color>> report) {
    co_await seconds(0.5f);
    report(sampleSectors(GetScreenTexture()));
    // The frame was only needed for the report, so the image lets go of it.
    img_tex->texture = nullptr;
}

Routine PelzoColorTracker::showSamples() {
    while (true) {
        // These waits hand control back to the engine; without them the loop would never let a
        // frame finish.
        co_await nextFrame();
        co_await nextFrame();
        const Shared<Texture> frame = GetScreenTexture();
        sampleSectors(frame);
        for (int sector = 0; sector < _sectors.size(); ++sector) {
            const List<Vec3> texels = _sectors[sector].CalculateTexturePosition(frame);
            for (int point = 0; point < texels.size(); ++point) {
                // Relies on onEnable having made a dot for each point; points added while enabled
                // would have none.
                Node& dot = *_pointers[sector][point];
                dot.setPosition(_sectors[sector]._screen_pos[point].withZ(0));
                // A list of one point gives the dot its own pixel's colour, where the swatch shows
                // the sector's average.
                dot.get<Image>()->color = CalculateColorAvg(frame, List<Vec3>{texels[point]});
                dot.show();
            }
        }
    }
}

}  // namespace vq::app::phase_scene
