# Libraries from Debian's -dev packages (installed by scripts/setup).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(simdjson REQUIRED)
find_package(CLI11 REQUIRED)
find_package(PNG REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

add_library(orvenna_deps INTERFACE)
target_link_libraries(orvenna_deps INTERFACE
  Threads::Threads SQLite::SQLite3 OpenSSL::Crypto OpenSSL::SSL CURL::libcurl
  ICU::uc ICU::i18n fmt::fmt nlohmann_json::nlohmann_json simdjson::simdjson
  CLI11::CLI11 PkgConfig::HTTPLIB PNG::PNG)
