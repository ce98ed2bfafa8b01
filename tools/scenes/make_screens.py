#!/usr/bin/env python3
"""Writes the game's screen scenes (content/scenes/) from one description, so every screen
shares the same camera, canvas, fade, top bar and dialogs. Run it after editing:

    tools/scenes/make_screens.py

Each scene is laid out on the 720 x 1280 reference; the canvas matches the width (the
aspect helper switches tablets to the height), so the reference area always fits and bars
anchored to the edges follow taller or wider screens.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
SCENES = os.path.join(ROOT, "content", "scenes")

# The bottom banner's height on the reference screen (50 dp at two pixels a dp): rows anchored to
# the bottom edge sit above it, so the ad never covers a button.
BANNER_SPACE = 100
# Tablets match the canvas to the screen's height (Lacquer_CameraAspectRatio from 0.7 wide a
# tall), where the same 50 dp are up to 134 reference pixels (a 3:4 screen): the free hand's
# bars, which fill the bottom, keep that much free on every screen.
TABLET_BANNER_SPACE = 134


WHITE = [1, 1, 1, 1]
PLUM = [0.42, 0.2, 0.38, 1]
ROSE = [0.78, 0.33, 0.5, 1]
SOFT = [0.55, 0.38, 0.5, 1]


class Ids:
    def __init__(self):
        self.n = 0

    def __call__(self, stem):
        self.n += 1
        return f"{stem}{self.n}"


ids = Ids()


def ref(i):
    return {"ref": i}


def call(target, method, **arg):
    c = {"target": ref(target), "method": method}
    c.update(arg)
    return c


def rect(size, at=(0, 0), anchor=(0.5, 0.5), pivot=None):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot or anchor),
            "size": list(size), "anchoredPosition": list(at)}


FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}


def obj(name, rect_=None, components=(), children=(), **extra):
    o = {"name": name}
    if rect_ is not None:
        o["rect"] = rect_
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    o.update(extra)
    return o


def bottom_row(name, height, children, components=(), above=BANNER_SPACE):
    return obj(name, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, height],
                      "anchoredPosition": [0, above]}, components, children)


def comp(type_, **fields):
    c = {"type": type_}
    if fields:
        c["fields"] = fields
    return c


def image(sprite=None, color=None, raycast=True, **more):
    f = {}
    if sprite:
        f["sprite"] = sprite
    if color:
        f["color"] = color
    if not raycast:
        f["raycastTarget"] = False
    f.update(more)
    return comp("Image", **f)


def text(value, size, color=PLUM, align=4, bold=True):
    return comp("Text", text=value, fontSize=size, color=color, alignment=align, bold=bold, raycastTarget=False)


def label(value, size, r=FULL, color=WHITE, name="Label", align=4):
    return obj(name, r, [text(value, size, color, align)])


def click_sound():
    return comp("AudioSource", clip="Lacquer/Common Click", playOnAwake=False, volume=0.7)


def button(name, sprite, r, calls, children=(), interactable=True, **extra):
    comps = [image(sprite), click_sound(), comp("Button", onClick=calls, interactable=interactable)]
    return obj(name, r, comps + list(extra.pop("components", [])), children, **extra)


def camera(colour):
    return obj("Main Camera", None, [comp("Camera", orthographicSize=6.4, backgroundColor=colour)],
               tag="MainCamera", position=[0, 0, -10])


def persistent():
    """The objects that survive scene loads; every screen has them, so any screen can start a
    run (later copies remove themselves)."""
    return [obj("GameManager", None, [comp("Lacquer_GameManager")]),
            obj("AdsDefination", None, [comp("Lacquer_AdsDefination")])]


def fader():
    return obj("Fade", FULL,
               [comp("Lacquer_FadeSceneLoad", sceneFadeAnimTime=0.6),
                comp("Animator", controller="Lacquer/Animations/Fade")],
               [obj("Cover", FULL, [image(color=[1, 0.94, 0.96, 1])])])


def canvas(children):
    return obj("Canvas", None,
               [comp("Canvas"), comp("CanvasScaler", referenceResolution=[720, 1280], matchWidthOrHeight=0),
                comp("Lacquer_CameraAspectRatio")],
               children)


def background(n):
    return obj("Background", FULL, [image(f"Lacquer/bg/{n}", raycast=False)])


def coin_display(at=(-24, -24), anchor=(1, 1)):
    return obj("Coins", rect((230, 76), at, anchor, (1, 1)),
               [image("Lacquer/UI/Coin Bar", raycast=False), comp("Lacquer_CoinCheck")],
               [obj("Amount", rect((150, 60), (-28, 0), (1, 0.5), (1, 0.5)), [text("0", 36, ROSE, 4)]),
                obj("Icon", rect((76, 76), (-4, 0), (0, 0.5), (0, 0.5)), [image("Lacquer/UI/Coin", raycast=False)])])


def top_bar(title, back_calls, back_icon="Lacquer/UI/Icon Back", coins=True):
    kids = [button("Back", back_icon, rect((112, 112), (24, -20), (0, 1), (0, 1)), back_calls),
            obj("Title", rect((640, 90), (0, -150), (0.5, 1), (0.5, 1)), [text(title, 54, PLUM)])]
    if coins:
        kids.append(coin_display((-20, -38)))
    return obj("TopBar", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 250]}, [], kids)


def dialog(name, title, message, buttons, active=False, extra=()):
    """A pop-in dialog: a dim backdrop that takes the touches behind it and a card."""
    body = ids("body")
    kids = [obj("Title", rect((520, 80), (0, -70), (0.5, 1), (0.5, 1)), [text(title, 48, PLUM)]),
            obj("Message", rect((480, 200), (0, -170), (0.5, 1), (0.5, 1)), [text(message, 32, SOFT, 1, False)])]
    kids += list(extra) + list(buttons)
    return obj(name, FULL,
               [comp("CanvasGroup"), comp("Lacquer_DialogEnable"), comp("Lacquer_DialogueBaseClass",
                                                                         panelUI=ref(body)),
                comp("Lacquer_DialogueBanner")],
               # The body sits below the MREC that its banner component shows at the top
               # (250 dp: 500 reference pixels) and above the bottom banner.
               [obj("Dim", FULL, [image(color=[0.3, 0.12, 0.25, 0.55])]),
                obj("Body", rect((600, 640), (0, -200)), [image("Lacquer/UI/Panel")], kids, id=body)],
               active=active)


def pill(name, sprite, caption, at, calls, size=(340, 114), anchor=(0.5, 0), font=40, **extra):
    return button(name, sprite, rect(size, at, anchor, (0.5, 0.5) if anchor == (0.5, 0.5) else (0.5, 0)), calls,
                  [label(caption, font)], **extra)


def exit_dialog(menu):
    return dialog("ExitPanel", "Leaving?", "Your nails will wait for you. Do you really want to quit?",
                  [pill("Yes", "Lacquer/UI/Button Lilac", "Quit", (0, 170), [call(menu, "ExitApplication")]),
                   pill("No", "Lacquer/UI/Button Pill", "Stay", (0, 50), [call(menu, "ClosePanel")])])


def reward_panels(rewards):
    """The scene's no-video and no-internet panels, which StaticRef shows and closes."""
    panels = []
    for name, title, message in [
            ("NoVideo", "Video Ad not Available!", "There is no video to watch right now. Please try again in a little while."),
            ("NoInternet", "No Internet Connection!", "A video needs the internet. Please check your connection and try again.")]:
        d = dialog(name, title, message, [pill("Ok", "Lacquer/UI/Button Pill", "Ok", (0, 50),
                                               [call(rewards, "ClosedGameObj")])])
        d["id"] = ids(name.lower())
        panels.append(d)
    return panels


def static_ref(rewards, panels, **fields):
    return obj("Rewards", None, [comp("StaticRef", NoVideo=ref(panels[0]["id"]), NoInternet=ref(panels[1]["id"]), **fields),
                                 comp("Lacquer_InilizationRewardedVideo")], id=rewards)


def scene(objects):
    return {"objects": objects + ad_objects()}


def write(name, content):
    path = os.path.join(SCENES, name + ".scene")
    with open(path, "w") as f:
        json.dump(content, f, indent=1)
        f.write("\n")


# --- 0 splash -------------------------------------------------------------------------------

def splash():
    fill = ids("fill")
    bar = ids("splash")
    return scene([camera([1, 0.9, 0.93, 1])] + persistent() + [
        obj("Splash", None, [comp("Lacquer_splesh", spleshImageClid={"ref": fill, "type": "Image"}, LoadingTime=2.5)],
            id=bar, active=False),
        obj("SplashGate", None, [comp("SplashLoadingDummy", objsToActive=[ref(bar)])]),
        canvas([
            background(1),
            obj("Logo", rect((520, 360), (0, 170)), [image("Lacquer/UI/Logo", raycast=False)]),
            obj("Title", rect((700, 130), (0, -90)), [text("Lacquer", 110, ROSE)]),
            obj("Subtitle", rect((700, 60), (0, -180)), [text("nail salon", 42, SOFT, 4, False)]),
            obj("Bar", rect((480, 48), (0, 180), (0.5, 0)), [image("Lacquer/UI/Bar Back", raycast=False)],
                [obj("Fill", FULL, [image("Lacquer/UI/Bar Fill", raycast=False, type=3, fillMethod=0, fillAmount=0)],
                     id=fill)]),
            obj("Loading", rect((480, 50), (0, 120), (0.5, 0)), [text("Loading...", 32, SOFT, 4, False)]),
            fader(),
        ])])


