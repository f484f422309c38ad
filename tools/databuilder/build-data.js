#!/usr/bin/env node
'use strict';
// Regenerates the app's shipped data under data/ from the installed catalogue packages and
// the hand-kept inputs beside this file. The output depends on nothing else (no clock, no
// locale), so two runs on the same sources give the same bytes.
const path = require('path');
const { writeArray, writeValue, readJson } = require('./lib/output');
const systems = require('./lib/systems');
const stars = require('./lib/stars');
const solar = require('./lib/solar');
const galactic = require('./lib/galactic');
const nomenclators = require('./lib/nomenclators');
const countries = require('./lib/countries');
const strings = require('./lib/strings');

const here = __dirname;
const repo = path.resolve(here, '..', '..');
const options = {
  out: process.env.DATABUILDER_OUT || path.join(repo, 'data'),
  stellarium: process.env.DATABUILDER_STELLARIUM || '/usr/share/stellarium',
  npm: process.env.DATABUILDER_NPM || path.join(here, '.sources', 'node_modules'),
  isoCodes: process.env.DATABUILDER_ISO_CODES || '/usr/share/iso-codes/json',
  locales: process.env.DATABUILDER_LOCALES || '/usr/share/locale',
};
options.celestial = path.join(options.npm, 'd3-celestial', 'data');
options.cldr = path.join(options.npm, 'cldr-core');
const input = (name) => readJson(path.join(here, 'input', name));
const resources = path.join(options.out, 'resources');
const addressables = path.join(options.out, 'addressables');

// Names of the systems the comparison panel expects, by index.
const COMPARISON = ['The Solar System', 'Cygnus X-1', 'Cygnus X-3', 'XTE J1810-197', 'SGR 1806-20',
  'PSR B1257+12', 'PSR B1957+20', 'Alpha Centauri', 'TON 618', 'Sagittarius A*'];
const LOCAL_RADIUS_PC = 25;
const SMALL_RADIUS_PC = 5;

function buildSystems() {
  const hand = input('systems.json').systems;
  const solarSystem = hand.find((s) => s.name === 'The Solar System');
  solar.addMoons(solarSystem, options.stellarium, input('moon-orbits.json').orbits, input('moon-masses.json'));
  const replaced = new Set(hand.flatMap((s) => s.hip || []));
  const near = stars.nearbySystems({ stellarium: options.stellarium, celestial: options.celestial,
    maxDistance: LOCAL_RADIUS_PC, maxRelativeError: 0.25 })
    .filter((s) => !s.hip.some((h) => replaced.has(h)));
  const handNames = new Set(hand.map((s) => s.name));
  const all = [...hand, ...near.filter((s) => !handNames.has(s.name))];
  all.sort((a, b) => a.dist - b.dist || a.name.localeCompare(b.name));
  return all.map((s) => ({ compact: s, object: systems.system(s) }));
}

function main() {
  const built = buildSystems();
  const local = built.map((b) => b.object);
  const byName = new Map(local.map((o) => [o.SystemName, o]));
  writeArray(path.join(addressables, 'LocalDB.json'), local);
  const small = built.filter((b) => b.compact.source || b.compact.dist <= SMALL_RADIUS_PC).map((b) => b.object);
  writeArray(path.join(resources, 'SmallDB.json'), small);
  writeArray(path.join(resources, 'Comparison.json'), COMPARISON.map((name) => {
    if (!byName.has(name)) throw new Error(`comparison system ${name} is missing`);
    return byName.get(name);
  }));
  writeArray(path.join(resources, 'Autocomplete.json'),
    local.map((o) => ({ SystemName: o.SystemName, ObjectName: systems.objectNames(o) })));

  writeArray(path.join(resources, 'GalacticStructures.json'),
    galactic.build({ celestial: options.celestial, stellarium: options.stellarium,
      input: input('galactic.json') }));
  writeArray(path.join(resources, 'nomenclators.json'),
    nomenclators.build({ celestial: options.celestial, input: input('nomenclators.json') }));
  writeArray(path.join(resources, 'countries.json'),
    countries.build({ isoCodes: options.isoCodes, locales: options.locales, cldr: options.cldr,
      languages: input('countries.json').languages }));
  const tables = strings.tables(input('strings.json'));
  for (const [name, list] of Object.entries(tables)) writeValue(path.join(resources, 'strings', `${name}.json`), list);
  writeArray(path.join(addressables, 'translations.json'), strings.translations(input('strings.json'), input('translations.json')));
}

main();
