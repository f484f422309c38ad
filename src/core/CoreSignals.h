#pragma once

// The signals of the app core: the ones it sends and the ones its components serve, by
// category and name, as the other subsystems and scene data bind them.
namespace coresignals {

constexpr const char* General = "General";
// Texts must be refreshed from the string tables (a language change or a translation).
constexpr const char* SetTranslatedStrings = "SetTranslatedStrings";

// View and scene moves the UI turns into screens, with the view's name as the signal name.
constexpr const char* UI = "UI";

}  // namespace coresignals
