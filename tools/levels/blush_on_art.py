#!/usr/bin/env python3
"""Draws the blush-on level's sprites (assets/sprites/blush_on/) in the style
of assets/STYLE.md: plum outlines, top-lit gradients, one cream highlight.
Each fruit has a blush colour that every fruit picture follows."""
import os

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'sprites', 'blush_on')
PLUM, CREAM, ROSE, BLUSH, LILAC, MINT, GOLD = '#6A1B4D', '#FFF3E0', '#F06292', '#F8BBD0', '#CE93D8', '#A5D6A7', '#FFD54F'

# name, flesh, skin, blush colour (what the juice, mixture and cheeks take)
FRUITS = [
    ('strawberry', '#F2546E', '#E53957', '#EF5A78'),
    ('cherry', '#C2185B', '#9C1450', '#C8386E'),
    ('peach', '#FFB38A', '#FF9A76', '#F79A80'),
    ('watermelon', '#FF6F86', '#66BB6A', '#F5708A'),
    ('dragonfruit', '#F48FB1', '#E040A0', '#E0609E'),
]
STROKE = f'stroke="{PLUM}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"'


def mix(a, b, t):
    a = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return '#%02X%02X%02X' % tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def grad(gid, colour):
    return (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">'
            f'<stop offset="0%" stop-color="{mix(colour, CREAM, 0.35)}"/>'
            f'<stop offset="100%" stop-color="{colour}"/></linearGradient>')


def svg(name, w, h, body, defs=''):
    with open(os.path.join(OUT, name + '.svg'), 'w') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                f'<defs>{defs}</defs>{body}</svg>\n')


def shine(x, y, rx, ry):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{CREAM}" opacity="0.6"/>'


def whole_fruit(i, name, flesh, skin, _):
    g = grad('g', skin)
    if name == 'strawberry':
        body = (f'<path d="M40 70 Q120 20 200 70 Q210 170 120 250 Q30 170 40 70Z" fill="url(#g)" {STROKE}/>'
                + ''.join(f'<circle cx="{x}" cy="{y}" r="5" fill="{GOLD}"/>' for x, y in
                          [(80, 100), (120, 120), (160, 100), (100, 160), (140, 160), (120, 200)])
                + f'<path d="M70 62 L100 40 L120 60 L140 40 L170 62 Q120 80 70 62Z" fill="{MINT}" {STROKE}/>'
                + shine(80, 90, 18, 10))
    elif name == 'cherry':
        body = (f'<path d="M90 150 Q110 60 150 30 M170 150 Q160 80 150 30" fill="none" {STROKE}/>'
                f'<circle cx="80" cy="180" r="55" fill="url(#g)" {STROKE}/>'
                f'<circle cx="170" cy="180" r="55" fill="url(#g)" {STROKE}/>'
                f'<path d="M150 30 Q190 20 205 45 Q175 55 150 30Z" fill="{MINT}" {STROKE}/>'
                + shine(62, 162, 14, 9) + shine(152, 162, 14, 9))
    elif name == 'peach':
        body = (f'<circle cx="120" cy="140" r="100" fill="url(#g)" {STROKE}/>'
                f'<path d="M120 45 Q100 140 120 235" fill="none" stroke="{PLUM}" stroke-width="3" opacity="0.6"/>'
                f'<path d="M120 42 Q150 10 185 25 Q160 55 120 42Z" fill="{MINT}" {STROKE}/>' + shine(75, 95, 22, 13))
    elif name == 'watermelon':
        body = (f'<ellipse cx="120" cy="140" rx="112" ry="92" fill="url(#g)" {STROKE}/>'
                + ''.join(f'<path d="M{x} 55 Q{x + 15} 140 {x} 225" fill="none" stroke="#2E7D32" stroke-width="10" opacity="0.55"/>'
                          for x in (60, 100, 140, 180)) + shine(70, 90, 22, 12))
    else:
        body = (f'<ellipse cx="120" cy="140" rx="90" ry="100" fill="url(#g)" {STROKE}/>'
                + ''.join(f'<path d="M{x} {y} q-20 -25 -5 -45 q10 20 25 35z" fill="{MINT}" {STROKE}/>'
                          for x, y in [(60, 110), (180, 120), (110, 60), (130, 200), (70, 190)])
                + shine(85, 85, 20, 12))
    svg(f'fruit_{name}', 240, 260, body, g)


