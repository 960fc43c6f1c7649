#!/usr/bin/env python3
"""Writes the complete makeover's level file (assets/scenes/levels/makeover.json).
Run the scene formatter over it afterwards."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

PLUM = [0.416, 0.106, 0.302, 1]
CREAMC = [1.0, 0.953, 0.878, 1]
PRESSED = [0.9, 0.82, 0.88, 1]


def obj(name, size=(10, 10), at=(0, 0), comps=None, kids=None, **kw):
    o = {"name": name, "size": list(size), "anchored": list(at)}
    o.update(kw)
    if comps:
        o["components"] = comps
    if kids:
        o["children"] = kids
    return o


def full(name, comps=None, kids=None, **kw):
    return obj(name, (0, 0), (0, 0), comps, kids, anchorMin=[0, 0], anchorMax=[1, 1], **kw)


def img(sprite, ray=False, **kw):
    c = {"type": "Image", "raycastTarget": ray, "sprite": sprite}
    c.update(kw)
    return c


def text(t, size=48, color=PLUM):
    return {"type": "Text", "text": t, "fontSize": size, "color": color, "bold": True, "alignment": 4}


def call(op, arg=None, target=".", component="CompleteMakeOverManager"):
    e = {"target": target, "component": component, "call": op}
    if arg is not None:
        e["arg"] = arg
    return e


def set_active(target, on):
    return {"target": target, "call": "SetActive", "arg": on}


def set_enabled(target, component, on):
    return {"target": target, "component": component, "call": "SetEnabled", "arg": on}


def button(calls):
    return {"type": "Button", "onClick": calls, "transition": 1, "pressedColor": PRESSED}


def tween_in(on_complete=None, extra=None):
    t = {"type": "DesignerTween", "id": "In", "kind": "scale", "to": [1, 1, 1], "duration": 0.45,
         "ease": "OutBack", "loops": 1, "autoplay": False, "autoKill": True, "from": [0, 0, 1],
         "useFrom": True}
    if on_complete:
        t["onComplete"] = on_complete
    return t


def tween_out(on_complete=None):
    t = {"type": "DesignerTween", "id": "Out", "kind": "scale", "to": [0, 0, 1], "duration": 0.4,
         "ease": "InBack", "loops": 1, "autoplay": False, "autoKill": True}
    if on_complete:
        t["onComplete"] = on_complete
    return t


def pulse(to=1.06):
    return {"type": "DesignerTween", "id": "Start", "kind": "scale", "to": [to, to, 1],
            "duration": 0.55, "ease": "InOutSine", "loops": -1, "autoplay": True, "autoKill": True,
            "loopType": "Yoyo"}


def hint(name, at, active=True, scale=None):
    kw = {"active": active}
    if scale:
        kw["scale"] = [scale, scale, 1]
    return obj(name, (110, 126), at, [img("lipstick/hint_arrow.svg"), pulse(1.15)], **kw)


def drag(**kw):
    d = {"type": "MyDragScript", "canvas": "/Canvas", "ClampType": 1, "Position": 1, "MovetoStart": 0,
         "Indicate": 0}
    d.update(kw)
    return d


def next_button(name, at, calls, label="Next", active=False):
    return obj(name, (380, 130), at,
               [img("shell/button_mint.svg", True), button(calls), pulse()],
               [obj("Label", (340, 100), (0, 4), [text(label, 52, CREAMC)])], active=active)


def ribbon(title, at=(0, 650), sprite="shell/ribbon_lilac.svg"):
    return obj("Ribbon", (700, 150), at, [img(sprite)],
               [obj("Title", (620, 90), (0, 18), [text(title, 52, CREAMC)])])

# ------------------------------------------------------------------ the customer
SHEET = (1000, 1200)
HAIRS = ["bob", "waves", "bun", "curls"]
SHIRTS = ["rose", "mint", "lilac", "gold"]
LIPS = ["rose", "berry", "coral", "nude"]
BLUSHES = ["peach", "pink", "rose", "lilac"]
SHADES = ["lilac", "gold", "mint", "plum"]
CLEAR = [1, 1, 1, 0]
S = "makeover/"


def layer(name, sprite, active=True, color=None):
    c = img(S + sprite)
    if color:
        c["color"] = color
    kw = {} if active else {"active": False}
    return obj(name, SHEET, (0, 0), [c], **kw)


def at_sheet(x, y):
    return (x - 500, 600 - y)


blink = {"name": "Blink", "loop": True, "length": 3.4, "tracks": [
    {"path": "EyeOpen", "property": "scale", "keys": [
        {"time": 0, "value": [1, 1, 1]}, {"time": 3.0, "value": [1, 1, 1]},
        {"time": 3.1, "value": [1, 0.1, 1]}, {"time": 3.2, "value": [1, 1, 1]}]}]}

look = obj("Look", SHEET, (0, -85), None, [
    layer("Head", "head.svg"),
    layer("Robe", "robe.svg"),
    obj("Shirts", (10, 10), (0, 0), None,
        [layer(f"Shirt{i}", f"shirt_{n}.svg", False) for i, n in enumerate(SHIRTS)]),
    layer("Dirt", "dirt.svg"),
    obj("Pimples", (10, 10), (0, 0), None,
        [obj(f"Pimple{i}", (60, 60), at_sheet(*p), [img(S + "pimple.svg")])
         for i, p in enumerate([(612, 600), (385, 675), (560, 770)])]),
    obj("EyeShade", (440, 130), at_sheet(500, 415), [img(S + "eyeshade_lilac.svg")], active=False),
    obj("Blush", (560, 110), at_sheet(500, 630), [img(S + "blush_peach.svg")], active=False),
    obj("Lips", (260, 130), at_sheet(500, 690), [img(S + "lips_bare.svg")]),
    obj("Eyes", (420, 160), at_sheet(500, 480),
        [{"type": "AnimationPlayer", "clips": [blink], "defaultClip": "Blink", "speed": 1,
          "playOnEnable": True}],
        [obj("EyeOpen", (420, 160), (0, 0), [img(S + "eyes_open.svg")]),
         obj("EyeClose", (420, 160), (0, 0), [img(S + "eyes_closed.svg")], active=False)]),
    layer("Mask", "mask.svg", color=CLEAR),
    layer("Bubbles", "bubbles.svg", color=CLEAR),
    layer("DropsA", "drops_a.svg", color=CLEAR),
    layer("DropsB", "drops_b.svg", color=CLEAR),
    layer("Turban", "turban.svg"),
    obj("Hairs", (10, 10), (0, 0), None,
        [layer(f"Hair{i}", f"hair_{n}.svg", False) for i, n in enumerate(HAIRS)]),
], scale=[0.85, 0.85, 1])

C = "Stage/Character"
L = C + "/Look"


def in_char(x, y):
    """A sheet point in the character's own space (the look is scaled 0.85 and lowered 85)."""
    lx, ly = at_sheet(x, y)
    return (round(0.85 * lx), round(0.85 * ly - 85))


