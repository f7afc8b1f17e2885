'use strict';
// WebKitGTK for the browser tests: Debian's WebKitWebDriver (W3C WebDriver over HTTP) starting
// its MiniBrowser on an Xvfb display of its own, behind the part of puppeteer's Page that the
// tests use (evaluate, waitForFunction, keyboard, mouse, click, type, goto, reload, screenshot),
// so that GamePage drives it as it drives Chromium and Firefox. Facts of this browser:
//   - WebKitWebDriver speaks no WebDriver BiDi: nothing runs in a page before its own scripts,
//     and the page's errors are seen only from the load on (see watchPage);
//   - a second tab opened by WebDriver opens behind the first and never runs: one tab is used;
//   - MiniBrowser takes a real F5 as its own reload, before the page sees it.
const fs = require('fs');
const http = require('http');
const net = require('net');
const { spawn, execFileSync } = require('child_process');

// WebDriver's codes of the keys the tests press that are not characters.
const keyCodes = {
  Enter: '\uE007', Backspace: '\uE003', Escape: '\uE00C', Tab: '\uE004', Space: ' ',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
  ...Object.fromEntries([...Array(12).keys()].map((i) => [`F${i + 1}`, String.fromCharCode(0xE031 + i)])),
};

// MiniBrowser, as libwebkit2gtk installs it, or null.
function findMiniBrowser() {
  try {
    const files = execFileSync('dpkg', ['-L', 'libwebkit2gtk-4.1-0'], { encoding: 'utf8' }).split('\n');
    return files.find((file) => file.endsWith('/MiniBrowser')) || null;
  } catch {
    return null;
  }
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Starts Xvfb on a display it picks; gives { display, process }.
function startXvfb() {
  return new Promise((resolve, reject) => {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                       { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    let text = '';
    xvfb.on('error', reject);
    xvfb.stdio[3].on('data', (data) => {
      text += data;
      if (text.includes('\n')) resolve({ display: `:${text.trim()}`, process: xvfb });
    });
    setTimeout(() => reject(new Error('Xvfb gave no display in 10 s')), 10000);
  });
}

// In the page, installed after each load: notes its errors and the breaches of its policy, as
// the preload scripts do in the other browsers.
function watchPage() {
  if (window.pageErrors) return;
  window.pageErrors = [];
  window.policyViolations = window.policyViolations || [];
  window.addEventListener('error', (event) => window.pageErrors.push(String(event.message)));
  window.addEventListener('unhandledrejection', (event) => window.pageErrors.push(String(event.reason)));
  document.addEventListener('securitypolicyviolation', (event) => {
    window.policyViolations.push(`${event.effectiveDirective} refused ${event.blockedURI || 'inline'}`);
  });
}

class WebKitPage {
  // `args`: more of MiniBrowser's options (its settings, as --enable-html5-local-storage=false).
  static async launch({ args = [] } = {}) {
    const miniBrowser = findMiniBrowser();
    if (!miniBrowser) throw new Error('no MiniBrowser (scripts/test installs webkit2gtk-driver)');
    const xvfb = await startXvfb();
    const port = await freePort();
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore', env: { ...process.env, DISPLAY: xvfb.display } });
    const page = new WebKitPage(port, driver, xvfb.process);
    try {
      for (const until = Date.now() + 15000; ;) {
        const ready = await page.request('GET', '/status').catch(() => null);
        if (ready?.value?.ready) break;
        if (Date.now() > until) throw new Error('WebKitWebDriver did not start in 15 s');
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      const session = await page.request('POST', '/session', {
        capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation', ...args] } } },
      });
      if (!session.value?.sessionId) throw new Error(`WebKitWebDriver refused a session: ${JSON.stringify(session)}`);
      page.session = `/session/${session.value.sessionId}`;
      await page.command('POST', '/window/rect', { width: 1000, height: 800 });
    } catch (error) {
      await page.close();
      throw error;
    }
    return page;
  }

  constructor(port, driver, xvfb) {
    this.port = port;
    this.driver = driver;
    this.xvfb = xvfb;
    this.session = null;
    this.keyboard = {
      press: (key) => this.keys([key]),
      type: (text) => this.keys([...text]),
      down: (key) => this.actions([{ type: 'key', id: 'keys', actions: [{ type: 'keyDown', value: keyCodes[key] || key }] }]),
      up: (key) => this.actions([{ type: 'key', id: 'keys', actions: [{ type: 'keyUp', value: keyCodes[key] || key }] }]),
    };
    this.mouse = {
      click: (x, y) => this.actions([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [
        { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
        { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }]),
    };
  }

  request(method, path, body) {
    return new Promise((resolve, reject) => {
      const data = body === undefined ? undefined : JSON.stringify(body);
      const request = http.request({ host: '127.0.0.1', port: this.port, method, path,
                                     headers: { 'Content-Type': 'application/json' } }, (response) => {
        let text = '';
        response.on('data', (chunk) => { text += chunk; });
        response.on('end', () => {
          try {
            resolve(JSON.parse(text));
          } catch {
            reject(new Error(`WebKitWebDriver answered ${path} with ${text.slice(0, 200)}`));
          }
        });
      });
      request.on('error', reject);
      request.setTimeout(60000, () => request.destroy(new Error(`WebKitWebDriver gave no answer to ${path} in 60 s`)));
      if (data) request.write(data);
      request.end();
    });
  }

  async command(method, path, body) {
    const answer = await this.request(method, this.session + path, body);
    if (answer.value?.error) throw new Error(`WebKit: ${path}: ${answer.value.error}: ${answer.value.message}`);
    return answer.value;
  }

  actions(actions) { return this.command('POST', '/actions', { actions }); }
  keys(names) {
    const actions = names.flatMap((name) => [{ type: 'keyDown', value: keyCodes[name] || name }, { type: 'keyUp', value: keyCodes[name] || name }]);
    return this.actions([{ type: 'key', id: 'keys', actions }]);
  }

  // As puppeteer's: `fn` (a function or an expression) run in the page with `args`, its result
  // (awaited when a promise).
  async evaluate(fn, ...args) {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${typeof fn === 'function' ? fn : `() => (${fn})`}).apply(null, arguments[0]))
        .then((value) => done({ value: value === undefined ? null : value }), (error) => done({ error: String(error) }));`;
    const result = await this.command('POST', '/execute/async', { script, args: [args] });
    if (result.error) throw new Error(`in the page: ${result.error}`);
    return result.value;
  }

  async waitForFunction(fn, { timeout = 30000 } = {}, ...args) {
    for (const until = Date.now() + timeout; ;) {
      const value = await this.evaluate(fn, ...args);
      if (value) return value;
      if (Date.now() > until) throw new Error(`waiting for ${String(fn).slice(0, 80)} timed out after ${timeout} ms`);
      await new Promise((resolve) => setTimeout(resolve, 30));
    }
  }

  async goto(url) {
    await this.command('POST', '/url', { url });
    await this.evaluate(watchPage);
  }
  async reload() {
    await this.command('POST', '/refresh', {});
    await this.evaluate(watchPage);
  }
  async title() { return this.command('GET', '/title'); }

  async click(selector) {
    const element = await this.command('POST', '/element', { using: 'css selector', value: selector });
    await this.command('POST', `/element/${Object.values(element)[0]}/click`, {});
  }
  async type(selector, text) {
    await this.click(selector);
    await this.keyboard.type(text);
  }
  async screenshot({ path }) { fs.writeFileSync(path, Buffer.from(await this.command('GET', '/screenshot'), 'base64')); }

  async close() {
    if (this.session) await this.request('DELETE', this.session).catch(() => {});
    this.driver.kill();
    this.xvfb.kill();
  }
}

module.exports = { WebKitPage, findMiniBrowser };