def slices(name, flesh, skin, n):
    """A fruit lying on the board, as n slices from left to right."""
    w = 360 // n
    defs = grad('s', skin) + grad('f', flesh)
    for k in range(n):
        body = (f'<g transform="translate({-k * w} 0)">'
                f'<ellipse cx="180" cy="110" rx="172" ry="100" fill="url(#s)" {STROKE}/>'
                f'<ellipse cx="180" cy="110" rx="150" ry="80" fill="url(#f)"/>'
                + ''.join(f'<ellipse cx="{x}" cy="{y}" rx="5" ry="8" fill="{PLUM}"/>'
                          for x, y in [(90, 90), (150, 130), (210, 85), (270, 125), (120, 60), (240, 150)])
                + (f'<line x1="{(k + 1) * w}" y1="20" x2="{(k + 1) * w}" y2="200" stroke="{PLUM}" stroke-width="3" opacity="0.5"/>' if k < n - 1 else '')
                + '</g>')
        svg(f'slice_{name}_{k}', w, 220, body, defs)


def half(name, flesh, skin):
    defs = grad('s', skin) + grad('f', flesh)
    for side, flip in (('left', 1), ('right', -1)):
        body = (f'<g transform="translate({60 if flip == 1 else 180} 0) scale({flip} 1) translate(-120 0)">'
                f'<path d="M120 40 A100 100 0 0 0 120 240 Z" fill="url(#f)" {STROKE}/>'
                f'<circle cx="115" cy="140" r="30" fill="#A0522D" {STROKE}/></g>')
        svg(f'half_{name}_{side}', 240, 260, body, defs)


def plate(name, flesh, skin, colour):
    defs = grad('p', CREAM) + grad('f', flesh)
    chunks = ''.join(f'<rect x="{x}" y="{y}" width="50" height="44" rx="12" fill="url(#f)" {STROKE}/>'
                     for x, y in [(70, 40), (130, 30), (190, 45), (100, 80), (160, 82)])
    svg(f'plate_{name}', 320, 170, f'<ellipse cx="160" cy="120" rx="150" ry="42" fill="url(#p)" {STROKE}/>{chunks}', defs)
    svg(f'piece_{name}', 80, 70, f'<rect x="8" y="8" width="64" height="54" rx="16" fill="url(#f)" {STROKE}/>' + shine(26, 22, 10, 6), defs)