# --- 1 menu ---------------------------------------------------------------------------------

def menu():
    m = ids("menu")
    gdpr = ids("gdpr")
    exitp = ids("exit")
    album = "album"  # ids of its own, so the other screens' ids stay as they are
    icons = [("Rate", "Lacquer/UI/Icon Star", [call(m, "RateUsLink")]),
             ("Album", "Lacquer/UI/Icon Album", [call(album, "Open")]),
             ("MoreGames", "Lacquer/UI/Icon Games", [call(m, "MoreGames")]),
             ("PrivacyPolicy", "Lacquer/UI/Icon Shield", [call(m, "PrivacyPolicyLink")])]
    # Six round buttons across the 720 px row.
    spot = [rect((104, 104), ((i - 2.5) * 116, 150), (0.5, 0)) for i in range(6)]
    row = [music_switch(spot[0]), sound_switch(spot[1])] + [
        button(n, s, spot[2 + i], calls) for i, (n, s, calls) in enumerate(icons)]
    play = ids("play")
    notice = dialog("PrivacyNotice", "Your privacy", "We keep your progress on this phone only. "
                    "Read how we treat your data in our privacy policy.",
                    [pill("Policy", "Lacquer/UI/Button Lilac", "Privacy policy", (-135, 170),
                          [call(m, "PrivacyPolicyLink")], size=(250, 104), font=28),
                     pill("Terms", "Lacquer/UI/Button Lilac", "Terms of use", (135, 170), [call(m, "TermsOfUse")],
                          size=(250, 104), font=28),
                     pill("Ok", "Lacquer/UI/Button Pill", "Got it", (0, 50), [call(m, "CloseGDPRPanel")])])
    notice["id"] = gdpr
    ex = exit_dialog(m)
    ex["id"] = exitp
    return scene([camera([1, 0.9, 0.93, 1])] + persistent() + [
        obj("Menu", None, [comp("Lacquer_MainMenuButtons", ExistPanel=ref(exitp), GDPRPanel=ref(gdpr),
                                MenuScene=True, AllScene=True),
                           comp("Animator", controller="Lacquer/Animations/Privacy Prompt")], id=m),
        canvas([
            background(2),
            obj("Logo", rect((520, 360), (0, 250)), [image("Lacquer/UI/Logo", raycast=False)]),
            obj("Title", rect((700, 130), (0, 10)), [text("Lacquer", 110, ROSE)]),
            obj("Subtitle", rect((700, 60), (0, -80)), [text("paint, match, shine", 40, SOFT, 4, False)]),
            button("Play", "Lacquer/UI/Button Pill", rect((380, 127), (0, -240)), [call(play, "PlayBtn", bool=True)],
                   [label("Play", 58)], components=[comp("Lacquer_Play", playBtn=True)], id=play),
            bottom_row("Icons", 300, row),
            notice, ex, album_panel(album), fader(),
        ])])


def music_switch(r, music="music"):
    """The music toggle: its On and off icons as children, the sound switch's partner."""
    on, off = music + "on", music + "off"
    looks = [obj("On", FULL, [image("Lacquer/UI/Icon Music", raycast=False)], id=on),
             obj("Off", FULL, [image("Lacquer/UI/Icon Music Off", raycast=False)], id=off, active=False)]
    return obj("Music", r, [image(color=[1, 1, 1, 0]), click_sound(),
                            comp("Button", onClick=[call(music, "Music")]),
                            comp("Lacquer_MusicCheck", On=ref(on), off=ref(off))], looks, id=music)


def sound_buttons(r):
    """The master volume as two buttons, one shown at a time (SOUNDBTN): the speaker while
    sound is on (a tap turns it off), the crossed grey speaker while it is off."""
    pair, on, off = "soundbuttons", "soundonbtn", "soundoffbtn"
    looks = [button("Sound On", "Lacquer/UI/Icon Sound", FULL, [call(pair, "SoundOff")], id=on),
             button("Sound Off", "Lacquer/UI/Icon Sound Off", FULL, [call(pair, "SoundOn")], id=off, active=False)]
    return obj("Sound", r, [comp("SOUNDBTN", soundOnBtn=ref(on), soundOffBtn=ref(off))], looks, id=pair)


def sound_switch(r):
    """The master volume's switch: child 0 its on look, child 1 its off look, set on entry."""
    switch = "soundswitch"
    looks = [obj("On", FULL, [image("Lacquer/UI/Icon Sound", raycast=False)]),
             obj("Off", FULL, [image("Lacquer/UI/Icon Sound Off", raycast=False)], active=False)]
    return obj("Sound", r, [image(color=[1, 1, 1, 0]), click_sound(), comp("Button", onClick=[call(switch, "Sound")]),
                            comp("Lacquer_AnimationFunctionCalling", SwitchScene=-1), comp("Lacquer_SettingSound")],
               looks, id=switch)


def album_panel(album):
    """The album: the kept photos in a scroll view under a title, newest first (Lacquer_AlbumView
    fills it each time it opens); the title bar comes after the view so that it covers the
    photos scrolled under it."""
    body, content, item, empty_id = album + "Body", album + "Content", album + "Item", album + "Empty"
    template = obj("Item", rect((300, 540), (0, -290), (0.5, 1), (0.5, 0.5)), [], [
        obj("Frame", FULL, [image("Lacquer/UI/Polaroid", raycast=False)]),
        obj("Photo", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "size": [267, 474],
                      "anchoredPosition": [0, -17]}, [comp("RawImage", color=[1, 1, 1, 1])]),
        obj("Label", rect((280, 60), (0, 12), (0.5, 0), (0.5, 0)), [text("", 24, PLUM, 4, False)])],
        id=item, active=False)
    view = obj("View", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, -230], "anchoredPosition": [0, -115]},
               [image(color=[1, 1, 1, 0]), comp("ScrollRect", content=ref(content), horizontal=False)],
               [obj("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 0]}, [],
                    [template], id=content)])
    empty = obj("Empty", rect((560, 200), (0, 40)),
                [text("No photos yet. Finish a design and take its picture!", 36, SOFT, 4, False)], id=empty_id,
                active=False)
    header = obj("Header", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 230]},
                 [image(color=[1, 0.9, 0.94, 1])],
                 [obj("Title", rect((520, 90), (0, -120), (0.5, 1), (0.5, 1)), [text("My designs", 54, PLUM)]),
                  button("Close", "Lacquer/UI/Icon Close", rect((112, 112), (-24, -20), (1, 1), (1, 1)),
                         [call(album, "ClosePanel")])])
    return obj("Album", FULL,
               [comp("CanvasGroup"), comp("Lacquer_DialogEnable"), comp("Lacquer_DialogueBaseClass", panelUI=ref(body)),
                comp("Lacquer_AlbumView", content=ref(content), itemTemplate=ref(item), emptyNote=ref(empty_id),
                     columns=2, cellSize=[340, 580])],
               [obj("Body", FULL, [image("Lacquer/bg/3", raycast=True)], [view, empty, header], id=body)],
               id=album, active=False)


# --- 2 main selection -----------------------------------------------------------------------

def mode_card(name, sprite, title, sub, at, calls, component, locked=False):
    kids = [obj("Title", rect((330, 70), (110, 36)), [text(title, 44, WHITE, 3)]),
            obj("Sub", rect((330, 60), (110, -34)), [text(sub, 28, WHITE, 3, False)])]
    if locked:
        kids.append(obj("Lock", rect((80, 80), (-150, -2)), [image("Lacquer/UI/Lock", raycast=False)]))
    return button(name, sprite, rect((600, 240), at), calls, kids, interactable=not locked,
                  components=[component], id=ids("mode"))


def day_tile(day, at):
    """A day of the daily-reward calendar; its parts by position: 0 tick, 1 today's frame,
    2 amount."""
    return obj(f"Day {day}", rect((132, 168), at), [image("Lacquer/UI/Card", raycast=False)], [
        obj("Tick", rect((46, 46), (14, 14), (1, 1), (1, 1)), [image("Lacquer/UI/Tick", raycast=False)], active=False),
        obj("Today", FULL, [image("Lacquer/UI/Card", color=[1, 0.72, 0.84, 1], raycast=False)], active=False),
        obj("Amount", rect((120, 40), (0, -52)), [text("140", 30, ROSE)]),
        obj("Day", rect((120, 40), (0, 52)), [text(f"Day {day}", 26, SOFT, 4, False)]),
        obj("Icon", rect((60, 60), (0, 4)), [image("Lacquer/UI/Coin", raycast=False)])])