SPOTS = [(500, 372), (330, 612), (670, 612), (500, 772)]
spots = []
for i, (x, y) in enumerate(SPOTS):
    spots.append(obj(f"Cream{i}", (110, 80), in_char(x, y), [
        img(S + "cream_dot.svg", enabled=False),
        {"type": "BoxCollider2D", "size": [120, 100], "offset": [0, 0], "enabled": False},
        {"type": "CMOPh1CreamCol", "CMOM": ".", "Ob_Hands_Drag": "Phase1/HandDrag",
         "Ob_hands": "Phase1/HandTool", "Ob_Character": C, "enabled": False},
    ], [hint("Hint", (0, 100), active=False, scale=0.7)]))

face = obj("Face", (470, 560), in_char(500, 520), [
    {"type": "BoxCollider2D", "size": [440, 540], "offset": [0, 0], "enabled": False},
    {"type": "CMOPh1Face", "CMOM": ".", "img_bubbles": L + "/Bubbles",
     "img_drops": [L + "/DropsA", L + "/DropsB"], "img_dirt": L + "/Dirt",
     "P_shower": "Phase1/Shower/Water", "Ob_indica": "Phase1/FaceHint",
     "img_Cream": [C + f"/Cream{i}" for i in range(4)], "img_Mask": L + "/Mask",
     "img_Pimple": [L + f"/Pimples/Pimple{i}" for i in range(3)]},
])

