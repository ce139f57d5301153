# Things to touch. Buttons come in gray, blue, red, green, orange, yellow, purple and wood.

# Its caption is the child Label; `icon` (a sprite) adds the child Icon before it.
piece Button color=green key= icon=
  self size=240,84 | Image sprite=Common/btn_$color | UIButtonSuper
  if icon
    Icon left at=18,6 size=46 | Icon sprite=$icon
  Label fill=${66 if icon else 14},4,14,16 | Action key=$key

piece SmallButton color=blue key= icon=
  self: Button size=168,68 color=$color key=$key icon=$icon | Image borderScale=0.8
  ~Label fill=${52 if icon else 10},2,10,12 | Label size=24
  if icon
    ~Icon at=14,5 size=36

piece BigButton color=orange key= icon=
  self: Button size=340,104 color=$color key=$key icon=$icon | Image borderScale=1.15
  ~Label | Label size=38

# glyph: close plus minus tick left right up down first last back info help menu play refresh search edit
piece RoundButton color=blue glyph=info
  self size=68 | Image sprite=Common/round_$color | UIButtonSuper
  Icon anchor=0.22,0.25,0.78,0.81 | Icon sprite=Common/glyph_$glyph

piece CloseButton
  self: RoundButton size=78 color=red glyph=close

# A picture that is a button, with its name below: for the edges of the main screen.
piece IconButton icon= key=
  self size=96 | Image sprite=$icon keepAspect | UIButtonSuper
  Label bottom at=0,-16 size=*+36,30 | Number key=$key

# An unseen area to touch.
piece TouchArea
  self fill | Image color=white/0 | UIButtonSuper scaleAction=false

# The two faces of a tab: child 0 is Normal, child 1 Selected.
piece TabFaces key= on=false
  self size=200,72 | Image color=white/0
  Normal fill inactive=$on | Image sprite=Common/tab_off
    Label fill=10,8,10,8 | Outlined color=sand key=$key
  Selected fill inactive=${on != 'true'} | Image sprite=Common/tab_on
    Label fill=10,2,10,10 | Heading size=28 key=$key

# A tab whose faces the form's code switches.
piece TabButton key= on=false
  self: TabFaces key=$key on=$on | UIButtonSuper

# A tab that switches itself. Its parent has the ToggleGroup.
piece Tab key= on=false
  self: TabFaces key=$key on=$on | Toggle on=$on group=@.. mark=@Selected offMark=@Normal

piece CheckBox key= on=false group=
  self size=260,64 | Image color=white/0
  Box left at=6,0 size=48 | Image sprite=Common/input borderScale=0.85
    Mark at=5,5 size=54 | Icon sprite=Common/icon_tick
  Label fill=68,0,0,0 | Body align=Left key=$key
  | Toggle on=$on group=$group mark=@Mark graphic=@Box

piece Switch on=false
  self size=108,64 | Image color=white/0 | Toggle on=$on mark=@On offMark=@Off
  Off size=100,52 | Image sprite=Common/switch_off
  On size=100,52 | Image sprite=Common/switch_on

# Set its progress through the child Fill, an image. Bars come in green, blue, red, yellow, orange and purple.
piece Bar color=green value=0.6
  self size=320,28 | Image sprite=Common/bar_track touch=false
  Fill fill=3 | UIImageSuper sprite=Common/bar_$color kind=Filled fillAmount=$value slicedClipMode touch=false
  Label fill | Number

# `class` may be UISliderSuper.
piece SliderBar color=yellow value=0 class=Slider
  self size=400,64 | Image color=white/0
  Track size=*,28 | Image sprite=Common/bar_track
  Range size=*-52,22
    Fill fill=-23,0,0,0 | Image sprite=Common/bar_$color
    Handle size=52 | Icon sprite=Common/knob
  | $class value=$value fill=@Fill handle=@Handle graphic=@Handle

# `hint` is the key of what it says while empty.
piece Input hint= limit=0
  self size=400,68 | Image sprite=Common/input
  Line fill=18,6 | RectMask
    Placeholder fill | Body color=tan.dark align=Left key=$hint
    Label fill | Label size=28 color=text align=Left rich=false
  | InputField label=@Label placeholder=@Placeholder limit=$limit

# Children are stacked in Content, which grows with them.
piece Scroll spacing=10
  self | ScrollView
  Content top size=*,0 | VerticalLayoutGroup spacing=$spacing expandWidth fitHeight | SizeFitter height
    slot
