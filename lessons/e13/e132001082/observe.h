#pragma once

#include "lessons/e13/e132001082/ui_canvas.h"

namespace vq::app::e132001082 {

/// Shows one animal with three narrations and a panel of facts.
class OBSERVE : public State {
    struct Facts {
        String habitat, food, length, weight, description;

        String sizeLine() const;
    };

    // In the order of the cards.
    static const List<Facts> States;
    static const List<String> sndName;  ///< a clip's name without its number

    void Enter() override;
    void Exit() override;
    void initButton();
    void ShowBottomBt(bool isShow);
    void ShowState(bool isShow);
    static void tell(const String& number, Callback<> then);
};

}  // namespace vq::app::e132001082
