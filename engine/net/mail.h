#pragma once

#include "engine/core/basics.h"

namespace vq {

/// Hands a plain mail to the SMTP server of the setting "mail_server", and holds up the frame until it is taken.
/// Throws a Fault when it is not, and for a line break in any part but the body.
void sendMail(const String& sender, const String& receiver, const String& subject, const String& body);

}  // namespace vq
