#pragma once

#include "frameworks/viewer_scene/mode_choice.h"

namespace vq::app::e132001006 {

using namespace viewer_scene;

/// The stage selection and every noise place: which scene comes next, and when a place's noise begins.
class Handler : public ButtonEventHandler {
public:
    List<Ref<Director>> m_animation;  ///< what makes and shows the place's noise
    Ref<Node> m_SecondTitle;          ///< the stage selection's title once a place has been seen

    Handler() { exitButtons = {"Exit_Btn"}; }

    void HandleOver(Ref<Node> sender) override;
    void StartScene();

private:
    void start() override;

    VQ_EXPOSE(Handler, m_animation, m_SecondTitle, StartScene)
};

}  // namespace vq::app::e132001006
