#pragma once

// Puts the platform services that must move every frame on the frame loop: the web
// transfers, timed on the engine's real-time clock. Safe to call any number of times; the
// hook is added once and stays for the whole run.
void InstallPlatformHooks();
