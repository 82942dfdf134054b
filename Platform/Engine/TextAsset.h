#pragma once
// A text or binary asset from a bundle: its bytes as delivered, and those bytes read as text.

#include "Engine/Array.h"
#include "Engine/Object.h"

#include <string>

namespace Engine {

class TextAsset : public Object {
public:
    TextAsset(std::string name, ByteArray bytes)
        : Object(std::move(name))
        , bytes_(std::move(bytes))
    {
    }

    std::string text() const { return bytes_ ? std::string(bytes_->begin(), bytes_->end()) : std::string(); }
    const ByteArray& bytes() const { return bytes_; }

private:
    ByteArray bytes_;
};

} // namespace Engine
