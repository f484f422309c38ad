#pragma once

#include <string>
#include <vector>

#include "platform/save/SaveFile.h"

// Writes a record as an object of its saved fields in declaration order, each under its field
// name, and reads one back by name in any order: unknown properties are skipped, missing ones
// keep the default-constructed value, a stored null empties a nullable field, and a name stored
// twice counts with its last value. The members are defined once, for the app's records, in
// model/SaveTypes.cpp: walking a record's whole field list is the costliest thing to compile.
template <class Record>
class RecordSaveType {
public:
    static void Write(const Record& record, save::TextWriter& writer);
    static std::string ToText(const Record& record);
    // The stored object as the JSON library's tree, for callers that look inside it.
    static save::Json ToJson(const Record& record);
    static Record Read(const save::StoredValue& reader);
    static Record Read(const save::Json& reader);
    static void ReadInto(const save::StoredValue& reader, Record& record);
};

// A list of records stored as an array of record objects.
template <class Record, class ObjectSaveType>
class RecordArraySaveType {
public:
    static void Write(const std::vector<Record>& records, save::TextWriter& writer);
    static save::Json ToJson(const std::vector<Record>& records);
    static std::vector<Record> Read(const save::StoredValue& reader);
    static std::vector<Record> Read(const save::Json& reader);
};

// Lets the save file store a record through its object serializer.
template <class ObjectSaveType>
struct RecordSerializer {
    template <class Record>
    static void Write(const Record& record, save::TextWriter& writer) {
        ObjectSaveType::Write(record, writer);
    }
    static auto Read(const save::StoredValue& stored) { return ObjectSaveType::Read(stored); }
    template <class Record>
    static void ReadInto(const save::StoredValue& stored, Record& record) {
        ObjectSaveType::ReadInto(stored, record);
    }
};
