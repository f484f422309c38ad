/*
 * Turns records into save text and back by walking the list each record gives in Fields(). Writing
 * visits the fields by index, in order; reading goes from a stored property name to a slot in a
 * table of reader functions. The quoted names and that table are built on first use, once per
 * record type, and shared by later calls. Array serializers hand each element to the object
 * serializer. The instantiations at the end must name a record, or code elsewhere that saves it
 * will not link.
 */
#include "model/SaveTypes.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/json/JsonKeys.h"

namespace {

// The walks over a record's field list that the serializers share.
template <class Record>
struct RecordFields {
    using PropertyReader = void (*)(const save::StoredValue&, Record&);
    // Counts unsaved fields too, so an index into Fields() also fits QuotedNames(): SearchResults
    // gives 9, SaveTranslations 2.
    static constexpr std::size_t kFieldCount = std::tuple_size_v<decltype(Record::Fields())>;

    // The saved fields by name, each with the function reading it.
    struct Table {
        // The index a name gets here is also the index of its reader in read.
        json::JsonKeys names;
        // Starts as all null, which AddReader takes as "no reader yet"; slots left over by unsaved
        // fields stay null and no name leads to them.
        std::array<PropertyReader, kFieldCount> read{};
    };

    // The saved fields' names as written, quoted once: a list of bodies writes them thousands of
    // times.
    static const std::array<std::string, kFieldCount>& QuotedNames() {
        // Unsaved names are quoted as well, because WriteFields picks a name by the field's
        // position in the full list.
        static const std::array<std::string, kFieldCount> names = [] {
            std::array<std::string, kFieldCount> quoted;
            std::apply(
                [&](const auto&... field) {
                    // The comma fold runs left to right, so index++ keeps step with the field
                    // order.
                    std::size_t index = 0;
                    ((quoted[index++] = save::TextWriter::QuotedName(field.name)), ...);
                },
                Record::Fields());
            return quoted;
        }();
        return names;
    }

    template <std::size_t... I>
    static void WriteFields(const Record& record, save::TextWriter& writer,
                            std::index_sequence<I...>) {
        // The fold's left-to-right order is what puts the properties in declaration order.
        const auto& names = QuotedNames();
        (WriteField<I>(names[I], record, writer), ...);
    }

    template <std::size_t I>
    static void WriteField(std::string_view name, const Record& record, save::TextWriter& writer) {
        // Has to be constexpr: the if constexpr below needs saved as a compile-time constant.
        constexpr auto field = std::get<I>(Record::Fields());
        if constexpr (field.saved) {
            writer.NameQuoted(name);
            // The descriptor is const, so its qualifiers are stripped before Type is read. The
            // member's declared type picks the serializer: SECX in SearchResults goes through
            // save::Serializer<int>.
            save::Serializer<typename std::remove_cvref_t<decltype(field)>::Type>::Write(
                record.*(field.member), writer);
        }
    }

    // Has the same signature for every I, so its address fits the table's PropertyReader whatever
    // the member's type is.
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