def colour_sets(name, colour):
    c = colour
    dark = mix(c, PLUM, 0.25)
    defs = grad('j', c) + grad('d', dark)
    # juice in the grinder jar: lower (body) and upper (froth)
    svg(f'jar_juice_low_{name}', 300, 260, f'<path d="M10 10 H290 L270 250 H30 Z" fill="url(#d)"/>', defs)
    svg(f'jar_juice_up_{name}', 300, 80, f'<path d="M10 40 Q75 0 150 40 T290 40 V80 H10Z" fill="url(#j)"/>'
        + ''.join(f'<circle cx="{x}" cy="30" r="9" fill="{CREAM}" opacity="0.55"/>' for x in (60, 150, 240)), defs)
    # the jug of the bowl phase
    svg(f'jug_low_{name}', 190, 160, f'<path d="M10 10 H180 L170 150 H20Z" fill="url(#d)"/>', defs)
    svg(f'jug_up_{name}', 190, 60, f'<path d="M10 30 Q95 0 180 30 V60 H10Z" fill="url(#j)"/>', defs)
    # juice in the bowl, mixture stages, compact layers, stream, cheeks
    svg(f'bowl_juice_{name}', 360, 110, f'<ellipse cx="180" cy="55" rx="170" ry="48" fill="url(#j)"/>', defs)
    for s in range(4):
        t = 0.6 - s * 0.2
        swirl = ''.join(f'<path d="M{60 + k * 60} {40 + (k + s) % 3 * 12} q30 -20 60 0" fill="none" stroke="{CREAM}" stroke-width="6" opacity="{0.2 + 0.15 * (3 - s)}"/>' for k in range(4))
        svg(f'mix_{name}_{s}', 360, 120, f'<ellipse cx="180" cy="60" rx="172" ry="52" fill="{mix(c, CREAM, t)}"/>{swirl}'
            + shine(110, 40, 40, 10))
    svg(f'tiny_layer_{name}', 200, 200, f'<circle cx="100" cy="100" r="92" fill="url(#j)"/>'
        + ''.join(f'<circle cx="{x}" cy="{y}" r="4" fill="{CREAM}" opacity="0.7"/>' for x, y in [(70, 70), (120, 60), (140, 120), (80, 130)])
        + shine(70, 60, 26, 14), defs)
    svg(f'drip_{name}', 60, 90, f'<path d="M30 8 Q56 50 30 82 Q4 50 30 8Z" fill="url(#j)" {STROKE}/>', defs)
    svg(f'blush_{name}', 560, 160,
        f'<defs><radialGradient id="b" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="{c}" stop-opacity="0.85"/>'
        f'<stop offset="100%" stop-color="{c}" stop-opacity="0"/></radialGradient></defs>'
        f'<ellipse cx="90" cy="80" rx="88" ry="60" fill="url(#b)"/><ellipse cx="470" cy="80" rx="88" ry="60" fill="url(#b)"/>')
    svg(f'swatch_{name}', 120, 120, f'<circle cx="60" cy="60" r="50" fill="url(#j)" {STROKE}/>' + shine(45, 42, 14, 8), defs)


