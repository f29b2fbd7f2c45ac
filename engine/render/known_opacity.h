#pragma once

#include <string_view>

namespace vq {

class Texture;
struct PictureStandIn;

// What can be told of a picture's opacity without making its pixels, as a survey of the screen needs where no frame
// uploads a picture.

/// Whether the file's header says that no pixel lets anything through: a JPEG, or a PNG of grey, colour or a palette
/// without alpha and without a transparent colour. A PNG with alpha is not known to be opaque.
bool isOpaqueFile(std::string_view bytes);
/// Whether every pixel of what the stand-in paints lets nothing through, as its description alone tells: a 360 photo,
/// a card or a plain fill of an opaque colour, a drawing on an opaque background or under an opaque rectangle over all
/// of it.
bool paintsOpaque(const PictureStandIn& picture);
/// Whether every pixel of the picture lets nothing through, as far as is known without making it: from its last upload
/// while that holds, else from its file's header or its stand-in's description. False where that does not tell, as
/// for pixels from code. Of a sprite, its atlas's.
bool isKnownOpaque(const Texture& texture);

}  // namespace vq
