/*
 * Forwards the search calls to SearchRequest and returns its routines. Aborting takes no argument,
 * so the request to be stopped is tracked by SearchRequest and not by the caller.
 */
#include <utility>

#include "core/CommonGlobals.h"
#include "server/SearchFilter.h"
#include "server/SearchRequest.h"

engine::Routine CommonGlobals::POSTSearchObjects(std::string uri, SearchFilter filter,
                                                 RequestCallback action) {
    return SearchRequest::Page(std::move(uri), std::move(filter), std::move(action));
}

engine::Routine CommonGlobals::POSTSearchString(std::string uri, NullableString searchString,
                                                RequestCallback action) {
    return SearchRequest::Count(std::move(uri), std::move(searchString), std::move(action));
}

void CommonGlobals::AbortSearchWebRequest() {
    SearchRequest::Abort();
}
