#pragma once

#include <stdexcept>

namespace brastelin {

// A file could not be read or written; the text names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file was read but its contents are not what the program writes; the text names the file,
// the element or key, and what was expected.
class FileFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A colour text that does not start with five or six hexadecimal digits RRGGBB.
class ColourTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace brastelin
