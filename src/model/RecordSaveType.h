#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/json/JsonKeys.h"
#include "platform/save/SaveFile.h"

// Writes a record as an object of its saved fields in declaration order, each under its field
// name, and reads one back by name in any order: unknown properties are skipped, missing ones
// keep the default-constructed value, a stored null empties a nullable field, and a name stored
// twice counts with its last value.
template <class Record>
class RecordSaveType {
public:
    static void Write(const Record& record, save::TextWriter& writer) {
        writer.BeginObject();
        std::apply([&](const auto&... field) { (WriteField(field, record, writer), ...); },
                   Record::Fields());
        writer.EndObject();
    }

    static std::string ToText(const Record& record) {
        save::TextWriter writer;
        Write(record, writer);
        return writer.Take();
    }

    // The stored object as the JSON library's tree, for callers that look inside it.
    static save::Json ToJson(const Record& record) { return save::Json::parse(ToText(record)); }

    static Record Read(const save::StoredValue& reader) {
        Record record;
        ReadInto(reader, record);
        return record;
    }

    static Record Read(const save::Json& reader) {
        const auto document = save::DocumentOf(reader);
        return Read(document->Root());
    }

    static void ReadInto(const save::StoredValue& reader, Record& record) {
        save::RequireKind(reader, save::StoredValue::Kind::object, "a record");
        const Table& table = Readers();
        // Members written by Write come in field order.
        int expected = 0;
        reader.ForEachMember([&](std::string_view name, const save::StoredValue& value) {
            const int index = table.names.Find(name, expected);
            if (index < 0) {
                return;
            }
            expected = index + 1;
            try {
                table.read[static_cast<std::size_t>(index)](value, record);
            } catch (save::ValueError& error) {
                error.AddContext(name);
                throw;
            }
        });
    }

private:
    using PropertyReader = void (*)(const save::StoredValue&, Record&);
    static constexpr std::size_t kFieldCount = std::tuple_size_v<decltype(Record::Fields())>;

    // The saved fields by name, each with the function reading it.
    struct Table {
        json::JsonKeys names;
        std::array<PropertyReader, kFieldCount> read{};
    };

    template <class Field>
    static void WriteField(const Field& field, const Record& record, save::TextWriter& writer) {
        if (field.saved) {
            writer.Name(field.name);
            save::Serializer<typename Field::Type>::Write(record.*(field.member), writer);
        }
    }

    template <std::size_t I>
    static void ReadField(const save::StoredValue& stored, Record& record) {
        constexpr auto field = std::get<I>(Record::Fields());
        save::ReadProperty(stored, record.*(field.member));
    }

    static const Table& Readers() {
        static const Table table = [] {
            Table built;
            AddReaders(built, std::make_index_sequence<kFieldCount>{});
            return built;
        }();
        return table;
    }

    template <std::size_t... I>
    static void AddReaders(Table& table, std::index_sequence<I...>) {
        (AddReader<I>(table), ...);
    }

    template <std::size_t I>
    static void AddReader(Table& table) {
        constexpr auto field = std::get<I>(Record::Fields());
        if (!field.saved) {
            return;
        }
        // A name listed twice reads into the first field under it.
        const auto index = static_cast<std::size_t>(table.names.Add(field.name));
        if (table.read[index] == nullptr) {
            table.read[index] = &ReadField<I>;
        }
    }
};

// A list of records stored as an array of record objects.
template <class Record, class ObjectSaveType>
class RecordArraySaveType {
public:
    static void Write(const std::vector<Record>& records, save::TextWriter& writer) {
        writer.BeginArray();
        for (const Record& record : records) {
            ObjectSaveType::Write(record, writer);
        }
        writer.EndArray();
    }

    static save::Json ToJson(const std::vector<Record>& records) {
        save::TextWriter writer;
        Write(records, writer);
        return save::Json::parse(writer.Take());
    }

    static std::vector<Record> Read(const save::StoredValue& reader) {
        save::RequireKind(reader, save::StoredValue::Kind::array, "a list of records");
        std::vector<Record> records;
        records.reserve(reader.size());
        std::size_t index = 0;
        reader.ForEachElement([&](const save::StoredValue& element) {
            try {
                records.push_back(ObjectSaveType::Read(element));
            } catch (save::ValueError& error) {
                error.AddContext("[" + std::to_string(index) + "]");
                throw;
            }
            ++index;
        });
        return records;
    }

    static std::vector<Record> Read(const save::Json& reader) {
        const auto document = save::DocumentOf(reader);
        return Read(document->Root());
    }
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
