'use strict';
// Turns the compact system notation of the hand-kept inputs (and of the star catalogue
// reader) into system objects of the local database format, and derives each system's
// type, object counts and spectral counts from its component tree.
const stellarType = require('./stellartype');
const { round, sig } = require('./output');

const TOP = { name: 'Name', type: 'Type', pair: 'PairType', main: 'Main', status: 'Status',
  ptype: 'PlanetType', giant: 'GiantType', terr: 'TerrestrialType', zone: 'ZoneClass',
  mclass: 'MassClass', comp: 'CompositionClass', atmo: 'AtmosphereClass', hab: 'HabitableClass',
  albedo: 'Albedo', color: 'Color', ring: 'RingSize', water: 'WaterEmission', retroRot: 'Retrograde',
  tail: 'Tail', tidal: 'TidalLock', pulse: 'Pulse', year: 'Discovered', method: 'DiscoveryMethod',
  facility: 'Facility' };
const GROUPS = {
  OrbitalMechanics: { a: 'SMAxis_au', akm: 'SMAxis_km', amin: 'SMAxisMin_AU', amax: 'SMAxisMax_AU',
    aavg: 'SMAxisAvg', p: 'Period_days', e: 'Eccentricity', i: 'Inclination_deg', node: 'Node_deg',
    imin: 'InclinationMin_deg', imax: 'InclinationMax_deg', retro: 'Retrograde' },
  Astrometry: { plx: 'Parallax', barp: 'BarycentricPeriod_s', barr: 'BarycentricRotation_hz' },
  PhysicalQuantities: { rs: 'Radius_sol', rkm: 'Radius_km', ms: 'Mass_sol', rj: 'Radius_jup',
    mj: 'Mass_jup', age: 'Age', me: 'Mass_earth', re: 'Radius_earth', rho: 'Density_gcm3',
    vol: 'Volume_earth', g: 'Gravity_earth', bfield: 'MagneticFieldStrength_gauss',
    circ: 'Circumference_km', circau: 'Circumference_AU', obl: 'Oblateness', tilt: 'AxialTilt' },
  Temperature: { tmin: 'TemperatureMin_K', tmax: 'TemperatureMax_K', teq: 'EstimatedTemperature_K',
    kev: 'BlackbodyTemperature_KeV' },
  Photometry: { lum: 'Luminosity_sol', erg: 'Luminosity_erg/s', z: 'Redshift' },
};
const KNOWN_KEYS = new Set([...Object.keys(TOP), ...Object.values(GROUPS).flatMap(Object.keys),
  'sp', 'cat', 'pec', 'children', 'moons', 'source']);

function component(c, where) {
  for (const key of Object.keys(c)) {
    if (!KNOWN_KEYS.has(key)) throw new Error(`${where}: unknown key "${key}" in ${c.name}`);
  }
  const out = {};
  for (const [short, key] of Object.entries(TOP)) if (c[short] !== undefined) out[key] = c[short];
  if (c.cat) out.Catalogs = c.cat.map(([code, designation]) => ({ Code: code, Designation: designation }));
  if (c.pec) out.SpectralPeculiarities = c.pec;
  for (const [group, keys] of Object.entries(GROUPS)) {
    const block = {};
    for (const [short, key] of Object.entries(keys)) if (c[short] !== undefined) block[key] = c[short];
    if (group === 'Photometry' && c.sp !== undefined) Object.assign(block, stellarType.parse(c.sp));
    if (Object.keys(block).length) out[group] = block;
  }
  if (c.children) out.Children = c.children.map((x) => component(x, where));
  if (c.moons) out.SatelliteChildren = c.moons.map((x) => component(x, where));
  return out;
}

