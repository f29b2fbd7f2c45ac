#pragma once

#include "lessons/e14/e141001084/seesaw.h"

namespace vq::app::e141001084 {

/// The board, the seesaw and the weights of each activity; each state shows its own set.
class Models : public Singleton<Models, state_lesson::Models> {
public:
    Ref<Node> Board;  ///< also holds the block copies
    Ref<Box> Wood0, Wood1, Wood2, Wood3;
    Ref<Box> Book, Brick, Dumbel, Pot;
    Ref<Node> Steal, Yarn, Quiz3Block1, Quiz3Block2;

    /// Where the camera looks at the seesaw from, once the marker has opened the lesson.
    static constexpr Vec3 cameraPosition{0, 13.43228f, 0.1473581f};
    static constexpr Vec3 cameraAngles{29, 0, 0};

    /// Puts every weight back, then shows what the current state uses.
    void LoadModel();
    /// Hides and puts back every weight, shows board and seesaw, and removes the block copies.
    void RestModel();
    void Pratice1Reset() { reset({Wood0, Wood1, Wood2, Wood3}); }
    void Pratice2Reset() { reset({Book, Brick, Dumbel, Pot}); }
    void Quiz1Reset() { reset({Wood0, Wood1}); }
    void OnTacking() override;

private:
    static void reset(const List<Ref<Box>>& weights);

    VQ_EXPOSE(Models, Board, Wood0, Wood1, Wood2, Wood3, Book, Brick, Dumbel, Pot, Steal, Yarn, Quiz3Block1,
              Quiz3Block2, LoadModel, RestModel)
};

inline Models& models() { return *Models::Instance(); }

}  // namespace vq::app::e141001084
