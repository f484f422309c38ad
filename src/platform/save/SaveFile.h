#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/save/MathsSerializers.h"
#include "platform/save/SaveError.h"
#include "platform/save/Serializer.h"

namespace save {

// A typed key-value save file: one SQLite database per file in the save directory, each value
// stored as JSON text. Every save is one committed transaction, so a process that dies during a
// save leaves the previous value readable. A value that cannot be read raises LoadError and is
// left in place; a file that is not a save file is set aside under a new name and a fresh one
// started.
class SaveFile {
public:
    static constexpr const char* DefaultFileName = "Orvennas6.orv";

    // A plain file name inside the save directory; throws SaveFileError for a name that would
    // reach outside it.
    explicit SaveFile(std::string fileName = DefaultFileName);

    const std::string& Name() const { return name_; }
    std::filesystem::path Path() const;

    template <class T>
    void Save(std::string_view key, const T& value) const {
        // Written into the room the last save's text grew, instead of a new string growing by
        // doubling: a system record is hundreds of kilobytes.
        TextWriter writer(TakeTextBuffer());
        Serializer<T>::Write(value, writer);
        std::string text = writer.Take();
        SaveText(key, text);
        KeepTextBuffer(std::move(text));
    }

    // Throws LoadError when the key is absent or its value cannot be read as T.
    template <class T>
    T Load(std::string_view key) const {
        std::unique_ptr<StoredDocument> stored = LoadDocument(key);
        if (!stored) {
            throw LoadError(name_, std::string(key), "no such key");
        }
        return Decode<T>(key, stored->Root());
    }

    // The default when the key is absent; LoadError when its value cannot be read as T.
    template <class T>
    T Load(std::string_view key, const T& defaultValue) const {
        std::unique_ptr<StoredDocument> stored = LoadDocument(key);
        if (!stored) {
            return defaultValue;
        }
        return Decode<T>(key, stored->Root());
    }
    std::string Load(std::string_view key, const char* defaultValue) const {
        return Load<std::string>(key, std::string(defaultValue));
    }

    bool KeyExists(std::string_view key) const;
    void DeleteKey(std::string_view key) const;
    // Removes the file and its journal; the next save starts a new one.
    void DeleteFile() const;

    void SaveJson(std::string_view key, const Json& value) const;
    // Nothing when the key is absent; LoadError when the stored text is not JSON.
    std::optional<Json> LoadJson(std::string_view key) const;
    // Stores value text as it is: JSON written by a serializer.
    void SaveText(std::string_view key, const std::string& text) const;
    // The stored text of the key, parsed; nothing when the key is absent, LoadError when the
    // stored text is not JSON.
    std::unique_ptr<StoredDocument> LoadDocument(std::string_view key) const;

    // Where save files live: the set directory, else $ORVENNA_SAVE_DIR, else
    // $XDG_DATA_HOME/orvenna, else ~/.local/share/orvenna.
    static void SetDirectory(std::filesystem::path directory);
    static std::filesystem::path Directory();
    // Receives the package's log lines (a file set aside); standard error by default.
    static void SetLogger(std::function<void(const std::string&)> logger);
    // Closes every open file; the next use opens it again. Call before fork().
    static void CloseAll();
    // Goes up with every change this process makes to any save file, so readers can keep
    // what they parsed until it moves.
    static std::uint64_t Revision();
    static void ResetStatics();

private:
    template <class T>
    T Decode(std::string_view key, const StoredValue& stored) const {
        try {
            return Serializer<T>::Read(stored);
        } catch (const ValueError& error) {
            throw LoadError(name_, std::string(key), error.what());
        }
    }
    // The stored text of the key; nothing when it is absent.
    std::optional<std::string> LoadText(std::string_view key) const;
    static std::string TakeTextBuffer();
    static void KeepTextBuffer(std::string text);

    std::string name_;
};

// The same operations on the default file.
template <class T>
void Save(std::string_view key, const T& value) {
    SaveFile().Save(key, value);
}
template <class T>
T Load(std::string_view key) {
    return SaveFile().Load<T>(key);
}
template <class T>
T Load(std::string_view key, const T& defaultValue) {
    return SaveFile().Load(key, defaultValue);
}
inline std::string Load(std::string_view key, const char* defaultValue) {
    return SaveFile().Load(key, defaultValue);
}
bool KeyExists(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteFile();

}  // namespace save
