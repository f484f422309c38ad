'use strict';
// The galactic structures of the galaxy scene: the two galaxies, their regions, the
// satellite galaxies from the star map's Local Group list, and the hand-picked nebulae and
// clusters, each with a starfield layer recipe derived from its kind and size.
const fs = require('fs');
const path = require('path');
const { round } = require('./output');
const clusters = require('./clusters');

// Equatorial J2000 to galactic cartesian (X toward the galactic centre, Z to the north
// galactic pole).
const TO_GALACTIC = [
  [-0.0548755604, -0.8734370902, -0.4838350155],
  [0.4941094279, -0.44482963, 0.7469822445],
  [-0.867666149, -0.1980763734, 0.4559837762],
];

function galacticPosition(raDeg, decDeg, distance) {
  const ra = (raDeg * Math.PI) / 180;
  const dec = (decDeg * Math.PI) / 180;
  const v = [Math.cos(dec) * Math.cos(ra), Math.cos(dec) * Math.sin(ra), Math.sin(dec)];
  return TO_GALACTIC.map((row) => round(distance * (row[0] * v[0] + row[1] * v[1] + row[2] * v[2]), 2));
}

function sexagesimal(raDeg, decDeg) {
  // Rounded on the whole seconds first, so that 59.999 s carries into the next minute.
  const raSec = round(((((raDeg % 360) + 360) % 360) / 15) * 3600, 2) % 86400;
  const decSec = round(Math.abs(decDeg) * 3600, 1);
  const sign = decDeg < 0 ? -1 : 1;
  return { RAJ2000_h: Math.floor(raSec / 3600), RAJ2000_m: Math.floor((raSec % 3600) / 60),
    RAJ2000_s: round(raSec % 60, 2), DEJ2000_d: sign * Math.floor(decSec / 3600),
    DEJ2000_m: Math.floor((decSec % 3600) / 60), DEJ2000_s: round(decSec % 60, 1) };
}

function featureIndex(celestial) {
  const index = new Map();
  for (const file of ['dsos.14.json', 'dsos.6.json', 'messier.json', 'lg.json']) {
    const data = JSON.parse(fs.readFileSync(path.join(celestial, file), 'utf8'));
    for (const f of data.features) {
      const [lon, lat] = f.geometry.coordinates;
      const entry = { ra: lon < 0 ? lon + 360 : lon, dec: lat, props: f.properties };
      index.set(String(f.id).replace(/\s+/g, ' '), entry);
      if (f.properties.name) index.set(f.properties.name.replace(/\s+/g, ' '), entry);
    }
  }
  return index;
}

function layer(fields) {
  return fields;
}

// Starfield recipes by kind; radius and star count grow with the object's size.
function layersFor(kind, radiusPc, colors) {
  const r = round(Math.min(Math.max(radiusPc * 20, 40), 4000), 1);
  const stars = (list) => list.map((c) => ({ Color: c }));
  switch (kind) {
    case 'Open cluster':
      return [layer({ Type: 'Elliptical', Base1: 'B', TexType: 'Billboard7', Brightness: 1, Radius: r, Symmetry: 0.3, Offset: 0.1, StarCount: 300, StarRadiusMin: 2, StarRadiusMax: 6, StarColors: stars(colors || ['#9bb0ff', '#ffffff']) }),
        layer({ Type: 'Elliptical', TexType: 'Clouds', Grid: 2, Brightness: 0.15, Radius: r * 1.2, Symmetry: 0.5, StarCount: 40, StarRadiusMin: 20, StarRadiusMax: 60, IgnoreBloom: 'Y', StarColors: stars(['#4a79ff']) })];
    case 'Globular cluster':
      return [layer({ Type: 'Elliptical', Base1: 'K', TexType: 'Billboard7', Brightness: 1, Radius: r, Symmetry: 0, Offset: 0.6, StarCount: 3000, StarRadiusMin: 1, StarRadiusMax: 3, StarColors: stars(colors || ['#ffe9b0', '#ffb46b']) })];
    case 'Planetary nebula':
      return [layer({ Type: 'Dome', TexType: 'Clouds', Grid: 2, Brightness: 0.5, Radius: r, Bias: 0.8, StarCount: 600, StarRadiusMin: 10, StarRadiusMax: 30, StarColors: stars(colors || ['#3ed6c8', '#ff4b6e']) }),
        layer({ Type: 'CustomStar', Base1: 'D', Size: 0.5 })];
    case 'Supernova remnant':
    case 'Nova remnant':
      return [layer({ Type: 'Elliptical', TexType: 'Filament', Brightness: 0.6, Radius: r, Symmetry: 0.2, Offset: 0.8, StarCount: 800, StarRadiusMin: 8, StarRadiusMax: 25, StarColors: stars(colors || ['#ff5a36', '#5aa0ff']) }),
        layer({ Type: 'CustomStar', Base1: 'D', Size: 0.3 })];
    case 'Dark nebula':
      return [layer({ Type: 'Elliptical', TexType: 'Clouds', Grid: 2, Material: 'Dark', Brightness: 0.8, Radius: r, Symmetry: 0.4, StarCount: 400, StarRadiusMin: 20, StarRadiusMax: 50, StarColors: stars(['#000000', '#3a1a10']) }),
        layer({ Type: 'Elliptical', TexType: 'Clouds', Grid: 2, Brightness: 0.3, Radius: r * 1.5, Symmetry: 0.5, StarCount: 300, StarRadiusMin: 20, StarRadiusMax: 60, StarColors: stars(colors || ['#ff3b5c', '#ff8a65']) })];
    case 'Satellite Galaxy':
      return [layer({ Type: 'Elliptical', Base1: 'K', TexType: 'Clouds', Grid: 2, Brightness: 0.4, Radius: r, Symmetry: 0.4, Offset: 0.3, StarCount: 1500, StarRadiusMin: 5, StarRadiusMax: 20, StarColors: stars(colors || ['#ffe9b0', '#9bb0ff']) }),
        layer({ Type: 'BGStars', Brightness: 0.8, Radius: r * 0.8, StarCount: 500, StarRadiusMin: 1, StarRadiusMax: 3, StarColors: stars(['#ffffff']) })];
    default: // emission and reflection nebulae, star-forming regions
      return [layer({ Type: 'Elliptical', TexType: 'Clouds', Grid: 2, Brightness: 0.5, Radius: r, Symmetry: 0.3, Offset: 0.2, StarCount: 900, StarRadiusMin: 15, StarRadiusMax: 45, StarColors: stars(colors || ['#ff3b5c', '#ff9ad5']) }),
        layer({ Type: 'Elliptical', Base1: 'O', TexType: 'Billboard7', Brightness: 1, Radius: r * 0.6, Symmetry: 0.3, StarCount: 60, StarRadiusMin: 2, StarRadiusMax: 5, StarColors: stars(['#9bb0ff', '#ffffff']) })];
  }
}

