#pragma once

#include "frameworks/event_graph/objects/head_input.h"
#include "lessons/c00/c000300118/graph.h"

namespace vq::app::c000300118 {

using event_graph::EventObject;
using event_graph::HeadInput;

/// Leaves the room for the mode choice.
class ExitObject : public EventObject {
public:
    void OnExecute() override;

    VQ_EXPOSE(ExitObject)
};

/// Shows one thing in place of another.
class ToggleSwapEventObject : public EventObject {
public:
    Ref<Node> toggleTarget;
    Ref<Node> SwapObject;

    void OnExecute() override;

    VQ_EXPOSE(ToggleSwapEventObject, toggleTarget, SwapObject)
};

/// Keeps two event objects enabled alike: this one takes the other's state while it is on, and hands it back.
class SyncExcutedEvent : public Component {
public:
    Ref<EventObject> myEvent;
    Ref<EventObject> targetEvent;

private:
    void onEnable() override { myEvent->isEnableEvent = targetEvent->isEnableEvent; }
    void onDisable() override { targetEvent->isEnableEvent = myEvent->isEnableEvent; }

    VQ_EXPOSE(SyncExcutedEvent, myEvent, targetEvent)
};

/// A camera that draws into its target texture; a capture keeps that picture and saves it to the gallery.
class SR_RenderCamera : public Component {
public:
    static constexpr const char* album = "소리미술관";

    int FileCounter = 0;
    Ref<RawImage> captureImage;  ///< shows the latest capture

    /// `callback` gets the gallery's error, empty on success.
    void CamCapture(Callback<String> callback);
    /// The name of a capture taken at `time`, as 2020_3_5_9_7_2.png.
    static String fileName(const DateTime& time);

private:
    Shared<Texture> Image;

    VQ_EXPOSE(SR_RenderCamera, FileCounter, captureImage)
};

/// Takes a photo by gaze, once the gallery may be written.
class CaptureObject : public EventObject {
public:
    Ref<SR_RenderCamera> renderCamera;
    Ref<Node> captureImage;  ///< shown for three seconds after a capture
    Ref<Text> captureText;

    void OnExecute() override;
    void CallBack_Capture(const String& error);

private:
    void capture();
    Routine Co_Capture();

    VQ_EXPOSE(CaptureObject, renderCamera, captureImage, captureText, CallBack_Capture)
};

/// Shows a camera either everything or the chosen picture alone, on black.
class CameraLayerMask : public Component {
public:
    Ref<Camera> cam;
    LayerMask layerMaskDefault;
    LayerMask selectPicture;

    void SelectPictureView(bool isSelect);

    VQ_EXPOSE(CameraLayerMask, cam, layerMaskDefault, selectPicture, SelectPictureView)
};

}  // namespace vq::app::c000300118