// The object kind a component counts as in "SystemSummary"; null for what is not counted.
function kindOf(type) {
  const t = (type || '').toLowerCase();
  if (type === 'Mass Center' || type === 'Natural') return null;
  if (type === 'Planet') return 'Planet';
  if (t === 'dwarf planet') return 'Dwarf Planet';
  if (t.includes('disk') || t.includes('belt') || t.includes('asteroid')) return 'Disk';
  if (type === 'Stellar black hole') return 'BlackHole';
  if (type === 'Supermassive black hole' || type === 'Quasar') return 'SBH';
  if (type === 'Magnetar' || type === 'Soft Gamma Repeater') return 'Magnetar';
  if (t.includes('pulsar') || t.includes('neutron')) return 'NeutronStar';
  if (t === 'brown dwarf') return 'BrownDwarf';
  if (type === 'Xray') return 'Xray';
  if (t.includes('variable') || t.includes('eclipsing')) return 'VariableStar';
  if (t.includes('t tau') || t.includes('pre-main') || t.includes('young') || t.includes('herbig')) return 'EnvelopedStar';
  return 'Star';
}

const SUMMARY_ORDER = ['Star', 'VariableStar', 'EnvelopedStar', 'BH', 'NS', 'BD', 'Magnetar', 'Planet',
  'Dwarf Planet', 'Disk', 'Xray', 'SBH'];
const SUMMARY_KEY = { BlackHole: 'BH', NeutronStar: 'NS', BrownDwarf: 'BD' };
const STELLAR = new Set(['Star', 'VariableStar', 'EnvelopedStar', 'BrownDwarf']);

function walk(list, visit) {
  for (const c of list || []) {
    visit(c);
    walk(c.Children, visit);
    walk(c.SatelliteChildren, visit);
  }
}

function counts(components) {
  const summary = {};
  const sptypes = {};
  let stars = 0;
  walk(components, (c) => {
    const kind = kindOf(c.Type);
    if (!kind) return;
    const key = SUMMARY_KEY[kind] || kind;
    summary[key] = (summary[key] || 0) + 1;
    if (!STELLAR.has(kind) && kind !== 'BlackHole' && kind !== 'NeutronStar' && kind !== 'Magnetar' && kind !== 'SBH') return;
    stars += 1;
    const base = c.Photometry && c.Photometry.Base1;
    if (base && STELLAR.has(kind)) {
      const code = stellarType.countKey(base);
      sptypes[code] = (sptypes[code] || 0) + 1;
    }
  });
  const ordered = {};
  for (const key of SUMMARY_ORDER) if (summary[key]) ordered[key] = summary[key];
  const spOrdered = {};
  for (const key of stellarType.KNOWN) if (sptypes[key]) spOrdered[key] = sptypes[key];
  return { summary: ordered, sptypes: spOrdered, stars };
}

const MULTIPLE = ['Single Star', 'Binary system', 'Ternary system', 'Quaternary system', 'Quinary system',
  'Senary system', 'Septenary system'];

function systemType(stars, components) {
  if (stars === 0 && components.length && components[0].Type === 'Planet') return 'Single Planet';
  return MULTIPLE[Math.min(Math.max(stars, 1), MULTIPLE.length) - 1];
}

// One system object of the local database format, keys in the order the parser reads them.
function system(s) {
  const where = `system ${s.name}`;
  const components = s.comps.map((c) => component(c, where));
  const { summary, sptypes, stars } = counts(components);
  const out = { SystemName: s.name, SystemType: s.type || systemType(stars, components) };
  if (s.agn) out.AGNType = s.agn;
  out.Distance_pc = s.dist;
  if (s.pair) out.PairType = s.pair;
  if (s.orbit) {
    out.OrbitalMechanics = {};
    for (const [short, key] of Object.entries(GROUPS.OrbitalMechanics)) {
      if (s.orbit[short] !== undefined) out.OrbitalMechanics[key] = s.orbit[short];
    }
  }
  if (s.ra !== undefined && s.dec !== undefined) {
    out.SystemAstrometry = { RAJ2000_deg: round(s.ra, 5), DEJ2000_deg: round(s.dec, 5) };
  }
  out.SystemSummary = summary;
  out.SpTypes = sptypes;
  out.SystemComponents = components;
  return out;
}

// Names of every component, for name completion.
function objectNames(systemObject) {
  const names = [];
  walk(systemObject.SystemComponents, (c) => {
    if (c.Type !== 'Mass Center' && c.Name && !names.includes(c.Name)) names.push(c.Name);
  });
  return names;
}

module.exports = { system, component, counts, kindOf, objectNames, walk, sig };
