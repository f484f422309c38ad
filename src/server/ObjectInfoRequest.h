#pragma once

#include <string>

#include "server/RequestPattern.h"

// What is particular to the object-information request: its plan and its reply handling.
class ObjectInfoRequest {
public:
    static constexpr const char* Path = "ObjectInfoV4/";
    static constexpr const char* SaveKey = "ObjectInfo";
    static constexpr int Timeout = 10;

    static RequestPlan Plan(std::string uri);
    // Parses the deciphered reply, an array of systems, and saves the last one; an empty
    // array saves nothing. Throws on any failure, before anything is saved.
    static void HandleReply(const std::string& text);
};
