#pragma once

#include "engine/engine.h"

namespace vq::app::phase_scene {

/// An area of a colouring page.
struct ColoringSector {
    List<Vec2> _color_points;  ///< in the page's x-y plane
    List<Vec3> _screen_pos;

    void CalculateScreenPosition(Ref<Node> target);
    List<Vec3> CalculateTexturePosition(Shared<Texture> texture) const;

    VQ_EXPOSE(ColoringSector, _color_points)
};

/// Reads the colours that the pupil has painted on a page that the camera sees.
class PelzoColorTracker : public Component {
public:
    static inline Ref<PelzoColorTracker> Instance;

    Ref<Node> _target;  ///< the page
    List<ColoringSector> _sectors;
    Ref<Camera> TextureCamera;    ///< its target texture is read
    List<Ref<Image>> _debug_box;  ///< a swatch for each sector
    Ref<RawImage> img_tex;
    bool _develop_mode = false;  ///< shows the frame, the swatches and a dot on every point
    Ref<Node> _pointer_origin;   ///< the dots' template

    /// Reports a colour for each sector, half a second later.
    void TrackColor(Callback<List<Color>> fun_result) { run(track(fun_result)); }
    Shared<Texture> GetScreenTexture();
    Color GetColorFromTexure(Shared<Texture> texture, int sector_idx);
    /// Opaque; black without points. A point outside counts as the nearest one inside.
    static Color CalculateColorAvg(Shared<Texture> texture, const List<Vec3>& points);
    Color CalculateColorAvg(Shared<Texture> texture, int sector_idx) const;
    static Color Vector2Color(Vec3 v) { return {v.x, v.y, v.z, 1}; }
    static Vec3 Color2Vector(Color c) { return {c.r, c.g, c.b}; }

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override { debugging_.stop(); }
    List<Color> sampleSectors(Shared<Texture> frame);
    Routine track(Callback<List<Color>> report);
    Routine showSamples();

    Shared<RenderTexture> RTex;
    List<List<Ref<Node>>> _pointers;
    RoutineHandle debugging_;

    VQ_EXPOSE(PelzoColorTracker, _target, _sectors, TextureCamera, _debug_box, img_tex, _develop_mode, _pointer_origin)
};

}  // namespace vq::app::phase_scene
