'use strict';
// Deterministic writing: fixed number rounding, keys in the order the code builds them,
// one top-level element per line so that a change shows as a small diff.
const fs = require('fs');
const path = require('path');

function round(value, digits) {
  if (!Number.isFinite(value)) return 0;
  const factor = 10 ** digits;
  const r = Math.round(value * factor) / factor;
  return Object.is(r, -0) ? 0 : r;
}

// Significant-digit rounding for values that span many magnitudes (masses, luminosities).
function sig(value, digits = 6) {
  if (!Number.isFinite(value) || value === 0) return 0;
  return Number(value.toPrecision(digits));
}

function writeArray(file, items) {
  const body = items.map((item) => JSON.stringify(item)).join(',\n');
  write(file, items.length ? `[\n${body}\n]\n` : '[]\n');
}

function writeValue(file, value) {
  write(file, `${JSON.stringify(value, null, 1)}\n`);
}

function write(file, text) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, text);
}

function readJson(file) {
  return JSON.parse(fs.readFileSync(file, 'utf8'));
}

module.exports = { round, sig, writeArray, writeValue, write, readJson };
