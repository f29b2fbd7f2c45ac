#pragma once

#include "frameworks/event_graph/game_event.h"

namespace vq::app::event_graph {

/// A caption that shows when the bar passes its mark.
struct LoadLevelText {
    float progress = 0;
    String text;

    VQ_EXPOSE(LoadLevelText, progress, text)
};

/// Loads a scene in place of the current ones, or several beside them, with an optional bar and captions.
class Action_LoadLevel : public Action_Base {
public:
    String loadLevelAsync;
    List<String> loadLevelAdditive;
    List<LoadLevelText> loadLevelText;
    Ref<Text> loadUIText;
    Ref<Image> loadUIBar;
    String activeSceneName;
    String leaveViewerBefore;  ///< a scene name: loading it first takes the AR camera out of the stereo viewer
    String leaveViewerAfter;   ///< a scene name: the same once it has loaded
    bool isLoading = false;

    ActionType GetActionType() const override { return ActionType::LoadLevel; }
    void OnActionUpdate(GameEvent& gameEvent) override;

private:
    Routine Co_StartLoadLevel(Ref<GameEvent> gameEvent);
    Routine Co_AsyncLoadLevelAdditive(Shared<SceneLoad> load, int index);
    void showProgress(float progress, int index, bool logsCaptions);

    float lastFill_ = 0;

    VQ_EXPOSE(Action_LoadLevel, loadLevelAsync, loadLevelAdditive, loadLevelText, loadUIText, loadUIBar,
              activeSceneName, leaveViewerBefore, leaveViewerAfter)
};

class Action_UnloadScene : public Action_Base {
public:
    String unloadLevelAsync;
    bool isLoading = false;

    ActionType GetActionType() const override { return ActionType::UnLoadLevel; }
    void OnActionUpdate(GameEvent& gameEvent) override;

private:
    Routine unload(Ref<GameEvent> gameEvent);

    VQ_EXPOSE(Action_UnloadScene, unloadLevelAsync)
};

}  // namespace vq::app::event_graph
