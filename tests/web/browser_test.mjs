// The browser build in Debian's Chromium on a phone-sized touch screen (scripts/web-test.sh).
// 1. The bot plays from the splash through the screens, "01 puppy" and its reward moment (the
//    photo, the share) into the next level; the touches it makes are recorded.
// 2. A fresh page in lockstep replays those touches as real touch events (DevTools
//    Input.dispatchTouchEvent) frame by frame: the level must end, the sound must run, and
//    the run must end as the bot's did, on the same picture, with the same saved values; a
//    reload must find them again. The level's frames are timed, and timed again natively.
// 3. Odd states: hidden mid-stroke, rotation, a cancelled touch, storage denied or full, no
//    WebAssembly.
// Every page must write no console error. Figures go to build/web/measured.json for ./bench.
// Usage: node browser_test.mjs SITE_DIR NATIVE_PROGRAM OUT_DIR
import { execFileSync, spawnSync } from "node:child_process";
import { createServer } from "node:http";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join } from "node:path";
import { chromium } from "playwright-core";

const [siteDir, nativeProgram, outDir] = process.argv.slice(2);
const LEVEL = "01 puppy";
// A returning player: the privacy notice accepted, so a level opened directly is not covered.
const RETURNING = () => localStorage.setItem("lacquer/PFPrefs_PrivacyPolicy", "i:1");
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// --- a local server for the site -----------------------------------------------------------
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream" };
const server = createServer((req, res) => {
  const path = new URL(req.url, "http://localhost").pathname;
  if (path === "/blank") return res.writeHead(200, { "Content-Type": "text/html" }).end("<!doctype html>");  // the site without the game
  const file = path === "/" ? "index.html" : path.slice(1);
  try {
    const body = readFileSync(join(siteDir, file));
    res.writeHead(200, { "Content-Type": types[extname(file)] || "application/octet-stream" });
    res.end(body);
  } catch {
    res.writeHead(404);
    res.end();
  }
});
await new Promise((done) => server.listen(0, "127.0.0.1", done));
const origin = `http://127.0.0.1:${server.address().port}`;

const which = (name) => execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
const browser = await chromium.launch({
  executablePath: process.env.LQ_CHROMIUM || which("chromium"),
  args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync"],
});

// --- pages ---------------------------------------------------------------------------------
// A page in a context of its own (its own storage) whose console is kept.
async function openPage(query, { initScript } = {}) {
  const context = await browser.newContext(PHONE);
  if (initScript) await context.addInitScript(initScript);
  const page = await context.newPage();
  page.lines = [];
  page.errors = [];
  page.on("console", (m) => (m.type() === "error" ? page.errors : page.lines).push(m.text()));
  page.on("pageerror", (e) => page.errors.push(String(e)));
  await page.goto(`${origin}/${query}`);
  return page;
}
const url = (args, extra = "") => "?" + args.map((a) => "arg=" + encodeURIComponent(a)).join("&") + extra;
const running = (page) => page.waitForFunction(() => window.Module && Module.calledRun && Module._lq_page_step, null, { timeout: 60000 });
const savedValues = (page) => page.evaluate(() => Object.fromEntries(Object.keys(localStorage).sort().map((k) => [k, localStorage.getItem(k)])));
const canvasPixels = (page) => page.evaluate(() => {
  const c = Module.canvas;
  return Array.from(c.getContext("2d").getImageData(0, 0, c.width, c.height).data);
});

// Screen points (y up) to the page's CSS pixels, through the same fit as the program's.
async function toPage(page) {
  const { box, screen } = await page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return { box: { x: r.left, y: r.top, w: r.width, h: r.height }, screen: Module.screen };
  });
  const W = Math.round(box.w), H = Math.round(box.h);
  let w = W, h = H;
  if (W * screen.height <= H * screen.width) h = Math.max(1, Math.floor((W * screen.height + screen.width / 2) / screen.width));
  else w = Math.max(1, Math.floor((H * screen.width + screen.height / 2) / screen.height));
  const left = box.x + Math.floor((W - w) / 2), top = box.y + Math.floor((H - h) / 2);
  return (p) => ({ x: left + (p.x / screen.width) * w, y: top + (1 - p.y / screen.height) * h });
}

