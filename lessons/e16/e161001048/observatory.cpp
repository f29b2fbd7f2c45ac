#include "frameworks/phase_scene/movie_sections.h"

namespace vq::app::e161001048 {

using namespace phase_scene;

/// A visit to an observatory in one 360 movie of three sections, after a look round its panorama.
class e161001048_Observatory360 : public SectionedMovieScene {
    const List<MovieSection>& sections() const override {
        static const List<MovieSection> sections = {
            {.view = Vec2(-1.5f, 35.76f), .narration = "Science/22/na_22_01_00"},
            {},
            {.view = Vec2(90.26f, 23.84f),
             .stops = {12.0, 42.0},
             .popupFiles = {"Pelzo22_moive1.mp4", "Pelzo22_moive2.mp4"}},
            {.movieStart = 55.5, .stops = {38.0}, .popupFiles = {"Pelzo22_moive3.mp4", "Pelzo22_moive4.mp4"}},
            {.narration = "Science/22/na_22_01_19",
             .movieStart = 129.0,
             .popupFiles = {"Pelzo22_moive5.mp4"},
             .closing = true},
        };
        return sections;
    }

    VQ_EXPOSE(e161001048_Observatory360)
};

}  // namespace vq::app::e161001048
