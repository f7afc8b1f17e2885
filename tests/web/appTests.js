#!/usr/bin/env node
'use strict';
// One browser test of the page as an app a player keeps, in headless Chromium (browserTest.js):
//   node appTests.js SCENARIO SITE SCREENPLAY GOLDEN WORK
// The app: installable (manifest, icons, service worker), playing offline once loaded, served
// from any path; beside it the whole game in one file, which plays opened from disk.
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { pathToFileURL } = require('url');
const { browserTest, check } = require('./browserTest');

const context = browserTest('appTests.js', 'twelveballs.html');
const { site, work } = context;

const { differences } = require('./pageDriver');
const play = require('./playSteps');

// The served page's files (all of SITE but the one-file game) copied under WORK/ROOT/AT, to
// serve ROOT with the page at the path AT; gives the copy's folder.
function copyOfPage(root, at = '') {
  const folder = path.join(work, root, at);
  fs.rmSync(path.join(work, root), { recursive: true, force: true });
  fs.mkdirSync(folder, { recursive: true });
  for (const name of fs.readdirSync(site)) {
    if (name !== 'twelveballs.html') fs.copyFileSync(path.join(site, name), path.join(folder, name));
  }
  return folder;
}

async function checkStartUpScreen(game, when) {
  const first = await game.firstFrame().catch(() => {
    throw new Error(`${when}, the page put no picture on its canvas`);
  });
  const found = differences(first, context.golden.indices);
  check(found.count === 0, `${when}, ${found.count} pixels of the first frame differ from the golden start-up screen, the first at ${found.first}`);
}

// A weighing of A against B and F8's two replies, each screen the headless program's.
async function playAWeighing(game, label) {
  const steps = [...play.aWeighing('A', 'B'), ...play.solving(() => 'A', () => 'H')];
  await play.through(game, context, label, steps, ['AH', 'BL', 'AL', 'CH']);
}

// In the page: once its service worker has taken over, the names of the caches of this origin.
function cachesOnceKept() {
  return navigator.serviceWorker.ready.then(async () => {
    while (!navigator.serviceWorker.controller) await new Promise((resolve) => setTimeout(resolve, 20));
    return caches.keys();
  });
}

async function cutOffTheNetwork(game) {
  const session = await game.page.target().createCDPSession();
  await session.send('Network.enable');
  await session.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await game.server.close();  // and nothing to answer, were anything to get through
}

// What Chromium makes of the manifest, and what would stop installing the page.
async function installability(game) {
  await game.page.evaluate(cachesOnceKept);
  const session = await game.page.target().createCDPSession();
  const manifest = await session.send('Page.getAppManifest');
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  return { manifest, installabilityErrors };
}

function checkInstallable({ manifest, installabilityErrors }, where) {
  check(manifest.errors.length === 0, `${where} the manifest has errors: ${JSON.stringify(manifest.errors)}`);
  check(installabilityErrors.length === 0, `${where} Chromium would not install the page: ${JSON.stringify(installabilityErrors)}`);
}

// In the page: each icon that the page and its manifest name, decoded, with its declared size.
async function iconsShown() {
  const manifestUrl = document.querySelector('link[rel=manifest]').href;
  const manifest = await (await fetch(manifestUrl)).json();
  const icons = [...manifest.icons.map((icon) => ({ ...icon, src: new URL(icon.src, manifestUrl).href })),
                 { src: document.querySelector('link[rel=icon]').href, sizes: '32x32', purpose: 'favicon' },
                 { src: document.querySelector('link[rel=apple-touch-icon]').href, sizes: '180x180', purpose: 'touch' }];
  const shown = [];
  for (const icon of icons) {
    const response = await fetch(icon.src);
    const picture = response.ok ? await createImageBitmap(await response.blob()) : null;
    shown.push({ ...icon, status: response.status, type: response.headers.get('content-type'),
                 decoded: picture ? `${picture.width}x${picture.height}` : null });
  }
  return shown;
}

// The Content-Security-Policy of a built page, from its meta tag: { directive: [sources] }.
function policyOf(file) {
  const page = fs.readFileSync(path.join(site, file), 'utf8');
  const tags = [...page.matchAll(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/g)];
  check(tags.length === 1, `${file} has ${tags.length} Content-Security-Policy tags, not one`);
  check(page.indexOf(tags[0][0]) < page.search(/<script|<style/), `${file}'s policy comes after a script or style`);
  return Object.fromEntries(tags[0][1].split(';').map((part) => part.trim().split(/\s+/)).map(([name, ...sources]) => [name, sources]));
}

