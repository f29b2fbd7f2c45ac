#pragma once

#include "frameworks/event_graph/game_event_player.h"

namespace vq::app::event_graph {

class DialogCanvas;

/// Shows and speaks a record of the player's dialog.
class Action_Dialog : public Action_Base {
public:
    enum class EndType { None, WatingEvent };
    static constexpr const char* DialogCanvasPath = "Dialog/Prefab/UI/DialogCanvas";

    String Index;
    SceneReference posTarget;  ///< where the window stands
    bool setPosTargetParent = false;
    EndType endType = EndType::None;
    float closeDialogTime = 0;    ///< seconds; with 0 a typed line of the end type None stays until it is ended
    bool useInputEffect = false;  ///< types the line
    float inputEffectDelay = 0;   ///< seconds a character; must be positive for typing
    Ref<GameEvent> watingEvent;
    Event<> dialogTextCompleteFunc;

    void CallBack_TextComplete() { dialogTextCompleteFunc(); }
    void SetEventEndTime(bool isEndTime) { isEventEndTime = isEndTime; }
    bool GetEventEndTime() const { return isEventEndTime; }
    bool isSpeaking() const { return audioSource && audioSource->isPlaying(); }

    ActionType GetActionType() const override { return ActionType::Dialog; }
    void OnActionStart(GameEvent& gameEvent) override;
    void OnActionUpdate(GameEvent& gameEvent) override;
    void OnActionEnd(GameEvent& gameEvent) override;
    void SkipAction(GameEvent& gameEvent) override;

protected:
    /// The voice that a record's "Sound" names; none for silence.
    virtual Shared<AudioClip> voiceFor(const String& sound) const { return Assets::find<AudioClip>(sound); }
    /// What each window is copied from.
    virtual Ref<Node> windowTemplate() const { return Assets::prototype(DialogCanvasPath); }
    /// Sees each field of the record in its order, before the voice starts.
    virtual void readField(const XMLData&) {}

private:
    void findRecord(const GameEventPlayer& player);
    String field(StringView key, StringView otherwise = "") const;
    void speak(Node& speaker, Shared<AudioClip> voice);
    void openWindow();
    void closeWindow();

    bool isEventEndTime = false;  ///< the line may close
    float _closeDialogTime = 0;
    Ref<DialogCanvas> dialogCanvas;
    List<XMLData> targetData;
    Ref<AudioSource> audioSource;

    VQ_EXPOSE(Action_Dialog, Index, posTarget, setPosTargetParent, endType, closeDialogTime, useInputEffect,
              inputEffectDelay, watingEvent, dialogTextCompleteFunc)
};

/// The dialog window. It types the line and tells its action when the line may close.
class DialogCanvas : public Component {
public:
    Ref<Text> nameText;
    Ref<Text> dialogText;
    Ref<Image> backGround;

    void SettingDialog(const String& _name, const String& _text, bool _isShow, Ref<Action_Dialog> actionDialog);
    Ref<Action_Dialog> dialog() const { return targetDialog; }

private:
    void wake() override;
    void update() override;
    void type();
    void showLine();
    void checkEnd();

    bool isShow = false;
    Ref<Action_Dialog> targetDialog;
    String targetText;
    String inputText;
    int index = 0;
    float _delayTime = 0;
    bool isEnd = false;
    bool isTextComplete = false;
    bool plain = false;  ///< no speaker, no hidden text, and no hold of a line without a close time

    VQ_EXPOSE(DialogCanvas, nameText, dialogText, backGround)
};

}  // namespace vq::app::event_graph
