/*
 * Fills in the device's facts from the machine the program runs on, using POSIX calls and
 * environment variables. ReadFromHost gathers memory, cores and system name, then calls
 * ReadLocale. Memory size and core count keep their earlier values when the host reports nothing
 * usable.
 */
#include "platform/engine/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

namespace engine {

namespace {

// "de_DE.UTF-8@euro" is "de-DE": the codeset and modifier say nothing of the language.
std::string EngineLocale(std::string value) {
    value = value.substr(0, value.find_first_of(".@"));
    for (char& c : value) {
        if (c == '_') {
            c = '-';
        }
    }
    return value;
}

// The kernel's name, release and machine, as a phone's platform names its system and version.
std::string HostSystem() {
    utsname host{};
    if (uname(&host) != 0) {
        return {};
    }
    return std::string(host.sysname) + " " + host.release + " " + host.machine;
}

}  // namespace

std::optional<std::string> Device::GetPreference(const std::string& key) {
    auto found = preferences.find(key);
    // An absent key gives nullopt, which callers can tell from a stored empty string.
    if (found == preferences.end()) {
        return std::nullopt;
    }
    return found->second;
}

void Device::ReadFromHost() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && pageSize > 0) {
        // The result is in units of 1024 x 1024 bytes, and dividing first keeps the product small:
        // 4194304 pages of 4096 bytes give 16384.
        systemMemorySize = static_cast<int>(pages / 1024 * pageSize / 1024);
    }
    unsigned cores = std::thread::hardware_concurrency();
    if (cores > 0) {
        processorCount = static_cast<int>(cores);
    }
    operatingSystem = HostSystem();
    ReadLocale();
}

void Device::ReadLocale() {
    // This is the POSIX order of precedence, in which an empty variable counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        const std::string name = EngineLocale(value);
        // The first variable with a value settles the search even if it names no language: with
        // LC_ALL at C.UTF-8, cut to C, the earlier locale stays and LANG is not read.
        if (name.size() >= 2 && name != "C" && name != "POSIX") {
            locale = name;
        }
        return;
    }
}

}  // namespace engine
