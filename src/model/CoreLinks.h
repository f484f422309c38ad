#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/GalacticObject.h"
#include "model/GoogleLanguages.h"
#include "model/ObjectInfo.h"
#include "model/RecordTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/TextAsset.h"
#include "platform/save/OrderedMap.h"
#include "platform/web/WebRequest.h"

class GenerateLocalFiles;

// What the records' edition globals and the data server's requests share with the app core
// that runs them, so that neither needs to know the core. The core's globals keep the shared
// state under their own names (CommonGlobals::serverDown and the rest are references into
// `statics`), and the core fills `calls` when it is loaded.
class CoreLinks {
public:
    struct Statics {
        // A request ended in a connection error and none has completed since.
        bool serverDown = false;
        // The UI language: a code of the translation service.
        std::string language = "en";
        // The languages offered in the language list; none until a list is read or saved.
        NullableList<GoogleLanguages> languageDDList;
        // The page request of the search screen while it runs.
        std::shared_ptr<web::WebRequest> SearchWebRequest;
        // Name of each body built in the current scene to the name of its pin icon.
        save::OrderedMap<std::string, std::string> ObjectTypes;
    };
    static Statics statics;
    static void ResetStatics() { statics = Statics{}; }

    // The app core's operations; any left unset does nothing (or answers nothing), as when no
    // core is loaded.
    struct Calls {
        // The component that runs the requests' routines: the app's global object.
        engine::Component* (*owner)() = nullptr;
        void (*logAnalyticsEvent)(const std::string& eventName, const std::string& paramName,
                                  const std::string& paramValue) = nullptr;
        std::string (*commonStringAt)(std::size_t index) = nullptr;
        bool (*checkAssetPack)(const std::string& assetPackName) = nullptr;
        // Base64 of an enciphered reply to its text; throws when it is not one.
        std::string (*decrypt)(const std::string& combinedString) = nullptr;
        // The parser of the app's own JSON databases that the scene data names; null when none.
        const GenerateLocalFiles* (*localParser)() = nullptr;
        // The same databases read by that parser, for the edition globals.
        std::vector<ObjectInfo> (*localComponents)(const engine::TextAsset& asset) = nullptr;
        std::vector<ObjectInfo> (*localComponentsOf)(const std::string& assetName) = nullptr;
        std::vector<GalacticObject> (*localStructuresOf)(const std::string& assetName) = nullptr;
    };
    // Filled once by the core and kept through resets.
    static Calls calls;

    static engine::Component* Owner() { return calls.owner ? calls.owner() : nullptr; }
    static void LogAnalyticsEvent(const std::string& eventName, const std::string& paramName,
                                  const std::string& paramValue) {
        if (calls.logAnalyticsEvent) {
            calls.logAnalyticsEvent(eventName, paramName, paramValue);
        }
    }
    static std::string CommonStringAt(std::size_t index) {
        return calls.commonStringAt ? calls.commonStringAt(index) : std::string();
    }
    static bool CheckAssetPack(const std::string& assetPackName) {
        return calls.checkAssetPack && calls.checkAssetPack(assetPackName);
    }
    static std::string Decrypt(const std::string& combinedString) {
        if (!calls.decrypt) {
            throw std::runtime_error("No reply decipherer is loaded");
        }
        return calls.decrypt(combinedString);
    }
    static const GenerateLocalFiles* LocalParser() {
        return calls.localParser ? calls.localParser() : nullptr;
    }
    // The edition globals' reads of the local databases; each throws when no core is loaded.
    static std::vector<ObjectInfo> LocalComponents(const engine::TextAsset& asset) {
        return Required(calls.localComponents)(asset);
    }
    static std::vector<ObjectInfo> LocalComponentsOf(const std::string& assetName) {
        return Required(calls.localComponentsOf)(assetName);
    }
    static std::vector<GalacticObject> LocalStructuresOf(const std::string& assetName) {
        return Required(calls.localStructuresOf)(assetName);
    }

private:
    template <class Call>
    static Call Required(Call call) {
        if (call == nullptr) {
            throw std::runtime_error("No parser of the local databases is loaded");
        }
        return call;
    }
};

inline CoreLinks::Statics CoreLinks::statics;
inline CoreLinks::Calls CoreLinks::calls;
