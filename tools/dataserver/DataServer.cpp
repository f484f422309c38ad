/*
 * Connects HTTP paths to the endpoint functions and turns their Reply values into responses. Bind
 * registers a handler per path; the handler takes its arguments from the path or the form body,
 * calls the endpoint and passes the Reply to Send, which enciphers the body or leaves it plain.
 * The search and the leaderboard are members, so requests share them and a later call can find
 * what an earlier one left. The handlers capture this, so the DataServer must outlive the serving
 * of requests.
 */
#include "dataserver/DataServer.h"

#include <utility>

#include "dataserver/LanguageEndpoints.h"
#include "dataserver/RecordEndpoints.h"
#include "dataserver/StatsEndpoints.h"

namespace dataserver {

DataServer::DataServer(const Catalogue& catalogue, web::Cipher cipher)
    : catalogue_(catalogue),
      cipher_(std::move(cipher)),
      search_(catalogue),
      leaderboard_(catalogue) {}

void DataServer::Send(const Reply& reply, httplib::Response& response) const {
    if (!reply.enciphered) {
        response.status = reply.status;
        // Only a 200 with a body is labelled JSON; error messages and empty bodies go out as plain
        // text.
        const bool json = reply.status == 200 && !reply.body.empty();
        response.set_content(reply.body, json ? "application/json" : "text/plain");
        return;
    }
    // Only the body is sealed, the status stays readable. If sealing fails, the client gets a 500
    // with the cipher's error and never the unsealed body.
    const web::CipherResult sealed = cipher_.Encrypt(reply.body);
    if (!sealed) {
        response.status = 500;
        response.set_content(sealed.error, "text/plain");
        return;
    }
    response.status = reply.status;
    response.set_content(sealed.value, "text/plain");
}

void DataServer::Bind(httplib::Server& server) {
    // Paths arrive percent-decoded; a name holding "/" stays whole in the last group.
    auto form = [](const httplib::Request& request) { return Form::Parse(request.body); };
    // Adapts a function that returns a Reply to the form httplib calls, which fills in a response.
    // The handler is captured by value because the routes live on after Bind returns.
    auto answer = [this](auto handler) {
        return [this, handler](const httplib::Request& request, httplib::Response& response) {
            Send(handler(request), response);
        };
    };

    server.Post("/DBStatsV4",
                answer([this](const httplib::Request&) { return DBStats(catalogue_); }));
    server.Post("/NomenclatorsV3", answer([this, form](const httplib::Request& request) {
                    return Nomenclators(catalogue_, form(request));
                }));
    server.Get("/ObjectInfoV4/(.+)", answer([this](const httplib::Request& request) {
                   return ObjectInfo(catalogue_, request.matches[1]);
               }));
    // The pattern must match the whole path, final slash included: /SystemsInSectorV4/0/-2/0/
    // gives "0", "-2" and "0". They are passed on as text, and SystemsInSector refuses what is not
    // a whole number.
    server.Get("/SystemsInSectorV4/([^/]+)/([^/]+)/([^/]+)/",
               answer([this](const httplib::Request& request) {
                   return SystemsInSector(catalogue_, request.matches[1], request.matches[2],
                                          request.matches[3]);
               }));
    server.Post("/SearchObjectsV4", answer([this, form](const httplib::Request& request) {
                    return search_.Objects(form(request));
                }));
    // This must use the same search_ as the route above, since it only knows the queries that
    // object has answered and still keeps.
    server.Post("/SearchStringsV4", answer([this, form](const httplib::Request& request) {
                    return search_.Count(form(request));
                }));
    server.Get("/PlanetsV4",
               answer([this](const httplib::Request&) { return NewPlanets(catalogue_); }));
    server.Post("/CountryIncrease", answer([this, form](const httplib::Request& request) {
                    return leaderboard_.Increase(form(request));
                }));
    server.Get("/CountryLeaderboard/([^/]+)", answer([this](const httplib::Request& request) {
                   return leaderboard_.Counts(request.matches[1]);
               }));
    server.Post("/StringTranslationV3", answer([this, form](const httplib::Request& request) {
                    return Translations(catalogue_, form(request));
                }));
    server.Get("/GoogleLanguages/([^/]+)", answer([this](const httplib::Request& request) {
                   return LanguageList(catalogue_, request.matches[1]);
               }));
}

}  // namespace dataserver
