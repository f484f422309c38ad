#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

#include "app/MainJob.h"
#include "core/Languages.h"

namespace {

// An http or https address without blanks or control characters, which curl would take apart.
bool IsServerAddress(const std::string& url) {
    const bool scheme = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    for (unsigned char c : url) {
        if (c <= ' ' || c == 0x7F) {
            return false;
        }
    }
    return scheme && url.find("://") + 3 < url.size();
}

CLI::Validator Check(bool (*valid)(const std::string&), const char* what, const char* name) {
    return CLI::Validator(
        [valid, what](std::string& value) {
            return valid(value) ? std::string() : std::string(what) + value;
        },
        name);
}

}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    CLI::App cli{"Orvenna: a 3D astronomy explorer, run headless"};
    cli.add_option("--edition", options.edition, "Edition to start")
        ->check(CLI::IsMember({"Orvenna", "Halcyra", "Vantor"}));
    cli.add_option("--server", options.server,
                   "Data server address, such as http://127.0.0.1:8080/; without it the build's "
                   "setting holds (offline by default)")
        ->check(Check(&IsServerAddress, "not an http or https address: ", "URL"));
    cli.add_option("--system", options.system, "System whose record is printed");
    // Letters and dashes only: the code ends up in request addresses and the save file.
    cli.add_option("--language", options.language, "UI language code, such as \"de\"")
        ->check(Check(&Languages::IsLanguageCode, "not a language code: ", "CODE"));
    cli.add_option("--save-dir", options.saveDir, "Folder of the save files");
    cli.add_option("--frames", options.frames,
                   "Frames to step in the main menu; without it, until its downloads are over")
        ->check(CLI::Range(0, 10000000));
    cli.add_option("--fps", options.frameRate, "Target frame rate")->check(CLI::Range(1, 1000));
    CLI::Option* dump = cli.add_option("--dump", options.dump,
                                       "Print the saved record as JSON instead of a summary")
                            ->check(CLI::IsMember({"ObjectInfo"}));
    cli.add_option("--visit", options.visit,
                   "Body of the system to visit once it is laid out; prints what was built")
        ->excludes(dump);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version exit 0; every bad flag or value exits 2, whatever its kind.
        return cli.exit(error) == 0 ? 0 : 2;
    }
    // The galaxy edition has no sector scene to visit in.
    if (options.visit && options.edition == "Orvenna") {
        std::cerr << "--visit needs an edition with star systems (Halcyra or Vantor)\n";
        return 2;
    }
    return app::MainJob(std::move(options)).Run();
}
