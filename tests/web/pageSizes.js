'use strict';
// The sizes the page is held to, gzipped as a server would send them: the served page's files
// together, and the game in one file. The benchmark prints them beside its other figures
// (bench/web/pageFigures.js); run as a program, this fails when either is over its limit, so
// that code added to the game cannot take the one file past it unnoticed:
//   node tests/web/pageSizes.js SITE    (SITE: the folder scripts/web built)
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const oneFile = 'twelveballs.html';
const limitsKb = { page: 200, oneFile: 150 };

const gzippedKb = (file) => zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length / 1024;

// { parts: [{ name, kb }] of the served page's files, pageKb: their sum, oneFileKb }.
function pageSizes(site) {
  const files = fs.readdirSync(site).filter((name) => name !== oneFile && fs.statSync(path.join(site, name)).isFile());
  const parts = files.sort().map((name) => ({ name, kb: gzippedKb(path.join(site, name)) }));
  return { parts, pageKb: parts.reduce((sum, part) => sum + part.kb, 0), oneFileKb: gzippedKb(path.join(site, oneFile)) };
}

module.exports = { pageSizes, limitsKb, oneFile };

if (require.main === module) {
  const site = process.argv[2];
  if (!site || !fs.existsSync(path.join(site, oneFile))) {
    console.log(`SKIPPED: no page built in ${site}`);
    process.exit(77);
  }
  const sizes = pageSizes(site);
  const over = [];
  if (sizes.pageKb >= limitsKb.page) over.push(`the page's files, ${sizes.pageKb.toFixed(1)} KB, not under ${limitsKb.page} KB`);
  if (sizes.oneFileKb >= limitsKb.oneFile) over.push(`${oneFile}, ${sizes.oneFileKb.toFixed(1)} KB, not under ${limitsKb.oneFile} KB`);
  if (over.length) {
    console.log(`FAILED: gzipped, ${over.join('; ')}`);
    process.exit(1);
  }
  console.log(`passed: gzipped, the page's files ${sizes.pageKb.toFixed(1)} KB, ${oneFile} ${sizes.oneFileKb.toFixed(1)} KB`);
}