function object(o, where) {
  const out = { Name: o.name, Type: o.type };
  if (o.galaxyType) out.GalaxyType = o.galaxyType;
  out.Group = o.group || '';
  if (o.constellation) out.ExtendedConstellation = o.constellation;
  out.WikiPage = o.wiki || o.name.replace(/ /g, '_');
  if (o.parent) out.Parent = o.parent;
  const quantities = {};
  if (o.diameter) quantities.Diameter = o.diameter;
  if (o.mass) quantities.Mass_sol = o.mass;
  if (o.stars) quantities.NoStars_bil = o.stars;
  out.PhysicalQuantities = quantities;
  if (where) {
    out.Astrometry = sexagesimal(where.ra, where.dec);
    if (o.plx) out.Astrometry.Parallax = o.plx;
  }
  out.Photometry = {};
  if (o.mag !== undefined) out.Photometry.Apparent_mag = o.mag;
  if (o.z !== undefined) out.Photometry.Redshift = o.z;
  const position = o.position || (where ? galacticPosition(where.ra, where.dec, o.dist) : [0, 0, 0]);
  [out.X, out.Y, out.Z] = position;
  out.Distance_pc = o.dist;
  out.Radius_pc = o.radius || 0;
  out.Catalogs = (o.cat || []).map(([code, designation]) => ({ Code: code, Designation: designation }));
  out.Children = (o.members || []).map((m, k) => ({ OID: k + 1, Name: m.name, COLOR: m.color, Radius: m.radius || 0, X: m.x, Y: m.y, Z: m.z }));
  out.Images = (o.images || []).map(([name, description]) => ({ Name: name, Description: description }));
  out.StructureLayers = o.layers || (o.type === 'Region' ? [] : layersFor(o.type, o.radius || 1, o.colors));
  return out;
}

// Members of a cluster placed by their angular offset at the cluster's distance, in parsecs.
function memberPositions(o, index) {
  const centre = o.where;
  for (const m of o.members || []) {
    const d = (Math.PI / 180) * o.dist;
    m.x = round((m.ra - centre.ra) * Math.cos((centre.dec * Math.PI) / 180) * d, 3);
    m.y = round((m.dec - centre.dec) * d, 3);
    m.z = 0;
    delete m.ra;
    delete m.dec;
  }
  return index;
}

function locate(o, index) {
  if (o.ra !== undefined) return { ra: o.ra, dec: o.dec };
  const hit = index.get(o.id || o.name);
  if (!hit) throw new Error(`no coordinates for ${o.name}`);
  return { ra: hit.ra, dec: hit.dec };
}

function build({ celestial, stellarium, input }) {
  const index = featureIndex(celestial);
  let catalogue = null;
  const out = [];
  for (const g of input.galaxies) out.push(object(g, null));
  for (const r of input.regions) out.push(object({ ...r, type: 'Region' }, null));
  for (const s of input.satellites) {
    const where = locate(s, index);
    const o = { ...s, type: 'Satellite Galaxy', dist: s.kpc * 1000, radius: s.radius || 500 };
    if (s.galaxyType === undefined) o.galaxyType = (index.get(s.id || s.name) || { props: {} }).props.type;
    out.push(object(o, where));
  }
  for (const s of input.structures) {
    const where = locate(s, index);
    const o = { ...s, group: s.group || 'Milky_Way', where };
    if (s.membership) {
      catalogue = catalogue || clusters.loadCatalogue({ stellarium, celestial });
      o.members = clusters.members(where, s.membership, catalogue);
    }
    memberPositions(o, index);
    out.push(object(o, where));
  }
  return out;
}

module.exports = { build, galacticPosition, sexagesimal };
