#!/usr/bin/env python3
"""Writes the blush-on level file (assets/scenes/levels/blush_on.json).
Run the scene formatter over it afterwards."""
import json
import os

HERE = os.path.dirname(__file__)
OUT = os.path.join(HERE, '..', '..', 'assets', 'scenes', 'levels', 'blush_on.json')
FRUITS = ['strawberry', 'cherry', 'peach', 'watermelon', 'dragonfruit']
LABELS = ['Strawberry', 'Cherry', 'Peach', 'Watermelon', 'Dragon fruit']
COLOURS = [[0.937, 0.353, 0.471, 1], [0.784, 0.220, 0.431, 1], [0.969, 0.604, 0.502, 1],
           [0.961, 0.439, 0.541, 1], [0.878, 0.376, 0.620, 1]]
PLUM = [0.416, 0.106, 0.302, 1]
CREAM = [1.0, 0.953, 0.878, 1]
S = 'blush_on/'
M = 'BlushOnManager'


def obj(name, size, at, comps=(), children=(), **kw):
    o = {'name': name, 'size': list(size), 'anchored': list(at)}
    o.update(kw)
    if comps:
        o['components'] = list(comps)
    if children:
        o['children'] = list(children)
    return o


def img(sprite, ray=False, **kw):
    c = {'type': 'Image', 'raycastTarget': ray, 'sprite': sprite}
    c.update(kw)
    return c


def text(t, size=48, colour=PLUM):
    return {'type': 'Text', 'text': t, 'fontSize': size, 'color': colour, 'bold': True, 'alignment': 4}


def tween(tid, kind, to, duration=0.4, ease='OutBack', **kw):
    c = {'type': 'DesignerTween', 'id': tid, 'kind': kind, 'to': to, 'duration': duration, 'ease': ease,
         'loops': 1, 'autoplay': False, 'autoKill': True}
    c.update(kw)
    return c


def pop_in():
    return tween('In', 'scale', [1, 1, 1], from_=None) if False else tween('In', 'scale', [1, 1, 1], **{'from': [0, 0, 1], 'useFrom': True})


def pop_out():
    return tween('Out', 'scale', [0, 0, 1], ease='InBack')


def pulse(scale=1.12):
    return {'type': 'DesignerTween', 'id': 'Start', 'kind': 'scale', 'to': [scale, scale, 1], 'duration': 0.55,
            'ease': 'InOutSine', 'loops': -1, 'autoplay': True, 'autoKill': True, 'loopType': 'Yoyo'}


def call(component, op, arg=None, target='.'):
    c = {'target': target, 'component': component, 'call': op}
    if arg is not None:
        c['arg'] = arg
    return c


def button(calls):
    return {'type': 'Button', 'onClick': calls, 'transition': 1, 'pressedColor': [0.9, 0.82, 0.88, 1]}


def drag(indicator=None, **kw):
    c = {'type': 'MyDragScript', 'canvas': '/Canvas', 'ClampType': 1, 'Position': 0, 'Indicate': 0}
    if indicator:
        c.update({'Indicate': 1, 'IndicatorImg': indicator})
    c.update(kw)
    return c


def box(size, offset=(0, 0), **kw):
    c = {'type': 'BoxCollider2D', 'size': list(size), 'offset': list(offset)}
    c.update(kw)
    return c


def hint(name, at, active=False, rot=0):
    return obj(name, (110, 126), at, [img('lipstick/hint_arrow.svg'), pulse(1.15)], active=active, rotation=[0, 0, 0])


def place(name, at, rot=0):
    return obj(name, (10, 10), at, rotation=[0, 0, 0])


def next_button(name, at, calls, label='Next'):
    return obj(name, (380, 130), at, [img('shell/button_mint.svg', True), button(calls), pulse(1.06)],
               [obj('Label', (340, 100), (0, 4), [text(label, 52, CREAM)])], active=False)


