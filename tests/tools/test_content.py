"""The content build, run on small projects."""

import json
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

TOOLS = Path(__file__).parents[2] / "tools"

BASE = {
    "content/palette.txt": "ink #302020\nred #ff0000",
    "content/awaited.txt": "sprite Later/*\nclass Later",
    "content/texts/a.txt": "Hello | Hi <color=red>{0}</color> | 飞艇{0}",
    "content/art/Kit/a.svg": '<svg><sprite name="dot" size="8"><circle r="4" toon="red"/></sprite></svg>',
    "src/Widgets.h": """
        class RectNode : public Node {};
        VANTOR_ENUM(Side, Left = 1, Right);
        struct Look {
            void Load(const Fields& fields) { fields.Read("color", color); }
        };
        class Image : public Behaviour {
            Look m_Look;
            Side m_Side = Side::Left;
        };
        class Fancy final : public Image {};
        class AForm final : public AFormBindings<Behaviour> {};
        """,
    "src/Widgets.cpp": """
        VANTOR_CLASS(Image);
        VANTOR_CLASS(Fancy);
        VANTOR_CLASS(AForm);
        void Image::Load(const Fields& fields)
        {
            m_Look.Load(fields);
            fields.Read("side", m_Side);
            fields.Read("sprite", m_Sprite), fields.Read("key", m_Key), fields.Read("target", m_Target);
            fields.Read("rig", m_Rig), fields.Read("clips", m_Clips), fields.Read("play", m_Play);
        }
        """,
}

RIG = {"content/art/Kit/imp.svg": """
    <svg><rig name="imp" clips="Walk">
      <part name="arm" joint="10 -30" parent="body">
        <rect x="10" y="-30" width="20" height="4"/><swap name="bent"><circle r="4"/></swap>
      </part>
      <part name="body"><circle cy="-20" r="12" toon="red"/></part>
    </rig></svg>
    """}


class ContentTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.assets = self.root / "build/content/Assets/Vantor/AssetsHotfix"
        self.write(BASE)

    def write(self, files):
        for name, text in files.items():
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text(textwrap.dedent(text).lstrip("\n"))

    def run_step(self, step):
        environment = {**os.environ, "PYTHONPATH": str(TOOLS), "XDG_CACHE_HOME": str(self.root / "cache")}
        command = [sys.executable, "-B", "-m", "content", step, self.root, self.root / "build"]
        return subprocess.run(command, env=environment, capture_output=True, text=True)

    def build(self, files, step="assets"):
        self.write(files)
        result = self.run_step(step)
        self.assertEqual(result.returncode, 0, result.stderr)

    def built(self, path):
        return json.loads((self.assets / path).read_text())

    def test_pieces_slots_placement_and_references(self):
        self.build({"content/templates/a.tpl": """
            style Red Image color=red/50
            piece Box color=ink
              self size=10 | Image color=$color
              Inner fill=1,2,3,4
                slot
            form AForm
              for n in 1..2
                if n > 1
                  Box$n: Box top size=*-20,30 color=red | Image target=@Child sprite=Later/x
                    Child
                    ~Inner | Red sprite=Kit/dot
              Row cell | Later anything=1
            """})
        form = self.built("UI/UIForms/A/AForm.template")
        (box,), (cell,) = form["children"], form["cells"]
        inner, = box["children"]
        self.assertEqual((box["name"], cell["name"], cell.get("behaviours")), ("Box2", "Row", None))
        self.assertEqual([box["fields"][key] for key in ("anchorMin", "anchorMax", "pivot", "size")],
                         [[0, 1], [1, 1], [0.5, 1], [-20, 30]])
        self.assertEqual([inner["fields"][key] for key in ("size", "position")], [[-4, -6], [-1, 1, 0]])
        self.assertEqual(box["behaviours"][0]["fields"],
                         {"color": "#ff0000", "target": inner["children"][0]["id"], "sprite": None})
        self.assertEqual(inner["behaviours"][0]["fields"],
                         {"color": "#ff000080", "sprite": "Assets/Vantor/AssetsHotfix/UI/UIArt/UISprites/Kit/dot.png"})

    def test_bindings_keep_their_order_and_their_header_changes_only_with_them(self):
        source = """
            form AForm
              bind Fancy_Item Img_A Rect_A Img_B=Fancy_Item/Img_A
              subviews Fancy_Item
              Rect_Img_A size={} | Later | Fancy
              Fancy_Item | Fancy
                bind
                Img_A | Image
            """
        self.build({"content/templates/a.tpl": source.format(1)}, "headers")
        header = self.root / "build/generated/Bindings/AForm.h"
        for line in ("m_Fancy_Item = tool.GetBindComponent<Fancy>(0)", "m_Rect_A = tool.GetBindComponent<RectNode>(2)",
                     "AddSubView(m_Fancy_Item)", '#include "Widgets.h"'):
            self.assertIn(line, header.read_text())
        written = header.stat().st_mtime_ns
        self.build({"content/templates/a.tpl": source.format(2)}, "headers")
        self.assertEqual(header.stat().st_mtime_ns, written)

        self.build({})
        form = self.built("UI/UIForms/A/AForm.template")
        both, item = form["children"]
        self.assertEqual(form["behaviours"][-1]["fields"]["bindings"], [
            {"node": item["id"], "behaviour": 0}, {"node": both["id"], "behaviour": 0}, {"node": both["id"]},
            {"node": item["children"][0]["id"], "behaviour": 0}])

    def test_sprites_do_not_overlap_and_removed_ones_leave_no_files(self):
        self.build({"content/art/Many/a.svg": """
            <svg><for each="n in 1..40"><sprite name="s$n" box="-10 -30 ${n*13} ${400-n*5}" border="1 2 3 4"/></for></svg>
            """})
        collection = self.built("UI/UIArt/AtlasCollection/Many.asset")
        sprites = list(collection["sprites"].values())
        self.assertGreater(len(collection["pages"]), 1)
        self.assertEqual({tuple(sprite["border"]) for sprite in sprites}, {(1, 4, 3, 2)})
        for index, a in enumerate(sprites):
            x, y, width, height = a["rect"]
            self.assertAlmostEqual((1 - a["pivot"][1]) * height, 30)
            for left, top, its_width, its_height in (b["rect"] for b in sprites[:index] if b["page"] == a["page"]):
                self.assertTrue(x > left + its_width or left > x + width or y > top + its_height or top > y + height)
        self.build({"content/art/Many/a.svg": '<svg><sprite name="s" size="4"/></svg>'})
        self.assertEqual([path.name for path in self.assets.rglob("Many.*.png")], ["Many.0.png"])

    def test_rigs_and_clips(self):
        self.build({**RIG, "content/clips/a.clips": """
            clips Walk
              idle 2 loop
                arm,body rot 20:30>in 5 0 ~3x2@0.25
                arm sprite 50:bent
                event 25 hit
              rest 1 like=idle
                arm rot linear 0 360
            """, "content/templates/a.tpl": "entity Imp\n  model | Image rig=Kit/imp play=idle",
            "build/generated/table-references.txt": "a.rows:1\tclip\tEntityPrefabs/Imp#rest\n"})
        rig = self.built("Rigs/Kit/imp.rig")
        self.assertEqual([(bone["name"], bone.get("parent"), bone.get("position")) for bone in rig["bones"]],
                         [("root", None, None), ("body", 0, [0, 20]), ("arm", 1, [10, 10])])
        self.assertEqual([part["bone"] for part in rig["parts"]], [2, 1])
        arm = self.built("UI/UIArt/AtlasCollection/Kit.asset")["sprites"][rig["parts"][0]["pictures"]["rest"]]
        self.assertEqual((arm["rect"][2:], arm["pivot"]), ([24, 8], [2 / 24, 0.75]))

        idle, rest = self.built("Clips/Walk.clips")
        keys = [[tuple(key.values()) for key in track["keys"]] for track in (idle["tracks"][0], rest["tracks"][0])]
        self.assertEqual(keys, [[(0, 0, "Step"), (0.2, 30, "InQuad"), (0.6, 5, "InOutSine"), (1, 0, "InOutSine")],
                                [(0, 0, "Linear"), (1, 360, "Linear")]])
        self.assertEqual(idle["tracks"][0]["wave"], {"hops": False, "amplitude": 3, "cycles": 2, "delay": 0.25})
        self.assertEqual((rest["loop"], rest["tracks"][1:], rest["events"]), (False, idle["tracks"][1:], idle["events"]))

    def test_a_fault_in_a_rig_or_clip_is_told_with_its_line(self):
        walk = "clips Walk\n  idle 1\n    "
        for name, text, message in [
            ("clips/a.clips", walk + "amr rot 1", 'has a part "amr"'),
            ("clips/a.clips", walk + "arm sprite straight", 'has a swap "straight"'),
            ("clips/a.clips", walk + "arm rot 60:1 40:2", "percentages that rise"),
            ("clips/a.clips", walk + "arm rot 1>fast", "no value of rot"),
            ("templates/a.tpl", "entity A\n\n  B | Image rig=Kit/imp play=run", 'no clip "run"'),
            ("templates/a.tpl", "entity A\n\n  B | Image clips=Walk", 'animate "arm"'),
            ("art/Kit/b.svg", '<svg>\n<rig name="b">\n<part name="a" joint="0 0" parent="a"/></rig></svg>', "lead to the root"),
            ("art/Kit/b.svg", '<svg>\n<rig name="b">\n<part name="a"><path d="M0"/></part></rig></svg>', "malformed geometry"),
        ]:
            with self.subTest(text):
                self.write({**RIG, "content/clips/a.clips": walk + "arm rot 1", f"content/{name}": text})
                self.assertRegex(self.run_step("assets").stderr, f"^content/{name}:3: .*{message}")
                (self.root / "content" / name).unlink()

    def test_texts_and_a_looping_tune(self):
        self.build({"content/sounds/a.snd": """
            instrument tone synth {len+1} sine {hz}
            sound Music/tune
              loop
              tempo 120
              play tone repeat=2: C4 E4+G4/2 ./2 | F#4*2
            """})
        self.assertEqual(self.built("Localization/English/Dictionaries/Default.json"), {"Hello": "Hi <color=#ff0000>{0}</color>"})
        self.assertEqual(self.built("Localization/ChineseTraditional/Dictionaries/Default.json"), {"Hello": "飛艇{0}"})
        seconds = subprocess.check_output(["sox", "--info", "-D", self.assets / "Sound/Music/tune.mp3"])
        self.assertAlmostEqual(float(seconds), 4, delta=0.15)

    def test_a_fault_stops_the_build_with_its_file_and_line(self):
        cases = [
            ("templates/b.tpl", "entity A\n  B | Image sprite=Kit/none", 'no sprite "Kit/none"'),
            ("templates/b.tpl", "entity A\n  B | Image key=Bye", 'no text "Bye"'),
            ("templates/b.tpl", "entity A\n  B | Imag", 'no class "Imag"'),
            ("templates/b.tpl", "entity A\n  B | Fancy sprit=Kit/dot", 'no field "sprit"'),
            ("templates/b.tpl", "entity A\n  B | Image side=Up", "one of Left, Right"),
            ("templates/b.tpl", "entity A\n  B | Image color=puce", "unknown colour"),
            ("templates/b.tpl", "entity A\n  B | Image target=@C", 'no node "C"'),
            ("templates/b.tpl", "entity A\n  B cell | Image target=@A", "not in the same cell"),
            ("templates/b.tpl", "entity A\n  B: P s=Kit/none\npiece P s=\n  C | Image sprite=$s", "via content/templates/b.tpl:4"),
            ("templates/b.tpl", "entity A\n  B: P\npiece P\n  C: P", "contains itself"),
            ("templates/b.tpl", "entity A\n  B sise=3", "neither a placement nor a parameter"),
            ("templates/b.tpl", "form AForm\n  bind Img_A\n  Img_A", "has no Image"),
            ("templates/b.tpl", "form AForm\n  bind Rect_A\n  Rect_A\n  B\n    Rect_A", "fits the nodes"),
            ("templates/b.tpl", "entity A\nentity A", "already defined"),
            ("texts/b.txt", "# first\nA | {0} | 无", "different placeholders"),
            ("texts/b.keys", "# first\nBye_ 1..3\nHello -", 'no text "Bye_1"'),
            ("art/Kit/b.svg", "<svg>\n<sprite></svg>", "mismatched tag"),
            ("art/Kit/b.svg", '<svg><sprite name="a" size="4">\n<Gme/></sprite></svg>', "unknown element"),
            ("sounds/b.snd", "instrument i synth 1 sine {hz}\nsound A\n  at 0 synth 1 nonsense", "sox failed"),
            ("data/b.json", "{\n]", "Expecting"),
        ]
        for name, text, message in cases:
            with self.subTest(text):
                self.write({f"content/{name}": text})
                result = self.run_step("assets")
                (self.root / "content" / name).unlink()
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, f"^content/{name}:2\\b.*{message}")

    def test_rows_are_checked_too(self):
        self.write({"build/generated/table-references.txt": "a.rows:1\tsprite\tLater/x\na.rows:2\tsprite\tKit/x\n"})
        self.assertEqual(self.run_step("assets").stderr.splitlines()[:-1], ['a.rows:2: no sprite "Kit/x"'])
