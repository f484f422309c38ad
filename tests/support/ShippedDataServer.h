#pragma once

#include <httplib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

#include "dataserver/Catalogue.h"
#include "dataserver/DataServer.h"
#include "platform/web/Cipher.h"
#include "support/platform/SourceDir.h"

namespace testsupport {

// The local data server over the shipped data, on a free loopback port of its own thread,
// with a cipher key of the tests' own. Its users link the data server's library.
class ShippedDataServer {
public:
    static inline const std::filesystem::path Data = SourceDir() / "data";

    ShippedDataServer()
        : catalogue_(dataserver::Catalogue::Load(Data)),
          server_(catalogue_, web::Cipher(Key(), Iv())) {
        server_.Bind(http_);
        port_ = http_.bind_to_any_port("127.0.0.1");
        // Bound already: connections wait in the queue until the listener takes them.
        listener_ = std::thread([this] { http_.listen_after_bind(); });
    }
    ~ShippedDataServer() {
        http_.stop();
        listener_.join();
    }
    ShippedDataServer(const ShippedDataServer&) = delete;
    ShippedDataServer& operator=(const ShippedDataServer&) = delete;

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int Port() const { return port_; }
    static web::Bytes Key() { return Bytes(web::Cipher::KeySize, 3); }
    static web::Bytes Iv() { return Bytes(web::Cipher::IvSize, 41); }

private:
    static web::Bytes Bytes(std::size_t count, std::uint8_t seed) {
        web::Bytes bytes(count);
        for (std::size_t i = 0; i < count; ++i) {
            bytes[i] = static_cast<std::uint8_t>(seed + 7 * i);
        }
        return bytes;
    }

    dataserver::Catalogue catalogue_;
    dataserver::DataServer server_;
    httplib::Server http_;
    int port_ = 0;
    std::thread listener_;
};

}  // namespace testsupport
