/*
 * Serves text or bytes from the real file if one is set, even when it reads as empty, else from
 * `text`.
 */
#include "engine/scene/asset.h"

#include "engine/core/text.h"

namespace vq {

String DataFile::content() const { return hasFile() ? fromBytes(file()) : text; }
Bytes DataFile::bytes() const { return hasFile() ? file() : toBytes(text); }

}  // namespace vq