def particles(name, at, colour, sprite='lipstick/stream.svg', direction=(0, -1), rate=70):
    return obj(name, (10, 10), at, [{
        'type': 'ParticleSystem', 'sprite': sprite, 'playOnAwake': False, 'looping': True, 'duration': 1.0,
        'rateOverTime': rate, 'startSpeed': [180, 320], 'startSize': [16, 30], 'startLifetime': [0.35, 0.6],
        'spreadAngle': 18, 'gravity': 700, 'direction': list(direction), 'sizeOverLife': {'start': 1.0, 'end': 0.5},
        'fadeOut': True, 'maxParticles': 120, 'startColor': colour}])


def header(t):
    return obj('Header', (900, 90), (0, 470), [text(t, 46)])


def choice_row(prefix, sprites, op, size=180):
    n = len(sprites)
    step = 190
    return [obj(f'{prefix}{i}', (size, size), (-(n - 1) * step / 2 + i * step, -10),
                [img('lipstick/choice_off.svg', True), button([call(M, op, i)]),
                 tween('In', 'scale', [1, 1, 1], **{'from': [1.35, 1.35, 1], 'useFrom': True})],
                [obj('Icon', (size - 50, size - 50), (0, 0), [img(sprites[i], preserveAspect=True)])])
            for i in range(n)]


# ---------- phase 0: the fruit ----------
def knife_tweens():
    return [tween('Cut', 'localMove', [0, -260, 0], 0.6, 'InOutSine', relative=True)]


def phase0():
    fruits = []
    for i, f in enumerate(FRUITS):
        if f == 'peach':
            fruits.append(obj('Fruit2', (240, 260), (0, 40), [
                img(S + 'fruit_peach.svg'), box((200, 220)),
                {'type': 'FM1Ph1SingleCut', 'Blush_B': True, 'BM': '.', 'FMM1': '.',
                 'AfterCut': ['Phase0/Fruit2/HalfLeft', 'Phase0/Fruit2/HalfRight'],
                 'knife': 'Phase0/Fruit2/CutKnife', 'SC': 'Phase0/SC_Second'}], [
                obj('HalfLeft', (240, 260), (-10, 0), [img(S + 'half_peach_left.svg'),
                    tween('Cut', 'localMove', [-90, -10, 0], 0.5, 'OutBack', relative=True)], active=False),
                obj('HalfRight', (240, 260), (10, 0), [img(S + 'half_peach_right.svg'),
                    tween('Cut', 'localMove', [90, -10, 0], 0.5, 'OutBack', relative=True)], active=False),
                obj('CutKnife', (120, 420), (0, 230), [img(S + 'knife.svg')] + knife_tweens(), active=False,
                    rotation=[0, 0, 180])], active=False))
        elif f in ('watermelon', 'dragonfruit'):
            n = 4 if f == 'watermelon' else 2
            w = 360 // n
            sl = [obj(f'Slice{k}', (w, 220), (-180 + w / 2 + k * w, 0), [
                img(S + f'slice_{f}_{k}.svg'), box((w * 0.6, 200), (w / 2, 0), enabled=(k == 0)),
                tween('Cut', 'localMove', [-40 - 20 * (n - k), -70, 0], 0.5, 'OutQuad', relative=True)])
                for k in range(n)]
            sl.append(obj('CutKnife', (120, 420), (0, 0), [img(S + 'knife.svg')], active=False,
                          rotation=[0, 0, 180], pivot=[0.5, 0.05]))
            fruits.append(obj(f'Fruit{i}', (360, 220), (0, 40), [{
                'type': 'FM1Ph1MultipleCut', 'BM': '.', 'FMM1': '.', 'B_BlushOn': True,
                'Knife_T1_Y': 'Phase0/Places/KnifeTop', 'Knife_T2_Y': 'Phase0/Places/KnifeBottom',
                'Knife_T3_Y': 'Phase0/Places/KnifePark', 'Knife_T_Final': 'Phase0/Places/KnifeRest',
                'Ob_Slices': [f'Phase0/Fruit{i}/Slice{k}' for k in range(n)],
                'Ob_Knife': f'Phase0/Fruit{i}/CutKnife', 'SC': 'Phase0/SC_Second'}], sl, active=False))
        else:
            fruits.append(obj(f'Fruit{i}', (240, 260), (0, 40), [img(S + f'fruit_{f}.svg')], active=False))
    return obj('Phase0', (0, 0), (0, 0), [], [
        header('Pick a fruit for the blush'),
        obj('Board', (760, 300), (0, 20), [img(S + 'board.svg')]),
        *fruits,
        obj('Places', (0, 0), (0, 0), [], [place('KnifeTop', (0, 260)), place('KnifeBottom', (0, -120)),
                                           place('KnifePark', (0, 260)), place('KnifeRest', (360, -150))]),
        obj('Knife', (120, 420), (380, -200), [img(S + 'knife.svg', True), {'type': 'CanvasGroup'},
            drag('Phase0/Knife/Knife_Indica', Position=1), box((90, 200), (0, 110)), pop_in()],
            [obj('Knife_Indica', (110, 126), (0, 330), [img('lipstick/hint_arrow.svg'), pulse(1.15)])], tag='Collision_ob', active=False, pivot=[0.5, 0.2]),
        obj('SC_Second', (1000, 300), (0, -640), [img('lipstick/panel.svg', True),
            {'type': 'ScrollRect', 'content': 'Phase0/SC_Second/Row', 'horizontal': True, 'vertical': False},
            pop_out()], [
            obj('Row', (960, 240), (0, 0), [], choice_row('Fruit', [S + f'fruit_{f}.svg' for f in FRUITS],
                                                          'FruitbtnOnclick', 170)),
            hint('Fruit_Indica', (-380, 150), True, 180)]),
        next_button('ob_nxt', (0, -380), [call(M, 'PhaseChange', 1)]),
    ], anchorMin=[0, 0], anchorMax=[1, 1])


