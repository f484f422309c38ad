#pragma once

#include "platform/ui/Signals.h"

// The app's signals, each named once for its senders, its receivers and scene data. Grouped by
// category; a category is the part of the app that answers.
namespace appsignals {

// The categories.
inline constexpr const char* General = "General";
inline constexpr const char* Scene = "Scene";
inline constexpr const char* UI = "UI";
inline constexpr const char* Player = "Player";
inline constexpr const char* Tutorial = "Tutorial";
inline constexpr const char* Audio = "Audio";
inline constexpr const char* Popups = "Popups";
inline constexpr const char* Ship = "Ship";
inline constexpr const char* Weather = "Weather";

// General: start-up, translations, ads and ratings.
inline constexpr ui::SignalId SetTranslatedStrings{General, "SetTranslatedStrings"};
inline constexpr ui::SignalId TriggerGetStatsAndNoms{General, "TriggerGetStatsAndNoms"};
inline constexpr ui::SignalId TriggerGetOnlyNoms{General, "TriggerGetOnlyNoms"};
inline constexpr ui::SignalId NoInternet{General, "NoInternet"};
inline constexpr ui::SignalId RequestInterstitial{General, "RequestInterstitial"};
inline constexpr ui::SignalId ShowInterstitialIfTime{General, "ShowInterstitialIfTime"};
inline constexpr ui::SignalId RequestRating{General, "RequestRating"};
inline constexpr ui::SignalId VersionCheck{General, "VersionCheck"};
inline constexpr ui::SignalId ResetTargetNoDelay{General, "Reset Target NO delay"};

// Scene: the 3D scene, its warps, gravity and markers.
inline constexpr ui::SignalId Warp{Scene, "Warp"};
inline constexpr ui::SignalId EndWarp{Scene, "EndWarp"};
inline constexpr ui::SignalId WarpOut{Scene, "WarpOut"};
inline constexpr ui::SignalId WarpToPlanet{Scene, "WarpToPlanet"};
inline constexpr ui::SignalId Flash{Scene, "Flash"};
inline constexpr ui::SignalId ExitSystem{Scene, "ExitSystem"};
inline constexpr ui::SignalId GenerateBackground{Scene, "GenerateBackground"};
inline constexpr ui::SignalId JovianDust{Scene, "JovianDust"};
inline constexpr ui::SignalId SetGravity{Scene, "SetGravity"};
inline constexpr ui::SignalId ToggleGravity{Scene, "ToggleGravity"};
inline constexpr ui::SignalId TriggerGetSystemInfo{Scene, "TriggerGetSystemInfo"};
inline constexpr ui::SignalId HideScene3andBG{Scene, "HideScene3andBG"};
inline constexpr ui::SignalId ShowBillboard{Scene, "ShowBillboard"};
inline constexpr ui::SignalId HideBillboard{Scene, "HideBillboard"};
inline constexpr ui::SignalId ActivateLight{Scene, "ActivateLight"};
inline constexpr ui::SignalId Hideflare{Scene, "Hideflare"};
inline constexpr ui::SignalId HidePulsarLight{Scene, "HidePulsarLight"};
inline constexpr ui::SignalId ShowPulsarLight{Scene, "ShowPulsarLight"};
// The flight-mode settings' surface options, sent as the panel closes.
inline constexpr ui::SignalId ToggleRocks{Scene, "ToggleRocks"};
inline constexpr ui::SignalId ToggleSurfaceClouds{Scene, "ToggleSurfaceClouds"};
inline constexpr ui::SignalId ToggleHaze{Scene, "ToggleHaze"};

// UI: screens and the distance readout.
inline constexpr ui::SignalId ToggleUIVisibility{UI, "ToggleUIVisibility"};
inline constexpr ui::SignalId UpdateDistance{UI, "UpdateDistance"};
inline constexpr ui::SignalId JumpToScene3{UI, "JumpToScene3"};
inline constexpr ui::SignalId MainMenu{UI, "MainMenu"};
// Leaves the explore menu at once, for a list row that opens a system.
inline constexpr ui::SignalId ExploreInstantHide{UI, "ExploreInstantHide"};
// Every chosen cell of a grid back to the colour of the cells not chosen.
inline constexpr ui::SignalId ResetTextColor{UI, "ResetTextColor"};
// The first country chosen: the flag can be planted from now on.
inline constexpr ui::SignalId SetFlagButton{UI, "SetFlagButton"};
// Sent by the colour picker after each change made on its pick area or pick bar.
inline constexpr ui::SignalId ColorPickerChanged{UI, "ColorPickerChanged"};
// Every cell of the character or ship grid back to its normal background.
inline constexpr ui::SignalId ResetButtonBG{UI, "ResetButtonBG"};

// The player, the ship, the tutorial, audio and popups.
inline constexpr ui::SignalId InvertJump{Player, "InvertJump"};
// A country was chosen: the walking player plants its flag.
inline constexpr ui::SignalId SetFlagChosen{Player, "SetFlagChosen"};
// The ship grid chose an alien or a human ship: its engine sound follows.
inline constexpr ui::SignalId AlienThrusters{Ship, "AlienThrusters"};
inline constexpr ui::SignalId HumanThrusters{Ship, "HumanThrusters"};
inline constexpr ui::SignalId UpgradeShipSpeed{Ship, "UpgradeShipSpeed"};
inline constexpr ui::SignalId ShakeOn{Ship, "ShakeOn"};
inline constexpr ui::SignalId ShakeOff{Ship, "ShakeOff"};
inline constexpr ui::SignalId ShieldOn{Ship, "ShieldOn"};
inline constexpr ui::SignalId ShieldOff{Ship, "ShieldOff"};
inline constexpr ui::SignalId HideShip{Ship, "HideShip"};
inline constexpr ui::SignalId AddThrusters{Ship, "AddThrusters"};
inline constexpr ui::SignalId AboveWater{Ship, "AboveWater"};
inline constexpr ui::SignalId WaterUnder{Ship, "WaterUnder"};
inline constexpr ui::SignalId LavaUnder{Ship, "LavaUnder"};
// The dissolved ship drops its pilot out.
inline constexpr ui::SignalId ExitShip{Scene, "ExitShip"};
// The walk: the ship's collider off while the character walks, and on again after it.
inline constexpr ui::SignalId DisableCollider{Scene, "DisableCollider"};
inline constexpr ui::SignalId EnableCollider{Scene, "EnableCollider"};
// The walking character boards its ship again (after a death, or from the UI).
inline constexpr ui::SignalId EnterShip{UI, "EnterShip"};
inline constexpr ui::SignalId FakeShieldOn{UI, "FakeShieldOn"};
inline constexpr ui::SignalId FakeShieldOff{UI, "FakeShieldOff"};
// Another character was chosen: it replaces the walking one.
inline constexpr ui::SignalId SwitchPlayer{Player, "SwitchPlayer"};
// The walking character's state, for the walking-mode UI.
inline constexpr ui::SignalId PlayerUnderwater{Player, "Underwater"};
inline constexpr ui::SignalId PlayerAboveWater{Player, "AboveWater"};
inline constexpr ui::SignalId PlayerSwimming{Player, "Swimming"};
inline constexpr ui::SignalId PlayerNotSwimming{Player, "NotSwimming"};
inline constexpr ui::SignalId ShowJump{Player, "ShowJump"};
inline constexpr ui::SignalId HideJump{Player, "HideJump"};
inline constexpr ui::SignalId TimeSlider{Player, "TimeSlider"};
// The landing's one weather hint: near a pole, or elsewhere.
inline constexpr ui::SignalId WeatherSnow{Weather, "Snow"};
inline constexpr ui::SignalId WeatherDust{Weather, "Dust"};
inline constexpr ui::SignalId Create3DArrow{Tutorial, "Create3DArrow"};
inline constexpr ui::SignalId Destroy3DArrow{Tutorial, "Destroy3DArrow"};
inline constexpr ui::SignalId AlphaCentauri{Tutorial, "AlphaCentauri"};
inline constexpr ui::SignalId TriggerAudioLoad{Audio, "TriggerAudioLoad"};
inline constexpr ui::SignalId ServerDown{Popups, "ServerDown"};
inline constexpr ui::SignalId SearchOffline{Popups, "SearchOffline"};

}  // namespace appsignals
