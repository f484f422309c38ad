#pragma once

#include <stdexcept>
#include <string>

namespace save {

// The save file could not be opened, read or written.
class SaveFileError : public std::runtime_error {
public:
    SaveFileError(std::string file, const std::string& reason)
        : std::runtime_error(file + ": " + reason), file_(std::move(file)), reason_(reason) {}

    const std::string& File() const { return file_; }
    // What went wrong, without the file's name.
    const std::string& Reason() const { return reason_; }

private:
    std::string file_;
    std::string reason_;
};

// A stored value that cannot be read as the asked type. The value stays in the file untouched.
class LoadError : public SaveFileError {
public:
    LoadError(std::string file, std::string key, std::string reason)
        : SaveFileError(file, "cannot read \"" + key + "\": " + reason),
          key_(std::move(key)),
          reason_(std::move(reason)) {}

    const std::string& Key() const { return key_; }
    // Why the value cannot be read, without the file's name or the key.
    const std::string& Reason() const { return reason_; }

private:
    std::string key_;
    std::string reason_;
};

}  // namespace save
