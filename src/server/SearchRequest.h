#pragma once

#include <functional>
#include <string>

#include "model/RecordTypes.h"
#include "model/SearchResults.h"
#include "platform/engine/Routine.h"
#include "platform/json/JsonNode.h"
#include "platform/web/Form.h"
#include "server/SearchFilter.h"

// What is particular to the object search's two data-server requests: the page request with
// every filter as form fields, and the count request that completes a "Pending" total.
class SearchRequest {
public:
    using Callback = std::function<void(bool)>;

    static constexpr const char* PagePath = "SearchObjectsV4";
    static constexpr const char* CountPath = "SearchStringsV4";
    static constexpr const char* ResultsKey = "SearchResults";
    static constexpr const char* QueryKey = "SearchResultsQuery";
    static constexpr const char* CountKey = "SearchResultsCount";
    // The count the server sends while it is still counting, and what is saved for it.
    static constexpr const char* PendingCount = "Pending";
    static constexpr int PendingCountValue = -1;
    static constexpr int CountTimeout = 15;

    // Posts one page request and keeps it in CommonGlobals::SearchWebRequest. An abort by the
    // user ends it quietly: action(false), no server-down popup, serverDown left alone.
    static engine::Routine Page(std::string uri, SearchFilter filter, Callback action);
    // Posts the saved query and saves the total it gets back.
    static engine::Routine Count(std::string uri, NullableString searchString, Callback action);
    // Aborts the page request kept in CommonGlobals::SearchWebRequest, if it still exists.
    static void Abort();

    // The page request's form fields, in the server's order.
    static web::Form PageForm(const SearchFilter& filter);
    // Reads the deciphered page reply and saves the page; for the first page (skip 0) the
    // query and count as well. Throws before saving anything when a hit cannot be read.
    static void HandlePage(const std::string& text, int skip);
    // One hit of a page reply. Throws when a component name occurs twice.
    static SearchResults Hit(const json::JsonNode& hit);
    // Reads the deciphered count reply and saves its count.
    static void HandleCount(const std::string& text);

    static void ResetStatics();
};
