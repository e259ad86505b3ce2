# Makes the font of the tests that measure texts of two bytes a glyph (KanaFont.cpp holds its bytes): boxes that
# overhang their advances on either side, for ASCII, some half-width katakana, and some double-byte hiragana,
# katakana and ideographs of the code page of Japan. Needs python3-fonttools: KanaFont.py FILE.ttf
import sys
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

narrow = [(250 + k * 61, -90 if k % 4 == 0 else 30, 110 if k % 3 == 0 else -30) for k in range(8)]
wide = [(800 + k * 47, -70 if k % 2 == 0 else 40, 90 if k % 3 == 1 else -40) for k in range(5)]
names = ['.notdef', 'space', 'ideographic'] + ['n%d' % k for k in range(len(narrow))] + ['w%d' % k for k in range(len(wide))]
glyphs = {name: TTGlyphPen(None).glyph() for name in names[:3]}
metrics = {'.notdef': (500, 0), 'space': (300, 0), 'ideographic': (1000, 0)}
for prefix, shapes in (('n', narrow), ('w', wide)):
    for k, (advance, left, past) in enumerate(shapes):
        pen = TTGlyphPen(None)
        pen.moveTo((left, -120 * (k % 2))); pen.lineTo((left, 560 + 40 * k)); pen.lineTo((advance + past, 560 + 40 * k))
        pen.lineTo((advance + past, -120 * (k % 2))); pen.closePath()
        glyphs[prefix + str(k)] = pen.glyph()
        metrics[prefix + str(k)] = (advance, left)
cmap = {0x20: 'space', 0x3000: 'ideographic'}
cmap.update({c: 'n%d' % (c % len(narrow)) for c in list(range(0x21, 0x7F)) + list(range(0xFF71, 0xFF76))})
cmap.update({c: 'w%d' % (c % len(wide)) for c in list(range(0x3041, 0x3061)) + list(range(0x30A1, 0x30E0)) + [0x4E00, 0x5B57, 0x6F22]})
fb = FontBuilder(1000, isTTF=True)
fb.setupGlyphOrder(names)
fb.setupCharacterMap(cmap)
fb.setupGlyf(glyphs)
fb.setupHorizontalMetrics(metrics)
fb.setupHorizontalHeader(ascent=880, descent=-220)
fb.setupNameTable({'familyName': 'Test Kana', 'styleName': 'Regular'})
fb.setupOS2(sTypoAscender=880, sTypoDescender=-220, usWinAscent=880, usWinDescent=220, ulCodePageRange1=1 | 1 << 17,
            ulUnicodeRange1=1 | 1 << 1, ulUnicodeRange2=1 << 17 | 1 << 18 | 1 << 27 | 1 << 28)
fb.setupPost(keepGlyphNames=False)
fb.updateHead(created=0, modified=0)
fb.font.recalcTimestamp = False  # The same bytes each time.
fb.save(sys.argv[1])
