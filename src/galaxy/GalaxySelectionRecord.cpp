/*
 * Turns a chosen galactic object into the saved data the information panel reads: SelectionRecord
 * builds the record by value and SaveSelection stores it beside the pictures.
 */
#include "galaxy/GalaxySelectionRecord.h"

#include "galaxy/GalaxyKeys.h"
#include "model/SaveTypes.h"
#include "platform/save/SaveFile.h"
#include "server/ObjectInfoRequest.h"

namespace Orvenna::GalaxyScene {

ObjectInfo SelectionRecord(const GalacticObject& object) {
    ObjectInfo record;
    record.NAME = object.NAME;
    record.TYPE = object.TYPE;
    record.MASS_SOL = object.MASS_SOL;
    record.CONSTELLATION = object.CONSTELLATION;
    record.GALAXY_CLASS = object.GALAXYTYPE;
    record.NOSTARS_BIL = object.NO_STARS_BIL;
    record.PARALLAX = object.PARALLAX;
    record.REDSHIFT = object.REDSHIFT;
    record.DISTANCE_PC = object.DISTANCE_PC;
    record.RADIUS_PC = object.RADIUS_PC;
    // The cast cuts the fraction off towards zero, so a diameter of 12.9 is stored as 12.
    record.DIAMETER = static_cast<int>(object.DIAMETER);
    record.RAJ2000_h = object.RAJ2000_h;
    record.RAJ2000_m = object.RAJ2000_m;
    record.RAJ2000_s = object.RAJ2000_s;
    record.DEJ2000_d = object.DEJ2000_d;
    record.DEJ2000_m = object.DEJ2000_m;
    record.DEJ2000_s = object.DEJ2000_s;
    record.ABSOLUTE_MAG = object.ABS_MAG;
    record.APPARENT_MAG = object.APP_MAG;
    record.CATALOGS = object.CATALOGS;
    record.COMPONENT = std::nullopt;
    record.SYSTEMSUMMARY = std::nullopt;
    record.SPTYPES = std::nullopt;
    return record;
}

void SaveSelection(const GalacticObject& object) {
    // The pictures are not copied into the record, so they are saved apart; both saves take the
    // same object to keep captions and details together.
    save::Save(galaxykeys::ImageStrings, object.IMAGE);
    save::Save(ObjectInfoRequest::SaveKey, SelectionRecord(object));
}

}  // namespace Orvenna::GalaxyScene
