#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace save {

// Writes a value straight into stored JSON text, in the form the save file has always stored:
// compact, members in the order written, numbers and escapes as the JSON library writes them, and
// text that is not valid UTF-8 kept with replacement characters.
class TextWriter {
public:
    TextWriter() = default;
    // Writes into the room of a buffer that is no longer needed; its text is dropped.
    explicit TextWriter(std::string buffer) : text_(std::move(buffer)) { text_.clear(); }

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    // A finite number; callers write the others as text.
    void Float(double value);
    void String(std::string_view value);

    void BeginObject();
    // The name of the next member; each name once per object.
    void Name(std::string_view name);
    // A member name as Name writes it, with its colon ("\"NAME\":"): records write the same
    // names again and again, and quote each once.
    static std::string QuotedName(std::string_view name);
    // The name of the next member, as QuotedName made it.
    void NameQuoted(std::string_view quoted);
    void EndObject();
    void BeginArray();
    void EndArray();

    const std::string& Text() const { return text_; }
    std::string Take() { return std::move(text_); }

private:
    void BeforeValue();
    void Quoted(std::string_view value);

    std::string text_;
    // Per open container: whether it holds a member yet.
    std::vector<bool> filled_;
    bool named_ = false;
};

}  // namespace save