    // Unsaved fields get no name in the table, so a stored property of that name is skipped like
    // an unknown one.
    template <std::size_t I>
    static void AddReader(Table& table) {
        constexpr auto field = std::get<I>(Record::Fields());
        // An ordinary if, so ReadField<I> is still compiled for an unsaved field and its type must
        // work with save::ReadProperty.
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

}  // namespace

template <class Record>
void RecordSaveType<Record>::Write(const Record& record, save::TextWriter& writer) {
    writer.BeginObject();
    RecordFields<Record>::WriteFields(
        record, writer, std::make_index_sequence<RecordFields<Record>::kFieldCount>{});
    writer.EndObject();
}

template <class Record>
std::string RecordSaveType<Record>::ToText(const Record& record) {
    save::TextWriter writer;
    Write(record, writer);
    return writer.Take();
}

template <class Record>
save::Json RecordSaveType<Record>::ToJson(const Record& record) {
    // Goes through the text form, so the tree holds just what Write puts out, at the price of a
    // full parse.
    return save::Json::parse(ToText(record));
}

template <class Record>
Record RecordSaveType<Record>::Read(const save::StoredValue& reader) {
    // Fields absent from the stored object keep what this default construction gives them, so a
    // record's plain numbers need initialisers of their own.
    Record record;
    ReadInto(reader, record);
    return record;
}

template <class Record>
Record RecordSaveType<Record>::Read(const save::Json& reader) {
    // Held in a local until the read has finished, since the root value is reached through it.
    const auto document = save::DocumentOf(reader);
    return Read(document->Root());
}

// Overwrites just the fields that are stored; the others keep what the record already held. If a
// value fails, the fields read before it stay changed.
template <class Record>
void RecordSaveType<Record>::ReadInto(const save::StoredValue& reader, Record& record) {
    save::RequireKind(reader, save::StoredValue::Kind::object, "a record");
    const auto& table = RecordFields<Record>::Readers();
    // Members written by Write come in field order.
    int expected = 0;
    reader.ForEachMember([&](std::string_view name, const save::StoredValue& value) {
        // The expected index is a hint for the lookup. For SaveTranslations, ENGLISH is found at
        // 0, which makes 1 the hint for TRANSLATION.
        const int index = table.names.Find(name, expected);
        // An unknown name leaves the hint alone, so the next known property is still expected at
        // the same place.
        if (index < 0) {
            return;
        }
        expected = index + 1;
        try {
            table.read[static_cast<std::size_t>(index)](value, record);
        } catch (save::ValueError& error) {
            // Each level adds its own name as the error passes outwards, innermost first, and the
            // bare throw sends on the same error object.
            error.AddContext(name);
            throw;
        }
    });
}

template <class Record, class ObjectSaveType>
void RecordArraySaveType<Record, ObjectSaveType>::Write(const std::vector<Record>& records,
                                                        save::TextWriter& writer) {
    // An empty list still gives an array, with no elements.
    writer.BeginArray();
    for (const Record& record : records) {
        ObjectSaveType::Write(record, writer);
    }
    writer.EndArray();
}

template <class Record, class ObjectSaveType>
save::Json RecordArraySaveType<Record, ObjectSaveType>::ToJson(const std::vector<Record>& records) {
    save::TextWriter writer;
    Write(records, writer);
    return save::Json::parse(writer.Take());
}

template <class Record, class ObjectSaveType>
std::vector<Record> RecordArraySaveType<Record, ObjectSaveType>::Read(
    const save::StoredValue& reader) {
    save::RequireKind(reader, save::StoredValue::Kind::array, "a list of records");
    std::vector<Record> records;
    records.reserve(reader.size());
    std::size_t index = 0;
    reader.ForEachElement([&](const save::StoredValue& element) {
        try {
            records.push_back(ObjectSaveType::Read(element));
        } catch (save::ValueError& error) {
            // The index moves on only after a successful read, so here it is that of the failing
            // element: a bad third record adds "[2]".
            error.AddContext("[" + std::to_string(index) + "]");
            throw;
        }
        ++index;
    });
    return records;
}

template <class Record, class ObjectSaveType>
std::vector<Record> RecordArraySaveType<Record, ObjectSaveType>::Read(const save::Json& reader) {
    const auto document = save::DocumentOf(reader);
    return Read(document->Root());
}

// Every record the save file keeps, with its list.
#define ORVENNA_SAVED_RECORD(Record)       \
    template class RecordSaveType<Record>; \
    template class RecordArraySaveType<Record, Record##SaveType>;

// Each line instantiates two templates, and the ## joins the names: Asterism gives
// RecordSaveType<Asterism> and RecordArraySaveType<Asterism, AsterismSaveType>. The joined class
// must therefore exist in SaveTypes.h under exactly that name.
ORVENNA_SAVED_RECORD(Asterism)
ORVENNA_SAVED_RECORD(CatalogInfo)
ORVENNA_SAVED_RECORD(ChildrenInfo)
ORVENNA_SAVED_RECORD(Constellation)
ORVENNA_SAVED_RECORD(DefaultInfo)
ORVENNA_SAVED_RECORD(Favourites)
ORVENNA_SAVED_RECORD(GalacticObject)
ORVENNA_SAVED_RECORD(GalacticStructureLayer)
ORVENNA_SAVED_RECORD(GalaxyFavourites)
ORVENNA_SAVED_RECORD(GalaxyType)
ORVENNA_SAVED_RECORD(GoogleLanguages)
ORVENNA_SAVED_RECORD(ObjectInfo)
ORVENNA_SAVED_RECORD(PlanetClass)
ORVENNA_SAVED_RECORD(PlanetLog)
ORVENNA_SAVED_RECORD(SaveTranslations)
ORVENNA_SAVED_RECORD(SearchResults)
ORVENNA_SAVED_RECORD(SpectralClass)
ORVENNA_SAVED_RECORD(SystemComponent)
ORVENNA_SAVED_RECORD(Systems)

#undef ORVENNA_SAVED_RECORD

// Records kept only inside other records.
template class RecordSaveType<NOM_GalaxyType>;
// Gets the object serializer alone; the specialization of save::Serializer in SaveTypes.h calls
// it.
template class RecordSaveType<NOM_SpectralCategories>;