# ---------- phase 1: the grinder ----------
def phase1():
    jar_places, jar_pieces, plates, juices = [], [], [], []
    spots = [(-70, -120, 15), (60, -130, -20), (0, -60, 5)]
    for i, f in enumerate(FRUITS):
        jar_places.append(obj(f'Places{i}', (0, 0), (0, 0), [], [place(f'P{j}', (x, y), r) for j, (x, y, r) in enumerate(spots)]))
        jar_pieces.append(obj(f'Pieces{i}', (0, 0), (-300, -300), [], [
            obj(f'Piece{j}', (80, 70), (-40 + 40 * j, 20), [img(S + f'piece_{f}.svg')], scale=[0, 0, 1]) for j in range(3)]))
        plates.append(obj(f'Plate{i}', (320, 170), (-300, -300), [
            img(S + f'plate_{f}.svg', True), {'type': 'CanvasGroup'}, drag(), box((280, 150)), pop_out()],
            tag='Collision_ob', active=False))
        juices.append(obj(f'JuiceLow{i}', (300, 260), (0, -40), [img(S + f'jar_juice_low_{f}.svg', color=[1, 1, 1, 0])], active=False))
        juices.append(obj(f'JuiceUp{i}', (300, 80), (0, 110), [img(S + f'jar_juice_up_{f}.svg', color=[1, 1, 1, 0]), {
            'type': 'AnimationPlayer', 'enabled': False, 'clips': [{'name': 'Froth', 'length': 1.2, 'loop': True, 'tracks': [
                {'property': 'scale', 'keys': [{'time': 0, 'value': 1}, {'time': 0.6, 'value': 1.06}, {'time': 1.2, 'value': 1}]}]}]}],
            active=False))
    grinder = obj('Grander', (360, 460), (0, 130), [img(S + 'jar_back.svg'),
        {'type': 'DesignerTween', 'id': 'Shake', 'kind': 'shake', 'to': [0, 0, 6], 'duration': 0.5, 'ease': 'Linear',
         'loops': -1, 'autoplay': False, 'autoKill': False, 'vibrato': 20, 'randomness': 90, 'fadeOut': False}], [
        obj('Pulp', (300, 120), (0, -120), [img(S + 'pulp.svg')]),
        *jar_places, *juices,
        obj('Blade', (200, 60), (0, -150), [img(S + 'blade.svg'), {
            'type': 'AnimationPlayer', 'enabled': False, 'clips': [{'name': 'Spin', 'length': 0.3, 'loop': True, 'tracks': [
                {'property': 'scale', 'keys': [{'time': 0, 'value': [1, 1]}, {'time': 0.15, 'value': [-1, 1]}, {'time': 0.3, 'value': [1, 1]}]}]}]}]),
        obj('JarFront', (360, 460), (0, 0), [img(S + 'jar_front.svg')]),
        obj('Mouth', (300, 200), (0, 120), [box((300, 260)), {
            'type': 'GranderCollision', 'BM_Bool': True, 'BM': '.', 'G_btn': 'Phase1/Controls/GrindButton',
            'Fruits_pieces': [{'Obj': [f'Phase1/Pieces{i}/Piece{j}' for j in range(3)]} for i in range(5)],
            'Fruits_Pos': [{'Pos': [f'Phase1/Grander/Places{i}/P{j}' for j in range(3)]} for i in range(5)],
            'T1': 'Phase1/Places/AboveJar', 'Lid_Pos': 'Phase1/Places/LidOn', 'Ob_btn_Indica': 'Phase1/Controls'}]),
    ])
    return obj('Phase1', (0, 0), (0, 0), [], [
        obj('SC_Header', (900, 90), (0, 470), [text('Drop the fruit in, close the lid', 46),
            {'type': 'ScrollRect', 'horizontal': False, 'vertical': False}, pop_out()]),
        grinder, *plates, *jar_pieces,
        obj('Lid', (380, 110), (300, -330), [img(S + 'lid.svg', True), {'type': 'CanvasGroup'}, drag(),
            box((340, 100)), pop_in()], tag='Collision_ob_2', scale=[0, 0, 1]),
        obj('Places', (0, 0), (0, 0), [], [place('AboveJar', (-60, 430), -120), place('LidOn', (0, 390))]),
        obj('Verdict', (700, 120), (0, -20), [text('', 80, [0.85, 0.15, 0.4, 1])], scale=[0, 0, 1], active=False),
        obj('Controls', (0, 0), (0, -540), [], [
            obj('Bar', (520, 60), (0, 130), [img(S + 'bar_track.svg')], [
                obj('Fill', (500, 40), (0, 0), [img(S + 'bar_fill.svg', imageType=3, fillMethod=0, fillOrigin=0, fillAmount=0)])],
                active=False),
            obj('GrindButton', (300, 140), (-150, 0), [img(S + 'grind_button_off.svg', True), {
                'type': 'Graendarbtn', 'enabled': False, 'SC': 'Phase1/SC_Header', 'GC': 'Phase1/Grander/Mouth', 'BM': '.',
                'fill': 'Phase1/Controls/Bar/Fill', 'Bar': 'Phase1/Controls/Bar', 'Sp_off': S + 'grind_button_off.svg',
                'Sp_On': S + 'grind_button_on.svg', 'txt': 'Phase1/Verdict', 'Grander_Indica': 'Phase1/Controls/Grander_Indica',
                'Ob_Grander': 'Phase1/Grander'}], [obj('Label', (260, 90), (0, 8), [text('Hold', 46, CREAM)])]),
            obj('QuickButton', (300, 140), (200, 0), [img('shell/button_mint.svg', True),
                button([call(M, 'btnOnClick'), call(M, 'GraderbtnOnClick')])],
                [obj('Label', (260, 90), (0, 6), [text('One tap', 42, CREAM)])]),
            hint('Grander_Indica', (-150, 150), False, 180),
        ], active=False),
        next_button('Next_btn', (0, -740), [call(M, 'PhaseChange', 2)]),
    ], anchorMin=[0, 0], anchorMax=[1, 1], active=False)


