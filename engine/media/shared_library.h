#pragma once

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace vq {

/// Why a sound or video cannot be opened, decoded or written.
struct MediaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A library loaded on first use, and kept. Linking FFmpeg and eSpeak NG instead would add some 150 ms to the start
/// of every process, though most (the catalogue, nearly all tests) never call them.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* file) : handle_(::dlopen(file, RTLD_LAZY)) {
        if (!handle_) throw MediaError(::dlerror());
    }

    /// Also finds the functions of the libraries that this one needs.
    template <class Function>
    Function* find(const char* name) const {
        void* address = ::dlsym(handle_, name);
        if (!address) throw MediaError(std::string("missing library function ") + name);
        return reinterpret_cast<Function*>(address);
    }

private:
    void* handle_;
};

/// Declares a member that points to the C function of that name in the member `library`.
#define VQ_IMPORT(name) decltype(::name)* const name = library.find<decltype(::name)>(#name)

}  // namespace vq
