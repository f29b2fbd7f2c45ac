#pragma once

#include "engine/core/expose.h"

namespace vq {

/// Something that scenes name and share, held by Shared<T>: a picture, a sound, a material, a lesson's data.
/// Its exposed fields describe its stand-in; a real file of its name takes the stand-in's place.
class Asset : public Object {
public:
    const String& name() const { return name_; }
    void setName(StringView name) { name_ = name; }

    bool hasFile() const { return static_cast<bool>(readFile_); }
    /// Read anew on every call; empty when there is no file or it cannot be read.
    Bytes file() const { return readFile_(); }
    /// With its dot, in lower case.
    const String& fileExtension() const { return fileExtension_; }
    void setFile(StringView extension, Function<Bytes()> read) {
        fileExtension_ = extension;
        readFile_ = read;
    }

    /// The stand-in as it was made when packed, so that a launch need not make it again; empty without one.
    Bytes packedStandIn() const { return readStandIn_ ? readStandIn_() : Bytes(); }
    void setPackedStandIn(Function<Bytes()> read) { readStandIn_ = read; }

    /// The extensions of the real files that this class reads, such as ".png .jpg".
    virtual const char* acceptedExtensions() const { return ""; }
    /// Its name, file and fields are set.
    virtual void onLoaded() {}

    String describe() const override { return name_; }

private:
    String name_;
    String fileExtension_;
    Function<Bytes()> readFile_;
    Function<Bytes()> readStandIn_;

    VQ_EXPOSE(Asset)
};

/// Text or raw bytes: a real file, or `text` written in the scene data.
class DataFile : public Asset {
public:
    String content() const;
    Bytes bytes() const;

    const char* acceptedExtensions() const override { return ".txt .json .xml .csv .bytes"; }

private:
    String text;

    VQ_EXPOSE(DataFile, text)
};

}  // namespace vq