# ---------- phase 2: the bowl ----------
def phase2():
    ingredient = lambda name, at, sprite, size, tag, children, comps=(), active=False: obj(
        name, size, at, [img(sprite, True), {'type': 'CanvasGroup'}, drag(), box((size[0] * 0.8, size[1] * 0.8)),
                         pop_in(), pop_out(), *comps], children, tag=tag, active=active)
    bowl = obj('Bowl', (480, 300), (0, -40), [
        img(S + 'bowl_back.svg', True), {'type': 'CanvasGroup'}, drag(None, enabled=False), box((420, 220)),
        {'type': 'BowlScript', 'BM': '.', 'Juice_pos': 'Phase2/Places/JuicePos',
         'JuiceUpperLayer': 'Phase2/Jug/Upper', 'JuiceLowerLayer': 'Phase2/Jug/Lower', 'Juice_Layer': 'Phase2/Jug/Stream',
         'Juice_Particles': 'Phase2/P_Juice', 'Bowl_JuiceBowlLayer': 'Phase2/Bowl/Juice',
         'Coconut_Cream_layer': 'Phase2/CoconutCream/Cream', 'Coconut_Cream_InBowl': 'Phase2/Bowl/Cream',
         'MedicalSyrup_Pos': 'Phase2/Places/SyrupPos', 'Medical_syrup_Undroping': 'Phase2/MedicalSyrup',
         'Medical_syrup_droping': 'Phase2/MedicalSyrup/Pouring', 'Medical_syrup_Layer': 'Phase2/Bowl/Syrup',
         'P_Medical_syrup': 'Phase2/P_Syrup', 'Powder_Pos': 'Phase2/Places/PowderPos',
         'img_Powder_layer': 'Phase2/PowderCup/Powder', 'img_powder_layerInbowl': 'Phase2/Bowl/Powder',
         'P_Powder': 'Phase2/P_Powder', 'Bowl_Pos': 'Phase2/Places/BowlPos', 'Spoon_ob': 'Phase2/Spoon',
         'Spoon_ob_Indica': 'Phase2/SpoonHint', 'img_Indic': 'Phase2/BowlHint'}], [
        obj('Juice', (360, 110), (0, 60), [img(S + 'bowl_juice_strawberry.svg')], scale=[0, 0, 1]),
        obj('Cream', (200, 70), (-40, 70), [img(S + 'cream_in_bowl.svg', enabled=False)]),
        obj('Syrup', (220, 60), (50, 70), [img(S + 'syrup_in_bowl.svg')], scale=[0, 0, 1]),
        obj('Powder', (300, 70), (0, 66), [img(S + 'powder_in_bowl.svg', color=[1, 1, 1, 0])]),
        obj('Mixture', (360, 120), (0, 64), [
            img(S + 'mix_strawberry_3.svg', color=[1, 1, 1, 0], imageType=3, fillMethod=1, fillOrigin=0),
            box((340, 120)), {'type': 'Mixture', 'BM': '.', 'Bowl': 'Phase2/Bowl', 'Bowl_Pos': 'Phase2/Places/BowlAfter',
                              'Spoon_Ob': 'Phase2/Spoon'}]),
        obj('Front', (480, 300), (0, 0), [img(S + 'bowl_front.svg')]),
        obj('Drip', (60, 90), (200, 40), [img(S + 'drip_strawberry.svg')]),
    ], tag='Collision_ob')
    return obj('Phase2', (0, 0), (0, 0), [], [
        header('Pour everything into the bowl'),
        obj('Ingredents', (1000, 60), (0, 230), [img(S + 'shelf.svg')]),
        ingredient('Jug', (-330, 360), S + 'jug.svg', (240, 300), 'Collision_ob', [
            obj('Lower', (190, 160), (-10, -50), [img(S + 'jug_low_strawberry.svg')]),
            obj('Upper', (190, 60), (-10, 50), [img(S + 'jug_up_strawberry.svg')]),
            obj('Stream', (40, 300), (-110, -160), [img('lipstick/stream.svg', color=[1, 1, 1, 0], imageType=3, fillMethod=1,
                                                         fillOrigin=1)], rotation=[0, 0, 90])], active=True),
        ingredient('CoconutCream', (330, 330), S + 'scoop.svg', (300, 120), 'Collision_ob_2', [
            obj('Cream', (130, 80), (-80, 40), [img(S + 'cream_blob.svg')])]),
        obj('MedicalSyrup', (170, 300), (330, 360), [img(S + 'syrup_bottle.svg', True), {'type': 'CanvasGroup'}, drag(),
            box((140, 260)), pop_in(), pop_out()], [obj('Pouring', (170, 300), (0, 0), [img(S + 'syrup_pouring.svg', color=[1, 1, 1, 0])])],
            tag='Collision_ob_3', active=False),
        ingredient('PowderCup', (330, 330), S + 'powder_cup.svg', (200, 170), 'Collision_ob_4', [
            obj('Powder', (170, 50), (0, 50), [img(S + 'powder.svg', imageType=3, fillMethod=1, fillOrigin=0)])]),
        bowl,
        particles('P_Juice', (-40, 140), COLOURS[0]),
        particles('P_Syrup', (60, 150), [1, 0.72, 0.3, 1]),
        particles('P_Powder', (60, 150), CREAM, 'common/soft_dot.svg'),
        particles('P_Mixture', (250, -360), COLOURS[0]),
        obj('Places', (0, 0), (0, 0), [], [
            place('JuicePos', (-220, 230), -100), place('SyrupPos', (180, 260), 120), place('PowderPos', (200, 230), 120),
            place('BowlPos', (0, -40)), place('BowlAfter', (-180, -200)), place('BowlOverTin', (120, -230), -60),
            place('TinRest', (0, -300))]),
        hint('BowlHint', (0, 180), True, 180),
        obj('Spoon', (120, 400), (-380, -60), [img('lipstick/spoon.svg', True), {'type': 'CanvasGroup'},
            drag('Phase2/SpoonHint'), box((100, 130), (0, -120)), pop_in()], tag='Collision_ob_6', active=False),
        hint('SpoonHint', (-380, 200), False, 180),
        obj('SC_Tiny', (1000, 300), (0, -640), [img('lipstick/panel.svg', True),
            {'type': 'ScrollRect', 'content': 'Phase2/SC_Tiny/Row', 'horizontal': True, 'vertical': False}, pop_in(), pop_out()], [
            obj('Title', (700, 70), (0, 190), [text('Pick a compact', 48)]),
            obj('Row', (960, 240), (0, 0), [], choice_row('Compact', [S + f'compact_{k}.svg' for k in range(3)], 'TinySelection')),
            hint('SCTiny_Indica', (-190, 150), True, 180)], active=False),
        obj('Tiny', (260, 260), (330, -400), [img(S + 'compact_0.svg'), pop_in()], [
            obj('Layer', (200, 200), (0, -10), [img(S + 'tiny_layer_strawberry.svg')], scale=[0.05, 0.05, 1]),
            obj('Catch', (260, 260), (0, 0), [box((240, 240)), {
                'type': 'TinScript', 'BM': '.', 'T_bowl_pos': 'Phase2/Places/BowlOverTin', 'img_Mixture': 'Phase2/Bowl/Mixture',
                'Ob_Mixture': 'Phase2/Tiny/Layer', 'P_Mixture': 'Phase2/P_Mixture', 'Bowl_Indica': 'Phase2/Tiny/Tiny_Indica',
                'Tin_Pos': 'Phase2/Places/TinRest'}]),
            hint('Tiny_Indica', (0, 190), True, 180)], active=False),
        next_button('Ph2_Next_btn', (0, -740), [call(M, 'PhaseChange', 3)]),
    ], anchorMin=[0, 0], anchorMax=[1, 1], active=False)