def daily_reward():
    """The daily-reward calendar: seven days, today's prize counted up on the balance."""
    # Its own numbering, so the other scenes' ids stay as they were.
    did = Ids()
    panel, body, claim, later, sparkle, coin_t, see_you = (did(f"daily_{stem}") for stem in (
        "panel", "body", "claim", "later", "sparkle", "coin", "seeyou"))
    spots = [(-219 + 146 * i, 140) for i in range(4)] + [(-146 + 146 * i, -45) for i in range(3)]
    tiles = [day_tile(d + 1, at) for d, at in enumerate(spots)]
    for tile in tiles:
        tile["id"] = did("daily_day")
    kids = [obj("Gift", rect((150, 150), (0, 440)), [image("Lacquer/UI/Icon Gift", raycast=False)]),
            obj("Title", rect((560, 80), (0, 330)), [text("Daily Reward", 52, PLUM)]),
            obj("Message", rect((540, 50), (0, 270)), [text("Coins for every day you paint.", 28, SOFT, 4,
                                                            False)]),
            *tiles,
            obj("Counter", rect((300, 70), (0, -185)), [], [
                obj("Amount", rect((200, 70), (30, 0)), [text("0", 48, PLUM)]),
                obj("Icon", rect((64, 64), (-90, 0)), [image("Lacquer/UI/Coin", raycast=False)]),
                obj("Sparkle", rect((10, 10)), [], id=sparkle)]),
            button("Claim", "Lacquer/UI/Button Green", rect((360, 120), (0, -320)), [call(panel, "Claim")],
                   [label("Claim", 44)], id=claim),
            obj("SeeYou", rect((560, 80), (0, -320)), [text("See you tomorrow!", 40, ROSE)], id=see_you, active=False),
            button("Later", "Lacquer/UI/Icon Close", rect((84, 84), (262, 392)), [call(panel, "ClosePanel")], id=later),
            obj("FlyingCoin", rect((72, 72)), [image("Lacquer/UI/Coin", raycast=False)], id=coin_t, active=False)]
    return obj("DailyReward", FULL,
               [comp("CanvasGroup"), comp("Lacquer_DialogEnable"),
                comp("Lacquer_DialogueBaseClass", panelUI=ref(body)),
                comp("DailyRewardCalendar", days=[ref(t["id"]) for t in tiles], claimButton=ref(claim),
                     coins={"ref": panel, "type": "Lacquer_CoinAdding"}),
                comp("Lacquer_CoinAdding", DailyReward=True, coin=ref(coin_t), particals=ref(sparkle),
                     watchVideo=ref(see_you), sound=ref(claim), ClamBtn=ref(claim))],
               [obj("Dim", FULL, [image(color=[0.3, 0.12, 0.25, 0.55])]),
                obj("Body", rect((640, 880), (0, -20)), [image("Lacquer/UI/Panel")], kids, id=body)],
               id=panel)


def main_selection():
    m = ids("menu")
    exitp = ids("exit")
    match = mode_card("Matching", "Lacquer/UI/Mode Matching", "Match It", "copy the design", (0, 290), [],
                      comp("Lacquer_Play"))
    match["components"][2]["fields"]["onClick"] = [call(match["id"], "MainToGamePlay")]
    special = mode_card("Special", "Lacquer/UI/Mode Special", "Special", "sweet designs", (0, 20), [],
                        comp("Lacquer_Play"))
    special["components"][2]["fields"]["onClick"] = [call(special["id"], "sceneSwitchInput",
                                                          string="Lacquer_04 SpecialDesign")]
    free = mode_card("FreeHand", "Lacquer/UI/Mode Free", "Free Hand", "opens at level 10", (0, -250), [],
                     comp("Lacquer_Play", FreeScene=True), locked=True)
    free["components"][2]["fields"]["onClick"] = [call(free["id"], "FreeHandEnterance", int=6)]
    home = ids("home")
    ex = exit_dialog(m)
    ex["id"] = exitp
    bar = top_bar("Choose a Mode", [call(home, "home1", int=1)], "Lacquer/UI/Icon Home")
    bar["children"][0]["components"].append(comp("Lacquer_Play"))
    bar["children"][0]["id"] = home
    return scene([camera([1, 0.9, 0.93, 1])] + persistent() + [
        obj("Menu", None, [comp("Lacquer_MainMenuButtons", ExistPanel=ref(exitp), AllScene=True)], id=m),
        obj("Banners", None, [comp("Lacquer_SimpleAdsCaller")]),
        obj("RewardManager", None, [comp("RewardManager")]),
        canvas([background(2), bar,
                obj("Modes", rect((600, 820), (0, -20)), [], [match, special, free]),
                daily_reward(), ex] + idle_ad() + [fader()])])


# --- 3, 4 level selection -------------------------------------------------------------------

def level_button(n, name, special, page_id, buy_bg):
    """A level card. Its parts by position: 0 the locked panel (below the picture, so the
    later parts never cover it), 1 video badge, 2 thumbnail, 3 pointer or bought mark,
    4 lock badge, 5 number."""
    b = ids("level")
    g = ids("locked")
    calls = [call(b, "SpecialLevelClick", string="candy")] if special else [call(b, "LevelClick")]
    if special:
        locked = button("Locked", "Lacquer/UI/Button Green", rect((196, 80), (0, -112)),
                        [call(page_id, "BuyDesign", object=ref(buy_bg))],
                        [obj("Icon", rect((44, 44), (-58, 4)), [image("Lacquer/UI/Coin", raycast=False)]),
                         obj("Price", rect((120, 50), (22, 4)), [text("2000", 30, WHITE)])], id=g, active=False)
    else:
        locked = obj("Locked", rect((196, 64), (0, -112)), [image("Lacquer/UI/Button Lilac", raycast=False)],
                     [label("locked", 28)], id=g, active=False)
    fields = dict(levelCall=name, g=ref(g), isSpecial=special, hand=not special)
    if special:
        fields.update(Special="candy", buyBtn=ref(g), specialUnlockSound=ref(b))
    badge_kids = [obj("Price", rect((120, 40), (0, -52)), [text("2000", 26, ROSE)])] if special else []
    kids = [locked,
            obj("Video", rect((72, 72), (74, 92)), [image("Lacquer/selection_Video", raycast=False)], active=False),
            obj("Thumbnail", rect((200, 200), (0, 20)), [image("Lacquer/Level Fingers/Placeholder", raycast=False)]),
            obj("Bought" if special else "Pointer", rect((80, 80), (74, 92)) if special else rect((92, 92), (66, -50)),
                [image("Lacquer/UI/Tick" if special else "Lacquer/UI/Pointer", raycast=False)], active=False),
            obj("LockBadge", rect((72, 72), (0, 26)), [image("Lacquer/UI/Lock", raycast=False)], badge_kids,
                active=False),
            obj("Number", rect((56, 56), (-74, 96)), [image("Lacquer/UI/Page Dot On", raycast=False)],
                [label(f"{n}", 26)])]
    return obj(f"Level {n}", rect((210, 290)),
               [image(color=[1, 1, 1, 0]), click_sound(), comp("Button", onClick=calls),
                comp("Lacquer_CasualSelect", **fields)],
               kids, id=b)


# Between the top bar (250) and the page row above the banner (100 + 150) of the reference screen.
PAGE_HEIGHT = 780


def grid_position(i, columns, rows, w=228, h=250):
    col, row = i % columns, i // columns
    return ((col - (columns - 1) / 2) * w, ((rows - 1) / 2 - row) * h)


def level_pages(names, special, per_page, columns, buy_bg):
    pages = []
    # Four cards a row only fit narrower and a little smaller.
    cell, scale = (228, 1) if columns <= 3 else (176, 0.8)
    for p in range(0, len(names), per_page):
        page_id = ids("page")
        rows = (per_page + columns - 1) // columns
        buttons = []
        for i, name in enumerate(names[p:p + per_page]):
            btn = level_button(p + i + 1, name, special, page_id, buy_bg)
            x, y = grid_position(i, columns, rows, w=cell)
            btn["rect"]["anchoredPosition"] = [x, y]
            if scale != 1:
                btn["scale"] = [scale, scale, 1]
            buttons.append(btn)
        pages.append(obj(f"Page {len(pages) + 1}", rect((720, PAGE_HEIGHT)),
                         [comp("Lacquer_CasualSelect", parent=True)], buttons, id=page_id))
    return pages