stage = obj("Stage", (10, 10), (0, 0), None, [
    obj("Character", (10, 10), (0, 215), None, [look, face] + spots)])

# ------------------------------------------------------------------ phase 1: face care
def tool(name, size, at, tag, sprite, comps, kids=None, scale0=True):
    kw = {"tag": tag}
    if scale0:
        kw["scale"] = [0, 0, 1]
    return obj(name, size, at, [img(S + sprite, True), {"type": "CanvasGroup"}] + comps, kids, **kw)


def box(w, h, enabled=True, offset=(0, 0)):
    b = {"type": "BoxCollider2D", "size": [w, h], "offset": list(offset)}
    if not enabled:
        b["enabled"] = False
    return b


P1 = "Phase1"
SHOWER_HOME = [170, -600, 0]
water = {"type": "ParticleSystem", "sprite": S + "water_drop.svg", "playOnAwake": False,
         "looping": True, "duration": 1.0, "rateOverTime": 70, "startSpeed": [320, 520],
         "startSize": [26, 40], "startLifetime": [0.45, 0.75], "spreadAngle": 40, "gravity": 900,
         "direction": [0, -1], "sizeOverLife": {"start": 1.0, "end": 0.6}, "fadeOut": True,
         "maxParticles": 160}
shower_back = [set_enabled(P1 + "/Shower", "MyDragScript", True),
               set_enabled(P1 + "/Shower", "PolygonCollider2D", True),
               set_active(P1 + "/Shower/Hint", True)]
shower = tool("Shower", (260, 320), SHOWER_HOME[:2], "Collision_ob_2", "shower.svg", [
    drag(Indicate=1, IndicatorImg=P1 + "/Shower/Hint", enabled=False),
    {"type": "PolygonCollider2D", "paths": [[[-100, -20], [100, -20], [160, -380], [-160, -380]]],
     "enabled": False},
    tween_in(shower_back),
    # Brings the shower home from wherever the last pass retired it.
    {"type": "DesignerTween", "id": "In", "kind": "localMove", "to": SHOWER_HOME, "duration": 0.45,
     "ease": "OutQuad", "loops": 1, "autoplay": False, "autoKill": True},
    tween_out()],
    [obj("Water", (10, 10), (0, -120), [water]),
     hint("Hint", (0, 230), active=True)])

towel = tool("Towel", (260, 190), (-380, -610), "Collision_ob_3", "towel.svg", [
    drag(enabled=False), box(240, 170, False),
    tween_in([set_enabled(P1 + "/Towel", "MyDragScript", True),
              set_enabled(P1 + "/Towel", "BoxCollider2D", True)]),
    tween_out()])

tube = tool("CreamTube", (140, 320), (-120, -600), "Collision_ob_4", "cream_tube.svg", [
    drag(enabled=False), box(110, 280, False),
    tween_in([set_enabled(P1 + "/CreamTube", "BoxCollider2D", True)]),
    tween_out()])

sponge = tool("Sponge", (220, 160), (-120, -600), "Collision_ob", "sponge.svg", [
    drag(Indicate=1, IndicatorImg=P1 + "/SoapHint"), box(200, 140), tween_out()], scale0=False)

soap = obj("Soap", (240, 170), (-380, -620), [
    img(S + "soap.svg"), box(220, 150),
    {"type": "CMOMPh1Soap", "Face_ob": C + "/Face", "Face_Indica": P1 + "/FaceHint", "CMOM": "."},
    tween_out()])


def rub(name, at, to):
    return obj(name, (210, 280), at, [
        img(S + f"{name.lower()[-1] == 'l' and 'hand_left' or 'hand_right'}.svg", True),
        {"type": "DesignerTween", "id": "Start", "kind": "localMove", "to": to, "duration": 0.3,
         "ease": "InOutSine", "loops": -1, "loopType": "Yoyo", "autoplay": False, "autoKill": False}])


