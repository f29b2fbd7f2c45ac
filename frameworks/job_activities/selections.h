#pragma once

#include "engine/engine.h"
#include "frameworks/job_activities/sequences.h"

/// Pairs, picture pieces and options, each taken once.
namespace vq::app::job_activities {

/// Picking a source opens its own target only.
class BIO_Matching : public Component {
public:
    struct BIOObject {
        Ref<Node> indicator, targetIndicator;
        Ref<EventObject> eventObject, targetEventObject;
        Ref<RawImage> targetImage;
        Shared<Texture> dragTargetImage, completeTargetImage;
        Ref<Node> dragObject;
        bool isSuccess = false;

        /// Offers or withdraws the source.
        void SetEnable(bool isEnable);
        void setTargetOpen(bool isOpen);

        VQ_EXPOSE(BIOObject, indicator, targetIndicator, eventObject, targetEventObject, targetImage, dragTargetImage,
                  completeTargetImage, dragObject)
    };
    List<BIOObject> eventObjects;
    Ref<GameEvent> callBackComplete;

    void WhenShownGroupSelect();
    void OnDisableGroupSelect();
    void SelectEvent(Ref<EventObject> eventObject);
    void CompleteEvent(Ref<EventObject> eventObject);
    void CheckCompleteEvent();

private:
    int selectObject = -1;  // the pair being solved

    VQ_EXPOSE(BIO_Matching, eventObjects, callBackComplete, WhenShownGroupSelect, OnDisableGroupSelect, SelectEvent,
              CompleteEvent, CheckCompleteEvent)
};

/// Pieces that the gaze carries to their places. A `DragRoot` below its node is where the piece being carried
/// travels, over the others; placed, it goes back to its own parent.
class PictureFixUI : public Component {
public:
    /// A carried piece slides over nodes with these tags.
    static constexpr const char *PictureTag = "PictureFix", *EventTag = "EventObject", *HotTag = "hot",
                                *DummyTag = "dummy";

    struct LinkFix {
        Ref<EventObject> fixObject;
        Ref<Node> fixIndicator;
        Ref<EventObject> targetObject;
        Ref<Node> targetIndicator;
        bool isComplete = false;

        VQ_EXPOSE(LinkFix, fixObject, fixIndicator, targetObject, targetIndicator)
    };
    Ref<GameEvent> callBackSelectFixObject, callBackSelectTargetObjectFailed;
    List<Ref<TextureSequence>> textureSequence, numberSequence;  ///< by level
    int Level = 0;
    List<LinkFix> linkObjects;
    Ref<HeadInput> headInput;

    void ActivateFixIndicatorObjects();
    void DeactivateFixIndicatorObjects();
    void ActivateTargetIndicatorObjects();
    void DeactivateTargetIndicatorObjects();
    void EnableFixEventObjects();
    void EnableFixTargetEventObjects();
    void SelectFixButton(Ref<EventObject> eventObject);
    void SelectFixTargetButton(Ref<EventObject> eventObject);

private:
    void update() override;
    List<LinkFix> loosePieces() const;

    /// Back where the scene had it, the piece that travelled over the others while it was carried.
    void putDown();

    int selectObject = -1;  // the carried piece
    /// The carried piece while it travels under the drag root below this node, if the scene has one, and its parent.
    Ref<Node> carried_, carriedFrom_;
    int carriedIndex_ = 0;  ///< its place among its parent's children

    VQ_EXPOSE(PictureFixUI, callBackSelectFixObject, callBackSelectTargetObjectFailed, textureSequence, numberSequence,
              linkObjects, headInput, ActivateFixIndicatorObjects, DeactivateFixIndicatorObjects,
              ActivateTargetIndicatorObjects, DeactivateTargetIndicatorObjects, EnableFixEventObjects,
              EnableFixTargetEventObjects, SelectFixButton, SelectFixTargetButton)
};

class ModellingOption : public Component {
public:
    Ref<GameEvent> completeEvent;
    List<Ref<EventObject>> eventObjects;
    List<Ref<Node>> Indicators;

    void ResetIndicators();
    void DeactivateIndicators() { hide(Indicators); }
    void DisableButtons() { setGazeable(eventObjects, false); }
    /// Offers the options not yet taken, or reports that none is left.
    void ResetButtons();

    VQ_EXPOSE(ModellingOption, completeEvent, eventObjects, Indicators, ResetIndicators, DeactivateIndicators,
              DisableButtons, ResetButtons)
};

}  // namespace vq::app::job_activities
