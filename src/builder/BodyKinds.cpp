/*
 * Tells what kind of body a TYPE text names, by comparing it whole or by looking for a part of it.
 * The tests for single kinds are built on the three text helpers, so a null text answers false
 * everywhere.
 */
#include "builder/BodyKinds.h"

#include "platform/text/Case.h"

namespace bodykinds {

bool Contains(const NullableString& text, const char* part) {
    return text && text->find(part) != std::string::npos;
}

// Only the text is lowered, so the part must be passed in lower case; "Disk" as the part could not
// match.
bool ContainsLower(const NullableString& text, const char* lowerPart) {
    return text && text::ToLowerAscii(*text).find(lowerPart) != std::string::npos;
}

bool Is(const NullableString& text, const char* value) {
    return text && *text == value;
}

bool IsNucleus(const NullableString& type) {
    for (const char* kind :
         {kSupermassiveBlackHole, kQuasar, kIntermediateMassBlackHole, kBLLac, kBlazar}) {
        if (Is(type, kind)) {
            return true;
        }
    }
    // Parts are enough here: "gala" accepts "Radio galaxy core", and LINER may stand inside a
    // longer text. Letter case counts in both.
    return Contains(type, "gala") || Contains(type, kLINER);
}

bool IsMagnetar(const NullableString& type) {
    return Is(type, kMagnetar) || Is(type, kSoftGammaRepeater);
}

bool IsPulsar(const NullableString& type) {
    return ContainsLower(type, "pulsar") || ContainsLower(type, "neutron");
}

bool IsDiskOrBelt(const NullableString& type) {
    return ContainsLower(type, "disk") || ContainsLower(type, "asteroid");
}

}  // namespace bodykinds
