#pragma once

// The save keys of the settings pages (graphics, flight mode, sound), which the start-up, the
// menus and the scenes read back.
namespace settingskeys {

// Graphics page.
inline constexpr const char* FPS = "FPS";
inline constexpr const char* PulsarBG = "PulsarBG";
inline constexpr const char* SystemBG = "SystemBG";
inline constexpr const char* WarpOption = "WarpOption";
inline constexpr const char* WarpFlashOption = "WarpFlashOption";
// The star-count factor; nothing reads it back.
inline constexpr const char* GraphicsStarCount = "GraphicsStarCount";

// Flight-mode page.
inline constexpr const char* SwitchJoysticks = "SwitchJoysticks";
inline constexpr const char* InvertLookAxis = "InvertLookAxis";
inline constexpr const char* Bloom = "Bloom";
inline constexpr const char* SpawnRocks = "SpawnRocks";
inline constexpr const char* SurfaceClouds = "SurfaceClouds";
inline constexpr const char* UnderwaterHaze = "UnderwaterHaze";
inline constexpr const char* JovianDust = "JovianDust";
inline constexpr const char* InvincibleMode = "InvincibleMode";
inline constexpr const char* Weather = "Weather";
inline constexpr const char* MultipleFlags = "MultipleFlags";
inline constexpr const char* TerrainResolution = "TerrainResolution";
inline constexpr const char* TerrainDetail = "TerrainDetail";
inline constexpr const char* TriangleSize = "TriangleSize";
// The choice the ultra profile saves under "TerrainDetail" and "TriangleSize": the rows' finest
// values, past their three ordinary choices.
inline constexpr int UltraTerrainChoice = 3;
inline constexpr const char* GraphicsProfile = "GraphicsProfile";
inline constexpr const char* Gravity = "Gravity";
inline constexpr const char* Sensitivity = "Sensitivity";

// Sound page: the volumes as fractions of 1, the track playing or last chosen, and the user's
// marked tracks.
inline constexpr const char* UIVolume = "UIVolume";
inline constexpr const char* MusicVolume = "MusicVolume";
inline constexpr const char* AudioTrack = "AudioTrack";
inline constexpr const char* AudioTracks = "AudioTracks";

}  // namespace settingskeys
