'use strict';
// Member stars of nearby clusters and moving groups, picked from the Hipparcos stars of the
// planetarium catalogue by each group's published centre, angular radius and parallax range
// (the "membership" entry of a structure): the stars inside the radius whose parallax lies in
// the range and is measured to better than a quarter, brightest first, named as the star map
// names them and coloured by their B-V index.
const fs = require('fs');
const path = require('path');
const { round } = require('./output');
const { readCatalogue, starName, genitives } = require('./stars');

const STAR_FILES = ['stars_0_0v0_8.cat', 'stars_1_0v0_8.cat', 'stars_2_0v0_8.cat'];
const MAX_RELATIVE_ERROR = 0.25;
// Colours of the spectral classes O-B, A, F, G, K and M by the B-V index they start below.
const BV_COLORS = [[0.0, '9bb0ff'], [0.3, 'cad7ff'], [0.58, 'f8f7ff'], [0.81, 'fff4ea'],
  [1.4, 'ffd2a1'], [Infinity, 'ffcc6f']];

function colorOf(bv) {
  const value = Number(bv);
  if (!Number.isFinite(value)) return undefined;
  return BV_COLORS.find(([limit]) => value < limit)[1];
}

// Brighter members are drawn larger; every member keeps a radius of its own.
function radiusOf(mag) {
  return round(Math.max(0.3, 1.5 - 0.12 * mag), 2);
}

function separationDeg(a, b) {
  const r = Math.PI / 180;
  const cos = Math.sin(a.dec * r) * Math.sin(b.dec * r)
    + Math.cos(a.dec * r) * Math.cos(b.dec * r) * Math.cos((a.ra - b.ra) * r);
  return Math.acos(Math.min(1, Math.max(-1, cos))) / r;
}

function loadCatalogue({ stellarium, celestial }) {
  const dir = path.join(stellarium, 'stars', 'default');
  const plxErr = new Map();
  for (const line of fs.readFileSync(path.join(dir, 'hip_plx_err.dat'), 'utf8').split('\n')) {
    const cols = line.split('\t');
    if (line && !line.startsWith('#') && cols[1] !== undefined) plxErr.set(Number(cols[0]), Number(cols[1]));
  }
  const stars = new Map();
  for (const file of STAR_FILES) {
    for (const s of readCatalogue(path.join(dir, file))) if (s.hip && !stars.has(s.hip)) stars.set(s.hip, s);
  }
  const map = new Map();
  const features = JSON.parse(fs.readFileSync(path.join(celestial, 'stars.14.json'), 'utf8')).features;
  for (const f of features) {
    const [lon, lat] = f.geometry.coordinates;
    map.set(Number(f.id), { ra: lon < 0 ? lon + 360 : lon, dec: lat, bv: f.properties.bv });
  }
  const names = JSON.parse(fs.readFileSync(path.join(celestial, 'starnames.json'), 'utf8'));
  const gen = genitives(JSON.parse(fs.readFileSync(path.join(celestial, 'constellations.json'), 'utf8')));
  return { stars, plxErr, map, names, gen };
}

// The members of one group, brightest first, with their sky positions (degrees) for the
// builder to place.
function members(centre, membership, catalogue) {
  const picked = [];
  for (const [hip, star] of catalogue.stars) {
    const where = catalogue.map.get(hip);
    const err = catalogue.plxErr.get(hip);
    if (!where || err === undefined || star.plx <= 0 || err > star.plx * MAX_RELATIVE_ERROR) continue;
    if (star.plx < membership.plxMin || star.plx > membership.plxMax || star.mag > membership.magMax) continue;
    if (separationDeg(centre, where) > membership.radiusDeg) continue;
    picked.push({ hip, star, where });
  }
  picked.sort((a, b) => a.star.mag - b.star.mag || a.hip - b.hip);
  return picked.slice(0, membership.limit).map(({ hip, star, where }) => ({
    name: starName(hip, catalogue.names, catalogue.gen).replace(/\s+/gu, ' '), ra: where.ra, dec: where.dec,
    color: colorOf(where.bv), radius: radiusOf(star.mag) }));
}

module.exports = { loadCatalogue, members, colorOf };