# ---------- phase 3: the blush ----------
def phase3():
    rubs = [obj(f'Rub{k}', (10, 10), (x, y)) for k, (x, y) in
            enumerate([(-190, 20), (-150, -20), (-220, -10), (190, 20), (150, -20), (220, -10)])]
    return obj('Phase3', (0, 0), (0, 0), [], [
        obj('Face', (820, 1000), (0, 20), [img('lipstick/customer.svg')], [
            obj('Cheeks', (500, 150), (0, -40), [img(S + 'blush_strawberry.svg', color=[1, 1, 1, 0]),
                box((560, 150), enabled=False),
                {'type': 'BOPh3FaceCollision', 'BM': '.', 'img_Blush': 'Phase3/Face/Cheeks',
                 'Indica': 'Phase3/Face/Face_Indica', 'Ob_Table': 'Phase3/Table'}], rubs),
            hint('Face_Indica', (-190, 80), False, 180)]),
        header('Brush the blush on both cheeks'),
        obj('Table', (1080, 360), (0, -640), [img(S + 'table.svg'), pop_out()], [
            obj('Compact', (260, 260), (-220, 60), [img(S + 'compact_0.svg'), pop_out()], [
                obj('Layer', (200, 200), (0, -10), [img(S + 'tiny_layer_strawberry.svg')]),
                obj('Dip', (200, 200), (0, 0), [{'type': 'CapsuleCollider2D', 'size': [160, 160]}, {
                    'type': 'Ph3TinyScript', 'Face_ob': 'Phase3/Face/Cheeks', 'Face_Indica': 'Phase3/Face/Face_Indica',
                    'T1': 'Phase3/Places/BrushAbove', 'T2': 'Phase3/Places/BrushIn', 'T3': 'Phase3/Places/BrushBack'}]),
                hint('CompactHint', (0, 180), True, 180)]),
        ]),
        obj('Brush', (120, 440), (240, -560), [img(S + 'brush.svg', True), {'type': 'CanvasGroup'},
            drag('Phase3/Table/Compact/CompactHint', GrabArea=1), box((100, 120), (0, -20)), pop_out()],
            [obj('Loaded', (120, 160), (0, 140), [img(S + 'brush_loaded.svg')])], tag='Collision_ob', pivot=[0.5, 0.85]),
        obj('Places', (0, 0), (0, 0), [], [place('BrushAbove', (-220, -380), 20), place('BrushIn', (-220, -500), 20),
                                           place('BrushBack', (240, -500))]),
        next_button('Ph3_Next_btn', (0, -740), [call(M, 'btnOnClick'), {'target': '/Canvas/CompletionPanel', 'call': 'SetActive', 'arg': True}],
                    'Finish'),
    ], anchorMin=[0, 0], anchorMax=[1, 1], active=False)


