// The data server's parsing of what a client sends: form bodies and the path parts of its
// addresses, on a small catalogue. Lines of the input: a form body, then path parts.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dataserver/Catalogue.h"
#include "dataserver/Exchange.h"
#include "dataserver/MenuEndpoints.h"
#include "dataserver/RecordEndpoints.h"
#include "dataserver/SearchEndpoints.h"
#include "platform/web/UrlEscape.h"

namespace {

// Two systems in the shipped format, one with a planet and a moon.
constexpr const char* kSystems = R"([
{"SystemName":"The Solar System","SystemType":"Single Star","Distance_pc":0,
 "SystemSummary":{"Star":1,"Planet":1},"SpTypes":{"G":1},
 "SystemComponents":[{"Name":"Sun","Type":"Star","Children":[
   {"Name":"Earth","Type":"Planet","ZoneClass":"Warm",
    "SatelliteChildren":[{"Name":"Moon","Type":"Natural"}]}]}]},
{"SystemName":"Far Star","SystemType":"Single Star","Distance_pc":31,
 "SystemAstrometry":{"RAJ2000_deg":90,"DEJ2000_deg":0},
 "SystemSummary":{"Star":1},"SpTypes":{"B":1},
 "SystemComponents":[{"Name":"Far Star A","Type":"Star",
   "Catalogs":[{"Code":"HIP","Designation":"12345"}]}]}
])";

// Built on the first call and then shared by const reference, so the two JSON texts are parsed
// once per process and not once per input.
const dataserver::Catalogue& FuzzCatalogue() {
    static const dataserver::Catalogue catalogue = [] {
        dataserver::Catalogue made;
        made.systems = dataserver::Catalogue::ReadSystems(kSystems);
        made.ReadCountries(
            dataserver::Json::parse(R"([{"Country":"France","Language":"fr","Translation":[]}])"));
        return made;
    }();
    return catalogue;
}

// Splits at each newline and drops it. A trailing newline adds no empty last line, but empty lines
// in between are kept: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        // The npos case needs its own branch: npos + 1 wraps to 0, so substr would return the same
        // text and the loop would never end.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

void ReadForm(const dataserver::Form& form) {
    for (const char* name : {"skip", "limit", "planetCount", "distanceMin"}) {
        // BadField is the one refusal accepted here. The calls after this loop stand outside the
        // try, so an exception of any kind from them ends the run.
        try {
            (void)form.Number(name);
            (void)form.WholeNumber(name);
        } catch (const dataserver::BadField&) {
        }
    }
    (void)form.Array("sysSummary");
    (void)form.Get("name");
    dataserver::Search search(FuzzCatalogue(), 4);
    const dataserver::Reply page = search.Objects(form);
    (void)search.Count(form);
    dataserver::Leaderboard leaderboard(FuzzCatalogue());
    (void)leaderboard.Increase(form);
    // Bad input has to come back as a 400 reply; any status other than 200 or 400 stops the
    // fuzzer.
    if (page.status != 200 && page.status != 400) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines =
        Lines(std::string_view(reinterpret_cast<const char*>(data), size));
    // Only a zero-length input gives no lines; a lone newline gives one empty line, which is still
    // parsed as a form.
    if (lines.empty()) {
        return 0;
    }
    ReadForm(dataserver::Form::Parse(lines[0]));
    // The server hands the handlers percent-decoded path parts.
    std::vector<std::string> parts;
    for (std::size_t i = 1; i < lines.size() && parts.size() < 3; ++i) {
        parts.push_back(web::UnEscapeURL(lines[i]));
    }
    // Pads with empty strings so that parts[0] to parts[2] exist even when the input holds only a
    // form.
    parts.resize(3);
    (void)dataserver::ObjectInfo(FuzzCatalogue(), parts[0]);
    (void)dataserver::SystemsInSector(FuzzCatalogue(), parts[0], parts[1], parts[2]);
    dataserver::Leaderboard leaderboard(FuzzCatalogue());
    (void)leaderboard.Counts(parts[0]);
    return 0;
}
