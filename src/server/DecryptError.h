#pragma once

#include <stdexcept>
#include <string>

// A data-server reply that does not decipher: not Base64, not whole blocks, or bad padding
// (a wrong key or a damaged reply). The text never holds the key, the vector or the data.
class DecryptError : public std::runtime_error {
public:
    explicit DecryptError(const std::string& description) : std::runtime_error(description) {}
};
