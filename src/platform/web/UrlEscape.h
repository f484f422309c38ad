#pragma once

#include <string>
#include <string_view>

namespace web {

// Escapes a text for a query value or a form field: UTF-8 bytes outside the unreserved
// characters become %XX and a blank becomes "+", as form data is sent.
std::string EscapeURL(std::string_view text);

// Escapes a text so that it stays one segment of a path: everything outside the unreserved
// characters (letters, digits, "-", ".", "_", "~") becomes %XX, a blank included.
std::string EscapePathSegment(std::string_view text);

// Decodes %XX sequences; a "%" not followed by two hex digits stays as it is, and "+" is
// left alone so that a title holding a plus sign survives.
std::string UnEscapeURL(std::string_view text);

}  // namespace web
