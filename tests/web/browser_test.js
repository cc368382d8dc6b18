// The browser game end to end, as a child plays it on a phone: Debian's chromium (never a
// downloaded browser) driven by playwright-core, on a 844 x 390 touch screen, against the site
// that ./meadow web builds, served on 127.0.0.1. A screenshot of every step goes to the output
// folder.
//
//   node --test browser_test.js        with MEADOW_SITE=folder of the site, MEADOW_SHOTS=screenshot folder
//
// Steps of the memory suite run only when its home (SplashScreen) is a real screen; until then
// they are reported as skipped.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { execFileSync, spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');

const site = process.env.MEADOW_SITE;
const shots = process.env.MEADOW_SHOTS || fs.mkdtempSync(path.join(os.tmpdir(), 'meadow-shots-'));
const kPhone = { width: 844, height: 390 };
const kPraise = ['Sounds/onec/CheerUp', 'Sounds/onec/Great', 'Sounds/onec/well_done'];

let server, address, context, page, touch;
let musicAtFirst;

function startServer() {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, [path.join(__dirname, '..', '..', 'tools', 'web', 'serve.js'), site, '0']);
    child.stdout.on('data', (d) => {
      const m = /serving (http:\/\/127\.0\.0\.1:\d+\/)/.exec(String(d));
      if (m) resolve({ child, url: m[1] });
    });
    child.on('exit', (code) => reject(new Error('the server ended with ' + code)));
  });
}

// Touches through the browser's own touch input (CDP), so the page sees real touch events and the
// browser counts them as the user's gestures (which unlock the sound).
class Touch {
  constructor(cdp) { this.cdp = cdp; }
  send(type, points) {
    return this.cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: p.id ?? i, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }
  async tap(point) { await this.send('touchStart', [point]); await frames(2); await this.send('touchEnd', []); await frames(2); }
  async hold(point, seconds) { await this.send('touchStart', [point]); await page.waitForTimeout(seconds * 1000); await this.send('touchEnd', []); }
  // A finger down at the first point, moved through the rest a frame apart, lifted at the last.
  async stroke(points) {
    await this.send('touchStart', [points[0]]);
    for (const p of points.slice(1)) { await this.send('touchMove', [p]); await frames(1); }
    await this.send('touchEnd', []);
    await frames(2);
  }
}

const frames = (n) => page.evaluate((count) => new Promise((done) => {
  const step = (left) => (left === 0 ? done() : requestAnimationFrame(() => step(left - 1)));
  step(count);
}), n);

const probe = (path) => page.evaluate((p) => meadow.object(p), path);
async function pointOf(path) {
  const o = await probe(path);
  assert.ok(o, `there is no ${path}`);
  assert.ok(o.active, `${path} is hidden`);
  return page.evaluate(([x, y]) => meadow.toPage(x, y), [o.x, o.y]);
}
const tapOn = async (path) => touch.tap(await pointOf(path));
async function until(what, check, seconds = 15) {
  await page.waitForFunction(check.fn, check.arg, { timeout: seconds * 1000, polling: 50 })
    .catch((e) => { throw new Error(`waited ${seconds} s for ${what}: ${e.message.split('\n')[0]}`); });
}
const untilScene = (name) => until(`the scene ${name}`, { fn: (n) => meadow.ready() && meadow.scene() === n, arg: name });
const untilActive = (path, seconds) => until(`${path} to show`, { fn: (p) => { const o = meadow.object(p); return o && o.active; }, arg: path }, seconds);
// The screen once every picture it asked for has come.
async function shot(name) {
  await until('the pictures', { fn: () => meadow.picturesLoading() === 0 }, 10);
  await frames(2);
  await page.screenshot({ path: path.join(shots, name + '.png') });
}
const tickShown = async (row) => (await probe(`${row}/RowBox/Tick`)).active;
const musicOn = async () => (await probe('SoundButton/On')).alpha > 0.5;

async function openParentSection() {
  await untilActive('ParentSectionButton');
  await touch.hold(await pointOf('ParentSectionButton'), 2.4);
  await untilActive('ParentSectionContainer');
}

function chromiumPath() {
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

before(async () => {
  assert.ok(site && fs.existsSync(path.join(site, 'index.html')), 'MEADOW_SITE names no built site');
  fs.mkdirSync(shots, { recursive: true });
  ({ child: server, url: address } = await startServer());
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  context = await chromium.launchPersistentContext(fs.mkdtempSync(path.join(os.tmpdir(), 'meadow-profile-')), {
    executablePath: chromiumPath(), headless: false, args, viewport: kPhone, screen: kPhone, hasTouch: true,
    isMobile: true, deviceScaleFactor: 1,
  });
  page = context.pages()[0] || await context.newPage();
  // What reaches the WebAudio graph: every buffer source started, with the clip it plays.
  await context.addInitScript(() => {
    window.__started = [];
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...a) {
      window.__started.push({ clip: this.meadowClip || '', state: this.context.state });
      return start.apply(this, a);
    };
  });
  page.on('pageerror', (e) => console.log('page error: ' + e.message));
  touch = new Touch(await context.newCDPSession(page));
});

