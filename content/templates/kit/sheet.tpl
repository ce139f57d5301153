# Every shared piece on one screen, for whoever changes them: vantor-preview KitSheet
template UI/KitSheet: Popup width=720 height=1170 hint=bottom
  ~TxtM_Title | Label text="Sky Harbour"
  ~Main at=0,8

  Tabs top size=*,72 | HorizontalLayoutGroup spacing=6 expandWidth | ToggleGroup
    for name in Heroes Cannons Boxes
      $name: Tab on=${index == 0}
        ~Normal/Label | Label text=$name
        ~Selected/Label | Label text=$name
    ~Boxes
      Red: Badge count
        ~TxtMCount | Label text=3

  Items: Panel look=inset top at=0,-80 size=*,262 | GridLayoutGroup cellSize=112 spacing=12,10 align=Center
    for icon in coin diamond star attack defense health speed gear clock power
      Item$index: ItemCell quality=${index + 1} icon=Common/icon_$icon count=${3 ** index}
    ~Item2
      Chosen: Selection
    ~Item8
      Lock: Locked

  Row: Panel top at=0,-352 size=*,140
    Cell: ItemCell left at=14,2 quality=6 icon=Common/icon_power
    Name top-left at=140,-14 size=300,36 | Heading align=Left text="Stormcaller Blades"
    Note top-left at=140,-50 size=300,30 | Caption align=Left text="Defeat 12 cloud pirates"
    Progress: Bar top-left at=140,-88 size=290,28
      ~Label | Label text=7/12
    Go: SmallButton right at=-16,0 color=green
      ~Label | Label text=Claim
    New: Tag top-left at=-6,10 size=86,36
      ~Label | Label text=New

  Section: Plaque top at=0,-502
    ~Label | Label text=Settings
  Check: CheckBox top-left at=0,-552 on
    ~Label | Label text="Auto sell"
  Off: Switch top-left at=236,-552
  On: Switch top-left at=350,-552 on
  Coins: Counter top-right at=0,-562 text=12.5K
  Volume: SliderBar top-left at=4,-622 size=300,64 value=0.65
  Field: Input top-right at=0,-620 size=320,68
    ~Placeholder | Label text="Your name"
  Line: Divider top at=0,-698
  Words top at=0,-716 size=*-20,70
    | Paragraph text="The wind has turned. Attack <color=#2f8f2f>+120</color>, and the airship is ready to sail. 起风了，飞艇已经准备好出发。"

  Round top at=0,-792 size=*,68 | HorizontalLayoutGroup spacing=12 align=Center
    for color,glyph in blue,info green,plus red,minus orange,help purple,play wood,menu yellow,refresh gray,edit
      $glyph: RoundButton color=$color glyph=$glyph
  Buttons top at=0,-868 size=*,84 | HorizontalLayoutGroup spacing=8 expandWidth
    for color,text in gray,Locked blue,Details red,Remove
      $text: Button color=$color
        ~Label | Label text=$text
  Pay: Button bottom-left at=10,0 size=270,84 color=yellow icon=Common/icon_diamond
    ~Label | Label text=900
  Start: BigButton bottom-right at=-10,-8 color=orange
    ~Label | Label text="Set sail!"
