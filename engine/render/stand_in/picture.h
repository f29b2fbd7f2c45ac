#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/expose.h"
#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"
#include "engine/render/text/text_layout.h"

namespace vq {

/// One layer of a drawing: give one of the first seven fields. Lengths are the picture's pixels, **from its top left**.
struct Figure {
    String text;          ///< A label or emoji, centred on `at`.
    List<float> rect;     ///< x, y, width, height
    List<float> circle;   ///< x, y, radius; a second radius makes an ellipse
    List<float> pie;      ///< x, y, radius, from, to: degrees clockwise from the top
    List<float> polygon;  ///< x, y of each corner
    List<float> line;     ///< x, y of each point
    List<float> arrow;    ///< a line with a head at its end

    Vec2 at;
    float size = 36;              ///< Of a text.
    std::optional<Color> color;   ///< Dark ink if not given; a shape with only a `stroke` stays hollow.
    std::optional<Color> fade;    ///< The colour at a shape's foot.
    std::optional<Color> stroke;  ///< A shape's border, a text's halo.
    float width = 5;              ///< Of a line or border.
    float round = 0;              ///< A rectangle's corner radius.
    float dash = 0;               ///< Length of a line's dashes.
    bool smooth = false;          ///< Curves through the points of a line, arrow or polygon.

    VQ_EXPOSE(Figure, text, at, size, color, rect, circle, pie, polygon, line, arrow, fade, stroke, width, round, dash,
              smooth)
};

/// What surrounds the viewer in a 360 photo.
enum class Horizon {
    None,
    Field,
    Mountains,
    Forest,
    Sea,
    City,
    Village,
    Desert,
    Snow,
    Indoor,
    Cave,
    Underwater,
    Space
};

/// Something that stands in a 360 photo. Angles are degrees.
struct Landmark {
    String emoji;
    float yaw = 0;  ///< Clockwise from north, which is straight ahead (+z).
    String caption;
    float size = 24;             ///< Its height.
    std::optional<float> pitch;  ///< Of its middle, above the horizon; if not given it stands on the ground.
    /// A drawing of 640 x 480, standing on its foot, in place of the emoji: a thing that no emoji shows.
    List<Figure> draw;

    bool hasPicture() const { return !emoji.empty() || !draw.empty(); }

    VQ_EXPOSE(Landmark, emoji, yaw, caption, size, pitch, draw)
};

/// A drawing laid out for a picture of its own size, shown scaled in a frame where a card's emoji would stand: a
/// lesson's drawn preview on its catalogue card.
struct InsetDrawing {
    std::optional<Color> color;  ///< Its background; else the card's shows through.
    Vec2 size;                   ///< The pixels it is laid out in. Zero: 640 x 480.
    List<Figure> draw;
    List<float> show;  ///< x, y, width, height of it that the frame shows. Empty: all of it.

    VQ_EXPOSE(InsetDrawing, color, size, draw, show)
};

/// Describes the picture that stands in for a missing file. What is given decides its kind:
/// `horizon` a 360 photo; `draw` a drawing; `emoji` alone a cut-out; `color` alone a plain fill; else a card.
struct PictureStandIn {
    String emoji;  ///< One or a few.
    String caption;
    /// A card's colour (else one that follows from its text), a drawing's background (else clear), a 360 photo's hills,
    /// houses or walls.
    std::optional<Color> color;
    Vec2 size;  ///< Pixels. Zero: 640 x 480 for a card or drawing, 256 x 256 for a cut-out, 4096 x 2048 for a photo.
    List<Figure> draw;
    /// Of a drawing: the part of it that the picture shows, x, y, width and height in the pixels that its figures count
    /// in, scaled to fit the picture whole and centred in it, so that a drawing made for one picture serves another.
    /// If not given, the figures count in the picture's own pixels.
    List<float> view;
    /// Of a card without an emoji: a drawing where its emoji would stand, in its pixels from the top left, for a thing
    /// that no emoji shows; the caption keeps its plate at the foot.
    List<Figure> over;
    /// Of a card without an emoji: a drawing of another size, or the part of it that it shows, scaled into a frame as
    /// large as fits where its emoji would stand, clear of a catalogue card's marks and of its caption's plate.
    InsetDrawing inset;
    /// Of a catalogue card's picture, whose top corners carry the card's marks: a row of several emoji keeps below
    /// them.
    bool cardMarks = false;
    /// Of a card read small, as a catalogue card or a lesson's preview on a small tablet: a caption too long for one
    /// line wraps onto two at a word break, on a taller plate, before its letters shrink, and they shrink by a tenth at
    /// most. A catalogue card's (`cardMarks`) always does.
    bool captionWraps = false;

    Horizon horizon = Horizon::None;
    std::optional<Color> sky, ground;
    List<Landmark> landmarks;
    /// Of a 360 photo's caption's middle, in degrees above the horizon, where a screen's panel before the view's
    /// middle would hide it at the usual place; if not given it stands some 12 degrees up, clear of the landmarks.
    std::optional<float> captionPitch;
    /// Of a 360 photo with `captionPitch`: the yaw of the caption's middle, clockwise from the north, where it stands
    /// in place of over the north.
    std::optional<float> captionYaw;
    /// Of a 360 photo: whether the marks of north, east, south and west ring its sky 40° up. A night sky whose own
    /// signs a lesson draws there goes without, and a room or a cave (`Horizon::Indoor`, `Horizon::Cave`) never has
    /// them: see `hasCompass`.
    bool compass = true;
    /// Of a 360 photo of the sea: whether its shore is of grey rock broken by the waves, in place of a sandy beach.
    bool rockyShore = false;

    /// Of a 360 photo: whether it paints the compass's marks. Not indoors, in a room, hall or studio, nor in a cave,
    /// where no one reads the bearings off the ceiling or the roof.
    bool hasCompass() const { return compass && horizon != Horizon::Indoor && horizon != Horizon::Cave; }

    /// Of a card with an `inset`: the frame that shows it, in the card's pixels from the top left, and the card's
    /// pixels to one of the drawing's.
    struct InsetPlace {
        Rect frame;
        float scale;
    };
    std::optional<InsetPlace> insetPlace() const;

    bool isDescribed() const;
    /// Of a card of emoji with a caption: the caption's words on the plate at its foot, in its pixels from the bottom
    /// left.
    std::optional<TextLayout> cardCaption() const;
    /// Of a card of emoji with a caption: the plate that carries it at its foot, in its pixels from the bottom left.
    std::optional<Rect> cardCaptionPlate() const;
    /// Of what `paint` gives.
    Vec2 paintedSize() const;
    Bitmap paint() const;
};

}  // namespace vq