def tools():
    svg('board', 760, 300, grad('w', '#E8B98A') +
        '', '')
    svg('board', 760, 300, f'<rect x="10" y="40" width="700" height="230" rx="60" fill="url(#w)" {STROKE}/>'
        f'<circle cx="670" cy="155" r="22" fill="{CREAM}" {STROKE}/>'
        f'<path d="M80 120 H560 M100 200 H520" stroke="{PLUM}" stroke-width="3" opacity="0.35"/>', grad('w', '#E8B98A'))
    svg('knife', 120, 420, f'<path d="M30 20 Q90 40 90 200 L90 250 H30Z" fill="url(#m)" {STROKE}/>'
        f'<rect x="22" y="250" width="76" height="150" rx="30" fill="url(#h)" {STROKE}/>'
        f'<circle cx="60" cy="300" r="8" fill="{CREAM}"/><circle cx="60" cy="350" r="8" fill="{CREAM}"/>' + shine(50, 90, 8, 40),
        grad('m', '#CFD8DC') + grad('h', ROSE))
    svg('jar_back', 360, 460, f'<path d="M20 20 H340 L300 400 H60Z" fill="{CREAM}" opacity="0.55" {STROKE}/>', '')
    svg('jar_front', 360, 460, f'<path d="M20 20 H340 L300 400 H60Z" fill="none" {STROKE}/>'
        f'<path d="M60 60 L90 350" stroke="{CREAM}" stroke-width="18" opacity="0.6"/>'
        f'<rect x="30" y="390" width="300" height="64" rx="24" fill="url(#b)" {STROKE}/>'
        f'<circle cx="180" cy="422" r="14" fill="{GOLD}" {STROKE}/>', grad('b', LILAC))
    svg('blade', 200, 60, f'<path d="M100 30 L20 10 L20 50Z M100 30 L180 50 L180 10Z" fill="#CFD8DC" {STROKE}/>'
        f'<circle cx="100" cy="30" r="14" fill="{PLUM}"/>', '')
    svg('lid', 380, 110, f'<rect x="10" y="40" width="360" height="60" rx="26" fill="url(#l)" {STROKE}/>'
        f'<rect x="150" y="8" width="80" height="40" rx="16" fill="url(#l)" {STROKE}/>' + shine(90, 60, 40, 8), grad('l', ROSE))
    svg('pulp', 300, 120, ''.join(f'<rect x="{x}" y="{y}" width="46" height="40" rx="12" fill="{CREAM}" opacity="0.8" {STROKE}/>'
                                  for x, y in [(20, 60), (80, 50), (140, 66), (200, 52), (250, 70), (110, 10), (180, 14)]), '')
    for state, colour in (('off', ROSE), ('on', mix(ROSE, PLUM, 0.35))):
        svg(f'grind_button_{state}', 300, 140, f'<rect x="8" y="20" width="284" height="112" rx="56" fill="{mix(colour, PLUM, 0.3)}"/>'
            f'<rect x="8" y="{14 if state == "off" else 20}" width="284" height="106" rx="53" fill="url(#g)" {STROKE}/>'
            + shine(90, 40, 50, 10), grad('g', colour))
    svg('bar_track', 520, 60, f'<rect x="6" y="6" width="508" height="48" rx="24" fill="{CREAM}" {STROKE}/>'
        f'<rect x="133" y="12" width="4" height="36" fill="{PLUM}" opacity="0.5"/><rect x="258" y="12" width="4" height="36" fill="{PLUM}" opacity="0.5"/>'
        f'<rect x="258" y="12" width="128" height="36" fill="{MINT}" opacity="0.6"/><rect x="384" y="12" width="4" height="36" fill="{PLUM}" opacity="0.5"/>', '')
    svg('bar_fill', 500, 40, f'<rect x="0" y="0" width="500" height="40" rx="20" fill="url(#g)"/>', grad('g', LILAC))
    svg('jug', 240, 300, f'<path d="M30 30 H190 L180 280 H40Z" fill="{CREAM}" opacity="0.6" {STROKE}/>'
        f'<path d="M190 70 Q240 90 230 160 Q220 200 182 210" fill="none" {STROKE}/>'
        f'<path d="M30 30 L6 10" {STROKE}/>' + shine(70, 110, 10, 50), '')
    svg('stream', 40, 300, f'<rect x="8" y="0" width="24" height="300" rx="12" fill="{CREAM}"/>', '')
    svg('scoop', 300, 120, f'<rect x="150" y="50" width="140" height="28" rx="14" fill="url(#h)" {STROKE}/>'
        f'<path d="M10 40 Q80 130 160 40Z" fill="#E0E0E0" {STROKE}/>', grad('h', LILAC))
    svg('cream_blob', 130, 80, f'<path d="M10 70 Q10 20 50 24 Q65 0 90 22 Q124 24 120 70Z" fill="{CREAM}" {STROKE}/>', '')
    svg('cream_in_bowl', 200, 70, f'<ellipse cx="100" cy="38" rx="90" ry="28" fill="{CREAM}" {STROKE}/>', '')
    svg('syrup_bottle', 170, 300, f'<rect x="60" y="10" width="50" height="60" rx="10" fill="url(#c)" {STROKE}/>'
        f'<path d="M30 90 Q30 64 85 64 Q140 64 140 90 V280 H30Z" fill="url(#b)" {STROKE}/>'
        f'<rect x="44" y="140" width="82" height="90" rx="12" fill="{CREAM}" {STROKE}/>'
        f'<path d="M85 160 V210 M60 185 H110" stroke="{ROSE}" stroke-width="14" stroke-linecap="round"/>' + shine(52, 120, 8, 30),
        grad('b', '#FFB74D') + grad('c', LILAC))
    svg('syrup_pouring', 170, 300, f'<path d="M30 90 Q30 64 85 64 Q140 64 140 90 V280 H30Z" fill="#FFB74D" opacity="0.35"/>'
        f'<path d="M85 10 Q95 40 85 70" stroke="#FFB74D" stroke-width="14" fill="none" stroke-linecap="round"/>', '')
    svg('syrup_in_bowl', 220, 60, f'<ellipse cx="110" cy="30" rx="100" ry="22" fill="#FFB74D" opacity="0.8"/>', '')
    svg('powder_cup', 200, 170, f'<path d="M10 30 H190 L160 160 H40Z" fill="url(#g)" {STROKE}/>'
        f'<rect x="60" y="70" width="80" height="40" rx="10" fill="{CREAM}" {STROKE}/>', grad('g', LILAC))
    svg('powder', 170, 50, f'<ellipse cx="85" cy="25" rx="80" ry="20" fill="{CREAM}"/>'
        + ''.join(f'<circle cx="{x}" cy="20" r="5" fill="{GOLD}"/>' for x in (40, 85, 130)), '')
    svg('powder_in_bowl', 300, 70, f'<ellipse cx="150" cy="35" rx="140" ry="26" fill="{CREAM}" opacity="0.9"/>'
        + ''.join(f'<circle cx="{x}" cy="30" r="5" fill="{GOLD}"/>' for x in (60, 120, 180, 240)), '')
    svg('bowl_back', 480, 300, f'<ellipse cx="240" cy="80" rx="226" ry="66" fill="{mix(BLUSH, PLUM, 0.15)}" {STROKE}/>', '')
    svg('bowl_front', 480, 300, f'<path d="M14 80 Q20 290 240 290 Q460 290 466 80 Q460 146 240 146 Q20 146 14 80Z" fill="url(#g)" {STROKE}/>'
        + shine(100, 190, 30, 40), grad('g', BLUSH))
    for k, (base, lid) in enumerate([(ROSE, GOLD), (LILAC, CREAM), (MINT, ROSE)]):
        svg(f'compact_{k}', 260, 260, f'<circle cx="130" cy="140" r="116" fill="url(#b)" {STROKE}/>'
            f'<circle cx="130" cy="140" r="96" fill="{mix(base, PLUM, 0.35)}"/>'
            f'<path d="M40 40 Q130 -10 220 40" fill="none" stroke="{lid}" stroke-width="14" stroke-linecap="round"/>' + shine(80, 80, 24, 12),
            grad('b', base))
    svg('brush', 120, 440, f'<path d="M30 30 Q60 -10 90 30 Q110 110 84 140 H36 Q10 110 30 30Z" fill="url(#t)" {STROKE}/>'
        f'<rect x="34" y="136" width="52" height="50" rx="8" fill="{GOLD}" {STROKE}/>'
        f'<rect x="44" y="184" width="32" height="240" rx="16" fill="url(#h)" {STROKE}/>', grad('t', '#E8C3A8') + grad('h', PLUM))
    svg('brush_loaded', 120, 160, f'<path d="M30 30 Q60 -10 90 30 Q110 110 84 140 H36 Q10 110 30 30Z" fill="{ROSE}" opacity="0.75"/>', '')
    svg('table', 1080, 360, f'<rect x="6" y="40" width="1068" height="320" rx="40" fill="url(#g)" {STROKE}/>'
        f'<rect x="6" y="40" width="1068" height="40" rx="20" fill="{CREAM}" opacity="0.5"/>', grad('g', '#E8B98A'))
    svg('shelf', 1000, 60, f'<rect x="6" y="10" width="988" height="40" rx="20" fill="url(#g)" {STROKE}/>', grad('g', '#E8B98A'))
    svg('bg_kitchen', 1080, 1920,
        f'<rect width="1080" height="1920" fill="url(#g)"/>'
        + ''.join(f'<rect x="{x}" y="{y}" width="120" height="120" fill="{CREAM}" opacity="0.25"/>'
                  for x in range(0, 1080, 240) for y in range(0, 1200, 240))
        + f'<rect y="1200" width="1080" height="720" fill="{mix(BLUSH, CREAM, 0.3)}"/>',
        '<linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#FFF3E0"/><stop offset="100%" stop-color="#F8BBD0"/></linearGradient>')
    svg('ready_card', 800, 260, f'<rect x="10" y="10" width="780" height="240" rx="50" fill="url(#g)" {STROKE}/>', grad('g', CREAM))


def main():
    os.makedirs(OUT, exist_ok=True)
    for i, (name, flesh, skin, colour) in enumerate(FRUITS):
        whole_fruit(i, name, flesh, skin, colour)
        plate(name, flesh, skin, colour)
        colour_sets(name, colour)
    slices('watermelon', '#FF6F86', '#66BB6A', 4)
    slices('dragonfruit', '#FCE4EC', '#E040A0', 2)
    half('peach', '#FFCC80', '#FF9A76')
    tools()


if __name__ == '__main__':
    main()
