#!/usr/bin/env python3
"""Draws the makeover level's sprites into assets/sprites/makeover/ (style guide:
assets/STYLE.md)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets", "sprites", "makeover")
os.makedirs(OUT, exist_ok=True)

PLUM = "#6A1B4D"
CREAM = "#FFF3E0"
ROSE = "#F06292"
BLUSH = "#F8BBD0"
LILAC = "#CE93D8"
MINT = "#A5D6A7"
GOLD = "#FFD54F"
OL = f'stroke="{PLUM}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"'
DETAIL = f'stroke="{PLUM}" stroke-opacity="0.6" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'


def mix(a, b, t):
    a = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(a, b))


def light(c, t=0.45):
    return mix(c, CREAM, t)


def dark(c, t=0.3):
    return mix(c, PLUM, t)


def grad(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            f'</linearGradient>')


def svg(name, w, h, body, defs=""):
    d = f"<defs>{defs}</defs>\n" if defs else ""
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{d}{body}\n</svg>\n')
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)


SKIN_T, SKIN_B = "#FFE0CC", "#F7C6A8"
CW, CH = 1000, 1200
FACE = "M500 170 Q770 170 770 500 Q770 760 500 830 Q230 760 230 500 Q230 170 500 170 Z"
# ---------------------------------------------------------------- character
svg("head.svg", CW, CH,
    f'<path d="M110 1200 Q120 960 430 900 L570 900 Q880 960 890 1200 Z" fill="url(#skin)" {OL}/>'
    f'<path d="M430 760 L430 930 Q500 960 570 930 L570 760 Z" fill="url(#skin)" {OL}/>'
    f'<ellipse cx="228" cy="540" rx="42" ry="64" fill="url(#skin)" {OL}/>'
    f'<ellipse cx="772" cy="540" rx="42" ry="64" fill="url(#skin)" {OL}/>'
    f'<path d="{FACE}" fill="url(#skin)" {OL}/>'
    f'<path d="M330 405 Q390 375 450 400" fill="none" {OL}/>'
    f'<path d="M550 400 Q610 375 670 405" fill="none" {OL}/>'
    f'<path d="M488 560 Q476 610 500 622 Q520 626 528 612" fill="none" {OL}/>'
    f'<ellipse cx="365" cy="300" rx="70" ry="34" fill="{CREAM}" opacity="0.35"/>',
    grad("skin", SKIN_T, SKIN_B))

svg("head_icon.svg", CW, CH,
    f'<path d="M110 1200 Q120 960 430 900 L570 900 Q880 960 890 1200 Z" fill="url(#skin)" {OL}/>'
    f'<path d="{FACE}" fill="url(#skin)" {OL}/>'
    f'<circle cx="395" cy="490" r="26" fill="{PLUM}"/><circle cx="605" cy="490" r="26" fill="{PLUM}"/>'
    f'<path d="M440 690 Q500 730 560 690" fill="none" {OL}/>',
    grad("skin", SKIN_T, SKIN_B))


def eye(cx, cy):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="58" ry="62" fill="{CREAM}" {OL}/>'
            f'<circle cx="{cx + 4}" cy="{cy + 8}" r="33" fill="#7B4A6B"/>'
            f'<circle cx="{cx + 4}" cy="{cy + 8}" r="18" fill="{PLUM}"/>'
            f'<circle cx="{cx - 10}" cy="{cy - 6}" r="11" fill="{CREAM}"/>'
            f'<path d="M{cx - 62} {cy - 30} Q{cx} {cy - 86} {cx + 62} {cy - 30}" fill="none" {OL}/>')


# Eyes: 420 x 160, the two eyes at (105, 88) and (315, 88).
svg("eyes_open.svg", 420, 160, eye(105, 88) + eye(315, 88))
svg("eyes_closed.svg", 420, 160,
    "".join(f'<path d="M{x - 60} 88 Q{x} 128 {x + 60} 88" fill="none" {OL}/>'
            f'<path d="M{x - 40} 108 L{x - 50} 126 M{x} 116 L{x} 136 M{x + 40} 108 L{x + 50} 126" '
            f'fill="none" {OL}/>' for x in (105, 315)))

svg("dirt.svg", CW, CH,
    "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#9C7A6B" opacity="0.45"/>'
            for x, y, rx, ry in [(330, 330, 70, 34), (640, 290, 60, 30), (320, 640, 64, 40),
                                 (690, 620, 56, 44), (520, 760, 70, 30), (470, 250, 40, 22)])
    + "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="#7D5A4E" opacity="0.55"/>'
              for x, y in [(300, 600), (340, 660), (360, 610), (660, 600), (700, 650), (680, 590),
                           (480, 600), (520, 590), (500, 640)]))

svg("pimple.svg", 60, 60,
    f'<circle cx="30" cy="30" r="22" fill="#E57373" opacity="0.55"/>'
    f'<circle cx="30" cy="30" r="12" fill="#D35B6B" stroke="{PLUM}" stroke-opacity="0.6" stroke-width="3"/>'
    f'<circle cx="26" cy="26" r="4" fill="{CREAM}" opacity="0.7"/>')

bubbles = [(330, 290, 46), (400, 250, 38), (470, 230, 52), (560, 240, 44), (640, 280, 48),
           (700, 340, 34), (300, 360, 32), (290, 600, 50), (340, 660, 40), (270, 680, 30),
           (700, 600, 50), (660, 660, 42), (740, 680, 28), (450, 780, 40), (520, 790, 46),
           (590, 770, 34), (500, 300, 30), (600, 330, 28), (360, 720, 30), (650, 720, 30)]
svg("bubbles.svg", CW, CH,
    "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{CREAM}" fill-opacity="0.85" '
            f'stroke="{LILAC}" stroke-width="5"/>'
            f'<circle cx="{x - r * 0.35:.0f}" cy="{y - r * 0.35:.0f}" r="{r * 0.22:.0f}" fill="{CREAM}" opacity="0.9"/>'
            for x, y, r in bubbles))

svg("mask.svg", CW, CH,
    f'<path d="M500 215 Q735 215 735 500 Q735 735 500 795 Q265 735 265 500 Q265 215 500 215 Z '
    f'M325 480 a70 62 0 1 0 140 0 a70 62 0 1 0 -140 0 Z M535 480 a70 62 0 1 0 140 0 a70 62 0 1 0 -140 0 Z '
    f'M405 690 a95 55 0 1 0 190 0 a95 55 0 1 0 -190 0 Z" '
    f'fill="url(#m)" fill-rule="evenodd" stroke="{dark(MINT, 0.35)}" stroke-width="5"/>'
    + "".join(f'<circle cx="{x}" cy="{y}" r="10" fill="{light(MINT, 0.6)}" opacity="0.8"/>'
              for x, y in [(330, 320), (620, 300), (300, 580), (700, 560), (470, 760), (560, 280)]),
    grad("m", light(MINT, 0.3), MINT))


def drop_path(x, y, s):
    return (f'<path d="M{x} {y - 26 * s:.0f} Q{x + 18 * s:.0f} {y} {x} {y + 14 * s:.0f} '
            f'Q{x - 18 * s:.0f} {y} {x} {y - 26 * s:.0f} Z" fill="#BFE6F5" fill-opacity="0.85" '
            f'stroke="#5C9DBF" stroke-width="4" stroke-linejoin="round"/>'
            f'<circle cx="{x - 5 * s:.0f}" cy="{y - 2 * s:.0f}" r="{4 * s:.0f}" fill="{CREAM}" opacity="0.9"/>')


svg("drops_a.svg", CW, CH, "".join(drop_path(x, y, 1.3) for x, y in
                                   [(320, 300), (600, 260), (300, 620), (700, 640), (460, 780),
                                    (560, 700), (420, 560)]))
svg("drops_b.svg", CW, CH, "".join(drop_path(x, y, 1.1) for x, y in
                                   [(400, 240), (680, 330), (340, 700), (650, 560), (520, 320),
                                    (250, 480), (740, 470), (580, 800)]))

svg("cream_dot.svg", 110, 80,
    f'<path d="M14 52 Q10 20 48 16 Q70 6 88 22 Q104 36 94 56 Q80 72 50 68 Q20 70 14 52 Z" '
    f'fill="url(#c)" stroke="{dark(MINT, 0.4)}" stroke-width="4" stroke-linejoin="round"/>'
    f'<ellipse cx="44" cy="32" rx="16" ry="8" fill="{CREAM}" opacity="0.8"/>',
    grad("c", CREAM, light(MINT, 0.2)))

LIPS = {"bare": "#E8A0A0", "rose": ROSE, "berry": "#AD1457", "coral": "#FF7F6E", "nude": "#C97B84"}
for name, c in LIPS.items():
    svg(f"lips_{name}.svg", 260, 130,
        f'<path d="M14 62 Q60 12 106 30 Q130 40 154 30 Q200 12 246 62 Q196 120 130 120 Q64 120 14 62 Z" '
        f'fill="url(#l)" {OL}/>'
        f'<path d="M24 63 Q130 80 236 63" fill="none" stroke="{dark(c, 0.45)}" stroke-width="4" stroke-linecap="round"/>'
        f'<ellipse cx="100" cy="92" rx="30" ry="9" fill="{CREAM}" opacity="0.55"/>',
        grad("l", light(c, 0.15), c))

BLUSH_C = {"peach": "#FFAB91", "pink": "#F48FB1", "rose": ROSE, "lilac": LILAC}
for name, c in BLUSH_C.items():
    svg(f"blush_{name}.svg", 560, 110,
        "".join(f'<ellipse cx="{x}" cy="55" rx="78" ry="40" fill="{c}" opacity="0.55"/>'
                f'<ellipse cx="{x}" cy="55" rx="50" ry="24" fill="{c}" opacity="0.45"/>' for x in (90, 470)))
    svg(f"blush_icon_{name}.svg", 160, 160,
        f'<circle cx="80" cy="80" r="70" fill="url(#g)" {OL}/>'
        f'<circle cx="80" cy="80" r="48" fill="{c}" stroke="{dark(c)}" stroke-width="4"/>'
        f'<ellipse cx="64" cy="62" rx="16" ry="9" fill="{CREAM}" opacity="0.6"/>',
        grad("g", CREAM, BLUSH))

SHADE_C = {"lilac": LILAC, "gold": GOLD, "mint": MINT, "plum": "#9C4F86"}
for name, c in SHADE_C.items():
    svg(f"eyeshade_{name}.svg", 440, 130,
        "".join(f'<path d="M{x - 76} 92 Q{x - 70} 10 {x} 14 Q{x + 70} 10 {x + 76} 92 '
                f'Q{x} 52 {x - 76} 92 Z" fill="{c}" opacity="0.8"/>' for x in (110, 330)))
    svg(f"eyeshade_icon_{name}.svg", 160, 160,
        f'<rect x="10" y="10" width="140" height="140" rx="30" fill="url(#g)" {OL}/>'
        f'<rect x="34" y="34" width="92" height="92" rx="20" fill="{c}" stroke="{dark(c)}" stroke-width="4"/>'
        f'<ellipse cx="62" cy="56" rx="16" ry="8" fill="{CREAM}" opacity="0.6"/>',
        grad("g", CREAM, LILAC))
HAIR = {"bob": "#8D4E6B", "waves": "#E0A84A", "bun": "#4A2C3A", "curls": "#C8643C"}


def hair_body(style, c):
    fill = 'fill="url(#h)"'
    shine = (f'<path d="M380 200 Q470 170 560 190" fill="none" stroke="{CREAM}" stroke-width="12" '
             f'opacity="0.45" stroke-linecap="round"/>')
    if style == "bob":
        return (f'<path d="M200 760 Q130 480 220 300 Q320 120 500 118 Q690 120 785 300 '
                f'Q870 480 800 760 L720 770 Q760 560 720 440 Q640 330 500 340 Q360 330 280 440 '
                f'Q240 560 280 770 Z" {fill} {OL}/>'
                f'<path d="M250 420 Q330 250 520 240 Q680 250 760 420 Q640 330 470 352 Q340 370 250 420 Z" {fill} {OL}/>'
                + shine)
    if style == "waves":
        return (f'<path d="M180 1060 Q100 900 170 760 Q120 620 190 480 Q180 240 340 150 Q500 90 660 150 '
                f'Q820 240 810 480 Q880 620 830 760 Q900 900 820 1060 L740 1040 Q790 900 740 800 '
                f'Q790 660 740 520 Q700 360 560 320 L440 320 Q300 360 260 520 Q210 660 260 800 '
                f'Q210 900 260 1040 Z" {fill} {OL}/>'
                f'<path d="M240 430 Q300 230 520 220 Q720 240 770 430 Q700 300 600 300 Q520 380 400 330 Q300 330 240 430 Z" {fill} {OL}/>'
                f'<path d="M200 640 Q230 700 200 760 M800 640 Q770 700 800 760" fill="none" {DETAIL}/>'
                + shine)
    if style == "bun":
        return (f'<circle cx="500" cy="110" r="92" {fill} {OL}/>'
                f'<path d="M440 100 Q500 60 560 100" fill="none" {DETAIL}/>'
                f'<path d="M232 500 Q210 220 500 176 Q790 220 768 500 Q720 330 500 300 Q280 330 232 500 Z" {fill} {OL}/>'
                f'<path d="M420 230 Q500 260 580 230" fill="none" {DETAIL}/>'
                f'<rect x="440" y="180" width="120" height="26" rx="13" fill="{ROSE}" {OL}/>')
    blobs = [(250, 460, 70), (240, 340, 70), (300, 230, 78), (400, 165, 80), (500, 145, 84),
             (600, 165, 80), (700, 230, 78), (760, 340, 70), (750, 460, 70), (230, 580, 62),
             (770, 580, 62), (250, 690, 56), (750, 690, 56)]
    s = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" {fill} {OL}/>' for x, y, r in blobs)
    s += "".join(f'<circle cx="{x}" cy="{y}" r="{r}" {fill}/>' for x, y, r in
                 [(330, 300, 80), (500, 260, 100), (670, 300, 80)])
    s += (f'<path d="M280 430 Q330 300 500 296 Q670 300 720 430 Q620 350 500 356 Q380 350 280 430 Z" {fill} {OL}/>'
          + "".join(f'<path d="M{x - 20} {y} q20 -24 40 0" fill="none" {DETAIL}/>' for x, y, r in blobs[::2]))
    return s


for style, c in HAIR.items():
    svg(f"hair_{style}.svg", CW, CH, hair_body(style, c), grad("h", light(c, 0.25), c))

svg("turban.svg", CW, CH,
    f'<path d="M215 470 Q180 200 500 120 Q820 200 785 470 Q700 340 500 340 Q300 340 215 470 Z" fill="url(#t)" {OL}/>'
    f'<path d="M300 330 Q420 200 640 190 M260 400 Q420 260 720 290" fill="none" {DETAIL}/>'
    f'<path d="M420 150 Q500 40 600 110 Q620 190 520 200 Q440 200 420 150 Z" fill="url(#t)" {OL}/>',
    grad("t", CREAM, light(MINT, 0.1)))

SHIRT_BASE = "M100 1200 Q112 960 405 898 Q500 990 595 898 Q888 960 900 1200 Z"
SHIRTS = {"rose": (ROSE, "collar"), "mint": (MINT, "stripes"), "lilac": (LILAC, "dots"),
          "gold": (GOLD, "bow")}


def shirt_detail(kind):
    if kind == "collar":
        return (f'<path d="M405 898 Q440 980 500 990 L430 1030 Z" fill="{CREAM}" {OL}/>'
                f'<path d="M595 898 Q560 980 500 990 L570 1030 Z" fill="{CREAM}" {OL}/>'
                + "".join(f'<circle cx="500" cy="{y}" r="10" fill="{CREAM}" {DETAIL}/>' for y in (1060, 1130)))
    if kind == "stripes":
        return "".join(f'<path d="M{150 - (y - 1000) // 5} {y} L{850 + (y - 1000) // 5} {y}" '
                       f'stroke="{CREAM}" stroke-width="22" opacity="0.8"/>' for y in (1040, 1110, 1180))
    if kind == "dots":
        return "".join(f'<circle cx="{x}" cy="{y}" r="16" fill="{CREAM}" opacity="0.85"/>'
                       for x, y in [(250, 1060), (360, 1130), (470, 1060), (590, 1130), (700, 1060),
                                    (800, 1140), (200, 1160), (420, 1180), (640, 1180)])
    return (f'<path d="M500 1000 L420 960 Q400 1000 420 1040 Z M500 1000 L580 960 Q600 1000 580 1040 Z" '
            f'fill="{ROSE}" {OL}/><circle cx="500" cy="1000" r="18" fill="{ROSE}" {OL}/>')


def shirt_icon_detail(kind):
    if kind == "collar":
        return f'<path d="M60 20 Q90 60 120 20" fill="{CREAM}" {OL}/>'
    if kind == "stripes":
        return f'<path d="M56 100 H124 M56 126 H124" stroke="{CREAM}" stroke-width="10"/>'
    if kind == "dots":
        return "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="{CREAM}"/>'
                       for x, y in [(74, 96), (106, 112), (80, 130), (112, 138)])
    return f'<path d="M90 50 L70 40 L70 62 Z M90 50 L110 40 L110 62 Z" fill="{ROSE}" {OL}/>'


for name, (c, kind) in SHIRTS.items():
    svg(f"shirt_{name}.svg", CW, CH,
        f'<path d="{SHIRT_BASE}" fill="url(#s)" {OL}/>' + shirt_detail(kind)
        + f'<path d="{SHIRT_BASE}" fill="none" {OL}/>',
        grad("s", light(c, 0.3), c))
    svg(f"shirt_icon_{name}.svg", 180, 160,
        f'<path d="M20 60 L60 20 Q90 44 120 20 L160 60 L134 84 L126 74 L126 146 L54 146 L54 74 L46 84 Z" '
        f'fill="url(#s)" {OL}/>' + shirt_icon_detail(kind),
        grad("s", light(c, 0.3), c))

svg("robe.svg", CW, CH,
    f'<path d="{SHIRT_BASE}" fill="url(#r)" {OL}/>'
    f'<path d="M405 898 Q470 1000 560 1200 M595 898 Q520 1010 470 1090" fill="none" {OL}/>'
    f'<path d="M180 1060 Q220 1020 260 1050 M740 1050 Q780 1020 820 1060" fill="none" {DETAIL}/>',
    grad("r", CREAM, light(BLUSH, 0.4)))
# ---------------------------------------------------------------- tools
svg("sponge.svg", 220, 160,
    f'<rect x="10" y="14" width="200" height="134" rx="40" fill="url(#g)" {OL}/>'
    + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{dark(GOLD, 0.2)}" opacity="0.7"/>'
              for x, y, r in [(50, 60, 10), (96, 44, 7), (150, 64, 12), (70, 108, 8), (122, 104, 10),
                              (176, 116, 7)])
    + f'<ellipse cx="70" cy="34" rx="34" ry="8" fill="{CREAM}" opacity="0.6"/>',
    grad("g", light(GOLD, 0.4), GOLD))

svg("soap.svg", 240, 170,
    f'<rect x="14" y="98" width="212" height="60" rx="28" fill="url(#d)" {OL}/>'
    f'<rect x="36" y="24" width="168" height="100" rx="36" fill="url(#g)" {OL}/>'
    f'<ellipse cx="92" cy="50" rx="34" ry="10" fill="{CREAM}" opacity="0.7"/>'
    f'<path d="M90 84 Q120 64 150 84" fill="none" {DETAIL}/>',
    grad("g", light(LILAC, 0.45), LILAC) + grad("d", light(MINT, 0.4), MINT))

svg("shower.svg", 260, 320,
    f'<path d="M112 14 Q130 4 148 14 L154 118 L106 118 Z" fill="url(#h)" {OL}/>'
    f'<rect x="92" y="106" width="76" height="34" rx="14" fill="url(#h)" {OL}/>'
    f'<path d="M30 210 Q30 124 130 124 Q230 124 230 210 Q230 292 130 300 Q30 292 30 210 Z" fill="url(#g)" {OL}/>'
    f'<ellipse cx="130" cy="222" rx="80" ry="56" fill="{light(LILAC, 0.6)}" {DETAIL}/>'
    + "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="{dark(LILAC, 0.35)}"/>'
              for x, y in [(100, 204), (130, 196), (160, 204), (88, 230), (118, 226), (146, 226), (174, 230),
                           (104, 254), (134, 258), (162, 252)])
    + f'<ellipse cx="86" cy="152" rx="30" ry="10" fill="{CREAM}" opacity="0.6"/>',
    grad("g", light(LILAC, 0.35), LILAC) + grad("h", light(LILAC, 0.2), dark(LILAC, 0.15)))

svg("spray.svg", 260, 300,
    "".join(f'<path d="M{130 + dx * 0.25:.0f} 10 L{130 + dx} 290" stroke="#8FCBE6" stroke-width="10" '
            f'stroke-linecap="round" stroke-dasharray="26 22" opacity="0.7"/>' for dx in (-100, -50, 0, 50, 100)))

svg("water_drop.svg", 40, 56, drop_path(20, 32, 1.0))
svg("bubble.svg", 48, 48,
    f'<circle cx="24" cy="24" r="19" fill="{CREAM}" fill-opacity="0.7" stroke="{LILAC}" stroke-width="4"/>'
    f'<circle cx="17" cy="17" r="5" fill="{CREAM}" opacity="0.9"/>')

svg("towel.svg", 260, 190,
    f'<rect x="14" y="60" width="232" height="116" rx="30" fill="url(#d)" {OL}/>'
    f'<rect x="14" y="14" width="232" height="96" rx="30" fill="url(#g)" {OL}/>'
    f'<path d="M40 60 H220" stroke="{ROSE}" stroke-width="10" opacity="0.7"/>'
    f'<path d="M40 140 H220" stroke="{ROSE}" stroke-width="10" opacity="0.6"/>'
    f'<ellipse cx="80" cy="34" rx="34" ry="8" fill="{CREAM}" opacity="0.7"/>',
    grad("g", light(BLUSH, 0.5), BLUSH) + grad("d", BLUSH, dark(BLUSH, 0.1)))

svg("cream_tube.svg", 140, 320,
    f'<rect x="44" y="236" width="52" height="72" rx="14" fill="{ROSE}" {OL}/>'
    f'<path d="M20 24 L120 24 L112 210 Q110 240 70 240 Q30 240 28 210 Z" fill="url(#g)" {OL}/>'
    f'<path d="M30 44 H110" fill="none" {DETAIL}/>'
    f'<circle cx="70" cy="130" r="30" fill="{CREAM}" {DETAIL}/>'
    f'<path d="M58 132 Q70 112 82 132 Q70 148 58 132 Z" fill="{MINT}"/>'
    f'<ellipse cx="48" cy="80" rx="10" ry="36" fill="{CREAM}" opacity="0.55"/>',
    grad("g", light(MINT, 0.5), MINT))


def hand(flip):
    t = ' transform="translate(180 0) scale(-1 1)"' if flip else ""
    return (f'<g{t}><path d="M40 230 L46 120 Q30 60 44 40 Q58 32 66 56 L72 100 L70 26 Q74 8 90 10 '
            f'Q104 12 104 30 L106 96 L110 20 Q114 4 130 8 Q142 12 140 30 L136 104 L146 50 Q152 36 164 40 '
            f'Q176 46 172 62 L156 150 Q150 200 140 230 Z" fill="url(#skin)" {OL}/>'
            f'<path d="M70 200 Q100 190 130 200" fill="none" {DETAIL}/></g>')


svg("hand_left.svg", 180, 240, hand(False), grad("skin", SKIN_T, SKIN_B))
svg("hand_right.svg", 180, 240, hand(True), grad("skin", SKIN_T, SKIN_B))
svg("hands_pad.svg", 320, 140,
    f'<ellipse cx="160" cy="80" rx="146" ry="50" fill="url(#g)" {OL}/>'
    f'<ellipse cx="110" cy="66" rx="40" ry="10" fill="{CREAM}" opacity="0.6"/>',
    grad("g", light(BLUSH, 0.5), BLUSH))

svg("timer.svg", 280, 320,
    f'<rect x="118" y="10" width="44" height="34" rx="10" fill="{ROSE}" {OL}/>'
    f'<circle cx="140" cy="180" r="126" fill="url(#g)" {OL}/>'
    f'<circle cx="140" cy="180" r="100" fill="{CREAM}" {OL}/>'
    f'<ellipse cx="96" cy="92" rx="30" ry="10" fill="{CREAM}" opacity="0.6"/>',
    grad("g", light(ROSE, 0.4), ROSE))
svg("timer_fill.svg", 200, 200, '<circle cx="100" cy="100" r="94" fill="url(#g)"/>',
    grad("g", light(LILAC, 0.3), LILAC))

# ---------------------------------------------------------------- scenery and panels
svg("bg_spa.svg", 1080, 1920,
    f'<rect x="0" y="0" width="1080" height="1920" fill="url(#bg)"/>'
    + "".join(f'<rect x="{x}" y="{y}" width="250" height="250" rx="30" fill="{CREAM}" opacity="0.3"/>'
              for x in (20, 290, 560, 830) for y in (40, 310, 580, 850))
    + f'<rect x="0" y="1180" width="1080" height="740" fill="url(#fl)"/>'
    f'<path d="M0 1180 H1080" stroke="{PLUM}" stroke-opacity="0.25" stroke-width="6"/>'
    f'<path d="M60 1170 Q40 1030 120 950 Q110 1070 150 1170 Z" fill="{MINT}" opacity="0.6"/>'
    f'<path d="M1020 1170 Q1040 1030 960 950 Q970 1070 930 1170 Z" fill="{MINT}" opacity="0.6"/>',
    grad("bg", light(MINT, 0.7), light(LILAC, 0.65)) + grad("fl", light(BLUSH, 0.5), light(BLUSH, 0.2)))

svg("tray.svg", 1040, 380,
    f'<rect x="8" y="30" width="1024" height="340" rx="64" fill="url(#g)" {OL}/>'
    f'<rect x="40" y="54" width="960" height="26" rx="13" fill="{CREAM}" opacity="0.55"/>',
    grad("g", light(LILAC, 0.55), light(LILAC, 0.2)))

svg("panel.svg", 1000, 320,
    f'<rect x="6" y="6" width="988" height="308" rx="60" fill="url(#g)" {OL}/>',
    grad("g", CREAM, light(MINT, 0.35)))

svg("choice_card.svg", 200, 200,
    f'<rect x="10" y="10" width="180" height="180" rx="40" fill="url(#g)" {OL}/>'
    f'<ellipse cx="70" cy="36" rx="34" ry="9" fill="{CREAM}" opacity="0.8"/>',
    grad("g", CREAM, light(BLUSH, 0.3)))

svg("tick.svg", 80, 80,
    f'<circle cx="40" cy="40" r="32" fill="{MINT}" {OL}/>'
    f'<path d="M24 41 L36 53 L57 29" fill="none" stroke="{CREAM}" stroke-width="9" '
    f'stroke-linecap="round" stroke-linejoin="round"/>')

svg("glow.svg", 1000, 1000, '<circle cx="500" cy="500" r="490" fill="url(#r)"/>',
    f'<radialGradient id="r" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="{GOLD}" stop-opacity="0.7"/>'
    f'<stop offset="1" stop-color="{GOLD}" stop-opacity="0"/></radialGradient>')
