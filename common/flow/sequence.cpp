/*
 * Unescapes line breaks in scene text: the four characters a, backslash, n, b become three.
 */
#include "common/flow/sequence.h"

namespace vq::app {

String newLineReplace(const String& InText) { return replaceAll(InText, "\\n", "\n"); }

}  // namespace vq::app
