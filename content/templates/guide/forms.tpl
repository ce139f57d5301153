# The story's dialogue and the guide's pointer.

# The speakers of dialogues, standing in a box of 280 x 380 with their feet near its bottom.
for name,rig in captain,Village/captain gale,Village/gale mayor,Village/mayor
  entity Speaker/$name size=280,380
    model at=0,-185 size=0 scale=1.25 | SkeletonGraphic rig=$rig play=idle touch=false

# A finger that taps on the point of its tip, in a pulsing ring. The tip stands on its node's point, or beside it on
# the control that it points at, where the hand leaves the control's words in sight.
piece TapFinger
  self size=10 | Animator clips=Finger play=tap unscaled
  Tip size=10
    Ring size=96 | Icon sprite=Common/glow color=yellow
    Hand size=70,87 pivot=0.33,0.94 rotate=40 | Icon sprite=UIMain/finger

form UIRoleDialogueForm
  bind Rect_Model0 Rect_Model1 Rect_NameAnchor0 Rect_NameAnchor1 TxtM_Content Img_Next Rect_NameBg TxtM_Name Btn_Next
  # The world is dimmed, and more so at the foot, where the speaker stands before it: the village or the battle recedes
  # behind the story, and what is drawn there does not seem to stand with the speaker.
  Veil fill | Image color=night/30 touch=false
  Shade bottom pivot=center at=0,440 size=*+40,880 scale=1,-1 | Image sprite=Common/shade_top color=night/80 touch=false
  Rect_Model0 bottom-left pivot=center at=160,558 size=280,380
  Rect_Model1 bottom-right pivot=center at=-160,558 size=280,380 scale=-1,1
  Rect_NameAnchor0 bottom at=-178,424 size=10
  Rect_NameAnchor1 bottom at=178,424 size=10
  # The board stands above the band at the foot where toasts are shown, so that what the battle or the village says
  # while the story is told lies under the words and the speaker, not over them. Three lines fill it.
  Board bottom at=0,196 size=*-32,240 | Image sprite=Common/panel
    TxtM_Content fill=48,62,48,40 | Paragraph size=30 lineSpacing=1.1 text="The storm tore our sails, but the island held us."
    Img_Next bottom-right at=-44,30 size=40 | Icon sprite=Common/glyph_down color=wood.dark | CanvasGroup
  Rect_NameBg bottom at=-178,424 size=300,62
    Plate fill | Image sprite=Common/heading touch=false
    TxtM_Name fill=28,2,28,4 | Outlined size=28 text=Captain
  Btn_Next: TouchArea
  Hint bottom at=0,4 size=600,26 | Caption color=cream/70 key=Dialogue_TapToGoOn

form UIGuideForm
  bind Rect_Mask Btn_Model Rect_Finger Rect_Word Rect_Box Rect_Arrow TxtM_Title
  Rect_Mask fill | GuideImage color=black/0 | PointerHandler
  Btn_Model: TouchArea inactive
  Rect_Finger: TapFinger inactive
  # It hangs to the left of the finger and above it, clear of the control pointed at.
  Rect_Word at=0,0 size=420,120 pivot=1,-0.6 inactive | Image sprite=Common/panel_tip touch=false | Animator clips=GuideWord unscaled
    TxtM_Title fill=26,18,26,24 | Body size=26 wrap text="Tap here to begin"
  Rect_Box size=10 inactive
  Rect_Arrow size=10 inactive
