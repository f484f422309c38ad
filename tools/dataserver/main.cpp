// orvenna-dataserver: the data server for development, on 127.0.0.1, answering the app's
// requests from the shipped data with replies sealed by the key it is given.

#include <CLI/CLI.hpp>

#include <pthread.h>
#include <csignal>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "dataserver/Catalogue.h"
#include "dataserver/DataServer.h"
#include "dataserver/GuardedServer.h"
#include "dataserver/RequestLog.h"
#include "dataserver/ServerKey.h"

namespace {

constexpr const char* kHost = "127.0.0.1";

struct Options {
    int port = 8080;
    std::filesystem::path dataDir = std::filesystem::path(ORVENNA_SOURCE_DIR) / "data";
};

// Stops the server on SIGINT or SIGTERM. The signals are taken by a thread of their own, as
// stopping the server is no work for a signal handler.
std::thread StopOnSignal(httplib::Server& server, sigset_t signals) {
    return std::thread([&server, signals] {
        int received = 0;
        sigwait(&signals, &received);
        server.stop();
    });
}

void LogRequest(const httplib::Request& request, const httplib::Response& response) {
    std::cerr << dataserver::RequestLogLine(request, response) << '\n';
}

int Serve(const Options& options, web::Cipher cipher) {
    dataserver::Catalogue catalogue;
    try {
        catalogue = dataserver::Catalogue::Load(options.dataDir);
    } catch (const std::exception& failure) {
        std::cerr << "Cannot load the shipped data: " << failure.what() << '\n';
        return 1;
    }

    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Blocked before any thread starts, so every thread of the server leaves them alone.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    dataserver::GuardedServer server;
    dataserver::DataServer data(catalogue, std::move(cipher));
    data.Bind(server);
    server.set_logger(&LogRequest);

    const int port = server.Bind(kHost, options.port);
    if (port <= 0) {
        std::cerr << "Cannot listen on " << kHost << " port " << options.port << '\n';
        return 1;
    }
    std::cout << "Listening on http://" << kHost << ':' << port << '/' << std::endl;

    std::thread stopper = StopOnSignal(server, signals);
    const bool served = server.listen_after_bind();
    if (!served) {
        // The listener failed on its own; wake the signal thread so that it can end.
        pthread_kill(stopper.native_handle(), SIGTERM);
    }
    stopper.join();
    std::cout << "Stopped" << std::endl;
    return served ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"orvenna-dataserver: the app's data server for development, on 127.0.0.1"};
    app.add_option("--port", options.port, "Port to listen on; 0 picks a free one")
        ->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.dataDir, "The shipped data folder")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    dataserver::ServerKey key = dataserver::ServerKey::FromEnvironment();
    if (!key.cipher) {
        std::cerr << "No reply key: " << key.error << '\n';
        return 2;
    }
    return Serve(options, std::move(*key.cipher));
}
