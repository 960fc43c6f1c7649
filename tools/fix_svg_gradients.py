# Rewrites unitless gradient coordinates in SVG sprites as percentages, which
# the SVG rasteriser reads correctly. Usage: tools/fix_svg_gradients.py assets/sprites
import re, sys, pathlib
attr = re.compile(r'\b(x1|y1|x2|y2|cx|cy|r|fx|fy)="(-?[0-9]*\.?[0-9]+)"')
tag = re.compile(r'<(linearGradient|radialGradient)\b[^>]*>')
def fix_tag(m):
    t = m.group(0)
    if 'userSpaceOnUse' in t: return t
    return attr.sub(lambda a: f'{a.group(1)}="{float(a.group(2))*100:g}%"', t)
n = 0
for p in pathlib.Path(sys.argv[1]).rglob('*.svg'):
    s = p.read_text(); s2 = tag.sub(fix_tag, s)
    if s2 != s: p.write_text(s2); n += 1
print(n, "files fixed")
