// The browser build in Debian's Chromium on a phone-sized touch screen (scripts/web-test.sh).
// 1. The bot plays "01 puppy" in the page: the touches it makes are recorded, its frames timed.
// 2. A fresh page in lockstep replays those touches as real touch events (DevTools
//    Input.dispatchTouchEvent) frame by frame: the level must end as the bot's did, on the
//    same picture, with the same saved values; a reload must find them again.
// 3. Odd states: hidden mid-stroke, rotation, a cancelled touch, storage denied, no WebAssembly.
// Every page must write no console error. Figures go to build/web/measured.json for ./bench.
// Usage: node browser_test.mjs SITE_DIR NATIVE_PROGRAM OUT_DIR
import { execFileSync } from "node:child_process";
import { createServer } from "node:http";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join } from "node:path";
import { chromium } from "playwright-core";

const [siteDir, nativeProgram, outDir] = process.argv.slice(2);
const LEVEL = "01 puppy";
const SCREEN = { width: 720, height: 1280 };
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// --- a local server for the site -----------------------------------------------------------
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream" };
const server = createServer((req, res) => {
  const path = new URL(req.url, "http://localhost").pathname;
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
  const box = await page.evaluate(() => { const r = Module.canvas.getBoundingClientRect(); return { x: r.left, y: r.top, w: r.width, h: r.height }; });
  const W = Math.round(box.w), H = Math.round(box.h);
  let w = W, h = H;
  if (W * SCREEN.height <= H * SCREEN.width) h = Math.max(1, Math.floor((W * SCREEN.height + SCREEN.width / 2) / SCREEN.width));
  else w = Math.max(1, Math.floor((H * SCREEN.width + SCREEN.height / 2) / SCREEN.height));
  const left = box.x + Math.floor((W - w) / 2), top = box.y + Math.floor((H - h) / 2);
  return (p) => ({ x: left + (p.x / SCREEN.width) * w, y: top + (1 - p.y / SCREEN.height) * h });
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

await check("the bot plays the level in the page", async () => {
  const page = await openPage(url(["--autoplay", LEVEL]));
  await page.waitForFunction(() => window.Module && Module.recording, null, { timeout: 300000, polling: 500 });
  bot = await page.evaluate(() => ({ recording: Module.recording, stats: Module.stats }));
  bot.pixels = await canvasPixels(page);
  bot.saved = await savedValues(page);
  expect(page.lines.some((l) => l.startsWith("autoplay: level complete")), "the bot did not finish");
  expect(bot.recording.length > 100, `only ${bot.recording.length} touches recorded`);
  measured.webMsPerFrame = bot.stats.busyMs / bot.stats.frames;
  measured.frames = bot.stats.frames;
  expectNoErrors(page);
  await page.context().close();
});

await check("a finger plays the level with real touch events, and a reload keeps the progress", async () => {
  expect(bot, "no recording to play");
  const page = await openPage(url(["--level", LEVEL], "&lockstep"));
  await running(page);
  const touch = await touchSender(page);
  const step = (n) => page.evaluate((n) => Module._lq_page_step(n), n);
  let frame = await step(0);
  for (let i = 0; i < bot.recording.length; ) {
    const due = bot.recording[i][0];
    if (due > frame) frame = await step(due - frame);
    for (; i < bot.recording.length && bot.recording[i][0] === due; ++i) {
      const [, kind, id, x, y] = bot.recording[i];
      await touch(kind, id, { x, y });
    }
  }
  frame = await step(bot.stats.frames - frame);
  expect(frame === bot.stats.frames, `stopped at frame ${frame} of ${bot.stats.frames}`);
  expect(page.lines.some((l) => l.includes("level complete")), "the level did not end");
  await page.screenshot({ path: join(outDir, "web-finished-hand.png") });
  const pixels = await canvasPixels(page);
  let differ = 0;
  for (let p = 0; p < pixels.length; p += 4)
    if (Math.abs(pixels[p] - bot.pixels[p]) + Math.abs(pixels[p + 1] - bot.pixels[p + 1]) + Math.abs(pixels[p + 2] - bot.pixels[p + 2]) > 24) ++differ;
  expect(differ < pixels.length / 4 / 100, `${differ} pixels differ from the bot's finished hand`);
  const saved = await savedValues(page);
  expect(JSON.stringify(saved) === JSON.stringify(bot.saved), `saved ${JSON.stringify(saved)}, the bot saved ${JSON.stringify(bot.saved)}`);
  expect(Object.keys(saved).length > 0, "nothing saved");
  expectNoErrors(page);

  page.lines.length = 0;
  await page.goto(`${origin}/`);
  await page.waitForFunction(() => window.Module && Module.firstFrameMs !== undefined, null, { timeout: 60000 });
  measured.firstFrameMs = await page.evaluate(() => Module.firstFrameMs);
  expect(JSON.stringify(await savedValues(page)) === JSON.stringify(saved), "the reload lost saved values");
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
    const page = await openPage(url(["--level", LEVEL], "&lockstep"));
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

await check("storage denied: one notice, and the game plays on", async () => {
  const page = await openPage("", { initScript: () => Object.defineProperty(window, "localStorage", {
    get() { throw new DOMException("The page may not store data", "SecurityError"); } }) });
  await page.waitForFunction(() => window.Module && Module.firstFrameMs !== undefined, null, { timeout: 60000 });
  const notice = await page.locator("#notice").innerText();
  expect(notice.includes("cannot be saved"), `notice: "${notice}"`);
  const frames = await page.evaluate(() => Module.stats.frames);
  await page.waitForFunction((f) => Module.stats.frames > f + 10, frames, { timeout: 10000 });
  expectNoErrors(page);
  await page.context().close();
});

await check("no WebAssembly: a plain message", async () => {
  const page = await openPage("", { initScript: () => { delete window.WebAssembly; } });
  await page.waitForSelector("#loading");
  const text = await page.locator("#loading").innerText();
  expect(text.includes("needs WebAssembly"), `page says "${text}"`);
  expectNoErrors(page);
  await page.context().close();
});

// The same frames natively, headless: the bot's whole run less a run that only starts.
function nativeSeconds(args) {
  const data = mkdtempSync(join(tmpdir(), "lq-web-native-"));
  const start = process.hrtime.bigint();
  execFileSync(nativeProgram, ["--headless", "--data-dir", data, ...args], { stdio: "ignore" });
  return Number(process.hrtime.bigint() - start) / 1e9;
}
if (measured.frames) {
  const best = (args) => Math.min(nativeSeconds(args), nativeSeconds(args), nativeSeconds(args));
  measured.nativeMsPerFrame = ((best(["--autoplay", LEVEL]) - best(["--level", LEVEL, "--seconds", "0"])) * 1000) / measured.frames;
}
writeFileSync(join(outDir, "measured.json"), JSON.stringify(measured, null, 1) + "\n");
console.log("web: measured " + JSON.stringify(measured));

await browser.close();
server.close();
const passed = results.filter((r) => r.ok).length;
console.log(`web: ${passed} passed, ${results.length - passed} failed`);
process.exit(passed === results.length ? 0 : 1);