def level_layout(name, names, special, per_page, columns, buy_bg, progress_key):
    """The pages of cards with their page row; hidden until the A/B switch picks it."""
    scroller, content = ids("scroll"), ids("content")
    prev, nxt, dots = ids("prev"), ids("next"), ids("dots")
    pages = level_pages(names, special, per_page, columns, buy_bg)
    dot_row = [obj(f"Dot {i + 1}", rect((22, 22), ((i - (len(pages) - 1) / 2) * 46, 0)),
                   [image("Lacquer/UI/Page Dot Off", raycast=False)]) for i in range(len(pages))]
    layout = ids("layout")
    return layout, obj(name, FULL, [], [
        obj("Pages", {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "size": [0, PAGE_HEIGHT], "anchoredPosition": [0, 0]},
            [image(color=[1, 1, 1, 0]),
             comp("ScrollRect", content=ref(content), vertical=False, inertia=False),
             comp("Lacquer_ScrollSnapRect", prevButton=ref(prev), nextButton=ref(nxt),
                  unselectedPage="Lacquer/UI/Page Dot Off", selectedPage="Lacquer/UI/Page Dot On",
                  pageSelectionIcons=ref(dots), progressKey=progress_key)],
            [obj("Content", rect((720 * len(pages), PAGE_HEIGHT)), [], pages, id=content)], id=scroller),
        bottom_row("Nav", 150, [
            button("Prev", "Lacquer/UI/Icon Prev", rect((112, 112), (-250, 70), (0.5, 0)), [], id=prev),
            obj("Dots", rect((300, 40), (0, 110), (0.5, 0)), [], dot_row, id=dots),
            button("Next", "Lacquer/UI/Icon Next", rect((112, 112), (250, 70), (0.5, 0)), [], id=nxt)])],
        id=layout, active=False)


def selection(title, names, special, per_page, columns, bg):
    m = ids("menu")
    exitp = ids("exit")
    buy_bg = ids("poor")
    progress_key = "candy" if special else "levelName1"
    # "selectionthreeOrfour": three cards a row, or the test layout's four.
    without_id, without = level_layout("Layout", names, special, per_page, columns, buy_bg, progress_key)
    with_id, with_test = level_layout("LayoutTest", names, special, per_page // columns * (columns + 1),
                                      columns + 1, buy_bg, progress_key)
    back = ids("back")
    bar = top_bar(title, [call(back, "sceneSwitch")])
    bar["children"][0]["components"].append(comp("Lacquer_Play"))
    bar["children"][0]["id"] = back
    poor = dialog("NotEnoughCoins", "Not enough coins", "A special design costs 2000 coins. Finish levels to "
                  "earn 150 coins each, or 300 with a video.",
                  [pill("Ok", "Lacquer/UI/Button Pill", "Ok", (0, 50), [call(buy_bg, "ClosePanel")])])
    poor["id"] = buy_bg
    ex = exit_dialog(m)
    ex["id"] = exitp
    rewards = ids("rewards")
    panels = reward_panels(rewards)
    return scene([camera([1, 0.9, 0.93, 1])] + persistent() + [
        obj("Menu", None, [comp("Lacquer_MainMenuButtons", ExistPanel=ref(exitp), AllScene=True)], id=m),
        static_ref(rewards, panels),
        obj("Banners", None, [comp("Lacquer_HideBanners"),
                              comp("Lacquer_AbtestImplementation", myabtest=2, ObjectWithouttest=ref(without_id),
                                   objectWithtest=ref(with_id), isSpecialScreenSelection=special)]),
        canvas([background(bg), bar, without, with_test, poor, ex] + panels + idle_ad() + [fader()])])


# --- the rest ---------------------------------------------------------------------------------

MATCHING = ["01 puppy", "02 gradienttwo", "03 curves", "04 colorfullsix", "05 colorfullseven", "06 clouds",
            "07 pattern", "08 lines", "09 colorfullfive", "10 Linz", "11 flowerone", "12 starstwo",
            "13 flowerthree", "14 glitterthree", "15 stones", "16 colorfullfour", "17 gradientthree",
            "18 starsone", "19 flowerfour", "20 glitterfive", "21 glittertwo", "22 colorfulltwo",
            "23 gradientone", "24 flowertwo", "25 colorfullthree", "26 colorfullone", "27 soft", "28 polkadots",
            "29 bee", "30 shoes", "31 glitterone", "32 lines", "33 bow", "34 glitterfour"]
SPECIAL = ["01 candynine", "02 candyeight", "03 candytwo", "04 candyone", "05 candythree", "06 candyfour",
           "07 candyseven", "08 candysix", "09 candyfive", "10 fruitstwo", "11 fruitsthree", "12 fruitsfour",
           "13 fruitssix", "14 fruitsfive", "15 fruitsseven", "16 fruitseight", "17 fruitsnine", "18 fruitsone",
           "19 unicorneight", "20 unicornthree", "21 unicornnine", "22 unicornone", "23 unicornseven",
           "24 unicornfive", "25 unicornsix", "26 unicornfour", "27 unicorntwo"]


def loading():
    return scene([camera([1, 0.9, 0.93, 1])] + persistent() + [
        obj("Loading", None, [comp("Lacquer_LoadingScripts"), comp("Lacquer_BiggBanner")]),
        canvas([obj("Background", FULL, [image("Lacquer/bg/3", raycast=False), comp("Lacquer_BgChange")]),
                obj("Spinner", rect((140, 140), (0, 60)), [image("Lacquer/UI/Coin", raycast=False),
                                                           comp("Animator", controller="Lacquer/Animations/Spin")]),
                obj("Title", rect((600, 80), (0, -80)), [text("Loading...", 52, PLUM)]),
                obj("Tip", rect((560, 120), (0, -170)), [text("Tip: a video doubles the coins of a level.", 30,
                                                               SOFT, 4, False)])])])


def simple_screen(title, message, bg, back_calls_for):
    back = ids("back")
    bar = top_bar(title, back_calls_for(back), "Lacquer/UI/Icon Home")
    bar["children"][0]["components"].append(comp("Lacquer_Play"))
    bar["children"][0]["id"] = back
    return [camera([1, 0.9, 0.93, 1])] + persistent() + [
        canvas([background(bg), bar,
                obj("Message", rect((600, 300), (0, 0)), [text(message, 36, SOFT, 4, False)]),
                fader()])]


def map_stop(n, at):
    """A stop of the map; its parts by position: 0 done, 1 here, 2 the number."""
    return obj(f"Stop {n}", rect((84, 84), at, (0.5, 1), (0.5, 0.5)), [image("Lacquer/UI/Page Dot Off", raycast=False)], [
        obj("Done", FULL, [image("Lacquer/UI/Page Dot On", raycast=False)], active=False),
        obj("Here", rect((112, 112)), [image("Lacquer/UI/Coin", raycast=False)], active=False),
        obj("Number", FULL, [text(str(n), 30, PLUM)])])


def map_screen():
    """Every matching level a stop on a winding way, lit up to the player's newest level."""
    back, go, progress = ids("back"), ids("go"), ids("progress")
    bar = top_bar("Your Way", [call(back, "MiniToMainSelection")], "Lacquer/UI/Icon Home")
    bar["children"][0]["components"].append(comp("Lacquer_Play"))
    bar["children"][0]["id"] = back
    columns, dx, dy, top = 5, 124, 104, -300
    spots = []
    for i in range(34):
        row, col = divmod(i, columns)
        col = col if row % 2 == 0 else columns - 1 - col
        spots.append((dx * (col - (columns - 1) / 2), top - dy * row))
    rows = (34 + columns - 1) // columns
    path = []
    for r in range(rows):
        ends = [x for x, _ in spots[r * columns:(r + 1) * columns]]
        path.append(obj("Row", rect((max(ends) - min(ends), 12), ((max(ends) + min(ends)) / 2, top - dy * r),
                                    (0.5, 1), (0.5, 0.5)), [image(color=[1, 1, 1, 0.7], raycast=False)]))
    path += [obj("Turn", rect((12, dy), (dx * (columns - 1) / 2 * (1 if r % 2 == 0 else -1), top - dy * r - dy / 2),
                              (0.5, 1), (0.5, 0.5)), [image(color=[1, 1, 1, 0.7], raycast=False)]) for r in range(rows - 1)]
    stops = [map_stop(i + 1, at) for i, at in enumerate(spots)]
    for st in stops:
        st["id"] = ids("stop")
    go_button = pill("Continue", "Lacquer/UI/Button Pill", "Continue", (0, BANNER_SPACE + 20), [call(go, "MainToGamePlay")],
                     components=[comp("Lacquer_Play")], id=go)
    return scene([camera([1, 0.9, 0.93, 1])] + persistent() + [
        obj("Map", None, [comp("Lacquer_MapStops", stops=[ref(st["id"]) for st in stops],
                               progress={"ref": progress, "type": "Text"})]),
        canvas([background(4), bar, obj("Way", FULL, [], path + stops),
                obj("Progress", rect((600, 56), (0, 252), (0.5, 0)), [text("", 34, SOFT, 4, False)], id=progress),
                go_button, fader()])])


def free_items(kind):
    """The free-hand palette's items of one kind, in the list's order (content/freehand/palette.json)."""
    with open(os.path.join(ROOT, "content", "freehand", "palette.json")) as f:
        return [i for i in json.load(f)["items"] if i["kind"] == kind]


def lock_badge(lock):
    """A locked item's badge, its button's first child: a video, or a coin tag with the price."""
    if not isinstance(lock, dict):
        return obj("Lock", rect((44, 44), (4, 4), (1, 1), (1, 1)), [image("Lacquer/FreeHand/Lock Video", raycast=False)])
    return obj("Lock", rect((96, 44), (8, 8), (1, 1), (1, 1)), [image("Lacquer/FreeHand/Lock Coins", raycast=False)],
               [obj("Price", rect((58, 40), (-4, 0), (1, 0.5), (1, 0.5)), [text(str(lock["coins"]), 24, ROSE)])])


