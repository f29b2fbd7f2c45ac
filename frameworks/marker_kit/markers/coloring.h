#pragma once

#include "frameworks/marker_kit/markers/handlers.h"

namespace vq::app::marker_kit {

/// Dresses models in the colours of a printed drawing. Once its corners are on screen it captures the screen, maps
/// that onto a flat mesh, and captures the flat mesh through a second camera.
class ColoringDrawCtrl : public Component {
public:
    /// The last one that woke.
    static inline Ref<ColoringDrawCtrl> Instance;

    Shared<Texture> m_tex;     ///< the latest capture; in the end, the drawing
    Ref<Camera> m_mainCamera;  ///< default: the main one
    Ref<Node> m_objLT, m_objRT, m_objLB, m_objRB;
    Ref<Node> m_objDrawMesh;  ///< lies over the drawing; it is taken to be at the world's origin
    Ref<Node> m_objTarget;    ///< the flat mesh, with a UV for each vertex of the draw mesh
    Nodes m_objDraws;         ///< get the drawing, and are shown
    Ref<Node> m_objCamera;    ///< the second camera
    Nodes m_objOff;           ///< hidden during each capture
    Nodes m_objDisable;       ///< hidden in the end
    Ref<Node> m_objGuide;     ///< optional; hidden when the capture begins
    Event<Shared<Texture>> OnCaptureEnd;
    float m_fMarkerRatio = 1;  ///< the drawing's width over its height
    bool m_bUpdate = true;     ///< still waiting for the drawing

    bool IsCaptureEnd() const { return end; }

protected:
    void wake() override;
    void onDestroy() override;
    void update() override;

private:
    bool areCornersOnScreen() const;
    Routine DrawCapture();
    Routine TakeScreenshot();

    bool end = false;

    VQ_EXPOSE(ColoringDrawCtrl, m_objDraws, m_mainCamera, m_objLT, m_objRT, m_objLB, m_objRB, m_objDrawMesh,
              m_objTarget, m_objCamera, m_objOff, m_objDisable, m_objGuide, OnCaptureEnd, m_fMarkerRatio, m_bUpdate)
};

/// Captures only while the content rests on its marker, and shows a preview.
class AnimColoringDrawCtrl : public ColoringDrawCtrl {
public:
    Ref<C_AnimationManager> m_anim;
    Ref<Image> m_texPreview;  ///< optional

    void SetTexPreview(Shared<Texture> texture) {
        if (m_texPreview) m_texPreview->setSprite(texture);
    }

private:
    void wake() override {
        ColoringDrawCtrl::wake();
        OnCaptureEnd.add({this, &AnimColoringDrawCtrl::SetTexPreview});
    }
    void update() override {
        if (m_anim && !m_anim->m_bTargetLost && !m_anim->m_bUpdate) ColoringDrawCtrl::update();
    }

    VQ_EXPOSE(AnimColoringDrawCtrl, m_anim, m_texPreview)
};

/// Gives its renderer a unit quad of many cells, fine enough to undo the camera's perspective.
class ColoringGrid : public Component {
public:
    /// The `ColoringDrawCtrl` above it calls this when it wakes.
    void build();

    VQ_EXPOSE(ColoringGrid)
};

}  // namespace vq::app::marker_kit