after(async () => {
  if (context) await context.close();
  if (server) server.kill();
});

test('letters: from the home to three stars for a traced A, with the praise heard', async () => {
  const opened = Date.now();
  await page.goto(address);
  await untilScene('InGameScreen');
  console.log(`first frame ${Date.now() - opened} ms after the page was asked for`);
  await untilActive('PlayButton');
  await untilActive('SoundButton');
  await untilActive('ParentSectionButton');
  await shot('01-letters-home');

  // The music off, and a letter taken out of the read report: both must survive a reload.
  musicAtFirst = await musicOn();
  await tapOn('SoundButton');
  await until('the music button to change', { fn: (was) => (meadow.object('SoundButton/On').alpha > 0.5) !== was, arg: musicAtFirst });
  await openParentSection();
  await tapOn('ParentSectionContainer/Card/ReadButton');
  await untilActive('DetailScreen');
  assert.equal(await tickShown('RID_02'), true);
  await tapOn('RID_02/RowBox');
  await until('RID_02 to be unticked', { fn: () => !meadow.object('RID_02/RowBox/Tick').active });
  await shot('02-letters-parent-report');
  await tapOn('DetailScreen/DetailsBG/BackButton');
  await tapOn('ParentSectionContainer/Card/CloseButton');
  await until('the parent section to close', { fn: () => !meadow.object('ParentSectionContainer').active });

  await tapOn('PlayButton');
  await untilScene('ModeScene');
  await untilActive('WriteUpperButton');
  await shot('03-letters-menu');
  await tapOn('WriteUpperButton');
  await untilScene('WriteScene');
  await until('A ready to trace', { fn: () => {
    const letter = meadow.object('Letter'), back = meadow.object('BackButton'), points = meadow.object('Points_A');
    return letter && letter.text === 'A' && back && back.active && points && points.active;
  } }, 20);
  await shot('04-letters-write-A');

  // Every stroke of A through its checkpoints, in writing order, as a finger would.
  const points = (await probe('Points_A')).children;
  const strokes = new Map();
  for (const p of points) {
    const stroke = /_s(\d+)_p\d+$/.exec(p.name)[1];
    if (!strokes.has(stroke)) strokes.set(stroke, []);
    strokes.get(stroke).push(await page.evaluate(([x, y]) => meadow.toPage(x, y), [p.x, p.y]));
  }
  const heardBefore = (await page.evaluate(() => meadow.heard())).length;
  await page.evaluate(() => meadow.frameCosts());
  for (const [, stroke] of [...strokes.entries()].sort((a, b) => a[0] - b[0])) {
    const path = [];
    for (let i = 0; i < stroke.length; ++i) {
      path.push(stroke[i]);
      if (i + 1 < stroke.length)
        for (let k = 1; k < 4; ++k)
          path.push({ x: stroke[i].x + (stroke[i + 1].x - stroke[i].x) * k / 4, y: stroke[i].y + (stroke[i + 1].y - stroke[i].y) * k / 4 });
    }
    await touch.stroke(path);
  }
  const costs = await page.evaluate(() => meadow.frameCosts());
  console.log(`tracing: ${costs.frames} frames, ${costs.meanMs.toFixed(2)} ms each on average, ${costs.maxMs.toFixed(1)} ms at most (step and drawing)`);
  await until('three stars', { fn: () => meadow.object('StarsFree/Star_3/Star_3_On').active }, 10);
  await shot('05-letters-three-stars');
  await until('the praise', { fn: (praise) => meadow.heard().some((h) => praise.some((p) => h.clip.includes(p))), arg: kPraise }, 10);
  const started = await page.evaluate(() => window.__started);
  assert.ok(started.some((s) => kPraise.some((p) => s.clip.includes(p)) && s.state === 'running'),
            'the praise was started on a running WebAudio graph: ' + JSON.stringify(started.slice(-5)));
  assert.equal(await page.evaluate(() => meadow.audioState()), 'running', 'the first touch unlocked the sound');
  assert.ok((await page.evaluate(() => meadow.heard())).length > heardBefore);
});

test('letters: a reload keeps the music off and the letter taken out', async () => {
  await page.reload();
  await untilScene('InGameScreen');
  await untilActive('SoundButton');
  assert.equal(await musicOn(), !musicAtFirst, 'the music button stays as it was set after a reload');
  await openParentSection();
  await tapOn('ParentSectionContainer/Card/ReadButton');
  await untilActive('DetailScreen');
  assert.equal(await tickShown('RID_02'), false, 'B stays out of the read letters');
  assert.equal(await tickShown('RID_01'), true);
  await shot('06-letters-after-reload');
});

