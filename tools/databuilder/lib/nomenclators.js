'use strict';
// The built-in nomenclator file: the same JSON array the data server sends, one element per
// entry with its "SUBTYPE". Constellations and asterisms come from the star map package with
// their names in its languages; the other kinds are hand-kept.
const fs = require('fs');
const path = require('path');
const { round } = require('./output');

// The star map's language keys that differ from the translation service's codes.
const LANGUAGE = { cz: 'cs', ee: 'et', zh: 'zh-CN' };
const SKIP = new Set(['name', 'desig', 'gen', 'rank', 'en', 'display', 'la']);

// Drops direction marks and turns the typographic spaces some names carry into plain ones,
// so that names compare and wrap like any other text.
function cleanText(value) {
  return value.replace(/\u200e/g, '').replace(/[\u2000-\u200a\u00a0]/g, ' ').trim();
}

function translations(props) {
  const out = [];
  for (const [key, value] of Object.entries(props)) {
    if (SKIP.has(key) || typeof value !== 'string' || !value) continue;
    out.push({ CODE: LANGUAGE[key] || key, TEXT: cleanText(value) });
  }
  return out;
}

function constellations(celestial) {
  const data = JSON.parse(fs.readFileSync(path.join(celestial, 'constellations.json'), 'utf8'));
  return data.features.map((f) => ({ SUBTYPE: 'Constellation', CODE: f.id, NAME: f.properties.name,
    DESCRIPTION: cleanText(f.properties.en), LINK: f.properties.name.replace(/ /g, '_'), GENITIVE: f.properties.gen,
    FAMILY: '', COMPONENTS: [],
    TRANSLATION: [{ CODE: 'en', TEXT: f.properties.name }, ...translations(f.properties)] }));
}

function asterisms(celestial) {
  const data = JSON.parse(fs.readFileSync(path.join(celestial, 'asterisms.json'), 'utf8'));
  return data.features.filter((f) => f.properties.p !== 6).map((f) => ({ SUBTYPE: 'Asterism',
    NAME: f.properties.n, LINK: f.properties.n.replace(/ /g, '_'), COMPONENTS: [],
    TRANSLATION: f.properties.es ? [{ CODE: 'es', TEXT: cleanText(f.properties.es) }] : [] }));
}

function defaultInfo(subtype, entry) {
  const [code, name, description, trans] = entry;
  return { SUBTYPE: subtype, CODE: code, NAME: name, DESCRIPTION: description || '', LINK: [],
    TRANSLATION: Object.entries(trans || {}).map(([c, t]) => ({ CODE: c, TEXT: t })), DESC_TRANSLATION: [] };
}

function hexColor(rgb) {
  return rgb.map((v) => Math.round(Math.min(Math.max(v, 0), 255)).toString(16).padStart(2, '0')).join('').toUpperCase();
}

// Ten subclasses per class, temperature and colour interpolated between the class's bounds.
function spectralClass(c) {
  const categories = [];
  const steps = c.subclasses || 10;
  for (let k = 0; k < steps; k++) {
    const t = steps === 1 ? 0 : k / (steps - 1);
    const colour = c.from.map((v, i) => v + (c.to[i] - v) * t);
    const temperature = round(c.hot * (c.cool / c.hot) ** t, -1);
    const code = String(k);
    const color = hexColor(colour);
    categories.push({ CODE: code, COLOR: color, Temperature_K: temperature,
      REALCOLOR: ['V', 'IV', 'III', 'II', 'I'].map((y) => ({ YerkesCode: y, COLOR: color })) });
  }
  return { SUBTYPE: 'SpectralClass', CODE: c.code, NAME: c.name, DESCRIPTION: c.description, LINK: [],
    TRANSLATION: Object.entries(c.translation || {}).map(([code, text]) => ({ CODE: code, TEXT: text })),
    CATEGORIES: categories };
}

function build({ celestial, input }) {
  const out = [];
  for (const [subtype, entries] of Object.entries(input.defaultInfo)) {
    for (const e of entries) out.push(defaultInfo(subtype, e));
  }
  for (const p of input.planetClasses) {
    out.push({ SUBTYPE: 'PlanetClass', CODE: p[0], NAME: p[1], DESCRIPTION: p[2], LINK: [], TRANSLATION: [],
      DESC_TRANSLATION: [], MASS_EARTH: { MIN: p[3], MAX: p[4] }, RADIUS_EARTH: { MIN: p[5], MAX: p[6] } });
  }
  for (const g of input.galaxyTypes) {
    out.push({ SUBTYPE: 'GalaxyType', CODE: g.code, NAME: g.name, LINK: [], TRANSLATION: [],
      CATEGORIES: g.categories.map(([code, ecc, twist]) => ({ CODE: code, ECCENTRICITY: ecc, TWIST: twist })) });
  }
  for (const c of input.spectralClasses) out.push(spectralClass(c));
  out.push(...constellations(celestial));
  out.push(...asterisms(celestial));
  return out;
}

module.exports = { build };