def sale_panel(item, panel, requester):
    """The panel that sells one coin-locked palette item, shown by its button while locked."""
    price = item["lock"]["coins"]
    picture = obj("Item", rect((110, 110), (0, -228), (0.5, 1), (0.5, 1)), [image(item["pictures"][0], raycast=False)])
    cost = obj("Price", rect((300, 60), (0, -318), (0.5, 1), (0.5, 1)), [], [
        obj("Amount", rect((200, 60), (30, 0)), [text(str(price), 44, ROSE)]),
        obj("Icon", rect((60, 60), (-80, 0)), [image("Lacquer/UI/Coin", raycast=False)])])
    note = obj("Note", rect((480, 70), (0, -150), (0.5, 1), (0.5, 1)), [text("Yours for good, for coins.", 30, SOFT)])
    d = dialog("Sale " + item["name"], "Unlock " + item["name"], "",
               [pill("Buy", "Lacquer/UI/Button Green", "Buy", (0, 150), [call(panel, "BuyItem")]),
                pill("NotNow", "Lacquer/UI/Button Pill", "Not now", (0, 30), [call(panel, "Cross")])],
               extra=[note, picture, cost])
    d["id"] = panel
    d["components"].append(comp("Lacquer_CoinSalePurchase", myCoinValue=price, path=item["path"],
                                ObjectName=item["name"], RequestingObject=ref(requester), bannerDisable=True))
    return d


def palette_button(item, at, handler, fields, panels, size=96):
    """A palette item of the list: its picture is "Lacquer/" + path + name; child 0 is its lock
    badge. An item sold for coins adds its sale panel to panels."""
    b = ids("item")
    if isinstance(item["lock"], dict):
        panel = ids("sale")
        panels.append(sale_panel(item, panel, b))
        fields = dict(fields, CoinPanel=ref(panel))
    return obj(item["name"], rect((size, size), at, (0.5, 0), (0.5, 0.5)),
               [image(), click_sound(), comp("Button", onClick=[call(b, handler)]),
                comp("Lacquer_UiButtonClicks", PathAllow=True, isLock=item["lock"] is not None, path=item["path"],
                     path1=item["path1"], **fields),
                comp("Lacquer_RewardedVideoAdCaller")],
               [lock_badge(item["lock"])], id=b)


