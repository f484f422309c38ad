/*
 * Gives each saved record its named serializers and tells the save file which one to use. A call
 * such as AsterismSaveType::Write runs the inherited RecordSaveType<Asterism>::Write, while
 * save::Serializer<Asterism> reaches the same code when the record is met as a value or as a field
 * of another record. A new record needs its include, its two classes and its specialization here,
 * and a line in SaveTypes.cpp that instantiates the templates.
 */
#pragma once

#include "model/RecordSaveType.h"

#include "model/Asterism.h"
#include "model/CatalogInfo.h"
#include "model/ChildrenInfo.h"
#include "model/Constellation.h"
#include "model/DefaultInfo.h"
#include "model/Favourites.h"
#include "model/GalacticObject.h"
#include "model/GalacticStructureLayer.h"
#include "model/GalaxyFavourites.h"
#include "model/GalaxyType.h"
#include "model/GoogleLanguages.h"
#include "model/NOM_GalaxyType.h"
#include "model/ObjectInfo.h"
#include "model/PlanetClass.h"
#include "model/PlanetLog.h"
#include "model/SaveTranslations.h"
#include "model/SearchResults.h"
#include "model/StarClassRecords.h"
#include "model/SystemComponent.h"
#include "model/Systems.h"

// The save serializers: for every record kept in the save file an object serializer and an array
// serializer, all derived from the record's own field list. Include this header wherever records
// are saved or loaded.
class AsterismSaveType : public RecordSaveType<Asterism> {};
// The second argument names the class that handles the single elements, so the object class has to
// be declared before its array class.
class AsterismArraySaveType : public RecordArraySaveType<Asterism, AsterismSaveType> {};
// The class bodies are empty: the static functions are inherited, and the schema comes from
// CatalogInfo::Fields() alone.
class CatalogInfoSaveType : public RecordSaveType<CatalogInfo> {};
class CatalogInfoArraySaveType : public RecordArraySaveType<CatalogInfo, CatalogInfoSaveType> {};
class ChildrenInfoSaveType : public RecordSaveType<ChildrenInfo> {};
class ChildrenInfoArraySaveType : public RecordArraySaveType<ChildrenInfo, ChildrenInfoSaveType> {};
class ConstellationSaveType : public RecordSaveType<Constellation> {};
// Takes and returns a plain std::vector, so this class has no way to tell a null list from an
// empty one.
class ConstellationArraySaveType
    : public RecordArraySaveType<Constellation, ConstellationSaveType> {};
class DefaultInfoSaveType : public RecordSaveType<DefaultInfo> {};
class DefaultInfoArraySaveType : public RecordArraySaveType<DefaultInfo, DefaultInfoSaveType> {};
// The record's name is a plural, yet this class stores one Favourites record as an object; the
// array class below stores a vector of them.
class FavouritesSaveType : public RecordSaveType<Favourites> {};
class FavouritesArraySaveType : public RecordArraySaveType<Favourites, FavouritesSaveType> {};
class GalacticObjectSaveType : public RecordSaveType<GalacticObject> {};
class GalacticObjectArraySaveType
    : public RecordArraySaveType<GalacticObject, GalacticObjectSaveType> {};
class GalacticStructureLayerSaveType : public RecordSaveType<GalacticStructureLayer> {};
class GalacticStructureLayerArraySaveType
    : public RecordArraySaveType<GalacticStructureLayer, GalacticStructureLayerSaveType> {};
class GalaxyFavouritesSaveType : public RecordSaveType<GalaxyFavourites> {};
class GalaxyFavouritesArraySaveType
    : public RecordArraySaveType<GalaxyFavourites, GalaxyFavouritesSaveType> {};
// GalaxyType and NOM_GalaxyType are separate records, each with its own field list; the latter has
// no named classes here.
class GalaxyTypeSaveType : public RecordSaveType<GalaxyType> {};
class GalaxyTypeArraySaveType : public RecordArraySaveType<GalaxyType, GalaxyTypeSaveType> {};
class GoogleLanguagesSaveType : public RecordSaveType<GoogleLanguages> {};
class GoogleLanguagesArraySaveType
    : public RecordArraySaveType<GoogleLanguages, GoogleLanguagesSaveType> {};
