'use strict';
// The English string tables, read by the app by fixed index, and the offline translations.
// Indices that no screen uses yet stay empty texts so that later indices keep their place.

function tables(input) {
  const out = {};
  for (const [name, table] of Object.entries(input.tables)) {
    const size = Math.max(table.size || 0, ...Object.keys(table.entries).map((k) => Number(k) + 1));
    const list = new Array(size).fill('');
    for (const [index, [, text]] of Object.entries(table.entries)) list[Number(index)] = text;
    out[name] = list;
  }
  return out;
}

// One entry per English text that has hand-kept translations, in table order.
function translations(stringsInput, translationsInput) {
  const seen = new Set();
  const out = [];
  for (const list of Object.values(tables(stringsInput))) {
    for (const text of list) {
      const known = translationsInput.texts[text];
      if (!text || seen.has(text) || !known) continue;
      seen.add(text);
      out.push({ englishText: text, translations: Object.entries(known).map(([code, translatedText]) => ({ code, translatedText })) });
    }
  }
  const unused = Object.keys(translationsInput.texts).filter((t) => !seen.has(t));
  if (unused.length) throw new Error(`translations of texts no table holds: ${unused.join(' | ')}`);
  return out;
}

module.exports = { tables, translations };