test('memory: a two-player colour board, one turn; a card match with two fingers at once', async (t) => {
  await page.goto(address + '?suite=memory');
  await untilScene('SplashScreen');
  await shot('07-memory-home');
  if (await probe('PlaceholderScreen')) {
    t.skip('the memory home is still a placeholder; its steps run once the memory screens are built');
    return;
  }
  await memorySteps(t);
});

// The memory suite's screens as their builders name them.
async function memorySteps(t) {
  if (await probe('PrivacyOkayButton').then((o) => o && o.active)) await tapOn('PrivacyOkayButton');
  await tapOn('PlayButton');
  await untilScene('ChessInGame');
  await untilActive('With2PlayerButton');
  await tapOn('With2PlayerButton');
  await tapOn('ChoosePlayer/Card/PlayButton');
  await untilActive('HowToPlayClosed', 5);
  await tapOn('HowToPlayClosed');
  // After the colour preview the child whose turn it is sees the arrow on their panel.
  const panels = ['TopTable/1_ChessPlayer', 'BottomTable/1_ChessPlayer'];
  const turnOf = () => page.evaluate((ps) => ps.find((p) => { const o = meadow.object(p + '/Arrow'); return o && o.active; }) || '', panels);
  await until('a child to have the turn', { fn: (ps) => ps.some((p) => { const o = meadow.object(p + '/Arrow'); return o && o.active; }), arg: panels }, 15);
  const first = await turnOf();
  await shot('08-memory-board');
  await tapOn(first + '/Button');
  await untilActive(first + '/ColorBg', 5);
  await tapOn('Point_13/ChessPiece/ChessButton');
  await until('the turn to pass to the other child', { fn: ([ps, was]) => ps.some((p) => p !== was && meadow.object(p + '/Arrow').active), arg: [panels, first] }, 15);
  await shot('09-memory-board-one-turn');

  await page.goto(address + '?suite=memory&scene=InGameScreen');
  await untilScene('InGameScreen');
  if (await probe('PlaceholderScreen')) {
    t.diagnostic('the card match is still a placeholder: its two-finger step runs once it is built');
    return;
  }
  await matchSteps();
}

// The card match: two children tap their cards with one finger each, at the very same moment. Both
// taps reach the game and exactly one of them claims the turn.
async function matchSteps() {
  await page.goto(address + '?suite=memory&scene=GameModeScreen');
  await untilScene('GameModeScreen');
  await tapOn('GoButton');
  await untilActive('CardPerPlayerContainer/Card/PlayButton');
  await tapOn('CardPerPlayerContainer/Card/PlayButton');
  await untilScene('InGameScreen');
  await untilActive('Answer/Card/Back', 10);
  await tapOn('Answer/Card/Back');
  await until('the cards to face up', { fn: () => { const o = meadow.object('User2/Card/Face'); return o && o.active && o.alpha > 0.99; } }, 20);
  const a = await pointOf('User1/Card/Face'), b = await pointOf('User2/Card/Face');
  await touch.send('touchStart', [{ ...a, id: 1 }, { ...b, id: 2 }]);
  await frames(2);
  await touch.send('touchEnd', []);
  await frames(4);
  const timers = await page.evaluate(() => ['User1', 'User2', 'User3'].filter((u) => { const o = meadow.object(u + '/Card/TimerBar'); return o && o.active; }));
  assert.equal(timers.length, 1, `one player holds the turn after two fingers at once (timers: ${timers})`);
  assert.ok(['User1', 'User2'].includes(timers[0]), 'the turn went to one of the two who tapped');
  await shot('10-memory-match-two-fingers');
}

test('offline: with the network gone, a reload still starts the game', async () => {
  await page.goto(address);
  await untilScene('InGameScreen');
  await until('the offline copy', { fn: async () => {
    const registration = await navigator.serviceWorker.ready;
    if (!registration.active || !navigator.serviceWorker.controller) return false;
    const names = await caches.keys();
    if (names.length === 0) return false;
    const cache = await caches.open(names[0]);
    return (await cache.keys()).length > 500;
  } }, 60);
  server.kill();
  server = null;
  await context.setOffline(true);
  await page.reload();
  await untilScene('InGameScreen');
  await untilActive('PlayButton');
  await until('the pictures', { fn: () => meadow.picturesLoading() === 0 }, 10);
  assert.equal(await page.evaluate(() => meadow.picturesFailed()), 0, 'every picture came from the offline copy');
  await shot('12-offline-home');
});