class ObjectInfoSaveType : public RecordSaveType<ObjectInfo> {};
class ObjectInfoArraySaveType : public RecordArraySaveType<ObjectInfo, ObjectInfoSaveType> {};
class PlanetClassSaveType : public RecordSaveType<PlanetClass> {};
class PlanetClassArraySaveType : public RecordArraySaveType<PlanetClass, PlanetClassSaveType> {};
class PlanetLogSaveType : public RecordSaveType<PlanetLog> {};
class PlanetLogArraySaveType : public RecordArraySaveType<PlanetLog, PlanetLogSaveType> {};
// The doubled word follows from the naming rule: the record SaveTranslations plus the suffix
// SaveType. The macro in SaveTypes.cpp relies on that rule.
class SaveTranslationsSaveType : public RecordSaveType<SaveTranslations> {};
class SaveTranslationsArraySaveType
    : public RecordArraySaveType<SaveTranslations, SaveTranslationsSaveType> {};
// Stores one hit as an object with the nine properties of SearchResults::Fields().
class SearchResultsSaveType : public RecordSaveType<SearchResults> {};
class SearchResultsArraySaveType
    : public RecordArraySaveType<SearchResults, SearchResultsSaveType> {};
// Both this record and its subclass record NOM_SpectralCategories come from StarClassRecords.h.
class SpectralClassSaveType : public RecordSaveType<SpectralClass> {};
class SpectralClassArraySaveType
    : public RecordArraySaveType<SpectralClass, SpectralClassSaveType> {};
class SystemComponentSaveType : public RecordSaveType<SystemComponent> {};
class SystemComponentArraySaveType
    : public RecordArraySaveType<SystemComponent, SystemComponentSaveType> {};
// As with Favourites, one Systems record is one object, and a list of them is an array.
class SystemsSaveType : public RecordSaveType<Systems> {};
class SystemsArraySaveType : public RecordArraySaveType<Systems, SystemsSaveType> {};

// Records inside other records without serializers of their own use the generic handling.
template <>
struct save::Serializer<NOM_GalaxyType> : RecordSerializer<RecordSaveType<NOM_GalaxyType>> {};
// SpectralClass keeps a list of these records in CATEGORIES. With no named class to go through,
// the specialization uses RecordSaveType directly, which SaveTypes.cpp instantiates for it.
template <>
struct save::Serializer<NOM_SpectralCategories>
    : RecordSerializer<RecordSaveType<NOM_SpectralCategories>> {};
// From here on the specializations go through the named classes. Each must be seen before the
// first use of save::Serializer for its record, which is why code that saves records has to
// include this header.
template <>
struct save::Serializer<Asterism> : RecordSerializer<AsterismSaveType> {};
template <>
struct save::Serializer<CatalogInfo> : RecordSerializer<CatalogInfoSaveType> {};
template <>
struct save::Serializer<ChildrenInfo> : RecordSerializer<ChildrenInfoSaveType> {};
template <>
struct save::Serializer<Constellation> : RecordSerializer<ConstellationSaveType> {};
template <>
struct save::Serializer<DefaultInfo> : RecordSerializer<DefaultInfoSaveType> {};
template <>
struct save::Serializer<Favourites> : RecordSerializer<FavouritesSaveType> {};
// The specializations cover single records; the array classes have none and are called by their
// own names.
template <>
struct save::Serializer<GalacticObject> : RecordSerializer<GalacticObjectSaveType> {};
template <>
struct save::Serializer<GalacticStructureLayer> : RecordSerializer<GalacticStructureLayerSaveType> {
};
template <>
struct save::Serializer<GalaxyFavourites> : RecordSerializer<GalaxyFavouritesSaveType> {};
template <>
struct save::Serializer<GalaxyType> : RecordSerializer<GalaxyTypeSaveType> {};
template <>
struct save::Serializer<GoogleLanguages> : RecordSerializer<GoogleLanguagesSaveType> {};
template <>
struct save::Serializer<ObjectInfo> : RecordSerializer<ObjectInfoSaveType> {};
template <>
struct save::Serializer<PlanetClass> : RecordSerializer<PlanetClassSaveType> {};
template <>
struct save::Serializer<PlanetLog> : RecordSerializer<PlanetLogSaveType> {};
// Writing a SaveTranslations value runs RecordSerializer::Write, then
// SaveTranslationsSaveType::Write, and ends as an object with the properties ENGLISH and
// TRANSLATION.
template <>
struct save::Serializer<SaveTranslations> : RecordSerializer<SaveTranslationsSaveType> {};
template <>
struct save::Serializer<SearchResults> : RecordSerializer<SearchResultsSaveType> {};
// Handles the class record itself; the entries in its CATEGORIES have their own specialization
// above.
template <>
struct save::Serializer<SpectralClass> : RecordSerializer<SpectralClassSaveType> {};
template <>
struct save::Serializer<SystemComponent> : RecordSerializer<SystemComponentSaveType> {};
// RecordSerializer also passes on ReadInto, which fills an existing record and leaves its unstored
// fields as they were.
template <>
struct save::Serializer<Systems> : RecordSerializer<SystemsSaveType> {};
