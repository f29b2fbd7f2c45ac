#pragma once

namespace vq::CodePages {

/// Lets go of the pages of code and read-only data, the program's and its libraries', that are in memory; those that
/// are used again come back from their files. The end of the first frame does it, which gives back what only start-up
/// ran: every lesson's registrations, and the driver's compiler once the first shaders are made. Under a debugger,
/// whose breakpoints lie in those pages, it does nothing.
void release();

}  // namespace vq::CodePages
