/*
 * Checks how the device locale is read from the environment, with a table of variable settings and
 * the tag expected for each. Every case sets the three variables, resets the device and reads
 * again, so no case depends on the one before.
 */
#include "platform/engine/Device.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/platform/ScopedEnvironment.h"

namespace {

TEST(DeviceTest, LocaleComesFromTheMessageVariablesInTheCLibrarysOrder) {
    struct Case {
        const char* what;
        // nullopt stands for a variable that is not set, as distinct from one set to an empty
        // string; both must be passed over.
        std::optional<std::string> all, messages, lang;
        const char* expected;
    };
    const Case cases[] = {
        {"LANG alone", std::nullopt, std::nullopt, "fr_FR.UTF-8", "fr-FR"},
        {"LC_MESSAGES over LANG", std::nullopt, "de_AT.UTF-8", "fr_FR.UTF-8", "de-AT"},
        {"LC_ALL over both", "pt_BR.UTF-8", "de_AT.UTF-8", "fr_FR.UTF-8", "pt-BR"},
        {"an empty variable is not set", "", "", "zh_TW.UTF-8", "zh-TW"},
        {"codeset and modifier dropped", std::nullopt, std::nullopt, "ca_ES@valencia", "ca-ES"},
        {"language alone", std::nullopt, std::nullopt, "ja", "ja"},
        // The C locale names no language: the default stays, and LANG is not looked at.
        {"C locale", "C.UTF-8", std::nullopt, "fr_FR.UTF-8", "en-US"},
        {"POSIX locale", std::nullopt, std::nullopt, "POSIX", "en-US"},
        {"nothing set", std::nullopt, std::nullopt, std::nullopt, "en-US"},
    };
    for (const Case& c : cases) {
        testsupport::ScopedEnvironment environment;
        environment.Set("LC_ALL", c.all);
        environment.Set("LC_MESSAGES", c.messages);
        environment.Set("LANG", c.lang);
        // Some cases expect the default to stay, so it must be restored first: "C locale" would
        // otherwise still show "ja" from the case before it.
        engine::Device::ResetStatics();
        engine::Device::ReadLocale();
        EXPECT_EQ(engine::Device::locale, c.expected) << c.what;
    }
    engine::Device::ResetStatics();
}

}  // namespace