hands = obj("HandDrag", (320, 260), (380, -590), [
    {"type": "CanvasGroup"}, drag(), box(280, 220),
    {"type": "HandsAnima", "Hands_anim": [P1 + "/HandDrag/HandL", P1 + "/HandDrag/HandR"],
     "HandIndica": P1 + "/HandDrag/Hint"}],
    [rub("HandL", (-80, 0), [-40, 34, 0]), rub("HandR", (80, 0), [40, -34, 0]),
     hint("Hint", (0, 200), active=False)], active=False, tag="Collision_ob_5")

timer = obj("Timer", (280, 320), (0, -590), [img(S + "timer.svg"), tween_in(), tween_out()], [
    obj("Dial", (200, 200), (0, -20),
        [img(S + "timer_fill.svg", imageType=3, fillMethod=4, fillOrigin=2, fillAmount=1)])],
    active=False)

phase1 = full("Phase1", None, [
    ribbon("Spa time"),
    obj("Tray", (1040, 380), (0, -620), [img(S + "tray.svg")]),
    soap, sponge, towel, tube, shower,
    obj("HandTool", (320, 140), (380, -700), [img(S + "hands_pad.svg")], active=False),
    hands, timer,
    hint("SoapHint", (-380, -460)),
    hint("FaceHint", (260, 330), active=False),
    next_button("btn_nxt", (0, -600), [call("PhaseChange", 1)]),
])

# ------------------------------------------------------------------ phase 2: dressing
P2 = "Phase2"
XS = [-345, -115, 115, 345]


def choice(i, op, icon_kids):
    return obj(f"Choice{i}", (190, 190), (XS[i], -30), [
        img(S + "choice_card.svg", True), button([call(op, i)]),
        {"type": "DesignerTween", "id": "Punch", "kind": "scale", "to": [1, 1, 1], "duration": 0.3,
         "ease": "OutBack", "loops": 1, "autoplay": False, "autoKill": True, "from": [1.2, 1.2, 1],
         "useFrom": True}],
        icon_kids + [obj("Tick", (80, 80), (62, 62), [img(S + "tick.svg")], active=False)])


def icon(sprite, size, at=(0, 0)):
    return obj("Icon", size, at, [img(S + sprite)])


PANELS = [
    ("Hair", "Pick a hair style", "HairChange", "Hairnxt",
     [[obj("Face", (150, 180), (0, -6), [img(S + "head_icon.svg")]),
       obj("Icon", (150, 180), (0, -6), [img(S + f"hair_{n}.svg")])] for n in HAIRS]),
    ("Shirt", "Pick a top", "ShirtChange", "Shirtnxt",
     [[icon(f"shirt_icon_{n}.svg", (150, 133))] for n in SHIRTS]),
    ("Lips", "Pick a lipstick", "lipSelection", "Lipsnxt",
     [[icon(f"lips_{n}.svg", (150, 75))] for n in LIPS]),
    ("Blush", "Pick a blush", "BlushOnSelect", "Blush_nxt",
     [[icon(f"blush_icon_{n}.svg", (130, 130))] for n in BLUSHES]),
    ("EyeShade", "Pick an eye shade", "EyeShadeSelection", None,
     [[icon(f"eyeshade_icon_{n}.svg", (130, 130))] for n in SHADES]),
]


def panel(key, title, op, first):
    kids = [obj("Title", (800, 70), (0, 110), [text(title, 46)]),
            obj("Row", (960, 220), (0, 0), None,
                [choice(i, op, k) for i, k in enumerate(dict((p[0], p[4]) for p in PANELS)[key])])]
    kw = {} if first else {"active": False}
    return obj(f"SC_{key}", (1000, 320), (0, -560), [
        img(S + "panel.svg", True),
        {"type": "ScrollRect", "content": f"{P2}/SC_{key}/Row", "horizontal": True, "vertical": False},
        tween_in(), tween_out()], kids, **kw)


closing = [call("InsCharater"), call("PhaseChange", 2), set_active("Stage", False)]
phase2_kids = [ribbon("Dress up", sprite="shell/ribbon_rose.svg")]
for n, (key, title, op, nxt, _) in enumerate(PANELS):
    phase2_kids.append(panel(key, title, op, n == 0))
