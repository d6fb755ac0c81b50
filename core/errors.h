#pragma once

#include <stdexcept>
#include <string>

namespace grindstar {

// The two errors the runtime can raise inside a handler. The game catches
// both before they reach the event loop; a career is never lost to them.
class OverflowError : public std::runtime_error {
public:
    OverflowError() : std::runtime_error("Overflow") {}
};

class TypeMismatchError : public std::runtime_error {
public:
    explicit TypeMismatchError(const std::string& text)
        : std::runtime_error("Type mismatch: \"" + text + "\" is not a number") {}
};

}  // namespace grindstar
