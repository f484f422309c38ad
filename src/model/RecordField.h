#pragma once

#include <tuple>

// One field of a record as the save schema sees it: its property name and the member it names.
// Records list their fields once, in declaration order, and the serializers are derived from
// that list.
template <class Record, class T>
struct RecordField {
    using Type = T;
    const char* name;
    T Record::*member;
    bool saved;
};

template <class Record, class T>
constexpr RecordField<Record, T> Field(const char* name, T Record::*member) {
    return {name, member, true};
}

// A field that the save schema leaves out: it is neither written nor read back.
template <class Record, class T>
constexpr RecordField<Record, T> UnsavedField(const char* name, T Record::*member) {
    return {name, member, false};
}
