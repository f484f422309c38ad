/*
 * Collects name and value pairs and joins them into one body text. Both halves pass through
 * EscapeURL, so an "&" or "=" inside them can't be taken for a separator.
 */
#include "platform/web/Form.h"

#include "platform/web/UrlEscape.h"

namespace web {

void Form::AddField(std::string name, std::string value) {
    fields.emplace_back(std::move(name), std::move(value));
}

void Form::AddField(std::string name, int value) {
    fields.emplace_back(std::move(name), std::to_string(value));
}

std::string Form::Encode() const {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Even a field with an empty name leaves "=" behind, so a non-empty body means a field
        // came before.
        if (!body.empty()) {
            body += '&';
        }
        body += EscapeURL(name);
        body += '=';
        body += EscapeURL(value);
    }
    return body;
}

}  // namespace web