for key, title, op, nxt, _ in PANELS:
    phase2_kids.append(hint(f"{key}_Indica", (-345, -330), active=(key == "Hair")))
for key, title, op, nxt, _ in PANELS:
    calls = [call(nxt)] if nxt else closing
    phase2_kids.append(next_button(f"nxt_{key}", (0, -800), calls, "Next" if nxt else "Done"))
phase2 = full("Phase2", None, phase2_kids, active=False)

# Each panel's hint appears with the panel (the next operation shows only the panel).
for n in range(len(PANELS) - 1):
    nxt_panel = next(k for k in phase2_kids if k["name"] == f"SC_{PANELS[n + 1][0]}")
    nxt_panel["components"][2]["onComplete"] = [set_active(f"{P2}/{PANELS[n + 1][0]}_Indica", True)]

# ------------------------------------------------------------------ phase 3: selfie, phase 4: done
P3 = "Phase3"
FILTERS = [("FilterNone", "lipstick/filter_none.svg", (96, 96), (False, False, False)),
           ("FilterSunglasses", "photo/sunglasses.svg", (110, 70), (True, False, False)),
           ("FilterCrown", "photo/crown.svg", (96, 96), (False, True, False)),
           ("FilterStickers", "photo/sticker_heart.svg", (96, 96), (False, False, True))]


def filter_button(i, name, sprite, size, shows):
    targets = ["Sunglasses", "Crown", "Stickers"]
    calls = [set_active(f"{P3}/Frame/Filters/{t}", on) for t, on in zip(targets, shows)]
    calls.append(call("btnSound"))
    return obj(name, (160, 160), (-285 + 190 * i, 0), [img("photo/filter_button.svg", True), button(calls)],
               [obj("Icon", size, (0, 0), [img(sprite)])])


phase3 = full("Phase3", None, [
    ribbon("Selfie time!", sprite="shell/ribbon_rose.svg"),
    obj("Frame", (640, 760), (0, 60), [img("lipstick/photo_back.svg")], [
        obj("T_Filter", (10, 10), (0, 0)),
        obj("T_Character", (10, 10), (0, -40)),
        obj("Filters", (10, 10), (0, -40), None, [
            obj("Sunglasses", (300, 112), (0, 58), [img("photo/sunglasses.svg")], active=False),
            obj("Crown", (220, 144), (0, 262), [img("photo/crown.svg")], active=False),
            obj("Stickers", (10, 10), (0, 0), None, [
                obj("HeartA", (110, 110), (-230, 250), [img("photo/sticker_heart.svg")], rotation=[0, 0, 14]),
                obj("StarB", (100, 100), (230, 290), [img("photo/sticker_star.svg")]),
                obj("HeartC", (90, 90), (240, -160), [img("photo/sticker_heart.svg")], rotation=[0, 0, -12])],
                active=False)]),
        obj("Border", (660, 780), (0, 0), [img("lipstick/photo_frame.svg")])]),
    obj("Buttons", (1000, 420), (0, -600), None, [
        obj("Filters", (800, 170), (0, 100), None,
            [filter_button(i, *f) for i, f in enumerate(FILTERS)]),
        obj("Photo", (190, 190), (0, -110),
            [img("photo/camera_button.svg", True),
             button([call("TakeAShot", component="TakeScreenshot"),
                     set_active(f"{P3}/Buttons/Done", True)]), pulse()]),
        obj("Done", (280, 120), (330, -110), [img("shell/button_mint.svg", True),
                                             button([call("PhaseChange", 3)]), pulse()],
            [obj("Label", (240, 90), (0, 4), [text("Done", 52, CREAMC)])], active=False)]),
], active=False)

phase4 = full("Phase4", None, [
    obj("Glow", (960, 960), (0, 140), [img(S + "glow.svg")]),
    obj("T2_Com_Charater", (10, 10), (0, 0)),
    obj("T_Com_Charater", (10, 10), (0, 130)),
    ribbon("Makeover done!", sprite="shell/ribbon_rose.svg"),
    obj("Caption", (900, 80), (0, -380), [text("She loves her new look!", 48)]),
    next_button("Finish", (0, -620), [call("btnClick", component="GamePlay", target="/Canvas/Shell"),
                                      set_active("/Canvas/CompletionPanel", True)], "Finish", True),
], active=False)