def grid(names, columns, top=190, dx=112, dy=108):
    left = -dx * (columns - 1) / 2
    return [(n, (left + dx * (i % columns), top - dy * (i // columns))) for i, n in enumerate(names)]


def free_palette(hand, brush, preview, sticker):
    """The tool bars under the nail: polish, glitter, patterns (one shown at a time by its tab),
    then the tabs and the undo and clear tools."""
    brushes = dict(commonObject=ref(brush), AppearScript=ref(hand), ExternalSound=ref(preview))
    panels = []
    colours = [palette_button(i, at, "ColorSelection", dict(c=i["c"], **brushes), panels)
               for i, at in grid(free_items("colour"), 6)]
    glitters = [palette_button(i, at, "ColorSelection", brushes, panels)
                for i, at in grid(free_items("glitter"), 6, top=136)]
    none = ids("item")
    patterns = [obj("No Pattern", rect((96, 96), grid(["No Pattern"], 5)[0][1], (0.5, 0), (0.5, 0.5)),
                    [image(), click_sound(), comp("Button", onClick=[call(none, "TextureNull")]),
                     comp("Lacquer_UiButtonClicks", PathAllow=True, path="FreeHand/", commonObject=ref(hand))], id=none)]
    patterns += [palette_button(i, at, "TextureSelect", dict(commonObject=ref(hand)), panels)
                 for i, at in grid([None] + free_items("pattern"), 5)[1:]]
    stickers = [palette_button(i, at, "DiamondSticker", dict(commonObject=ref(hand), AppearScript=ref(sticker)),
                               panels, size=80) for i, at in grid(free_items("sticker"), 7, top=222, dx=94, dy=88)]
    bars = [(ids("bar"), "Colors", colours), (ids("bar"), "Glitter", glitters), (ids("bar"), "Patterns", patterns),
            (ids("bar"), "Stickers", stickers)]
    bar_objects = [obj(name + " Bar", FULL, [], kids, id=bar_id, active=i == 0)
                   for i, (bar_id, name, kids) in enumerate(bars)]
    tabs = []
    for i, (bar_id, name, _) in enumerate(bars):
        t = ids("tab")
        tabs.append(obj(name, rect((96, 96), (-270 + 112 * i, 305), (0.5, 0), (0.5, 0.5)),
                        [image(), click_sound(), comp("Button", onClick=[call(t, "FreeMainBar", object=None)],
                                                      interactable=i != 0),
                         comp("Lacquer_UiButtonClicks", PathAllow=True, path="FreeHand/Tabs/", commonObject=ref(bar_id))],
                        id=t))
    undo_count = ids("count")
    undo, clear = ids("undo"), ids("clear")
    tools = [obj("Undo", rect((96, 96), (160, 305), (0.5, 0), (0.5, 0.5)),
                 [image("Lacquer/FreeHand/Undo"), click_sound(), comp("Button", onClick=[call(undo, "Undo")]),
                  comp("Lacquer_UiButtonClicks", commonObject=ref(hand))],
                 [obj("Count", rect((40, 40), (6, -6), (1, 0), (1, 0)), [text("0", 26, ROSE)], id=undo_count)], id=undo),
             obj("Clear", rect((96, 96), (272, 305), (0.5, 0), (0.5, 0.5)),
                 [image("Lacquer/FreeHand/Clear"), click_sound(), comp("Button", onClick=[call(clear, "NullWork")]),
                  comp("Lacquer_UiButtonClicks", commonObject=ref(hand))], id=clear)]
    # Between the nail and the bottom banner.
    # Shown when a finger arrives (FreeMainBarActive makes child 1's child 0 pressable); its
    # back takes the touches meant for the hand's bar beneath.
    palette = bottom_row("Palette", 360, [
        obj("Back", rect((700, 356), (0, 2), (0.5, 0), (0.5, 0)), [image("Lacquer/UI/Panel")]),
        obj("Bars", FULL, [], bar_objects + [obj("Tabs", FULL, [], tabs), obj("Tools", FULL, [], tools)])],
        [comp("Lacquer_AnimationFunctionCalling", freeHand=True)], above=TABLET_BANNER_SPACE)
    palette["id"] = ids("palette")
    palette["active"] = False
    return palette, undo_count, panels


# The five fingers of the free hand as the level hands place them (content/levels/hand.template.json),
# relative to the middle of the hand picture's top 1000 pixels.
FREE_FINGERS = [("thumb", "Thumb", (-227.5, -62.6), 30), ("index", "IndexFinger", (-120, 281.6), 0),
                ("middle", "MiddleFinger", (-34, 338.3), 0), ("ring", "RingFinger", (52, 301.6), 0),
                ("small", "SmallFinger", (132, 196.1), 0)]
# A finger in the holder shows at this scale, one nail-picture pixel per reference pixel; on the
# hand its pictures are drawn 1 / FREE_HOLDER_SCALE as big.
FREE_HOLDER_SCALE = 4.6
FREE_HOLDER_PLACE = (5, 320)  # where HandAnimation puts a free-hand finger in the holder
FREE_WORK_NAIL = (0, 40)      # where the worked nail shows: between the top bar and the palette
HAND_PIVOT = [0.5, 0.6031746]  # the hand picture's top 1000 pixels around their middle (hand.sprite.json)


def free_finger(name, state, at, rotation, hand, brush, done, done_spot, undo_count):
    """A finger of the free hand: 0 its polish surface, 1 its pattern layer (a second surface
    and the shape effect), 2 sticker holder, 3 decoration holder, the bare nail bed, the gloss
    whose child masks the nail to its shape, and its hint last."""
    s = 100 / FREE_HOLDER_SCALE
    count = {"ref": undo_count, "type": "Text"}
    bed = "Lacquer/GamePlay/nails/work/bed"
    finger = obj(name, {"anchorMin": HAND_PIVOT, "anchorMax": HAND_PIVOT, "pivot": [0.5, 0.5], "size": [70, 90],
                        "anchoredPosition": list(at)},
                 [image("Lacquer/GamePlay/nails/1n", color=[1, 1, 1, 0]),
                  comp("Button", onClick=[call(name, "ClickNail", string=state)]),
                  comp("Lacquer_NailClick", hand=ref(hand), freeStyle=True, isFreeWorkingFinger=True,
                       doneBtn=ref(done), parent=ref(done_spot)),
                  click_sound()],
                 [obj("Colour", None, [
                     dict(comp("SpriteRenderer", sprite=bed, sortingOrder=2, maskInteraction=1)),
                     comp("BoxCollider2D", size=[2.56, 3.52]),
                     comp("AudioSource", clip="Lacquer/Sounds/Brush Swish", playOnAwake=False),
                     dict(comp("Lacquer_ColorAppear", burshDrag=ref(brush), isFreeScene=True, counterUndo=count,
                               counterUndo1=count, dummyTexture="Lacquer/Brushes/Footprints/Wide"), enabled=False)],
                      scale=[s, s, 1]),
                  obj("Pattern", None, [
                      comp("SpriteRenderer", sortingOrder=3, maskInteraction=1),
                      dict(comp("Lacquer_ColorAppear", burshDrag=ref(brush), isFreeScene=True,
                                dummyTexture="Lacquer/Brushes/Footprints/Wide"), enabled=False),
                      comp("ParticleSystem", playOnAwake=False, loop=False, duration=0.3, rateOverTime=0,
                           bursts=[{"time": 0, "count": 10}], startLifetime=0.5, startSpeed=1.6, startSize=0.35,
                           shape=1, shapeRadius=0.6, sprite="Lacquer/Effects/Sparkle", sortingOrder=40,
                           simulationSpace=1, colorOverLifetime=[[1, 1, 1, 1], [1, 1, 1, 0]])],
                      scale=[s, s, 1]),
                  obj("Sticker Holder", None, scale=[1 / FREE_HOLDER_SCALE] * 2 + [1], active=False),
                  obj("Decorations", None, scale=[1 / FREE_HOLDER_SCALE] * 2 + [1]),
                  obj("Bare", None, [comp("SpriteRenderer", sprite=bed, sortingOrder=1, maskInteraction=1)],
                      scale=[s, s, 1]),
                  # FreeNailSelect gives the gloss its shade and the mask below it the nail's outline.
                  obj("Gloss", None, [comp("SpriteRenderer", sprite="Lacquer/GamePlay/nails/1shade", sortingOrder=6)],
                      [obj("Mask", None, [comp("SpriteMask", sprite="Lacquer/GamePlay/nails/1n")])],
                      scale=[2 * s, 2 * s, 1]),
                  obj("hint", rect((96, 96)), [image("Lacquer/GamePlay/Hint", raycast=False)], active=False)],
                 id=name, rotation=rotation)
    finger["children"][0]["id"] = name + "-colour"
    return finger


def free_done_button(finger, holder, camera, share, palette, closer):
    """A finger's done button, shown 1.2 s after the finger is tapped: the finger goes back, the
    palette goes away; the fifth brings the camera."""
    b = ids("done")
    return obj("Done " + finger, rect((150, 150)), [
        image("Lacquer/UI/Button Green"), click_sound(),
        comp("Button", onClick=[call(b, "NextFingerFree"), call(closer, "CloseUpdatePanel", object=ref(palette))]),
        comp("Lacquer_NextFingerClick", isFree=True, circleAnimate=ref(finger), nextSticker=ref(holder),
             TopBar=ref(camera), share=ref(share))],
        [obj("Tick", rect((90, 90)), [image("Lacquer/UI/Tick", raycast=False)])], id=b, active=False)


def hand_bar(hand, holder):
    """Under the hand while no finger is worked: the skin tones and the nail shapes."""
    swatch = ids("swatch")
    tones = [palette_button(i, at, "ChoseHandColor", dict(commonObject=ref(swatch)), [])
             for i, (x, y) in grid(free_items("tone"), 3, top=250, dx=112) for at in [(x + 20, y)]]
    for t in tones:
        t["components"][2]["fields"]["onClick"] = [call(t["id"], "ChoseHandColor", object=ref(hand))]
    shapes = [palette_button(i, at, "FreeNailSelect", dict(AppearScript=ref(hand)), [])
              for i, (x, y) in grid(free_items("shape"), 4, top=90, dx=112) for at in [(x + 50, y)]]
    for sh in shapes:
        sh["components"][2]["fields"]["onClick"] = [call(sh["id"], "FreeNailSelect", string=sh["name"])]
        # The button's own picture is the frame of the chosen shape (FreeNailSelect shows only
        # the chosen one's); its first child dims the others; the nail is drawn above both.
        sh["components"][0] = image("Lacquer/UI/Button Round", color=WHITE if sh["name"] == "1" else [1, 1, 1, 0])
        sh["children"] = [obj("Dim", FULL, [image(color=[1, 0.94, 0.96, 0.6], raycast=False)]),
                          obj("Nail", rect((56, 77)), [image(f"Lacquer/GamePlay/nails/{sh['name']}n", raycast=False)])]
    return bottom_row("HandBar", 360, [
        obj("Back", rect((700, 356), (0, 2), (0.5, 0), (0.5, 0)), [image("Lacquer/UI/Panel")]),
        obj("ToneLabel", rect((150, 50), (-250, 250), (0.5, 0), (0.5, 0.5)), [text("Skin", 32, SOFT)]),
        obj("Tones", FULL, [], tones),
        obj("Swatch", rect((80, 80), (250, 250), (0.5, 0), (0.5, 0.5)),
            [image("Lacquer/level/hand colors/1", raycast=False)], id=swatch),
        obj("ShapeLabel", rect((150, 50), (-250, 90), (0.5, 0), (0.5, 0.5)), [text("Nails", 32, SOFT)]),
        obj("Shapes", FULL, [], shapes)], above=TABLET_BANNER_SPACE)


def free_photo_and_share(holder, hand_bar_id, title_id, hint_id):
    """The camera button the fifth finger brings, the photo and the free-hand share panel."""
    camera, icon, taker, photo = ids("camera"), ids("cameraicon"), ids("taker"), ids("photo")
    root, panel, cross, title = ids("shareroot"), ids("share"), ids("cross"), ids("title")
    share_b, home_b, again_b = ids("sharebtn"), ids("home"), ids("again")
    camera_button = obj("Camera", rect((160, 160), (-110, -400), (1, 1), (0.5, 0.5)),
                        [image("Lacquer/UI/Button Round"), click_sound(),
                         comp("Button", onClick=[call(icon, "CameraButton")])],
                        [obj("Icon", rect((100, 100)), [image("Lacquer/UI/Camera", raycast=False),
                                                        comp("Lacquer_AnimationFunctionCalling", freeHand=True,
                                                             commonObject=ref(taker))], id=icon),
                         obj("Hint", rect((180, 180)), [image("Lacquer/GamePlay/Hint", raycast=False)]),
                         obj("Caption", rect((220, 50), (0, -110)), [text("Photo!", 32, PLUM)])],
                        id=camera, active=False)
    taker_obj = obj("PhotoTaker", FULL, [comp("Animator", controller="Lacquer/Animations/PhotoSequence"),
                                         comp("Lacquer_AnimationFunctionCalling", freeHand=True, finger=ref(holder),
                                              particals=ref(photo), share=ref(panel),
                                              g=[ref(hand_bar_id), ref(title_id), ref(hint_id)])],
                    id=taker, active=False)
    photo_panel = obj("PhotoPanel", rect((360, 700), (0, 90)),
                      [comp("CanvasGroup"), image("Lacquer/UI/Polaroid", raycast=False),
                       comp("Animator", controller="Lacquer/Animations/PhotoReveal")],
                      [obj("PhotoFrame", rect((320, 569), (0, 45.5)), [image(color=WHITE, raycast=False)]),
                       obj("Caption", rect((300, 60), (-10, -294)), [text("my free hand", 30, SOFT)])],
                      id=photo, active=False)
    # Icons only: the photo and the share switch these buttons by their pictures alone.
    row = TABLET_BANNER_SPACE + 60
    buttons = [
        pill("Share", "Lacquer/UI/Button Green", "Share", (0, row), [call(panel, "FreeShareClick")],
             size=(320, 120), id=share_b),
        button("Menu", "Lacquer/UI/Icon Home", rect((130, 130), (-100, row), (0.5, 0), (0.5, 0)),
               [call(home_b, "FreeStyleHome", int=2)], id=home_b, components=[comp("Lacquer_Play", FreeScene=True)]),
        button("ReStart", "Lacquer/UI/Icon Next", rect((130, 130), (100, row), (0.5, 0), (0.5, 0)),
               [call(again_b, "FreeStyleHome", int=6)], id=again_b, components=[comp("Lacquer_Play", FreeScene=True)]),
    ]
    close = obj("cross", rect((96, 96), (-24, -24), (1, 1), (1, 1)),
                [image("Lacquer/UI/Icon Close"), click_sound(),
                 comp("Button", onClick=[call(panel, "FreeHandNoThanks"), call(cross, "CloseUpdatePanel", object=ref(photo))]),
                 comp("Lacquer_AnimationFunctionCalling", freeHand=True, particals=ref(photo))], id=cross)
    heading = obj("Title", rect((640, 100), (0, -150), (0.5, 1), (0.5, 1)), [text("Lovely!", 72, WHITE)], id=title)
    # Before a share: the share button and the close cross (the photo shows the other two off);
    # the share hides the title and itself, and afterwards the menu and a new hand show.
    share_panel = obj("SharePanel", FULL,
                      [image(color=[0.36, 0.18, 0.28, 0.62]),
                       comp("Lacquer_MainShare", freeShare=True, gm=[ref(title), ref(share_b)], Cross=ref(cross),
                            otherButtons1=[{"ref": home_b, "type": "Image"}, {"ref": again_b, "type": "Image"},
                                           {"ref": cross, "type": "Image"}])],
                      [heading] + buttons + [close], id=panel)
    share_root = obj("SharePanelRoot", FULL, [], [share_panel], id=root, active=False)
    flash = obj("white-effect", FULL, [image(color=[1, 1, 1, 0], raycast=False),
                                       comp("Animator", controller="Lacquer/Animations/Flash"),
                                       comp("AudioSource", clip="Lacquer/Sounds/Shutter", playOnAwake=False)])
    return camera_button, [taker_obj, share_root, photo_panel, obj("BlackPatii", FULL), flash], panel, camera


def free_hand():
    """The free-hand screen: a hand of five fingers, worked one at a time. A tapped finger comes
    to the middle with the polish, glitter, pattern and sticker bars and a done button; the hand
    itself takes a skin tone and a nail shape from the bar under it. The fifth finger done brings
    the camera, the photo and the share panel."""
    hand, holder, brush, preview, sticker = ids("hand"), ids("holder"), ids("brush"), ids("preview"), ids("sticker")
    tool, spot, closer = ids("tool"), ids("donespot"), ids("closer")
    palette, undo_count, sale_panels = free_palette(holder, brush, preview, sticker)
    back = ids("back")
    bar = top_bar("Free Hand", [call(back, "FreeStyleHome", int=2)], "Lacquer/UI/Icon Home")
    bar["children"][0]["components"].append(comp("Lacquer_Play", FreeScene=True))
    bar["children"][0]["id"] = back
    bar["id"] = ids("topbar")
    title_id, hint_id = ids("title"), ids("hint")  # hidden with the bars for the photo
    bar["children"][1]["id"] = title_id
    # Beside home, in the row above the title.
    bar["children"] += [sound_buttons(rect((96, 96), (152, -28), (0, 1), (0, 1))),
                        music_switch(rect((96, 96), (264, -28), (0, 1), (0, 1)), "freemusic")]
    hbar = hand_bar(hand, holder)
    hbar["id"] = ids("handbar")
    camera_button, photo_parts, share_panel, camera_id = free_photo_and_share(holder, hbar["id"], title_id, hint_id)
    dones = [free_done_button(f[0], holder, camera_id, share_panel, palette["id"], closer) for f in FREE_FINGERS]
    fingers = [free_finger(n, st, at, rot, hand, brush, d["id"], spot, undo_count)
               for (n, st, at, rot), d in zip(FREE_FINGERS, dones)]
    holder_at = [FREE_WORK_NAIL[0] - FREE_HOLDER_PLACE[0] * FREE_HOLDER_SCALE,
                 FREE_WORK_NAIL[1] - FREE_HOLDER_PLACE[1] * FREE_HOLDER_SCALE]
    # The hand's own canvas sorts with the sprites, so its picture lies under the nails.
    hand_obj = obj("Hand", {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": HAND_PIVOT,
                            "size": [640, 1260], "anchoredPosition": [0, -10]},
                   [comp("Canvas", overrideSorting=True, sortingOrder=0),
                    image("Lacquer/level/hand colors/hand1", raycast=False),
                    comp("Animator", controller="Lacquer/Animations/Hand"),
                    comp("Lacquer_AnimationFunctionCalling", freeHand=True, finger=ref(holder), share=ref(tool),
                         particals=ref(palette["id"])),
                    comp("AudioSource", clip="Lacquer/Common Click", playOnAwake=False)],
                   fingers, id=hand)
    world = obj("HandCanvas", None,
                [comp("Canvas", renderMode=1, planeDistance=10),
                 comp("CanvasScaler", referenceResolution=[720, 1280], matchWidthOrHeight=0),
                 comp("Lacquer_CameraAspectRatio")],
                [hand_obj,
                 obj("Holder", {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "size": [0, 0],
                                "anchoredPosition": holder_at},
                     [comp("Lacquer_NailClick", hand=ref(hand))], id=holder, scale=[FREE_HOLDER_SCALE] * 2 + [1],
                     active=False),
                 obj("NewConfetti", rect((0, 0), (0, 520)),
                     [comp("ParticleSystem", playOnAwake=False, loop=False, duration=0.5, rateOverTime=0,
                           bursts=[{"time": 0, "count": 70}], startLifetime=2.6, startSpeed=6, startSize=0.45,
                           gravityModifier=0.35, shape=0, shapeAngle=70, sprite="Lacquer/Effects/Confetti",
                           sortingOrder=60, simulationSpace=1, colorOverLifetime=[[1, 1, 1, 1], [1, 1, 1, 0]])])])
    loose = [
        obj("Brush", None, [comp("SpriteRenderer", sortingOrder=8), comp("BoxCollider2D", offset=[0, 0.9],
                                                                          size=[1.1, 1.8])],
            [obj("Mirror", None, [comp("SpriteRenderer", sortingOrder=7, color=[1, 1, 1, 0])])],
            id=brush, position=[2.6, 0.9, 0], active=False),
        obj("Templates", None, [], [obj("Sticker", None, [comp("SpriteRenderer", sortingOrder=12)],
                                        [obj("Frame", None)], id=sticker)], active=False),
        obj("BrushPreview", None, [comp("SpriteRenderer", sortingOrder=1)],
            id=preview, position=[2.7, 0.1, 0], rotation=25, scale=[0.5, 0.5, 1], active=False),
        # The hand's arrival tool: it only readies the finger (FreeHand); nothing to drag here.
        obj("FreeTool", None, [comp("Lacquer_UiObjectDrag")], id=tool, active=False),
        obj("Closer", None, [comp("Lacquer_AnimationFunctionCalling")], id=closer),
    ]
    cam = camera([1, 0.9, 0.93, 1])
    cam["components"].append(comp("Lacquer_CameraFit"))
    rewards = ids("rewards")
    panels = reward_panels(rewards)
    return scene([cam] + persistent() + [world] + loose + [
        obj("Events", None, [comp("Lacquer_GameEvents")]),  # the free-style events
        static_ref(rewards, panels),
        obj("Banners", None, [comp("Lacquer_SimpleAdsCaller", FreeStyleBanner=True)]),
        # Behind the hand, which is drawn among the sprites.
        obj("Backdrop", None, [comp("Canvas", overrideSorting=True, sortingOrder=-10),
                               comp("CanvasScaler", referenceResolution=[720, 1280], matchWidthOrHeight=0),
                               comp("Lacquer_CameraAspectRatio")], [background(5)]),
        canvas([bar,
                obj("Hint", rect((600, 50), (0, -236), (0.5, 1), (0.5, 1)),
                    [text("Tap a nail to paint it.", 30, SOFT, 4, False)], id=hint_id),
                hbar, palette,
                obj("DoneSpot", rect((0, 0), (-100, -400), (1, 1), (0.5, 0.5)), [], dones, id=spot),
                camera_button] + photo_parts + sale_panels + panels + [fader()])])


# --- 5 play: the parts of the play scene that are the screens' ---------------------------------

PLAY_PARTS = ["AdsDefination", "Rewards", "ScreensCanvas"]


def fit_play_camera(objects):
    for o in objects:
        if o.get("name") == "Main Camera" and not any(c["type"] == "Lacquer_CameraFit" for c in o["components"]):
            o["components"].append(comp("Lacquer_CameraFit"))


def level_end():
    """The level-end coin panel: 150 coins, or 300 after a video; then the next level."""
    panel, body, video, nothanks = ids("end"), ids("body"), ids("video"), ids("thanks")
    counter_row, sparkle, coin_t, shrink_t = ids("row"), ids("sparkle"), ids("coin"), ids("shrink")
    video_button = button(
        "DoubleCoins", "Lacquer/UI/Button Green", rect((360, 120), (0, 130), (0.5, 0)),
        [call(video, "rewardPlacement", string="coins_double_reward"), call(video, "WatchRewardedVideo")],
        [obj("Icon", rect((64, 64), (-120, 4)), [image("Lacquer/selection_Video", raycast=False)]),
         label("Get 300", 40, rect((240, 80), (36, 4)))],
        components=[comp("Lacquer_CoinAdding", levelComplete=True, chestBox=ref(ids("chest")), coin=ref(coin_t),
                         coin1=ref(shrink_t), particals=ref(sparkle), watchVideo=ref(video), drag=ref(nothanks),
                         sound=ref(video), ClamBtn=ref(nothanks)),
                    comp("Lacquer_RewardedVideoAdCaller", HomeDialog=True)], id=video)
    chest_id = video_button["components"][3]["fields"]["chestBox"]["ref"]
    no_thanks = button("NoThanks", "Lacquer/UI/Button Pill", rect((360, 120), (0, 10), (0.5, 0)),
                       [call(video, "NoThanks")], [label("Collect 150", 38)], id=nothanks)
    coin = obj("FlyingCoin", rect((72, 72)), [image("Lacquer/UI/Coin", raycast=False)], id=coin_t, active=False)
    shrink = obj("ShrinkingCoin", rect((120, 120), (0, 60)), [image("Lacquer/UI/Coin", raycast=False)],
                 id=shrink_t, active=False)
    kids = [obj("Title", rect((520, 80), (0, -60), (0.5, 1), (0.5, 1)), [text("Well done!", 56, ROSE)]),
            obj("Chest", rect((240, 197), (0, 95)), [image("Lacquer/UI/Chest", raycast=False)], id=chest_id),
            obj("Counter", rect((300, 70), (0, -55)), [], [
                obj("Amount", rect((200, 70), (30, 0)), [text("0", 48, PLUM)]),
                obj("Icon", rect((64, 64), (-90, 0)), [image("Lacquer/UI/Coin", raycast=False)]),
                obj("Sparkle", rect((10, 10)), [], id=sparkle)], id=counter_row),
            video_button, no_thanks, coin, shrink]
    return obj("LevelEnd", FULL,
               [comp("CanvasGroup"), comp("Lacquer_DialogEnable"), comp("Lacquer_DialogueBaseClass", panelUI=ref(body)),
                comp("Lacquer_DialogueBanner")],
               [obj("Dim", FULL, [image(color=[0.3, 0.12, 0.25, 0.55])]),
                obj("Body", rect((600, 680)), [image("Lacquer/UI/Panel")], kids, id=body)],
               id=panel, active=False)


def skip_dialog(rewards):
    """Asks before the skip's video: watching it opens the next design."""
    panel = ids("skippanel")
    d = dialog("SkipPanel", "Skip this design?", "Watch a short video and the next design opens.",
               [pill("Watch", "Lacquer/UI/Button Green", "Watch", (0, 170),
                     [call(panel, "ClosePanel"), call(rewards, "WatchVideoSure")]),
                pill("NotNow", "Lacquer/UI/Button Pill", "Not now", (0, 50), [call(panel, "ClosePanel")])])
    d["id"] = panel
    return d


def play_parts():
    end = level_end()
    home, skip, rewards = ids("home"), ids("skip"), ids("rewards")
    skip_panel = skip_dialog(rewards)
    panels = reward_panels(rewards)
    return [obj("AdsDefination", None, [comp("Lacquer_AdsDefination")]),
            static_ref(rewards, panels, SceneSkip=ref(skip_panel["id"])),
            obj("ScreensCanvas", None,
                [comp("Canvas"), comp("CanvasScaler", referenceResolution=[720, 1280],
                                                       matchWidthOrHeight=0), comp("Lacquer_CameraAspectRatio")],
                [bottom_row("Corner", 150, [
                    button("Home", "Lacquer/UI/Icon Home", rect((112, 112), (24, 24), (0, 0)), [call(home, "home")],
                           components=[comp("Lacquer_Play")], id=home),
                    # Above home and skip: clear of the thumb, the brushes' resting place, the
                    # sticker row and the Done button.
                    sound_buttons(rect((96, 96), (32, 152), (0, 0), (0, 0))),
                    music_switch(rect((96, 96), (-20, 152), (1, 0), (1, 0)), "playmusic"),
                    button("Skip", "Lacquer/UI/Icon Next", rect((112, 112), (-24, 24), (1, 0)),
                           [call(skip, "WatchRewardedVideo1"), call(rewards, "ShowConformationVideo2")], [
                               obj("Badge", rect((56, 56), (34, 34)), [image("Lacquer/selection_Video", raycast=False)])],
                           components=[comp("Lacquer_RewardedVideoAdCaller", skip=True)], id=skip)],
                           [comp("Lacquer_HideOnLevelComplete")], above=TABLET_BANNER_SPACE),
                 # The share panel hides it when it starts, after the photo; its way on without
                 # sharing shows it again, and with it the coin panel.
                 obj("SceneComplete", FULL, [comp("Lacquer_LevelEndCoins", panel=ref(end["id"]))], [end]),
                 skip_panel] + panels + [fader()])]


def patch_play():
    path = os.path.join(SCENES, "Lacquer_05 MatchingPlay.scene")
    with open(path) as f:
        content = json.load(f)
    content["objects"] = [o for o in content["objects"] if o.get("name") not in PLAY_PARTS + AD_OBJECTS] + play_parts() + ad_objects()
    fit_play_camera(content["objects"])
    report_level_events(content["objects"])
    write("Lacquer_05 MatchingPlay", content)


# --- ads: pacing, remote settings, loading overlays, idle ad -------------------------------

AD_OBJECTS = ["AdsTimer", "RemoteSettings", "AdsLoadingCanvas"]
JOKES = os.path.join(ROOT, "content", "text", "idle_jokes.json")


def spinner_panel(name, caption, spinner_id=None):
    spin = obj("Spinner", rect((128, 128), (0, 40)), [image("Lacquer/UI/Spinner", raycast=False)])
    if spinner_id:
        spin["id"] = spinner_id
    return obj(name, FULL, [image(color=[0.3, 0.12, 0.25, 0.7])],
               [spin, obj("Caption", rect((600, 70), (0, -80)), [text(caption, 40, WHITE)])],
               id=ids("panel"), active=False)


def ad_objects():
    """The game's ad pacing, its remote settings and the overlays around full-screen ads;
    every scene has them last (drawn over the screen), the first ones survive scene loads."""
    loading = spinner_panel("Loading", "Ad loading...")
    circle = ids("circle")
    reward = spinner_panel("RewardLoading", "Please wait...", circle)
    return [obj("AdsTimer", None, [comp("AdsTimerAndCallBack")]),
            obj("RemoteSettings", None, [comp("FirebaseInitialize")]),
            obj("AdsLoadingCanvas", None,
                [comp("Canvas"), comp("CanvasScaler", referenceResolution=[720, 1280], matchWidthOrHeight=0),
                 comp("ShowAdsLoading", Loading=ref(loading["id"])),
                 comp("RewardAdLoading", rewardLoadingPanel=ref(reward["id"]), rotatingCircle=ref(circle))],
                [loading, reward])]


def idle_ad():
    """The idle countdown badge and the idle screen; off during the first launch."""
    with open(JOKES) as f:
        jokes = json.load(f)
    holder, screen, card = ids("idle"), ids("idlescreen"), ids("card")
    heading, line, timer_text = ids("heading"), ids("line"), ids("count")
    badge = obj("Badge", rect((150, 150), (-30, -270), (1, 1), (1, 1)), [image("Lacquer/UI/Timer Badge", raycast=False)],
                [obj("Count", rect((150, 80), (0, -8)), [text("0:03", 44, ROSE)], id=timer_text)], active=False)
    idle_screen = obj(
        "IdleScreen", FULL,
        [comp("CanvasGroup"), image(color=[0.3, 0.12, 0.25, 0.6]), click_sound(),
         comp("Button", onClick=[call(screen, "OnClickIdleBannerScreen"), call(screen, "ClosePanel"),
                                 call(holder, "AdTimerStartAgain")]),
         comp("Lacquer_DialogueBaseClass", panelUI=ref(card)),
         comp("Lacquer_IdleScreenBanner", fadeScreenCanvasGroup={"ref": screen, "type": "CanvasGroup"},
              jokeHeading={"ref": heading, "type": "Text"}, jokeLine={"ref": line, "type": "Text"}, jokes=jokes)],
        [obj("Card", rect((600, 420), (0, -160)), [image("Lacquer/UI/Panel", raycast=False)], [
            obj("Heading", rect((520, 90), (0, -70), (0.5, 1), (0.5, 1)), [text("", 44, ROSE)], id=heading),
            obj("Line", rect((520, 180), (0, -190), (0.5, 1), (0.5, 1)), [text("", 32, SOFT, 4, False)], id=line),
            obj("Hint", rect((520, 50), (0, 30), (0.5, 0), (0.5, 0)), [text("tap to go on", 26, SOFT, 4, False)])],
            id=card)],
        id=screen, active=False)
    timer = obj("IdleAd", FULL, [comp("Lacquer_AdTimerIndicationScript", countDownText={"ref": timer_text, "type": "Text"},
                                      idleBannerScreen=ref(screen))], [badge, idle_screen], id=holder)
    return [timer, obj("IdleAdSwitch", None, [comp("Lacquer_IdolAdOnOff", IdolAd_Obj=ref(holder))])]


def report_level_events(objects):
    for o in objects:
        for c in o.get("components", []):
            if c["type"] == "Lacquer_GameEvents":
                c.setdefault("fields", {}).update(isPrgessionStart=True, isProgressionComplete=True)


def main():
    write("Lacquer_Splash", splash())
    write("Lacquer_02 Menu", menu())
    write("Lacquer_03 ScreenSelection", main_selection())
    write("Lacquer_04 ScreenSelection 1", selection("Match It", MATCHING, False, 9, 3, 1))
    write("Lacquer_04 SpecialDesign", selection("Special", SPECIAL, True, 9, 3, 2))
    write("Lacquer_06 FreeHand", free_hand())
    write("Lacquer_LoadingOld", loading())
    write("Lacquer_03 Map", map_screen())
    patch_play()


if __name__ == "__main__":
    main()