def bar():
    icons = [S + 'swatch_strawberry.svg', S + 'cream_blob.svg', S + 'powder_cup.svg', S + 'syrup_bottle.svg', S + 'brush_loaded.svg']
    return obj('IngredientBar', (720, 170), (0, 600), [img('lipstick/bar_strip.svg')], [
        obj(f'Entry{i}', (120, 120), (-272 + 136 * i, 0), [img('lipstick/choice_off.svg', True),
            button([call(M, 'btnOnClick'), call(M, 'MainSC', i)]),
            tween('In', 'scale', [1, 1, 1], **{'from': [1.35, 1.35, 1], 'useFrom': True})],
            [obj('Icon', (76, 76), (0, 0), [img(icons[i], preserveAspect=True)])]) for i in range(5)])


def manager():
    per = lambda fmt: [S + fmt.format(f) for f in FRUITS]
    return {
        'type': M, 'Phasees': [f'Phase{i}' for i in range(4)],
        'Ob_Ph0_Fruits': [f'Phase0/Fruit{i}' for i in range(5)], 'ob_nxt': 'Phase0/ob_nxt', 'ob_Knife': 'Phase0/Knife',
        'Knife_Indica': 'Phase0/Knife/Knife_Indica', 'Ob_Ph1_Fruits': [f'Phase1/Plate{i}' for i in range(5)],
        'Ob_Lid': 'Phase1/Lid',
        'FJ': [{'Name': LABELS[i], 'UpperLayer': f'Phase1/Grander/JuiceUp{i}', 'LowerLayer': f'Phase1/Grander/JuiceLow{i}',
                'Sp_UppeLayer': S + f'jug_up_{f}.svg', 'Sp_LowerLayer': S + f'jug_low_{f}.svg', 'C_Particles': COLOURS[i],
                'Sp_Mixture': [S + f'mix_{f}_{s}.svg' for s in range(4)]} for i, f in enumerate(FRUITS)],
        'btn_SCMain': [f'IngredientBar/Entry{i}' for i in range(5)], 'SC_Second': 'Phase0/SC_Second',
        'btn_SC': [{'btn': [f'Phase0/SC_Second/Row/Fruit{i}']} for i in range(5)],
        'Grander': 'Phase1/Grander', 'Bladder': 'Phase1/Grander/Blade', 'img_Fruit': 'Phase1/Grander/Pulp',
        'Fruit_Indica': 'Phase0/SC_Second/Fruit_Indica', 'Sp_Select': 'lipstick/choice_on.svg',
        'Sp_Deselect': 'lipstick/choice_off.svg', 'Grader_btn': 'Phase1/Controls/GrindButton', 'Next_btn': 'Phase1/Next_btn',
        'CoconutCream': 'Phase2/CoconutCream', 'MedicalSyrup': 'Phase2/MedicalSyrup', 'Powder_Cup_Ob': 'Phase2/PowderCup',
        'Ingredents': 'Phase2/Ingredents', 'Ph2_Next_btn': 'Phase2/Ph2_Next_btn',
        'Ph3img_lower_Juice': 'Phase2/Jug/Lower', 'Ph3img_Upper_Juice': 'Phase2/Jug/Upper', 'C_Particles': COLOURS,
        'img_Tiny_layer': 'Phase2/Tiny/Layer', 'Ph3img_Tiny_layer': 'Phase3/Table/Compact/Layer',
        'Sp_Tiny_layer': per('tiny_layer_{}.svg'), 'img_Dropping_layer': 'Phase2/Bowl/Drip',
        'Sp_Dropping_Layer': per('drip_{}.svg'), 'img_bowl_layer': 'Phase2/Bowl/Juice', 'Sp_bowl_layer': per('bowl_juice_{}.svg'),
        'Ph3_Next_btn': 'Phase3/Ph3_Next_btn', 'Tiny_Ob': 'Phase2/Tiny', 'img_blush': 'Phase3/Face/Cheeks',
        'img_BlushFilter': 'IngredientBar/Entry0/Icon', 'Sp_blush': per('blush_{}.svg'), 'SC_Tiny': 'Phase2/SC_Tiny',
        'img_Tiny': 'Phase2/Tiny', 'img_Tiny2': 'Phase3/Table/Compact', 'Sp_Tiny': [S + f'compact_{k}.svg' for k in range(3)],
        'Ob_Bowl': 'Phase2/Bowl', 'SCTiny_Indica': 'Phase2/SC_Tiny/SCTiny_Indica', 'Tiny_Indica': 'Phase2/Tiny/Tiny_Indica',
        'btn_Tiny': [{'btn': [f'Phase2/SC_Tiny/Row/Compact{k}']} for k in range(3)],
    }


def main():
    root = {'anchorMin': [0, 0], 'anchorMax': [1, 1], 'size': [0, 0], 'anchored': [0, 0],
            'components': [manager()],
            'children': [obj('Backdrop', (0, 0), (0, 0), [img(S + 'bg_kitchen.svg')], anchorMin=[0, 0], anchorMax=[1, 1]),
                         phase0(), phase1(), phase2(), phase3(), bar()]}
    with open(OUT, 'w') as f:
        json.dump({'root': root}, f, indent=2)


if __name__ == '__main__':
    main()
