#include "frameworks/phase_scene/movie_sections.h"

namespace vq::app::e161001072 {

using namespace phase_scene;

/// The observatory movie in three sections, without a panorama, a play/stop button or pop-up films.
class e161001072_Observatory360 : public SectionedMovieScene {
    const List<MovieSection>& sections() const override {
        static const List<MovieSection> sections = {
            {.narration = "Science/22/na_22_01_00"},
            {},
            {.stops = {10.0, 37.17}},
            {.movieStart = 51.0, .stops = {38.0}},
            {.narration = "Science/22/na_22_01_19", .movieStart = 123.0, .closing = true},
        };
        return sections;
    }

    VQ_EXPOSE(e161001072_Observatory360)
};

}  // namespace vq::app::e161001072
