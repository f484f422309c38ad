'use strict';
// Splits a spectral type text ("M5.5Ve", "K0III-IV", "G8/K0V", "DA2") into the photometry
// fields of a component.
const CLASS = /^(sd|d|esd)?(DA|DB|DC|DO|DQ|DZ|D|WC|WN|W|MS|SC|LBV|OB|O|B|A|F|G|K|M|L|T|Y|C|S)/;
const YERKES = /^(0|Ia\+|Iab|Ia|Ib|III|II|IV|VI|V|I)/;
const KNOWN = ['UKN', 'C', 'M', 'B', 'D', 'W', 'O', 'F', 'A', 'MS', 'SC', 'G', 'L', 'T', 'Y', 'S', 'LBV', 'OB', 'K'];

function baseOf(code) {
  if (code.startsWith('D')) return 'D';
  if (code === 'WC' || code === 'WN') return 'W';
  return code;
}

function parse(text) {
  const out = {};
  let rest = (text || '').trim().replace(/^\(|\)/g, '');
  const head = CLASS.exec(rest);
  if (!head) {
    out.Base1 = 'UKN';
    return out;
  }
  out.Base1 = baseOf(head[2]);
  rest = rest.slice(head[0].length);
  const sub = /^(\d+(\.\d+)?)(([-/])(\d+(\.\d+)?))?/.exec(rest);
  if (sub) {
    out.Base1SpecMin = sub[1];
    if (sub[3]) {
      out.Base1SpecSep = sub[4];
      out.Base1SpecMax = sub[5];
    }
    rest = rest.slice(sub[0].length);
  }
  const second = /^\/([OBAFGKM])(\d+(\.\d+)?)?/.exec(rest);
  if (second) {
    out.BaseSep = '/';
    out.Base2 = second[1];
    if (second[2]) out.Base2SpecMin = second[2];
    rest = rest.slice(second[0].length);
  }
  const lum = YERKES.exec(rest);
  if (lum) {
    out.YerkesMin = lum[1];
    rest = rest.slice(lum[0].length);
    const range = /^([-/])(0|Ia\+|Iab|Ia|Ib|III|II|IV|VI|V|I)/.exec(rest);
    if (range) {
      out.YerkesSep = range[1];
      out.YerkesMax = range[2];
    }
  }
  return out;
}

// The key of the "SpTypes" counts for a first spectral class.
function countKey(base1) {
  return KNOWN.includes(base1) ? base1 : 'UKN';
}

module.exports = { parse, countKey, KNOWN };
