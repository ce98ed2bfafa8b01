// The page around the game (app/web/Page.cpp is its other half): loads the packed content
// and the program with a progress bar, hands the browser's touches, mouse, Escape key and
// visibility to the program, starts the sound on the first touch, and shows notices.
// The game's screen is the window's shape in device pixels, so the picture fills a phone
// and is sharp on it (see screenSize).
// URL settings: ?arg=X&arg=Y passes program arguments; ?lockstep runs frames only when a
// test calls Module._lq_page_step.
"use strict";

(function () {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const status = document.getElementById("status");
  const fill = document.getElementById("fill");
  const notice = document.getElementById("notice");

  let noticeTimer = 0;
  function hideNotice() { notice.style.display = "none"; }
  notice.addEventListener("click", hideNotice);

  function cover(text) {
    status.textContent = text;
    document.getElementById("bar").style.display = "none";
    loading.style.display = "flex";
  }

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    cover("Lacquer needs WebAssembly, which this browser does not offer. A current Chrome, Firefox or Safari plays it.");
    return;
  }

  // Portrait shapes only, from a tall phone's to a tablet's; from the 720-pixel-wide reference
  // to 1440 wide, past which a frame costs more than it shows.
  function screenSize() {
    const dpr = window.devicePixelRatio || 1;
    const w = window.innerWidth * dpr, h = window.innerHeight * dpr;
    const aspect = Math.min(Math.max(w / h, 9 / 21), 3 / 4);
    const width = Math.round(Math.min(Math.max(Math.min(w, h * aspect), 720), 1440));
    return width + "x" + Math.round(width / aspect);
  }
  const args = params.getAll("arg");
  if (!args.includes("--screen")) args.push("--screen", screenSize());

  const Module = {
    canvas: canvas,
    arguments: args,
    lockstep: params.has("lockstep"),
    // "Downloading data... (loaded/total)" from the content's loader.
    setStatus: function (text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
      if (m) fill.style.width = Math.min(100, (100 * Number(m[1])) / Number(m[2])) + "%";
    },
    framePresented: function () {
      if (Module.firstFrameMs !== undefined) return;
      Module.firstFrameMs = performance.now();
      loading.style.display = "none";
    },
    // A notice lies over the bottom of the picture, where buttons are: it goes on a tap or
    // after a while, unless it is `lasting`.
    showNotice: function (text, lasting) {
      notice.textContent = text;
      notice.style.display = "block";
      clearTimeout(noticeTimer);
      if (!lasting) noticeTimer = setTimeout(hideNotice, 8000);
    },
    onAbort: function (what) {
      cover("Lacquer stopped: " + what + ". Reload the page to play again.");
    },
    print: function (line) { console.log(line); },
    printErr: function (line) { console.warn(line); },
  };
  window.Module = Module;

  // Points in CSS pixels of the canvas's box; the program fits the picture in it.
  function pointer(kind, id, clientX, clientY) {
    if (!Module._lq_page_pointer) return;
    const box = canvas.getBoundingClientRect();
    Module._lq_page_pointer(kind, id, clientX - box.left, clientY - box.top, Math.round(box.width), Math.round(box.height));
  }
  const touchKinds = { touchstart: 0, touchmove: 1, touchend: 2, touchcancel: 3 };
  for (const type of Object.keys(touchKinds)) {
    canvas.addEventListener(type, function (event) {
      if (event.cancelable) event.preventDefault();  // no scrolling, zooming or made-up mouse events
      for (const t of event.changedTouches) pointer(touchKinds[type], t.identifier, t.clientX, t.clientY);
    }, { passive: false });
  }
  canvas.addEventListener("mousedown", function (e) { if (e.button === 0) pointer(0, -1, e.clientX, e.clientY); });
  window.addEventListener("mousemove", function (e) { pointer(1, -1, e.clientX, e.clientY); });
  window.addEventListener("mouseup", function (e) { if (e.button === 0) pointer(2, -1, e.clientX, e.clientY); });
  canvas.addEventListener("contextmenu", function (e) { e.preventDefault(); });

  function key(event, down) {
    if (event.key !== "Escape" || event.repeat || !Module._lq_page_key) return;
    event.preventDefault();
    Module._lq_page_key(down ? 1 : 0);
  }
  window.addEventListener("keydown", function (e) { key(e, true); });
  window.addEventListener("keyup", function (e) { key(e, false); });
  document.addEventListener("visibilitychange", function () {
    if (Module._lq_page_visible) Module._lq_page_visible(document.hidden ? 0 : 1);
  });

  // Browsers start sound only from a touch, click or key.
  function startSound() {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === "suspended") audio.resume();
  }
  for (const type of ["touchend", "mousedown", "keydown"]) window.addEventListener(type, startSound, true);

  // The content first (it holds the program's start until it is in), then the program.
  function load(src, then) {
    const script = document.createElement("script");
    script.src = src;
    script.onload = then;
    script.onerror = function () { cover("Lacquer could not load " + src + ". Check the connection and reload."); };
    document.body.appendChild(script);
  }
  load("content.js", function () { load("lacquer.js"); });
})();
