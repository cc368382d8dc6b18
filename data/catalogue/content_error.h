#pragma once
// Failures of the content: a catalogue value of the wrong kind, a missing key that must be there,
// an operation the read-only catalogues refuse. They reach the caller as exceptions.

#include <stdexcept>

namespace meadow {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace meadow
