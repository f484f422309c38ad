#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/save/SaveFile.h"

// Writes a record as an object of its saved fields in declaration order, each under its field
// name, and reads one back by name in any order: unknown properties are skipped, missing ones
// keep the default-constructed value, and a stored null empties a nullable field.
template <class Record>
class RecordSaveType {
public:
    static void Write(const Record& record, save::Json& writer) {
        std::apply([&](const auto&... field) { (WriteField(field, record, writer), ...); },
                   Record::Fields());
    }

    static save::Json ToJson(const Record& record) {
        save::Json writer = save::Json::object();
        Write(record, writer);
        return writer;
    }

    static Record Read(const save::Json& reader) {
        Record record;
        ReadInto(reader, record);
        return record;
    }

    static void ReadInto(const save::Json& reader, Record& record) {
        save::RequireKind(reader, save::Json::value_t::object, "a record");
        const auto& readers = Readers();
        for (const auto& [name, value] : reader.items()) {
            auto found = readers.find(name);
            if (found == readers.end()) {
                continue;
            }
            try {
                found->second(value, record);
            } catch (save::ValueError& error) {
                error.AddContext(name);
                throw;
            }
        }
    }

private:
    using PropertyReader = std::function<void(const save::Json&, Record&)>;

    template <class Field>
    static void WriteField(const Field& field, const Record& record, save::Json& writer) {
        if (field.saved) {
            writer[field.name] = save::ToJson(record.*(field.member));
        }
    }

    static const std::unordered_map<std::string_view, PropertyReader>& Readers() {
        static const auto readers = [] {
            std::unordered_map<std::string_view, PropertyReader> table;
            std::apply([&](const auto&... field) { (AddReader(table, field), ...); },
                       Record::Fields());
            return table;
        }();
        return readers;
    }

    template <class Field>
    static void AddReader(std::unordered_map<std::string_view, PropertyReader>& table,
                          const Field& field) {
        if (!field.saved) {
            return;
        }
        const auto member = field.member;
        table.emplace(field.name, [member](const save::Json& stored, Record& record) {
            save::ReadProperty(stored, record.*member);
        });
    }
};

// A list of records stored as an array of record objects.
template <class Record, class ObjectSaveType>
class RecordArraySaveType {
public:
    static save::Json ToJson(const std::vector<Record>& records) {
        save::Json writer = save::Json::array();
        for (const Record& record : records) {
            writer.push_back(ObjectSaveType::ToJson(record));
        }
        return writer;
    }

    static std::vector<Record> Read(const save::Json& reader) {
        save::RequireKind(reader, save::Json::value_t::array, "a list of records");
        std::vector<Record> records;
        records.reserve(reader.size());
        for (std::size_t i = 0; i < reader.size(); ++i) {
            try {
                records.push_back(ObjectSaveType::Read(reader[i]));
            } catch (save::ValueError& error) {
                error.AddContext("[" + std::to_string(i) + "]");
                throw;
            }
        }
        return records;
    }
};

// Lets the save file store a record through its object serializer.
template <class ObjectSaveType>
struct RecordSerializer {
    template <class Record>
    static save::Json Write(const Record& record) {
        return ObjectSaveType::ToJson(record);
    }
    static auto Read(const save::Json& stored) { return ObjectSaveType::Read(stored); }
};