// Real touch events: down, move, up, cancel (the recording's kinds 0 to 3) for one finger.
async function touchSender(page) {
  const cdp = await page.context().newCDPSession(page);
  const place = await toPage(page);
  const held = new Map();
  const types = ["touchStart", "touchMove", "touchEnd", "touchCancel"];
  return async (kind, id, point) => {
    if (kind <= 1) held.set(id, { id, ...place(point) });
    else held.delete(id);
    await cdp.send("Input.dispatchTouchEvent", { type: types[kind], touchPoints: [...held.values()] });
  };
}

// --- the checks ----------------------------------------------------------------------------
const results = [];
async function check(name, body) {
  const started = Date.now();
  try {
    await body();
    results.push({ name, ok: true });
    console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (e) {
    results.push({ name, ok: false });
    console.log(`FAIL ${name}: ${e.message}`);
  }
}
function expect(condition, message) {
  if (!condition) throw new Error(message);
}
function expectNoErrors(page) {
  expect(page.errors.length === 0, "console errors: " + page.errors.slice(0, 3).join(" | "));
}
const measured = {};
let bot = null;

// What a player sees from the splash: the screens, the level, its reward moment and the next
// level's start. The bot plays it once; its touches are then replayed as a finger's.
const SHOTS = ["02-Lacquer_03-ScreenSelection.png", "04-Lacquer_05-MatchingPlay.png"];
const FLOW = ["autoplay: screen Lacquer_Splash", "reward: photo taken", "reward: shared", "reward: next level"];
const frameOf = (lines, pattern) => {
  const m = lines.map((l) => pattern.exec(l)).find(Boolean);
  return m ? Number(m[1]) : null;
};
await check("the bot plays from the splash through the level and its reward moment", async () => {
  const page = await openPage(url(["--autoplay", "--out", "/shots"]));
  await page.waitForFunction(() => window.Module && Module.recording, null, { timeout: 300000, polling: 500 });
  bot = await page.evaluate(() => ({ recording: Module.recording, stats: Module.stats, screen: Module.screen }));
  bot.pixels = await canvasPixels(page);
  bot.saved = await savedValues(page);
  // The play scene: from the first finger's arrival to the level's end.
  bot.playFrom = frameOf(page.lines, /^autoplay: \w+: arrival done at frame (\d+)/);
  bot.completeFrame = frameOf(page.lines, /^autoplay: level complete at frame (\d+)/);
  expect(bot.playFrom !== null && bot.completeFrame > bot.playFrom, "the bot did not play the level to its end");
  for (const line of FLOW) expect(page.lines.some((l) => l.startsWith(line)), `no line "${line}..."`);
  expect(bot.recording.length > 100, `only ${bot.recording.length} touches recorded`);
  bot.shots = await page.evaluate((names) => Object.fromEntries(names.map((n) => [n, Array.from(FS.readFile("/shots/" + n))])), SHOTS);
  console.log(`     ${bot.stats.frames} frames, ${(bot.stats.busyMs / bot.stats.frames).toFixed(2)} ms each (${(bot.stats.presentMs / bot.stats.frames).toFixed(2)} presenting)`);
  expectNoErrors(page);
  await page.context().close();
});

// The bot's shots of screens with text and of the play scene, against the same run's natively:
// the same pictures but for the art's palettes, text drawn alike.
await check("the page draws the screens as the desktop does", async () => {
  expect(bot, "no run to compare");
  const out = mkdtempSync(join(tmpdir(), "lq-web-shots-"));
  spawnSync(nativeProgram, ["--headless", "--data-dir", mkdtempSync(join(tmpdir(), "lq-web-native-")), "--screen",
    `${bot.screen.width}x${bot.screen.height}`, "--autoplay", "--out", out], { stdio: "ignore" });
  const page = await openPage("blank");
  for (const name of SHOTS) {
    const share = await page.evaluate(async ({ web, native }) => {
      const pixels = async (bytes) => {
        const picture = await createImageBitmap(new Blob([new Uint8Array(bytes)], { type: "image/png" }));
        const canvas = new OffscreenCanvas(picture.width, picture.height);
        canvas.getContext("2d").drawImage(picture, 0, 0);
        return canvas.getContext("2d").getImageData(0, 0, picture.width, picture.height).data;
      };
      const [a, b] = [await pixels(web), await pixels(native)];
      if (a.length !== b.length) return 1;
      let differ = 0;
      for (let p = 0; p < a.length; p += 4)
        if (Math.abs(a[p] - b[p]) + Math.abs(a[p + 1] - b[p + 1]) + Math.abs(a[p + 2] - b[p + 2]) > 48) ++differ;
      return differ / (a.length / 4);
    }, { web: bot.shots[name], native: Array.from(readFileSync(join(out, name))) });
    console.log(`     ${name}: ${(share * 100).toFixed(2)} % of the pixels differ`);
    expect(share < 0.01, `${name}: ${(share * 100).toFixed(1)} % of the pixels differ from the desktop's`);
  }
  await page.context().close();
});

// A lockstep page replaying a recording: to(until) steps it to frame `until`, sending each
// recorded touch before its frame, and returns the frame reached.
async function replayer(page, recording) {
  const touch = await touchSender(page);
  const step = (n) => page.evaluate((n) => Module._lq_page_step(n), n);
  let frame = await step(0);
  let i = 0;
  return async (until) => {
    for (; i < recording.length && recording[i][0] <= until; ) {
      const due = recording[i][0];
      if (due > frame) frame = await step(due - frame);
      for (; i < recording.length && recording[i][0] === due; ++i) {
        const [, kind, id, x, y] = recording[i];
        await touch(kind, id, { x, y });
      }
    }
    if (until > frame) frame = await step(until - frame);
    return frame;
  };
}

await check("a finger plays from the splash with real touch events, with sound, and a reload keeps the progress", async () => {
  expect(bot, "no recording to play");
  const page = await openPage("?lockstep");
  await running(page);
  const to = await replayer(page, bot.recording);
  const busy = () => page.evaluate(() => Module.stats.busyMs);
  await to(bot.playFrom);
  const playStart = await busy();
  let frame = await to(bot.completeFrame + 1);
  measured.frames = frame - bot.playFrom;
  measured.webMsPerFrame = ((await busy()) - playStart) / measured.frames;
  measured.screen = `${bot.screen.width}x${bot.screen.height}`;
  expect(page.lines.some((l) => l.includes("level complete")), `the level did not end by frame ${frame}`);
  await page.screenshot({ path: join(outDir, "web-finished-hand.png") });
  const sound = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  expect(sound === "running", `the sound is ${sound}`);
  frame = await to(bot.stats.frames);
  expect(frame === bot.stats.frames, `stopped at frame ${frame} of ${bot.stats.frames}`);
  await page.screenshot({ path: join(outDir, "web-next-level.png") });
  const pixels = await canvasPixels(page);
  let differ = 0;
  for (let p = 0; p < pixels.length; p += 4)
    if (Math.abs(pixels[p] - bot.pixels[p]) + Math.abs(pixels[p + 1] - bot.pixels[p + 1]) + Math.abs(pixels[p + 2] - bot.pixels[p + 2]) > 24) ++differ;
  expect(differ < pixels.length / 4 / 100, `${differ} pixels differ from the bot's last picture`);
  const saved = await savedValues(page);
  expect(JSON.stringify(saved) === JSON.stringify(bot.saved), `saved ${JSON.stringify(saved)}, the bot saved ${JSON.stringify(bot.saved)}`);
  expect(Object.keys(saved).length > 0, "nothing saved");
  expectNoErrors(page);

  // The storage as a reload finds it (read by a page of the same site without the game, which
  // would write at its start), then the game reading it.
  await page.goto(`${origin}/blank`);
  expect(JSON.stringify(await savedValues(page)) === JSON.stringify(saved), "the reload lost saved values");
  page.lines.length = 0;
  await page.goto(`${origin}/`);
  await page.waitForFunction(() => window.Module && Module.firstFrameMs !== undefined, null, { timeout: 60000 });
  measured.firstFrameMs = await page.evaluate(() => Module.firstFrameMs);
  const n = Object.keys(saved).length;
  expect(page.lines.includes(`prefs: ${n} saved values from the browser`), `the program did not read the ${n} saved values`);
  expectNoErrors(page);
  await page.context().close();
});

// Odd states, each on a fresh lockstep page in the level: an action, then what must follow.
const hide = (page, hidden) => page.evaluate((hidden) => {
  Object.defineProperty(document, "hidden", { value: hidden, configurable: true });
  document.dispatchEvent(new Event("visibilitychange"));
}, hidden);
const oddStates = [
  { name: "the tab hidden in the middle of a stroke", act: async (page, touch) => {
      await touch(0, 1, { x: 360, y: 400 });
      await touch(1, 1, { x: 380, y: 420 });
      await hide(page, true);
      await page.evaluate(() => Module._lq_page_step(5));
      await hide(page, false);
      await touch(1, 1, { x: 400, y: 440 });
      await touch(2, 1, { x: 400, y: 440 });
    }, expectLines: ["page: hidden, paused", "page: visible again, running"] },
  { name: "a rotation and a resize", act: async (page, touch) => {
      await page.setViewportSize({ width: 844, height: 390 });
      await touch(0, 2, { x: 360, y: 640 });
      await touch(2, 2, { x: 360, y: 640 });
      await page.setViewportSize({ width: 390, height: 844 });
    }, expectLines: [] },
  { name: "a touch cancelled by the browser", act: async (page, touch) => {
      await touch(0, 3, { x: 360, y: 400 });
      await touch(1, 3, { x: 370, y: 420 });
      await touch(3, 3, { x: 370, y: 420 });
    }, expectLines: [] },
];
for (const odd of oddStates) {
  await check(odd.name, async () => {
    const page = await openPage(url(["--level", LEVEL], "&lockstep"), { initScript: RETURNING });
    await running(page);
    await page.evaluate(() => Module._lq_page_step(60));
    const touch = await touchSender(page);
    await odd.act(page, touch);
    const frame = await page.evaluate(() => Module._lq_page_step(60));
    expect(frame >= 120, `the game stopped at frame ${frame}`);
    for (const line of odd.expectLines) expect(page.lines.includes(line), `no line "${line}"`);
    expectNoErrors(page);
    await page.context().close();
  });
}

// The browser refusing to store, from the start or once full: one notice, the game plays on,
// and what was saved before stays saved.
const refusals = [
  { name: "storage denied", init: () => Object.defineProperty(window, "localStorage", {
      get() { throw new DOMException("The page may not store data", "SecurityError"); } }) },
  { name: "storage full", init: () => {
      localStorage.setItem("lacquer/earlier", "i:7");
      Storage.prototype.setItem = function () { throw new DOMException("The quota has been exceeded", "QuotaExceededError"); };
    }, kept: { "lacquer/earlier": "i:7" } },
];
for (const refusal of refusals) {
  await check(`${refusal.name}: one notice, and the game plays on`, async () => {
    const page = await openPage("", { initScript: refusal.init });
    await page.waitForFunction(() => window.Module && Module.firstFrameMs !== undefined, null, { timeout: 60000 });
    const frames = await page.evaluate(() => Module.stats.frames);
    await page.waitForFunction((f) => Module.stats.frames > f + 60, frames, { timeout: 20000 });
    const notice = await page.locator("#notice").innerText();
    expect(notice.includes("cannot be saved"), `notice: "${notice}"`);
    await page.locator("#notice").tap();  // it lies over the game's bottom buttons
    expect(!(await page.locator("#notice").isVisible()), "a tap leaves the notice up");
    if (refusal.kept) {
      const saved = await savedValues(page);
      expect(JSON.stringify(saved) === JSON.stringify(refusal.kept), `saved ${JSON.stringify(saved)}`);
      expect(page.lines.includes("prefs: 1 saved values from the browser"), "the earlier value was not read");
    }
    expectNoErrors(page);
    await page.context().close();
  });
}

await check("no WebAssembly: a plain message", async () => {
  const page = await openPage("", { initScript: () => { delete window.WebAssembly; } });
  await page.waitForSelector("#loading");
  const text = await page.locator("#loading").innerText();
  expect(text.includes("needs WebAssembly"), `page says "${text}"`);
  expectNoErrors(page);
  await page.context().close();
});

// The same frames natively, headless: the bot's run to the level's end less its run to the
// first arrival (each stopped there by --seconds).
function nativeSeconds(frames) {
  const data = mkdtempSync(join(tmpdir(), "lq-web-native-"));
  const start = process.hrtime.bigint();
  spawnSync(nativeProgram, ["--headless", "--data-dir", data, "--screen", measured.screen, "--autoplay", "--seconds", String(frames / 60)], { stdio: "ignore" });
  return Number(process.hrtime.bigint() - start) / 1e9;
}
if (measured.frames) {
  const best = (frames) => Math.min(...[0, 1, 2].map(() => nativeSeconds(frames)));
  measured.nativeMsPerFrame = ((best(bot.completeFrame + 1) - best(bot.playFrom)) * 1000) / measured.frames;
}
writeFileSync(join(outDir, "measured.json"), JSON.stringify(measured, null, 1) + "\n");
console.log("web: measured " + JSON.stringify(measured));

await browser.close();
server.close();
const passed = results.filter((r) => r.ok).length;
console.log(`web: ${passed} passed, ${results.length - passed} failed`);
process.exit(passed === results.length ? 0 : 1);
