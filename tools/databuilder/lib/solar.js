'use strict';
// The natural satellites of the Solar System from the planetarium's solar system file:
// radius and, where it gives Keplerian elements, the orbit. Moons that it moves by special
// theories take their mean orbit from the hand-kept table, and every moon whose GM is measured
// its mass. A planet shows its large moons in the system view, or all of them when it has none
// that large (Mars).
const fs = require('fs');
const path = require('path');
const { round, sig } = require('./output');

const LARGE_MOON_KM = 500;

function sections(file) {
  const out = [];
  let current = null;
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    const head = /^\[(.*)\]/.exec(line);
    if (head) {
      current = { id: head[1] };
      out.push(current);
      continue;
    }
    const kv = /^([A-Za-z_]+)\s*=\s*(.*)$/.exec(line);
    if (current && kv) current[kv[1]] = kv[2].trim();
  }
  return out;
}

function moonsByParent(stellarium, meanOrbits, masses) {
  const byParent = {};
  for (const s of sections(path.join(stellarium, 'data', 'ssystem_major.ini'))) {
    if (s.type !== 'moon' || s.name === 'Moon') continue;
    const radius = Number(s.radius);
    const hand = meanOrbits[s.name];
    const moon = { name: s.name, type: 'Natural', ptype: 'Natural', main: radius >= LARGE_MOON_KM };
    if (s.orbit_SemiMajorAxis) {
      moon.akm = round(Number(s.orbit_SemiMajorAxis), 1);
      moon.p = round(Math.abs(Number(s.orbit_Period)), 5);
      moon.e = round(Number(s.orbit_Eccentricity || 0), 5);
      moon.i = round(Number(s.orbit_Inclination || 0), 3);
      if (moon.i > 90) moon.retro = true;
    } else if (hand) {
      moon.akm = hand[0];
      moon.p = hand[1];
    }
    if (masses.gm[s.name] !== undefined) moon.me = sig(masses.gm[s.name] / masses.earth, 6);
    moon.rkm = round(radius, 1);
    moon.re = round(radius / 6371, 5);
    (byParent[s.parent] = byParent[s.parent] || []).push(moon);
  }
  for (const list of Object.values(byParent)) {
    list.sort((a, b) => (a.akm || 0) - (b.akm || 0) || a.name.localeCompare(b.name));
    if (!list.some((m) => m.main)) for (const m of list) m.main = true;
  }
  return byParent;
}

// Fills the empty "moons" lists of the hand-kept Solar System.
function addMoons(system, stellarium, meanOrbits, masses) {
  const moons = moonsByParent(stellarium, meanOrbits, masses);
  const visit = (list) => {
    for (const c of list || []) {
      if (Array.isArray(c.moons) && c.moons.length === 0) c.moons = moons[c.name] || [];
      visit(c.children);
    }
  };
  visit(system.comps);
}

module.exports = { addMoons };
