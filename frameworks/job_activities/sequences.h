#pragma once

#include "engine/engine.h"
#include "frameworks/job_activities/graph.h"

/// Pictures and motions that play for a while and then report.
namespace vq::app::job_activities {

/// Steps through pictures at a fixed interval. Without a loop the last one stays.
class FrameSequence : public Component {
public:
    List<Shared<Texture>> sequenceImages;
    bool isLoop = false, isAutoPlay = false;
    float playSpeed = 0;  ///< seconds a frame
    Event<> sequenceEndAction;
    bool isPlay = false;

    /// Shows that frame at once; an index outside the frames is ignored.
    void SetIndex(int Index);
    int GetIndex() const { return curPlayIndex; }
    /// Whether the last frame is the current one.
    bool isEnd() const { return curPlayIndex + 1 == sequenceImages.size(); }
    /// Seconds that the current frame has lasted.
    float GetTime() const { return _playSpeed; }

protected:
    FrameSequence() = default;
    virtual void showFrame(Shared<Texture> frame) = 0;
    virtual void onAdvanced() {}
    virtual void onEnded() {}

private:
    void start() override { isPlay = isAutoPlay; }
    void update() override;

    int curPlayIndex = 0;
    float _playSpeed = 0;

    VQ_EXPOSE(FrameSequence, sequenceImages, isLoop, isAutoPlay, playSpeed, sequenceEndAction, isPlay, SetIndex)
};

class TextureSequence : public FrameSequence {
public:
    struct SequenceAction {
        int Index = 0;  ///< runs on advancing to this frame, so never for 0
        Event<> sequenceEvent;

        VQ_EXPOSE(SequenceAction, Index, sequenceEvent)
    };
    Ref<RawImage> rawImage;
    List<SequenceAction> sequenceAction;
    SceneReference endCallBackEvent;

    /// Goes on from the current frame.
    void Play() { isPlay = true; }

private:
    void showFrame(Shared<Texture> frame) override { rawImage->texture = frame; }
    void onAdvanced() override;
    void onEnded() override;

    VQ_EXPOSE(TextureSequence, rawImage, sequenceAction, endCallBackEvent, Play)
};

class MaterialTextureSequence : public FrameSequence {
public:
    Ref<Renderer> renderer;

private:
    void showFrame(Shared<Texture> frame) override { renderer->material()->setTexture(frame); }

    VQ_EXPOSE(MaterialTextureSequence, renderer)
};

/// Stretches a sequence over a given time.
class SetTimeMaterialSequence : public Component {
public:
    Ref<MaterialTextureSequence> sequence;
    float LimitTime = 0;  ///< seconds

private:
    void update() override;

    bool isEnd = false;

    VQ_EXPOSE(SetTimeMaterialSequence, sequence, LimitTime)
};

/// Goes evenly from one value to another, and starts `tweenComplete` a frame after arriving.
class LinearTween : public Component {
public:
    Ref<Node> target;
    Vec3 from, to;
    float time = 0;  ///< seconds
    Ref<GameEvent> tweenComplete;

    void TweenStart() { run(play()); }

protected:
    LinearTween() = default;
    virtual void apply(Vec3 value) = 0;

private:
    Routine play();

    VQ_EXPOSE(LinearTween, target, from, to, time, tweenComplete, TweenStart)
};

class TweenPositionUI : public LinearTween {
    void apply(Vec3 value) override;

    VQ_EXPOSE(TweenPositionUI)
};

class TweenScaleUI : public LinearTween {
    void apply(Vec3 value) override { target->setLocalScale(value); }

    VQ_EXPOSE(TweenScaleUI)
};

/// Takes white pictures and texts to clear in one second.
Routine fadeAway(List<Ref<Graphic>> graphics);

}  // namespace vq::app::job_activities