const scenarios = {
  // Both pages carry a strict policy: nothing by default, scripts and styles by their hashes
  // only, no eval but the compiling of WebAssembly; and the browser holds the page to it: a script
  // or style put into the page does not run and is reported, the game's own run.
  async BothPagesCarryAStrictContentSecurityPolicy() {
    const expected = {
      'index.html': { 'img-src': ["'self'"], 'connect-src': ["'self'"], 'worker-src': ["'self'"], 'manifest-src': ["'self'"] },
      'twelveballs.html': { 'img-src': ['data:'], 'connect-src': ['data:'] },
    };
    for (const [file, own] of Object.entries(expected)) {
      const policy = policyOf(file);
      check(JSON.stringify(policy['default-src']) === `["'none'"]`, `${file}: default-src is ${policy['default-src']}`);
      const scripts = policy['script-src'].filter((source) => !source.startsWith("'sha256-"));
      const wanted = file === 'index.html' ? ["'self'", "'wasm-unsafe-eval'"] : ["'wasm-unsafe-eval'"];
      check(JSON.stringify(scripts) === JSON.stringify(wanted), `${file}: script-src allows ${scripts} besides hashes`);
      check(policy['style-src'].every((source) => source.startsWith("'sha256-")), `${file}: style-src is ${policy['style-src']}`);
      for (const [name, sources] of Object.entries(own)) {
        check(JSON.stringify(policy[name]) === JSON.stringify(sources), `${file}: ${name} is ${policy[name]}, not ${sources}`);
      }
    }
    for (const url of [null, pathToFileURL(path.join(site, 'twelveballs.html')).href]) {
      const game = await context.open(url ? { url } : {});
      try {
        await checkStartUpScreen(game, url ? 'from disk' : 'served');
        await game.checkNoErrorsOrViolations(url ? 'the one-file game' : 'the page');
        const injected = await game.page.evaluate(() => new Promise((resolve) => {
          const script = document.createElement('script');
          script.textContent = 'window.injected = true;';
          const style = document.createElement('style');
          style.textContent = 'body { display: none; }';
          document.head.append(script, style);
          setTimeout(() => resolve({ ran: window.injected === true, styled: getComputedStyle(document.body).display === 'none',
                                     reported: window.policyViolations.length }), 100);
        }));
        check(!injected.ran && !injected.styled, `${url ? 'the one-file game' : 'the page'} ran a script or style put into it`);
        check(injected.reported === 2, `${injected.reported} breaches reported of the two put in`);
      } finally {
        await game.close();
      }
    }
  },

  // The tab says "Twelve Balls"; the manifest parses with no errors and names the app, and
  // Chromium finds nothing that stops installing it; every icon loads at its declared size; no
  // file is asked for with a query string (the cache's name, not the address, tells builds apart).
  async ThePageIsAnInstallableAppWithItsIcons() {
    const game = await context.open();
    try {
      check(await game.page.title() === 'Twelve Balls', `the tab's title is "${await game.page.title()}"`);
      const description = await game.page.$eval('meta[name=description]', (meta) => meta.content);
      check(/balance scale/.test(description), `the page's description is "${description}"`);
      const found = await installability(game);
      checkInstallable(found, 'served');
      const manifest = JSON.parse(found.manifest.data);
      check(manifest.name === 'Twelve Balls' && manifest.display === 'standalone' && manifest.start_url === '.',
            `the manifest says ${found.manifest.data}`);
      const icons = await game.page.evaluate(iconsShown);
      const wanted = ['192x192 any', '512x512 any', '512x512 maskable', '32x32 favicon', '180x180 touch'];
      check(JSON.stringify(icons.map((icon) => `${icon.sizes} ${icon.purpose}`)) === JSON.stringify(wanted),
            `the page names the icons ${JSON.stringify(icons)}`);
      for (const icon of icons) {
        check(icon.decoded === icon.sizes, `the ${icon.purpose} icon ${icon.src} gave ${icon.status} and a picture of ${icon.decoded}`);
      }
      await checkStartUpScreen(game, 'served');
      const busted = game.requests.filter((url) => url.includes('?'));
      check(busted.length === 0, `the page asks for files with a query: ${JSON.stringify(busted)}`);
      check(game.errors.length === 0, `the page reported errors: ${game.errors.join('; ')}`);
    } finally {
      await game.close();
    }
  },

  // Once loaded, the page loads again with the network cut off and the server gone: the golden
  // start-up screen, and a weighing plays.
  async AnOfflineReloadShowsTheStartUpScreenAndPlays() {
    const game = await context.open({ site: copyOfPage('offline'), newRunEachLoad: true });
    try {
      const kept = await game.page.evaluate(cachesOnceKept);
      check(kept.length === 1 && kept[0].startsWith(`twelveballs ${game.server.url} `), `the caches are ${JSON.stringify(kept)}`);
      await cutOffTheNetwork(game);
      await game.forgetFirstFrame();
      await game.page.reload({ waitUntil: 'load' });
      await checkStartUpScreen(game, 'offline');
      await playAWeighing(game, 'offline');
      await game.checkNoErrorsOrViolations('offline, the page');
    } finally {
      await game.close();
    }
  },

  // A new build (here the same page with one more line, and its sw.js made again) is a cache of
  // another name: the page takes it over, the cache of the build before is gone, another
  // program's cache on the same host stays, and offline the new page is the one that loads.
  async ANewBuildReplacesTheCacheOfTheOldOne() {
    const folder = copyOfPage('newBuild');
    const game = await context.open({ site: folder, newRunEachLoad: true });
    try {
      const [before] = await game.page.evaluate(cachesOnceKept);
      await game.page.evaluate(() => caches.open('another program'));
      const index = path.join(folder, 'index.html');
      fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('</body>', '<p id="newBuild"></p>\n</body>'));
      const kept = fs.readFileSync(path.join(folder, 'sw.js'), 'utf8').match(/^const pageFiles = (.*);$/m)[1];
      const files = JSON.parse(kept).map((file) => (file === './' ? 'index.html' : file));
      execFileSync(process.execPath, [path.join(__dirname, '../../src/platform/web/page/makePage.js'), 'serviceWorker', folder,
                                      path.join(__dirname, '../../src/platform/web/page/serviceWorker.js'), ...files]);
      const after = await game.page.evaluate(async (old) => {
        const registration = await navigator.serviceWorker.ready;
        await registration.update();
        for (const until = Date.now() + 10000; ;) {
          const names = await caches.keys();
          if (!names.includes(old) || Date.now() > until) return names;
          await new Promise((resolve) => setTimeout(resolve, 20));
        }
      }, before);
      check(after.length === 2 && after.includes('another program') && !after.includes(before),
            `after the new build the caches are ${JSON.stringify(after)}, before it ${before}`);
      await cutOffTheNetwork(game);
      await game.forgetFirstFrame();
      await game.page.reload({ waitUntil: 'load' });
      check(await game.page.$('#newBuild') !== null, 'offline, the page of the build before loaded');
      await checkStartUpScreen(game, 'offline after the new build');
    } finally {
      await game.close();
    }
  },

  // Served from a folder deep in a host, the page finds all its files, keeps itself for that
  // folder alone, and is installable there.
  async ThePagePlaysUnderAPathOfAHost() {
    copyOfPage('host', 'games/twelve balls');
    const game = await context.open({ site: path.join(work, 'host'), at: 'games/twelve%20balls/' });
    try {
      await checkStartUpScreen(game, 'under a path');
      const scope = await game.page.evaluate(() => navigator.serviceWorker.ready.then((registration) => registration.scope));
      check(scope === `${game.server.url}games/twelve%20balls/`, `the service worker's scope is ${scope}`);
      checkInstallable(await installability(game), 'under a path');
      const missing = game.server.requests.filter((file) => !file.startsWith('/games/twelve balls/'));
      check(missing.length === 0, `the page asked for ${JSON.stringify(missing)}, outside its folder`);
    } finally {
      await game.close();
    }
  },

  // twelveballs.html opened from disk: the golden start-up screen, and a weighing plays; it asks
  // for nothing but itself and registers no service worker.
  async TheOneFileGamePlaysFromDisk() {
    const url = pathToFileURL(path.join(site, 'twelveballs.html')).href;
    const game = await context.open({ url });
    try {
      check(await game.page.title() === 'Twelve Balls', `the tab's title is "${await game.page.title()}"`);
      await checkStartUpScreen(game, 'from disk');
      await playAWeighing(game, 'fromDisk');
      // The verdict offers the game's code; a link would name a file on the sharer's own disk.
      const offer = await game.page.evaluate(() => ({ shown: !document.getElementById('share').hidden,
                                                      code: document.getElementById('shareCode').textContent,
                                                      link: document.getElementById('shareLinkPart').checkVisibility(),
                                                      address: document.getElementById('shareLink').getAttribute('href') }));
      check(offer.shown && /^g1\.\w+$/.test(offer.code), `from disk the verdict offers ${JSON.stringify(offer)}`);
      check(!offer.link && !offer.address.startsWith('file:'), `from disk the page offers a link: ${JSON.stringify(offer)}`);
      const others = game.requests.filter((asked) => asked !== url && !asked.startsWith('data:'));
      check(others.length === 0, `the one-file game asked for ${JSON.stringify(others)}`);
      check(await game.page.evaluate(() => document.querySelector('link[rel=manifest]') === null), 'the one-file game names a manifest');
      await game.checkNoErrorsOrViolations('from disk, the one-file game');
    } finally {
      await game.close();
    }
  },

  // index.html opened from disk, where the browser will not load its program, says in words what
  // to do instead, in place of the black canvas.
  async TheServedPageOpenedFromDiskSaysWhatToDo() {
    const game = await context.open({ url: pathToFileURL(path.join(site, 'index.html')).href });
    try {
      const shown = await game.page.evaluate(() => ({ view: document.getElementById('view').hidden,
                                                      text: document.getElementById('fromDisk').innerText,
                                                      visible: document.getElementById('fromDisk').checkVisibility() }));
      check(shown.view && shown.visible, `opened from disk the canvas is ${shown.view ? 'hidden' : 'shown'} and the message ${shown.visible ? 'shown' : 'hidden'}`);
      check(/twelveballs\.html/.test(shown.text) && /web server/.test(shown.text), `opened from disk the page says: ${shown.text}`);
      // The browser refuses the program's and the manifest's files from disk, and says so.
      await game.checkNoErrorsOrViolations('opened from disk, the served page', { errors: false });
    } finally {
      await game.close();
    }
  },
};

context.run(scenarios, (test) => test());
