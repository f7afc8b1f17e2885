#!/usr/bin/env node
'use strict';
// Three steps of the page's build (src/platform/web/CMakeLists.txt):
//   makePage.js servedPage PAGE OUT
//     writes OUT, the served page: PAGE (index.html) with its Content-Security-Policy.
//   makePage.js serviceWorker SITE WORKER FILE...
//     writes SITE/sw.js: the service worker WORKER, with ahead of it the FILEs of SITE it keeps
//     (index.html as the folder itself, ./) and pageContent, a hash of their names and content,
//     which names its cache.
//   makePage.js singleFile PAGE SCRIPT FAVICON OUT
//     writes OUT, the game in one HTML file that plays from disk: PAGE (index.html) with SCRIPT
//     (the game built with its WebAssembly inside) in its script tag, the favicon FAVICON inline,
//     and the part that only a served page has (between the comments "served page" and "end of
//     served page") left out, with its Content-Security-Policy.
//
// The policy allows nothing but what the page is made of: its scripts and styles by the hash of
// their text (so that no other script can run in it, not even one put into the page), the
// compiling of its WebAssembly ('wasm-unsafe-eval', no eval of JavaScript); served, its own files
// for the game's program, the icons, the manifest and the service worker; in one file, the
// program read from the data: address that holds it, and the favicon inline.
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

// The hash sources of the text of every script (without a src) and style element of `page`.
function hashesOf(page, tag) {
  const hashes = [];
  for (const [, text] of page.matchAll(new RegExp(`<${tag}>([^]*?)</${tag}>`, 'g'))) {
    hashes.push(`'sha256-${crypto.createHash('sha256').update(text, 'utf8').digest('base64')}'`);
  }
  return hashes;
}

// `page` with its Content-Security-Policy as a meta tag, ahead of every script and style; `served`
// tells which of the two pages it is.
function withPolicy(page, served) {
  const own = served ? "'self'" : 'data:';
  const policy = [
    "default-src 'none'",
    ['script-src', ...(served ? ["'self'"] : []), ...hashesOf(page, 'script'), "'wasm-unsafe-eval'"].join(' '),
    ['style-src', ...hashesOf(page, 'style')].join(' '),
    `img-src ${own}`,
    `connect-src ${own}`,
    ...(served ? ["manifest-src 'self'", "worker-src 'self'"] : []),
    "base-uri 'none'",
    "form-action 'none'",
  ].join('; ');
  return replaceOnce(page, '<meta charset="utf-8">\n',
                     `<meta charset="utf-8">\n<meta http-equiv="Content-Security-Policy" content="${policy}">\n`, 'charset tag');
}

function servedPage(pagePath, out) { fs.writeFileSync(out, withPolicy(fs.readFileSync(pagePath, 'utf8'), true)); }

function serviceWorker(site, worker, files) {
  const hash = crypto.createHash('sha256');
  for (const file of files) hash.update(`${file}\0`).update(fs.readFileSync(path.join(site, file))).update('\0');
  const pageFiles = files.map((file) => (file === 'index.html' ? './' : file));
  const head = `// made by makePage.js from serviceWorker.js and the page's files; do not edit\n` +
               `const pageContent = '${hash.digest('hex').slice(0, 16)}';\n` +
               `const pageFiles = ${JSON.stringify(pageFiles)};\n\n`;
  fs.writeFileSync(path.join(site, 'sw.js'), head + fs.readFileSync(worker, 'utf8'));
}

// `text` with the one occurrence of `from` replaced; a page that no longer has it stops the build.
function replaceOnce(text, from, to, what) {
  const at = text.indexOf(from);
  if (at < 0 || text.indexOf(from, at + 1) >= 0) throw new Error(`the page has not exactly one ${what}`);
  return text.slice(0, at) + to + text.slice(at + from.length);
}

function singleFile(pagePath, scriptPath, faviconPath, out) {
  let page = fs.readFileSync(pagePath, 'utf8');
  const served = /[ \t]*<!-- served page\b[^]*?<!-- end of served page -->\n/;
  if (!served.test(page)) throw new Error('the page has no part marked "served page"');
  page = page.replace(served, '');
  const favicon = `data:image/png;base64,${fs.readFileSync(faviconPath).toString('base64')}`;
  page = replaceOnce(page, 'href="favicon.png"', `href="${favicon}"`, 'favicon link');
  // Inside a script element only "</script" and "<!--" mean anything to HTML; written with a
  // backslash they mean the same to JavaScript, where they can only stand in strings.
  const script = fs.readFileSync(scriptPath, 'utf8').replace(/<\/script/gi, '<\\/script').replace(/<!--/g, '<\\!--');
  page = replaceOnce(page, '<script src="twelveballs.js"></script>', `<script>\n${script}</script>`, 'script tag');
  fs.writeFileSync(out, withPolicy(page, false));
}

const [command, ...args] = process.argv.slice(2);
if (command === 'servedPage' && args.length === 2) servedPage(...args);
else if (command === 'serviceWorker' && args.length >= 3) serviceWorker(args[0], args[1], args.slice(2));
else if (command === 'singleFile' && args.length === 4) singleFile(...args);
else {
  console.error('usage: makePage.js servedPage PAGE OUT | serviceWorker SITE WORKER FILE... | singleFile PAGE SCRIPT FAVICON OUT');
  process.exit(2);
}
