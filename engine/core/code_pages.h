#pragma once

namespace vq::CodePages {

/// Lets go of the pages of the program's own code and read-only data that are in memory; those that are used again
/// come back from the file.
/// The end of the first frame does it, which gives back what only start-up ran: every lesson's registrations.
void release();

}  // namespace vq::CodePages
