'use strict';
// The star systems near the Sun from the Hipparcos stars of the planetarium catalogue:
// parallaxes, magnitudes and spectral types from its binary star files, positions and names
// from the star map package, multiples grouped by their double-star designation.
const fs = require('fs');
const path = require('path');
const { round } = require('./output');

const STAR_FILES = ['stars_0_0v0_8.cat', 'stars_1_0v0_8.cat', 'stars_2_0v0_8.cat'];
const RECORD = 28; // one Hipparcos star in the catalogue's first record kind
const GREEK = { 'α': 'Alpha', 'β': 'Beta', 'γ': 'Gamma', 'δ': 'Delta', 'ε': 'Epsilon', 'ζ': 'Zeta',
  'η': 'Eta', 'θ': 'Theta', 'ι': 'Iota', 'κ': 'Kappa', 'λ': 'Lambda', 'μ': 'Mu', 'ν': 'Nu', 'ξ': 'Xi',
  'ο': 'Omicron', 'π': 'Pi', 'ρ': 'Rho', 'σ': 'Sigma', 'τ': 'Tau', 'υ': 'Upsilon', 'φ': 'Phi',
  'χ': 'Chi', 'ψ': 'Psi', 'ω': 'Omega' };

function lines(file) {
  return fs.readFileSync(file, 'utf8').split('\n');
}

// Star records of one catalogue file; the file starts with eight 32-bit fields and a star
// count per zone of the sky grid.
function readCatalogue(file) {
  const b = fs.readFileSync(file);
  const level = b.readInt32LE(16);
  const magMin = b.readInt32LE(20);
  const magRange = b.readInt32LE(24);
  const magSteps = b.readInt32LE(28);
  const zones = 20 * 4 ** level;
  let count = 0;
  for (let z = 0; z < zones; z++) count += b.readUInt32LE(32 + 4 * z);
  const start = 32 + 4 * zones;
  if (start + count * RECORD !== b.length) throw new Error(`${file}: unexpected size`);
  const stars = [];
  for (let n = 0; n < count; n++) {
    const o = start + n * RECORD;
    const word = b.readUInt32LE(o);
    stars.push({ hip: word & 0xffffff, cid: word >>> 24,
      mag: (magMin + b.readUInt8(o + 13) * magRange / magSteps) / 1000,
      sp: b.readUInt16LE(o + 14), plx: b.readInt32LE(o + 24) / 100 });
  }
  return stars;
}

function tabMap(file, valueColumn) {
  const map = new Map();
  for (const line of lines(file)) {
    if (!line || line.startsWith('#')) continue;
    const cols = line.split('\t');
    if (cols[valueColumn] !== undefined) map.set(Number(cols[0]), cols[valueColumn].trim());
  }
  return map;
}

function genitives(constellations) {
  const map = {};
  for (const f of constellations.features) map[f.id] = f.properties.gen;
  return map;
}

function bayerName(entry, gen) {
  const genitive = gen[entry.c];
  if (!genitive) return '';
  if (entry.bayer) {
    const letter = GREEK[entry.bayer[0]];
    if (letter) return `${letter}${entry.bayer.slice(1)} ${genitive}`;
  }
  if (entry.flam) return `${entry.flam} ${genitive}`;
  return '';
}

function starName(hip, names, gen) {
  const n = names[hip] || {};
  if (n.name) return n.name;
  const bf = bayerName(n, gen);
  if (bf) return bf;
  if (n.gl) return n.gl.replace(/^GJ /, 'Gliese ');
  if (n.hd) return n.hd;
  return `HIP ${hip}`;
}

function catalogs(hip, names, gen) {
  const n = names[hip] || {};
  const out = [];
  if (n.name) out.push(['NAME', n.name]);
  const bf = bayerName(n, gen);
  if (bf) out.push(['BF', bf]);
  if (n.gl) out.push(['GJ', n.gl.replace(/^GJ /, '')]);
  if (n.hd) out.push(['HD', n.hd.replace(/^HD /, '')]);
  out.push(['HIP', String(hip)]);
  return out;
}

function starType(sp, variable) {
  if (/^D/.test(sp)) return 'White Dwarf';
  if (/^[LTY]/.test(sp)) return 'Brown Dwarf';
  return variable ? 'Variable Star' : 'Star';
}

// Systems within maxDistance parsecs, in the compact notation of systems.js, nearest first.
function nearbySystems({ stellarium, celestial, maxDistance, maxRelativeError }) {
  const dir = path.join(stellarium, 'stars', 'default');
  const spTypes = lines(path.join(dir, 'stars_hip_sp_0v0_4.cat'));
  const plxErr = tabMap(path.join(dir, 'hip_plx_err.dat'), 1);
  const wds = tabMap(path.join(dir, 'wds_hip_part.dat'), 1);
  const gcvs = tabMap(path.join(dir, 'gcvs_hip_part.dat'), 2);
  const names = JSON.parse(fs.readFileSync(path.join(celestial, 'starnames.json'), 'utf8'));
  const gen = genitives(JSON.parse(fs.readFileSync(path.join(celestial, 'constellations.json'), 'utf8')));
  const positions = new Map();
  const map = JSON.parse(fs.readFileSync(path.join(celestial, 'stars.14.json'), 'utf8'));
  for (const f of map.features) positions.set(Number(f.id), f.geometry.coordinates);

  const minPlx = 1000 / maxDistance;
  const picked = [];
  const seen = new Set();
  for (const file of STAR_FILES) {
    for (const s of readCatalogue(path.join(dir, file))) {
      if (!s.hip || s.plx < minPlx || seen.has(s.hip)) continue;
      const err = plxErr.get(s.hip);
      if (err === undefined || err > s.plx * maxRelativeError || !positions.has(s.hip)) continue;
      seen.add(s.hip);
      const [lon, lat] = positions.get(s.hip);
      picked.push({ ...s, spText: (spTypes[s.sp] || '').trim(), ra: lon < 0 ? lon + 360 : lon, dec: lat });
    }
  }
  picked.sort((a, b) => b.plx - a.plx || a.hip - b.hip);

  // A double-star designation shared by stars of like parallax makes one system.
  const groups = [];
  const byWds = new Map();
  for (const s of picked) {
    const key = wds.get(s.hip);
    const group = key && byWds.get(key);
    if (group && Math.abs(group[0].plx - s.plx) < 0.15 * group[0].plx) {
      group.push(s);
      continue;
    }
    const fresh = [s];
    groups.push(fresh);
    if (key && !group) byWds.set(key, fresh);
  }

  return groups.map((group) => {
    group.sort((a, b) => a.mag - b.mag || a.hip - b.hip);
    const primary = group[0];
    const name = starName(primary.hip, names, gen);
    const letters = 'ABCDEFG';
    const stars = group.map((s, k) => ({
      name: group.length === 1 ? name : `${name} ${letters[k]}`,
      type: starType(s.spText, gcvs.has(s.hip)),
      main: k === 0,
      cat: catalogs(s.hip, names, gen),
      plx: round(s.plx, 2),
      sp: s.spText,
    }));
    // A pair orbits the system's centre by itself; only a wider member needs the pair's own
    // mass centre to orbit.
    const comps = stars.length <= 2 ? stars
      : [{ name, type: 'Mass Center', children: stars.slice(0, 2) }, ...stars.slice(2)];
    return { name, dist: round(1000 / primary.plx, 4), ra: primary.ra, dec: primary.dec,
      hip: group.map((s) => s.hip), comps };
  });
}

module.exports = { nearbySystems, readCatalogue, starName, genitives };
