'use strict';
// Countries with their main language and their names in the UI languages: names and their
// translations from the ISO 3166 lists of the iso-codes package, the language from the
// Unicode CLDR territory data (the official language spoken by the most people).
const fs = require('fs');
const path = require('path');

// Reads a GNU message catalogue into a map from original to translated text.
function readMo(file) {
  const map = new Map();
  if (!fs.existsSync(file)) return map;
  const b = fs.readFileSync(file);
  const magic = b.readUInt32LE(0);
  const read = magic === 0x950412de ? (o) => b.readUInt32LE(o) : (o) => b.readUInt32BE(o);
  const count = read(8);
  const originals = read(12);
  const translated = read(16);
  for (let i = 0; i < count; i++) {
    const oLen = read(originals + 8 * i);
    const oOff = read(originals + 8 * i + 4);
    const tLen = read(translated + 8 * i);
    const tOff = read(translated + 8 * i + 4);
    const original = b.toString('utf8', oOff, oOff + oLen);
    const text = b.toString('utf8', tOff, tOff + tLen);
    if (original && text) map.set(original, text);
  }
  return map;
}

function mainLanguage(territory) {
  if (!territory || !territory.languagePopulation) return 'en';
  let best = null;
  for (const [code, info] of Object.entries(territory.languagePopulation)) {
    const official = /official/.test(info._officialStatus || '');
    const share = Number(info._populationPercent || 0);
    const score = (official ? 1000 : 0) + share;
    if (!best || score > best.score) best = { code, score };
  }
  return best.code.split('_')[0];
}

function build({ isoCodes, locales, cldr, languages }) {
  const list = JSON.parse(fs.readFileSync(path.join(isoCodes, 'iso_3166-1.json'), 'utf8'))['3166-1'];
  const territories = JSON.parse(fs.readFileSync(path.join(cldr, 'supplemental', 'territoryInfo.json'), 'utf8'))
    .supplemental.territoryInfo;
  const catalogues = languages.map(([code, locale]) => [code, readMo(path.join(locales, locale, 'LC_MESSAGES', 'iso_3166-1.mo'))]);
  const out = list.map((c) => {
    const english = c.common_name || c.name;
    let language = mainLanguage(territories[c.alpha_2]);
    if (language === 'zh') language = c.alpha_2 === 'TW' ? 'zh-TW' : 'zh-CN';
    const translation = [];
    for (const [code, messages] of catalogues) {
      const text = messages.get(english) || messages.get(c.name);
      if (text) translation.push({ code, value: text });
    }
    return { Country: english, Language: language, Translation: translation };
  });
  out.sort((a, b) => a.Country.localeCompare(b.Country, 'en'));
  return out;
}

module.exports = { build, readMo };
