#pragma once

#include <httplib.h>

#include "dataserver/Catalogue.h"
#include "dataserver/Exchange.h"
#include "dataserver/MenuEndpoints.h"
#include "dataserver/SearchEndpoints.h"
#include "platform/web/Cipher.h"

namespace dataserver {

// The endpoints the app calls, bound to one HTTP server, answering from the catalogue and
// enciphering with the server's key and vector.
class DataServer {
public:
    DataServer(const Catalogue& catalogue, web::Cipher cipher);

    void Bind(httplib::Server& server);

    // The reply as sent: enciphered when the endpoint says so.
    void Send(const Reply& reply, httplib::Response& response) const;

private:
    const Catalogue& catalogue_;
    web::Cipher cipher_;
    Search search_;
    Leaderboard leaderboard_;
};

}  // namespace dataserver
