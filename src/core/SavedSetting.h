#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Log.h"
#include "platform/save/SaveFile.h"

// A saved setting, or nothing when the key is absent or its value cannot be read. A value
// that cannot be read is logged and left in the file, and the caller's default stays.
template <class T>
std::optional<T> LoadSavedSetting(std::string_view key) {
    try {
        if (!save::KeyExists(key)) {
            return std::nullopt;
        }
        return save::Load<T>(key);
    } catch (const std::exception& failure) {
        engine::Log::Line(std::string("Cannot read a saved setting: ") + failure.what());
        return std::nullopt;
    }
}

// Whether the key is saved; false, with a log line, when the save file cannot be read.
inline bool IsSettingSaved(std::string_view key) {
    try {
        return save::KeyExists(key);
    } catch (const std::exception& failure) {
        engine::Log::Line(std::string("Cannot read the save file: ") + failure.what());
        return false;
    }
}