# ------------------------------------------------------------------ the level root
def ticks(key):
    return [f"{P2}/SC_{key}/Row/Choice{i}/Tick" for i in range(4)]


manager = {
    "type": "CompleteMakeOverManager",
    "Phasees": [P1, P2, P3, "Phase4"],
    "Ob_Sponge": P1 + "/Sponge", "Ob_Soap": P1 + "/Soap", "Ob_Shower": P1 + "/Shower",
    "btn_nxt": P1 + "/btn_nxt", "HandTool": P1 + "/HandTool", "HandDrag": P1 + "/HandDrag",
    "Character": C, "Ob_Towel": P1 + "/Towel", "Ob_Mask": P1 + "/CreamTube",
    "Ob_Timer": P1 + "/Timer", "img_InnerWatch": P1 + "/Timer/Dial",
    "Ob_Cream": [C + f"/Cream{i}" for i in range(4)],
    "Ob_Eye": L + "/Eyes", "Ob_EyeClose": L + "/Eyes/EyeClose", "Ob_EyeOpen": L + "/Eyes/EyeOpen",
    "img_Hair": L + "/Turban", "Sp_Hair": [L + f"/Hairs/Hair{i}" for i in range(4)],
    "nxt_hair": P2 + "/nxt_Hair", "Ob_Hair_Tick": ticks("Hair"), "SC_Hair": P2 + "/SC_Hair",
    "Hair_Indica": P2 + "/Hair_Indica",
    "img_Shirt": L + "/Robe", "Sp_Shirt": [L + f"/Shirts/Shirt{i}" for i in range(4)],
    "nxt_Shirt": P2 + "/nxt_Shirt", "Ob_Shirt_Tick": ticks("Shirt"), "SC_Shirt": P2 + "/SC_Shirt",
    "Shirt_Indica": P2 + "/Shirt_Indica",
    "img_lips": L + "/Lips", "Sp_lips": [S + f"lips_{n}.svg" for n in LIPS],
    "nxt_lipstick": P2 + "/nxt_Lips", "Ob_Lipstick_Tick": ticks("Lips"), "SC_Lips": P2 + "/SC_Lips",
    "Lips_Indica": P2 + "/Lips_Indica",
    "img_Blush": L + "/Blush", "Sp_Blush": [S + f"blush_{n}.svg" for n in BLUSHES],
    "nxt_Blush": P2 + "/nxt_Blush", "Ob_Blush_Tick": ticks("Blush"), "SC_Blush": P2 + "/SC_Blush",
    "Blush_Indica": P2 + "/Blush_Indica",
    "img_EyeShade": L + "/EyeShade", "Sp_EyeShade": [S + f"eyeshade_{n}.svg" for n in SHADES],
    "nxt_EyeShade": P2 + "/nxt_EyeShade", "Ob_EyeShade_Tick": ticks("EyeShade"),
    "SC_EyeShade": P2 + "/SC_EyeShade", "EyeShade_Indica": P2 + "/EyeShade_Indica",
    "Ob_Character": L, "T_Filter": P3 + "/Frame/T_Filter", "T_Character": P3 + "/Frame/T_Character",
    "T2_Com_Charater": "Phase4/T2_Com_Charater", "T_Com_Charater": "Phase4/T_Com_Charater",
}

root = {"name": "Makeover", "active": False, "anchorMin": [0, 0], "anchorMax": [1, 1],
        "size": [0, 0], "anchored": [0, 0],
        "components": [manager,
                       {"type": "TakeScreenshot", "Ui": P3 + "/Buttons", "blink": "/Canvas/Effects/Blink",
                        "GameName": "Beauty Atelier", "ScreenShotName": "Makeover_"}],
        "children": [full("Backdrop", [img(S + "bg_spa.svg")]), stage, phase1, phase2, phase3, phase4]}

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets", "scenes", "levels", "makeover.json")
with open(OUT, "w") as f:
    json.dump({"root": root}, f, indent=1)
