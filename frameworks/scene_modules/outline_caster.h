#pragma once

#include "engine/engine.h"
#include "engine/render/command_list.h"

namespace vq::app::scene_modules {

/// Beside a renderer: gives it a glow while an OutlineCaster's camera draws it.
class OutlineObject : public Component {
public:
    Color color = Color::yellow;
    bool _occlusion = false;      // what lies before it hides its glow
    bool _occlusionCull = false;  // with `_occlusion`: its back faces do not count
    bool _transparent = false;    // the clear pixels of its picture do not count
    String shaderPropertyName = "_MainTex";

private:
    friend class OutlineCaster;

    void onEnable() override;
    void onDisable() override;

    Ref<Renderer> renderer;
    List<Shared<Material>> sharedMaterials;

    VQ_EXPOSE(OutlineObject, color, _occlusion, _occlusionCull, _transparent, shaderPropertyName)
};

struct OutlineManager {
    static OutlineManager& Instance();

    List<Ref<OutlineObject>> objs;  // the enabled ones, in the order of enabling
};

/// On a camera: draws the silhouettes of the OutlineObjects small, blurs them, and adds the blur around the objects.
class OutlineCaster : public Component, public CameraHooks {
public:
    bool transparentSupported = true;
    int downScale = 2;   // the silhouettes' picture is halved this often, 0 to 4
    int interation = 2;  // blur levels, 1 to 6
    float offset = 0.5f;
    float colorIntensity = 3;

    // For sliders.
    void setDownScale(float value) { downScale = static_cast<int>(value); }
    void setInteration(float value) { interation = static_cast<int>(value); }
    void setColorIntensity(float value) { colorIntensity = value; }

private:
    /// Of the shader "Hidden/OutlineCommandBuffer".
    enum Pass { OccludedCulled, Occluded, Plain, Mask, BlurDown, BlurUp, Composite, WithAlpha };

    void onEnable() override;
    void onDisable() override;
    void onPreRender(Camera&) override { DrawBuffer(); }

    void Init();
    void DrawBuffer();
    void DrawSubmesh(const OutlineObject& obj, int subMeshNumber, Shared<Material> mat);
    /// Returns the name of the blurred picture.
    String DualBlur(const String& source);
    void ReleaseDualBlurBuffers();
    void ClearBuffer(const String& rt, Color color);
    void getShrunk(const String& target, int halvings);

    Ref<Camera> cam;
    Shared<Material> BlitMat;
    Shared<CommandList> buffer, finalBlitPassOnlyCommandBuffer;
    List<String> tempsRTs;

    VQ_EXPOSE(OutlineCaster, transparentSupported, downScale, interation, offset, colorIntensity, setDownScale,
              setInteration, setColorIntensity)
};

}  // namespace vq::app::scene_modules
